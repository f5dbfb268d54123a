// The file of a transfer: the writer of the transfer type's format, given the options the
// format needs, then the run's accounts (in number order), journals (in code order) and
// entries (by journal), then its end.
#pragma once

#include "accounting/export/ExportCompta.h"
#include "core/Chaine.h"
#include "platform/engine/EDate.h"

class GDataTable;

namespace tx::accounting {

// What the export takes beyond the entries: the financial year of the file and, for the CEGID
// formats, the target dossier's account length and roots.
struct OptionsExport {
    EDate debutExercice, finExercice;
    int32_t longueurCompte = 10;
    RacinesComptes cibles;
};

enum class ResultatExport {
    Ecrit,
    // The CEGID file name does not carry a dossier number.
    NomInvalide,
    NonCree,
    // The file was not wholly written: the format refused an entry.
    Incomplet,
    // A write failed: the file's disk is full, or another write error.
    DisquePlein,
    NonEcrit,
};

// The export format number of a transfer type.
int FormatExport(int type);

// Writes the entries of `ecritures` (a run's working table) in the format of transfer type
// `type` at `path`; an entry with due dates in `echeances` (the run's) is due at the first.
ResultatExport ExporterEcritures(GDataTable& ecritures, GDataTable* echeances, const Chaine& path,
                                 int type, const OptionsExport& options);

} // namespace tx::accounting
