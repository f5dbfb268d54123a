// The custom fields update on the application.
#include "shell/app/InstallChampsPerso.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Representant.h"
#include "dossier/CustomFieldsUpdate.h"
#include "maintenance/ChampsPersoDlg.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "shell/app/DossierClosedRun.h"
#include "shell/app/OtherStations.h"
#include "shell/app/TarlenApp.h"
#include "users/UserLogin.h"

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
    {2330, tx::rec::Client::kTable}, {2331, tx::rec::Article::kTable},
    {2332, tx::rec::Fourn::kTable},  {2337, tx::rec::Representant::kTable},
    {2354, tx::rec::Piece::kTable},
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
