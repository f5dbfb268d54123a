// The backup and the archive of the dossier made before a purge: the whole dossier (its file
// and the data folders of every year) zipped into "SAV-..." in the backups folder while the
// dossier is closed, then its tables exported into "ARCHI-..." in the archives folder. Either
// failing stops the purge before anything is chosen or deleted.
#pragma once

#include "core/Chaine.h"
#include "maintenance/purge/PurgeZip.h"

#include <ctime>
#include <filesystem>
#include <vector>

class PurgeHost;

struct PurgeBackupNames {
    std::filesystem::path backup, archive;
};

// The two names for `moment`, each made a valid file name in its folder.
PurgeBackupNames MakePurgeBackupNames(const Chaine& shortName, const Chaine& companyName,
                                      std::time_t moment, const std::filesystem::path& backups,
                                      const std::filesystem::path& archives);

// The files of the dossier whose file is `dossierFile`: the file itself and every data folder
// of the dossier beside it ("<data prefix>.<year>").
std::vector<tx::maintenance::ZipEntry> DossierBackupEntries(const Chaine& dossierFile);

// Runs the backup and the archive with the dossier held exclusively; on failure it gives back
// the exclusive use and says so. True when both files were written (and shown to the user).
bool SauvegardeEtArchive(PurgeHost& host);
