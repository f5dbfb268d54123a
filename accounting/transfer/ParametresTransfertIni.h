// The parameters file of the automatic transfer, "param.ini" beside the dossier: one section per
// run, named after the test it is, with the period, the kinds, the format and the options, the
// journals to take in place of the company's and the names of the run's result, log and error
// files (relative to the dossier's folder).
#pragma once

#include "accounting/transfer/TransfertRun.h"
#include "accounting/transfer/TransfertSociete.h"

#include <vector>

class IniDocument;

namespace tx::accounting {

struct SectionTransfert {
    Chaine test;
    ParamTransfert param;
    JournauxRemplaces journaux;
    Chaine resultat, log, erreur;
};

// The folder of the dossier file `dossier`, with its separator; empty without one.
Chaine DossierParametres(const Chaine& dossier);
// The parameters file of the dossier file `dossier`.
Chaine FichierParametres(const Chaine& dossier);

// Writes `section` in its test's section of `file`, its keys in their order.
void EcrireSection(IniDocument& file, const SectionTransfert& section);
// The runs of `file`, in file order. A key missing reads as empty: no date, switch off,
// journal not replaced, no file name.
std::vector<SectionTransfert> LireSections(const IniDocument& file);

} // namespace tx::accounting
