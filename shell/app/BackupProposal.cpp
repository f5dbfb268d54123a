// The closing's backup proposal.
#include "shell/app/BackupProposal.h"

#include "platform/ui/UiTypes.h"

namespace tx::shell {

int ProposeBackup(DossierBackup* backup, bool propose, bool interactive, bool demo,
                  const Chaine& path) {
    if (!backup || !propose || !interactive || demo || !backup->MustShow())
        return 1;
    switch (backup->ShowProposal()) {
    case IDCANCEL:
        return 0;
    case IDYES:
        // The backup's own success does not decide the closing; the right to make it does.
        return backup->BackupDossier(path.FileExists() ? path : Chaine()) ? 1 : 0;
    default:
        return 1;
    }
}

} // namespace tx::shell
