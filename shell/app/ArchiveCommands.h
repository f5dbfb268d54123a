// The dossier's archiving (command 20400) and legal export (20401): the export routine runs
// with the open dossier, the archiving wizard and its progress window.
#pragma once

#include "fields/ArchiveOperation.h"

#include <functional>

struct ArchiveWizardContext;

namespace tx::shell {

// The archive folder, the application's short name, the dossier's name (the file's stem of
// `dossierPath`), today and the dictionary of the open dossier; no save-file question, the
// window framework having no such dialog.
ArchiveWizardContext MakeArchiveWizardContext(const Chaine& dossierPath);

// Runs the export in `mode` on the open dossier; true when an archive was written.
bool RunDossierArchive(ArchiveMode mode, const Chaine& dossierPath);

} // namespace tx::shell
