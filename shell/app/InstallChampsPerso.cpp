// The custom fields update on the application.
#include "shell/app/InstallChampsPerso.h"

#include "core/ResourceText.h"
#include "dossier/CustomFieldsUpdate.h"
#include "maintenance/ChampsPersoDlg.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "shell/app/DossierClosedRun.h"
#include "shell/app/OtherStations.h"
#include "shell/app/TarlenApp.h"
#include "shell/users/UserLogin.h"

namespace tx::shell {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

enum : unsigned { kChampsPersoCommand = 6253 };

// The requests for one table's fields and their tables.
struct ChampsPersoRequest {
    unsigned command;
    uint32_t table;
};
constexpr ChampsPersoRequest kChampsPersoRequests[] = {
    {2330, 1190}, {2331, 1116}, {2332, 1427}, {2337, 2118}, {2354, 2005},
};

void OnChampsPersonnalises(CTarlenApp& app, uint32_t table) {
    ESchema* schema = ESchema::Current();
    DDicoHandler* handler = schema ? schema->GetDicoHandler() : nullptr;
    if (handler == nullptr)
        return;
    // The engine has no exclusive mode of its own: the dossier is the user's alone when no other
    // workstation has it open.
    if (OtherStationConnected()) {
        app.TaskMessageBox(nullptr, ResourceText(ids::kVarPersoMajImpossible), TDCBF_OK_BUTTON,
                           nullptr, TD_ERROR_ICON);
        return;
    }
    const tx::dossier::CustomFieldsPlan before = tx::dossier::ReadCustomFields(handler->GetDico());
    CChampsPersoDlg dialog(before, table);
    if (dialog.DoModal() != IDOK)
        return;
    const Chaine change =
        tx::dossier::DescribeCustomFieldsChange(handler->GetDico(), before, dialog.GetPlan());
    if (change.IsEmpty())
        return; // nothing defined or removed: the dossier stays open as it is
    // The dictionary is written with every window and table of the dossier closed: the tables
    // open again with the new layout.
    const Chaine dico = handler->GetPath();
    RunWithDossierClosed(
        app, [&](const Chaine&) { return tx::dossier::WriteCustomFields(dico, dialog.GetPlan()); },
        "CCP", change);
}

bool RunChampsPerso(unsigned id) {
    CTarlenApp* app = TarlenApp();
    if (app == nullptr)
        return false;
    if (id == kChampsPersoCommand) {
        OnChampsPersonnalises(*app, 0);
        return true;
    }
    for (const ChampsPersoRequest& request : kChampsPersoRequests) {
        if (request.command != id)
            continue;
        if (!EUserLogin::Instance().HasCommandRight(kChampsPersoCommand))
            app->TaskMessageBox(nullptr, ResourceText(ids::kNoCommandRight), TDCBF_OK_BUTTON,
                                nullptr, TD_ERROR_ICON);
        else
            OnChampsPersonnalises(*app, request.table);
        return true;
    }
    return false;
}

} // namespace

void InstallChampsPerso() {
    CTarlenApp::AddMaintenanceCommands(RunChampsPerso);
}

} // namespace tx::shell
