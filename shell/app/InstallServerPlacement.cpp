// The open dossier put on a database server (see InstallServerPlacement.h).
#include "shell/app/InstallServerPlacement.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dossier/ServerPlacement.h"
#include "maintenance/ServerPlacementDlg.h"
#include "platform/engine/Status.h"
#include "platform/os/EFolder.h"
#include "platform/ui/WaitCursor.h"
#include "resources/StringIds.h"
#include "shell/app/OtherStations.h"
#include "shell/app/TarlenApp.h"

namespace tx::shell {

namespace {

namespace ids = tx::res::ids;

// Puts value into the text of resource id and returns the button chosen, which the confirmation
// below compares with kResultYes.
int Tell(uint32_t id, const Chaine& value, unsigned buttons, TaskIcon icon) {
    Chaine text;
    text.FormatRes(id, value.c_str());
    return ::TaskMessageBox(nullptr, text, buttons, nullptr, icon, 0);
}

void PlaceOnServer(CTarlenApp& app) {
    // Kept in a local because the copy and the reopening both need the path once the dossier is
    // closed.
    const Chaine path = app.GetDossierPath();
    EFolder folder;
    if (!folder.Open(path))
        return;
    // A server already named by the dossier leaves nothing to place: the user is told which one it
    // is.
    if (const Chaine server = folder.GetDatabaseServer(); !server.IsEmpty()) {
        Tell(ids::kPlacementDejaServeur, server, kTaskOk, TaskIcon::Information);
        return;
    }
    // Another workstation would go on writing into the data left behind.
    if (OtherStationConnected()) {
        ::TaskMessageBox(nullptr, tx::core::ResourceText(ids::kPlacementAutresPostes), kTaskOk,
                         nullptr, TaskIcon::Error, 0);
        return;
    }
    Chaine name;
    folder.GetRaisonSociale(name);
    CServerPlacementDlg dialog(name, app.GetMainWnd());
    if (dialog.DoModal() != IDOK)
        return;
    const Chaine location = dialog.Location().c_str();
    // The close is tried only after a Yes, and a result other than 1 stops here with nothing
    // copied.
    if (Tell(ids::kPlacementConfirmer, location, kTaskYes | kTaskNo, TaskIcon::Warning) !=
            kResultYes ||
        app.CloseDossier(true) != 1)
        return;
    int status = tx::engine::kOk;
    {
        // The inner block ends the wait cursor before the dossier is reopened and the outcome is
        // shown.
        const CWaitCursor wait;
        status = tx::dossier::PutDossierOnServer(path, dialog.Location());
    }
    // Comes before status is looked at, so the dossier is reopened after a failed copy too.
    app.OpenDossierFile(path);
    if (status == tx::engine::kOk) {
        Tell(ids::kPlacementFait, location, kTaskOk, TaskIcon::Information);
        return;
    }
    // The engine's status is a number, so this text is formatted here and not by Tell, which takes
    // a Chaine.
    Chaine text;
    text.FormatRes(ids::kPlacementEchec, status);
    ::TaskMessageBox(nullptr, text, kTaskOk, nullptr, TaskIcon::Error, 0);
}

} // namespace

void InstallServerPlacement() {
    CTarlenApp::AddMaintenanceCommands([](unsigned id) {
        CTarlenApp* app = TarlenApp();
        // Answers true only for its own command with an application present, and false otherwise.
        if (id != kServerPlacementCommand || app == nullptr)
            return false;
        PlaceOnServer(*app);
        return true;
    });
}

} // namespace tx::shell
