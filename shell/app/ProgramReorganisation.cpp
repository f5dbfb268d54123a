// The reorganisation of the dossier's files on the application.
#include "shell/app/ProgramReorganisation.h"

#include "core/ResourceText.h"
#include "dossier/EEventLog.h"
#include "dossier/FileReorganisation.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "shell/app/OtherStations.h"
#include "shell/app/ReorgDlg.h"
#include "shell/app/TarlenApp.h"

#include <utility>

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
    const Chaine path = app.GetDossierPath();
    // The files are rebuilt with every window and table of the dossier closed.
    const bool propose = std::exchange(app.m_bProposeBackup, false);
    const int closed = app.CloseDossier();
    app.m_bProposeBackup = propose;
    if (closed != 1)
        return;
    const bool rebuilt = tx::dossier::ReorganiseDossierTables(path, dialog.GetTables());
    // Each table is rebuilt whole or left as it was: the dossier opens again either way.
    app.OpenDocumentFile(path);
    if (rebuilt && app.IsDossierOpen())
        AddEventLog("REO", ResourceText(ids::kReorgEvenement), Chaine(), false);
}

} // namespace

void InstallProgramReorganisation() {
    CTarlenApp::AddMaintenanceCommands([](unsigned id) {
        CTarlenApp* app = TarlenApp();
        if (id != kReorganisationCommand || app == nullptr)
            return false;
        OnReorganisation(*app);
        return true;
    });
}

} // namespace tx::shell
