// The dossier backup and restore on the application: the archive chosen in a file dialog, the
// backup written as one zip archive of the dossier, a restore checked whole before anything is
// replaced, and what the user is told. Installed at start-up.
#pragma once

#include "core/Chaine.h"
#include "dossier/DossierArchive.h"

#include <cstdint>
#include <string>

namespace tx::shell {

void InstallBackup();

// The folder the dossiers' backups are kept in (the user's documents' "Sauvegardes"): where a
// backup is proposed, a restore looks first and a purge writes its own; empty without documents.
Chaine BackupsFolder();

// Why an archive could not be written or restored, as the user reads it; `file` is the one a
// full disk refused.
Chaine ArchiveFaultText(tx::dossier::ArchiveFault fault, const std::string& file = {});
// The message `format` (one %s: `argument`), with the error icon when `failed`.
void SayArchiveMessage(uint32_t format, const Chaine& argument, bool failed);

} // namespace tx::shell
