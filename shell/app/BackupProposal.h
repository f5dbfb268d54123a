// The backup proposed when a dossier closes. The dossier backup and its proposal dialog belong
// to the dossier maintenance, which installs them here; until then nothing is proposed.
#pragma once

#include "core/Chaine.h"
#include "dossier/DossierArchive.h"

#include <memory>

namespace tx::shell {

class DossierBackup {
public:
    virtual ~DossierBackup() = default;
    // Whether the proposal should be shown for this closing.
    virtual bool MustShow() = 0;
    // The proposal dialog: IDYES to back up, IDCANCEL to keep the dossier open, anything else
    // to close without a backup.
    virtual int ShowProposal() = 0;
    // Backs up the dossier at `path` (empty when its file no longer exists): false when the
    // user lacks the backup right.
    virtual bool BackupDossier(const Chaine& path) = 0;
    // The restore's first half: the archive the user chooses, checked whole and unpacked
    // beside the dossier at `openPath` (the open dossier, else empty: beside the archive).
    // Null when the user gave up or the archive was refused (the user has been told).
    virtual std::unique_ptr<tx::dossier::DossierRestore> PrepareRestore(const Chaine& openPath) {
        (void)openPath;
        return nullptr;
    }
};

// 0 to keep the dossier open, 1 to go on closing. Proposed only when `propose` (the
// application's choice), in interactive use, for a dossier that is not a demonstration, and
// when the maintenance wants it.
int ProposeBackup(DossierBackup* backup, bool propose, bool interactive, bool demo,
                  const Chaine& path);

} // namespace tx::shell
