// Work done with the dossier closed.
#include "shell/app/DossierClosedRun.h"

#include "dossier/EEventLog.h"
#include "shell/app/TarlenApp.h"

#include <utility>

namespace tx::shell {

bool RunWithDossierClosed(CTarlenApp& app, const std::function<bool(const Chaine&)>& work,
                          const char* code, const Chaine& text) {
    const Chaine path = app.GetDossierPath();
    const bool propose = std::exchange(app.m_bProposeBackup, false);
    const int closed = app.CloseDossier(true);
    app.m_bProposeBackup = propose;
    if (closed != 1)
        return false;
    const bool done = work(path);
    app.OpenDocumentFile(path);
    if (done && app.IsDossierOpen())
        AddEventLog(code, text, Chaine(), false);
    return true;
}

} // namespace tx::shell
