// The dossier's preferences and notes, the batch changes of items on the application and the
// classification updates of the customers', suppliers' and representatives' lists.
#include "shell/app/InstallPreferences.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Representant.h"
#include "exchange/intercompany/PrefEToE.h"
#include "lists/program/ListTables.h"
#include "platform/engine/ESchema.h"
#include "platform/os/RegKey.h"
#include "platform/report/ModelLibrary.h"
#include "platform/report/PrintBase.h"
#include "preferences/CInfosBaseDlg.h"
#include "preferences/CMSFiltersDlg.h"
#include "preferences/CNewPreferences.h"
#include "preferences/CNotesDlg.h"
#include "preferences/FuturNoPieceDlg.h"
#include "preferences/rates/TauxEuro.h"
#include "preferences/rates/TauxTVATPF.h"
#include "preferences/strategy/StratTiers.h"
#include "preferences/wizards/WizClassementTiers.h"
#include "preferences/wizards/WizMajFamArticles.h"
#include "preferences/wizards/WizMiseEnSommeil.h"
#include "print/documents/PieceModels.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "shell/app/DossierSession.h"
#include "shell/app/OtherStations.h"
#include "shell/app/PieceWindows.h"
#include "shell/app/RangeLabels.h"
#include "shell/app/TarlenApp.h"
#include "shell/frame/ApparenceDlg.h"
#include "shell/frame/MainFrame.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"

