// The backup and the archive of the dossier made before a purge: the whole dossier (its file
// and the data folders of every year) zipped into "SAV-..." in the backups folder while the
// dossier is closed, on a window whose "Annuler" stops it, then its tables exported into
// "ARCHI-..." in the archives folder; each zip counts only once read back whole. Either
// failing (or stopped) stops the purge before anything is chosen or deleted.
#pragma once

#include "core/Chaine.h"

#include <ctime>
#include <filesystem>

class PurgeHost;

struct PurgeBackupNames {
    std::filesystem::path backup, archive;
};

// The two names for `moment`, each made a valid file name in its folder, neither taken yet.
PurgeBackupNames MakePurgeBackupNames(const Chaine& shortName, const Chaine& companyName,
                                      std::time_t moment, const std::filesystem::path& backups,
                                      const std::filesystem::path& archives);

// Runs the backup and the archive with the dossier held exclusively; on failure it gives back
// the exclusive use and says so. True when both files were written (and shown to the user).
bool SauvegardeEtArchive(PurgeHost& host);
