// The reorganisation of the dossier's files on the application.
#include "shell/app/InstallReorganisation.h"

#include "core/ResourceText.h"
#include "dossier/FileReorganisation.h"
#include "maintenance/ReorgDlg.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "shell/app/DossierClosedRun.h"
#include "shell/app/OtherStations.h"
#include "shell/app/TarlenApp.h"

namespace tx::shell {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

enum : unsigned { kReorganisationCommand = 6279 };

void OnReorganisation(CTarlenApp& app) {
    // The engine has no exclusive mode of its own: the dossier is the user's alone when no other
    // workstation has it open.
    if (OtherStationConnected()) {
        const Chaine content = ResourceText(ids::kReorgImpossible);
        app.TaskMessageBox(nullptr, ResourceText(ids::kOperationImpossible), TDCBF_OK_BUTTON,
                           content, TD_ERROR_ICON);
        return;
    }
    CReorgDlg dialog;
    if (dialog.DoModal() != IDOK || dialog.GetTables().empty())
        return;
    // Each table is rebuilt whole or left as it was: the dossier opens again either way, and
    // the user is told how the work ended.
    bool done = false;
    if (!RunWithDossierClosed(
            app,
            [&](const Chaine& path) {
                done = tx::dossier::ReorganiseDossierTables(path, dialog.GetTables());
                return done;
            },
            "REO", ResourceText(ids::kReorgEvenement)))
        return;
    app.TaskMessageBox(nullptr,
                       ResourceText(done ? ids::kReorgTerminee : ids::kReorgEchouee).c_str(),
                       TDCBF_OK_BUTTON, nullptr, done ? TD_INFORMATION_ICON : TD_ERROR_ICON);
}

} // namespace

void InstallReorganisation() {
    CTarlenApp::AddMaintenanceCommands([](unsigned id) {
        CTarlenApp* app = TarlenApp();
        if (id != kReorganisationCommand || app == nullptr)
            return false;
        OnReorganisation(*app);
        return true;
    });
}

} // namespace tx::shell