namespace tx::shell {

namespace {

// Ids that reach this module by two routes. Most are cases of the switch in InstallPreferences;
// the three kClassement ids go to RegisterListCommand instead, each bound to the table of its
// list, so the switch answers false for them.
enum : unsigned {
    kPreferencesCommand = 5590,
    kTauxCommand = 5593,
    kDeviseLocaleCommand = 20071,
    kInfosBaseCommand = 20094,
    kNotesCommand = 20098,
    kMiseEnSommeilArticles = 20415,
    kMiseEnStatutActif = 20807,
    kMajFamillesArticles = 20816,
    kClassificationClients = 20214,
    kClassementClients = 20488,
    kClassementFournisseurs = 20592,
    kClassementRepresentants = 20729,
    kGestionnaireClients = 6299,
    kApparences = 20503,
};

// The numbering page offers each kind's models of the dossier's library; the choices go where
// the document prints look for them.
void OfferDocumentModels(CNewPreferences& sheet) {
    // Three things can be absent: the library, the folder function of the print host, and an open
    // dossier, for which that function answers an empty path. In each case the sheet is left
    // without model choices.
    tx::report::ObjLib* library = tx::print::GetObjLib();
    const auto& folder = tx::print::GetPrintHost().dossierFolder;
    const Chaine dossier = folder ? folder() : Chaine();
    if (library == nullptr || dossier.IsEmpty())
        return;
    library->Refresh();
    // The callback keeps the bare library pointer and runs when the sheet asks about a kind, so
    // the library has to stay in place until the sheet is closed.
    sheet.SetDocumentModels(
        [library](int kind, bool taxIncluded) {
            // A throwaway job that prints nothing: GetPieceModel fills in the report name and the
            // model for this kind, and those two fields are all that is read from it.
            tx::report::SPrintBase job;
            tx::print::GetPieceModel(kind, taxIncluded, job, nullptr, false);
            PieceModelChoices choices{job.ReportName, job.Model, {}};
            // A report without a list still gives its name and its model; only the list of choices
            // stays empty. The names are copied, so the sheet holds its own list.
            if (const auto names = library->GetListeModele(job.ReportName))
                choices.models = *names;
            return choices;
        },
        JoinPath(dossier, "Modeles.ini"));
}

// The steps depend on their order: the future switches may be edited first, then the prerequisites
// are checked, then the company record is read again, and only then is the sheet built over that
// record.
void OpenPreferences() {
    CTarlenApp* app = TarlenApp();
    CSociete* company = AppTables::Get().societe;
    if (app == nullptr || company == nullptr)
        return;
    CWnd* main = app->GetMainWnd();
    // Nothing in the program sets it: a user who prepares numbering switches often asks for it.
    const ERegValue future(
        ERegKey(kRegAppUser, tx::core::ResourceText(tx::res::ids::kSettingPreferencesKey)),
        "Futurs No Pi\xE8"
        "ces");
    // Without the setting the answer is false and the dialog is skipped. Its result isn't looked
    // at: cancelling it still leads on to the preferences sheet.
    if (future.GetBool(false)) {
        CFuturNoPieceDlg switches(*company, main);
        switches.DoModal();
    }
    // A refusal ends the command here, before the company record is read again and before any page
    // is built.
    if (!app->CheckDocumentPrerequisites())
        return;
    // Switches that have come due are applied before the sheet takes its copy.
    company->ReadSociete(main);
    // Without a current schema there is no dictionary. The sheet still opens, and the renaming
    // callback below then does nothing.
    ESchema* schema = ESchema::Current();
    DDicoHandler* dico = schema ? schema->GetDicoHandler() : nullptr;
    // Declared first: the sheet's window goes before the page.
    tx::exchange::CPrefEToE exchange;
    // The test for other stations is passed as a function, so it gives the state at the moment the
    // sheet asks, not the state at opening.
    CNewPreferences sheet(
        *company, dico, [] { return !OtherStationConnected(); }, main);
    sheet.SetRangeRenamer([dico](int n, const Chaine& singular, const Chaine& plural) {
        if (dico != nullptr)
            RenameRangeLabels(*dico, n, singular, plural);
    });
    sheet.SetAccountingChecks(
        [app](const Chaine& code) { return app->CheckJournalCode(code, false); },
        [app](const Chaine& account) { return app->CheckAccountNumber(account, false, true); });
    OfferDocumentModels(sheet);
    // Both callbacks are used while DoModal runs below, so the first can hold a reference to the
    // local page. Saving goes through the page's own Save, and its result is handed back to the
    // sheet.
    sheet.AddExchangePage(
        exchange, [&exchange] { return exchange.Save(); },
        [main] {
            // The cast gives null when there is no main window or when it is of another class; the
            // timer is then left alone.
            if (auto* frame = dynamic_cast<CMainFrame*>(main))
                frame->ResetMailCheckTimer();
        });
    sheet.DoModal();
}

// The VAT and parafiscal tax rates of the open dossier.
void OpenTaux() {
    CTarlenApp* app = TarlenApp();
    CSociete* company = AppTables::Get().societe;
    if (app == nullptr || company == nullptr || !app->IsDossierOpen())
        return;
    // The sheet knows nothing of the application: it gets the test for other stations and the
    // account check as functions. The check passes the same two flags as the preferences sheet
    // does, plus the context of the rate.
    CTauxTVATPF sheet(
        *company, [] { return !OtherStationConnected(); },
        [app](const Chaine& account, const Chaine& context) {
            // The rate's context comes in parentheses, which the message adds itself.
            const int length = context.GetLength();
            const char* text = context.c_str();
            // "(Ventes)" has 8 characters, so Mid(1, 6) gives "Ventes". A context without both
            // parentheses, or shorter than two characters, goes through unchanged.
            const bool enclosed = length >= 2 && text[0] == '(' && text[length - 1] == ')';
            return app->CheckAccountNumber(account, false, true,
                                           enclosed ? context.Mid(1, length - 2) : context);
        },
        app->GetMainWnd());
    sheet.DoModal();
}

// The dossier's currency, changed only while the dossier is empty.
bool OpenDeviseLocale() {
    // True comes back only when the dialog is closed with OK; no application, no company record,
    // no open dossier or a cancel all give false. The menu command ignores the answer, while
    // ProgramCurrencyDialog returns it to its caller.
    CTarlenApp* app = TarlenApp();
    CSociete* company = AppTables::Get().societe;
    if (app == nullptr || company == nullptr || !app->IsDossierOpen())
        return false;
    CTauxEuro dialog(*company, app->IsDossierEmpty(), app->GetMainWnd());
    return dialog.DoModal() == IDOK;
}

// The same dialog when a first document needs the dossier's currency.
class ProgramCurrencyDialog final : public CurrencyDialog {
public:
    bool Run() override { return OpenDeviseLocale(); }
};

// What the open dossier's database holds.
void OpenInfosBase() {
    CTarlenApp* app = TarlenApp();
    if (app == nullptr || !app->IsDossierOpen())
        return;
    CInfosBaseDlg infos(app->GetMainWnd());
    infos.DoModal();
}

// The notes of the open dossier.
void OpenNotes() {
    CTarlenApp* app = TarlenApp();
    if (app == nullptr || !app->IsDossierOpen())
        return;
    // The path of the notes is derived from the data directory of the dossier's session, which is
    // why the test for an open dossier comes first.
    CNotesDlg notes(CNotesDlg::CheminNotes(app->GetDossierSession().GetApp().GetDataDirectory()),
                    app->GetMainWnd());
    notes.DoModal();
}

} // namespace

// Called to hook these commands into the application. The function given to SetSettingsCommands
// returns true for an id it knows, even when the command behind it ended early for want of a
// dossier, and false for any other id.
void InstallPreferences() {
    CTarlenApp::SetSettingsCommands([](unsigned id) {
        switch (id) {
        case kPreferencesCommand:
            OpenPreferences();
            return true;
        case kNotesCommand:
            OpenNotes();
            return true;
        case kGestionnaireClients: {
            // The application pointer is tested here because this case has no Open function to do
            // it; without an application the dialog gets a null parent.
            CMSFiltersDlg launcher(TarlenApp() ? TarlenApp()->GetMainWnd() : nullptr);
            launcher.DoModal();
            return true;
        }
        case kApparences: {
            CApparenceDlg appearance(TarlenApp() ? TarlenApp()->GetMainWnd() : nullptr);
            appearance.DoModal();
            return true;
        }
        case kTauxCommand:
            OpenTaux();
            return true;
        case kDeviseLocaleCommand:
            OpenDeviseLocale();
            return true;
        case kInfosBaseCommand:
            OpenInfosBase();
            return true;
        // One wizard serves both directions: 20415 passes true to put items to sleep, 20807 passes
        // false to make them active again.
        case kMiseEnSommeilArticles:
        case kMiseEnStatutActif:
            CWizMiseEnSommeil::Run(id == kMiseEnSommeilArticles);
            return true;
        case kClassificationClients:
            CStratTiers::Run();
            return true;
        case kMajFamillesArticles:
            CWizMajFamArticles::Run();
            return true;
        default:
            return false;
        }
    });
    // Static because the application is given its address and uses it long after this function has
    // returned.
    static ProgramCurrencyDialog currency;
    CTarlenApp::SetCurrencyDialog(&currency);
    // These three appear on one list each, so they are registered by table and bypass the switch
    // above. Each takes the address of a static function, with no object to keep alive.
    RegisterListCommand(tx::rec::Client::kTable, kClassementClients,
                        &CStratTiers::MiseAJourClassement);
    RegisterListCommand(tx::rec::Fourn::kTable, kClassementFournisseurs, &CWizFournSommeil::Run);
    RegisterListCommand(tx::rec::Representant::kTable, kClassementRepresentants,
                        &CWizRepresentantSommeil::Run);
}

} // namespace tx::shell
