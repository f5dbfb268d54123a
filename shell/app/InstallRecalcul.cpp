// The data recalculation on the application (see InstallRecalcul.h).
#include "shell/app/InstallRecalcul.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Piece.h"
#include "dossier/EEventLog.h"
#include "dossier/GDataTable.h"
#include "maintenance/RecalculDonneesDlg.h"
#include "platform/os/EFolder.h"
#include "platform/os/RegKey.h"
#include "platform/ui/RestrictedAccess.h"
#include "platform/ui/TaskDialog.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/Wnd.h"
#include "resources/StringIds.h"
#include "shell/app/InstallDashboards.h"
#include "shell/app/OtherStations.h"
#include "shell/app/TarlenApp.h"
#include "tables/base/Transaction.h"
#include "upgrade/ControleEcheances.h"
#include "windows/controls/ProgressDialogs.h"

#include <QGuiApplication>

#include <chrono>
#include <filesystem>

namespace tx::shell {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::upgrade::RecalculBilan;
using tx::upgrade::RecalculFin;

enum : unsigned { kRecalculCommand = 6191 };
constexpr int kRecalculSummaries = 99;
constexpr int kRecalculDateStyle = 1;
constexpr UINT kControleEcheancesIcone = 4056;
constexpr int kRecalculCancelParDefaut = 8;

Chaine RecalculCompanyName() {
    Chaine name;
    EFolder folder;
    CTarlenApp* app = TarlenApp();
    if (app == nullptr || !folder.Open(app->GetDossierPath()) || !folder.GetRaisonSociale(name) ||
        name.IsEmpty())
        return "Unknown";
    return name;
}

// The run's duration as hours, minutes and seconds; a run that crosses midnight is counted
// modulo a day by the clock it was measured with, never negative.
Chaine RecalculDuration(std::chrono::steady_clock::duration elapsed) {
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    return Chaine().Format("%02lld:%02lld:%02lld", seconds / 3600 % 24, seconds / 60 % 60,
                           seconds % 60);
}

// The summary of a completed run: the first free "Recalcul N°nn" (degree sign) under the company's
// key, or, once all 99 are taken, the key "Recalcul" itself, written over each time.
void StoreRecalculSummary(const RecalculBilan& b, const Chaine& duration) {
    const Chaine company = RecalculCompanyName();
    const Chaine root = ResourceText(ids::kRecalcCle);
    const ERegKey companyKey(kRegAppUser, root + "\\" + company);
    ERegKey summary(companyKey, root);
    for (int n = 1; n <= kRecalculSummaries; ++n) {
        const ERegKey candidate(companyKey, Chaine().Format("%s N\xB0%02d", root.c_str(), n));
        if (!candidate.Exists()) {
            summary = candidate;
            break;
        }
    }
    CTarlenApp* app = TarlenApp();
    EDate today;
    today.Today();
    const Chaine identification =
        Chaine().FormatRes(ids::kRecalcIdentification, company.c_str(),
                           app != nullptr ? app->m_pszAppName.c_str() : "",
                           today.DateToString(kRecalculDateStyle).c_str());
    const Chaine taille =
        Chaine().FormatRes(ids::kRecalcTaille, b.pieces, b.lignes, b.lignesArticles, b.articles);
    const Chaine erreurs =
        Chaine().FormatRes(ids::kRecalcErreurs, b.tva, b.qte, b.deee, b.frnCode, b.artComp,
                           b.misPieces, b.wrongDate, b.depots, b.devises, b.codeArtMaster);
    summary.Create();
    ERegValue(summary, ResourceText(ids::kRecalcValeurIdentification)).Set(identification);
    ERegValue(summary, ResourceText(ids::kRecalcValeurDuree))
        .Set(Chaine().FormatRes(ids::kRecalcDuree, duration.c_str()));
    ERegValue(summary, ResourceText(ids::kRecalcValeurTaille)).Set(taille);
    ERegValue(summary, ResourceText(ids::kRecalcValeurErreurs)).Set(erreurs);
}

// Whether Ctrl is held now: as the last key message left it, or as the keyboard says (Ctrl
// pressed alone sends no key message the program translates).
bool CtrlEnfonce() {
    return GetKeyState(VK_CONTROL) < 0 ||
           QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

// The due-date control then the data recalculation, kept together or not at all: a failure or a
// cancel of either leaves the dossier as it was.
RecalculFin RunControleEcheances(CTarlenApp& app) {
    GDataTable pieces(tx::rec::Piece::kTable);
    TableTransaction transaction(pieces);
    bool controle = transaction.Started();
    if (controle) {
        CProgressClientIcon dialog(kControleEcheancesIcone);
        dialog.Create(nullptr);
        dialog.SetCaption(ResourceText(ids::kVerificationEnCours));
        {
            CWaitCursor wait;
            tx::upgrade::ControleEcheancesBilan bilan;
            const std::filesystem::path dossier(app.GetDossierPath().c_str());
            controle =
                tx::upgrade::ControleEcheances(&dialog, dossier.parent_path().string(), bilan);
        }
        dialog.DestroyWindow();
    }
    RecalculFin fin = controle ? RunRecalculDonnees() : RecalculFin::Echec;
    if (!transaction.Finish(fin == RecalculFin::Fait) && fin == RecalculFin::Fait)
        fin = RecalculFin::Echec;
    return fin;
}

// The due-date control, asked for by Ctrl held while the recalculation was refused: its own
// confirmation and the user's right to delete due dates first.
void OnControleEcheances(CTarlenApp& app) {
    if (app.TaskMessageBox(nullptr, ResourceText(ids::kControleEcheances),
                           TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON, ResourceText(ids::kRecalcLancer),
                           TD_INFORMATION_ICON, kRecalculCancelParDefaut) != IDOK ||
        !tx::ui::CanEnterRestrictedAccess("Tarlen.SuppressionEcheances"))
        return;
    switch (RunControleEcheances(app)) {
    case RecalculFin::Fait:
        AddEventLog("REC", ResourceText(ids::kRecalcEvenement) + " 2", Chaine(), false);
        break;
    case RecalculFin::Annule:
        app.TaskMessageBox(nullptr, ResourceText(ids::kRecalcInterrompu), TDCBF_OK_BUTTON, nullptr,
                           TD_INFORMATION_ICON);
        break;
    case RecalculFin::Echec:
        app.TaskMessageBox(nullptr, ResourceText(ids::kControleEcheancesEchec), TDCBF_OK_BUTTON,
                           nullptr, TD_ERROR_ICON);
        break;
    }
}

void OnRecalculDonnees(CTarlenApp& app) {
    // The engine has no exclusive mode of its own: the dossier is the user's alone when no other
    // workstation has it open.
    if (OtherStationConnected()) {
        app.TaskMessageBox(nullptr, ResourceText(ids::kOperationImpossible), TDCBF_OK_BUTTON,
                           ResourceText(ids::kRecalcAutresPostes), TD_ERROR_ICON);
        return;
    }
    if (app.TaskMessageBox(nullptr, ResourceText(ids::kRecalcConfirmation),
                           TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON, ResourceText(ids::kRecalcLancer),
                           TD_INFORMATION_ICON, kRecalculCancelParDefaut) != IDOK) {
        if (CtrlEnfonce())
            OnControleEcheances(app);
        return;
    }
    switch (RunRecalculDonnees()) {
    case RecalculFin::Fait:
        AddEventLog("REC", ResourceText(ids::kRecalcEvenement), Chaine(), false);
        break;
    case RecalculFin::Annule:
        app.TaskMessageBox(nullptr, ResourceText(ids::kRecalcInterrompu), TDCBF_OK_BUTTON, nullptr,
                           TD_INFORMATION_ICON);
        break;
    case RecalculFin::Echec:
        app.TaskMessageBox(nullptr, ResourceText(ids::kRecalcEchec), TDCBF_OK_BUTTON, nullptr,
                           TD_ERROR_ICON);
        break;
    }
}

} // namespace

RecalculFin RunRecalculDonnees() {
    const auto start = std::chrono::steady_clock::now();
    CRecalculDonneesDlg dialog;
    dialog.Create(nullptr);
    RecalculBilan bilan;
    const RecalculFin fin = [&] {
        CWaitCursor wait;
        return tx::upgrade::RecalculDonnees(
            &dialog, [&dialog](int step) { dialog.SetCurrentStep(step); }, bilan);
    }();
    dialog.DestroyWindow();
    if (fin == RecalculFin::Fait) {
        StoreRecalculSummary(bilan, RecalculDuration(std::chrono::steady_clock::now() - start));
        // The dashboard shows the figures just rebuilt.
        RefreshOpenTableauDeBord();
    }
    return fin;
}

void InstallRecalcul() {
    CTarlenApp::AddMaintenanceCommands([](unsigned id) {
        CTarlenApp* app = TarlenApp();
        if (id != kRecalculCommand || app == nullptr)
            return false;
        OnRecalculDonnees(*app);
        return true;
    });
}

} // namespace tx::shell
