// The application's dossier: the dossier layer's objects and the bridge to the shell.
#include "shell/app/DossierSession.h"

#include "cards/commerce/CMajTextePieceDlg.h"
#include "crm/agenda/CalendarGlobals.h"

#include "documents/DocumentContext.h"
#include "dossier/SchemaSource.h"
#include "platform/os/SpecialFolders.h"
#include "platform/ui/Wnd.h"
#include "preferences/NotesDossier.h"
#include "preferences/strategy/StratTiers.h"
#include "shell/app/PartnerExchange.h"
#include "shell/app/RecentDossiers.h"
#include "shell/app/TarlenApp.h"
#include "shell/frame/MainFrame.h"
#include "tables/accounting/LienCompta.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CTextes.h"
#include "upgrade/UpgradeSteps.h"
#include "users/DossierPasswordDlg.h"
#include "users/UserLogin.h"
#include "windows/controls/ProgressDialogs.h"

namespace {

// The window of a long upgrade step: shown over the main window while the step lives.
class UpgradeProgress final : public CProgressClient {
public:
    ~UpgradeProgress() override { DestroyWindow(); }
};

std::unique_ptr<IProgressDlg> CreateUpgradeProgress() {
    auto dialog = std::make_unique<UpgradeProgress>();
    if (!dialog->Create(nullptr))
        return nullptr;
    return dialog;
}

// The footer text brought up to date with the user, once: ignoring the proposal is done too;
// an accepted one that could not be stored is offered again at the next opening.
bool UpdateFooterText(EDataTable* record) {
    auto* company = dynamic_cast<CSociete*>(record);
    if (company == nullptr)
        return false;
    CTextes texts;
    MajTextePieceEditeur editor;
    return texts.EditTextePied(*company, editor) >= 0 || !editor.Accepted();
}

// A user's name as documents show it: users are known by their name alone.
Chaine KnownUserName(const Chaine& code) {
    return EUserLogin::Instance().UserExists(code) ? code : Chaine();
}

// Where earlier programs shared their currency files: the user's application data.
Chaine SharedCurrencyFolder() {
    Chaine folder;
    return SetAppDataFolder(folder);
}

} // namespace

// What the dossier layer asks of the shell. The application closes its own documents (and
// asks about their changes) before it lets the dossier go, so the dossier's closing never asks
// again; the frame's menu and title follow the application's own state.
class DossierSession::Bridge final : public tx::dossier::ShellServices,
                                     public tx::dossier::SchemaSource {
public:
    explicit Bridge(CTarlenApp& app) : m_app(app) {}
    std::unique_ptr<TarlenSchema> NewSchema() override { return m_app.NewSchema(); }
    int GetRunMode() override { return m_app.GetRunMode(); }
    void CloseAllDocuments() override {}
    bool CloseDossier() override { return true; }
    void SetMenu(int menu) override { m_menu = menu; }
    // A dossier the user closed gives the start back to the welcome screen (which the frame
    // shows only while no dossier is open when the message comes).
    void PostWelcome() override {
        CWnd* main = m_app.GetMainWnd();
        if (main == nullptr || !m_app.IsInteractive())
            return;
        m_app.InitWelcomeScreen();
        main->PostMessage(CMainFrame::kMsgShowWelcome, 0, 0);
    }
    void AddRecentDossier(const Chaine& path) override { tx::shell::AddRecentDossier(path); }
    bool AskPassword(const Chaine& prompt,
                     const std::function<bool(const Chaine&)>& matches) override {
        CDossierPasswordDlg dialog(prompt, matches);
        return dialog.DoModal() == IDOK;
    }
    void PostCommand(int command) override {
        m_lastCommand = command;
        m_app.NoteOpeningCommand(UINT(command));
        if (CWnd* main = m_app.GetMainWnd())
            main->PostMessage(WM_COMMAND, WPARAM(command));
    }
    // Notes that ask to be shown open through the notes command, once the opening is done.
    void ShowNotesIfWanted(const Chaine& path) override {
        if (tx::preferences::LitNotes(path).masquer == 0)
            PostCommand(kNotesCommand);
    }
    // The agenda's reminders watch lives with the dossier; its window opens with it when asked.
    void StartAgenda(bool openWindow) override {
        if (openWindow)
            PostCommand(kAgendaCommand);
        else
            tx::crm::CCalendarGlobals::StartReminders(true);
    }
    void StopAgendaReminders() override { tx::crm::CCalendarGlobals::StartReminders(false); }
    void ReleaseDossierObjects() override { tx::crm::CCalendarGlobals::ReleaseCalendarResources(); }
    bool ExchangeServiceBusy() override { return tx::shell::PartnerExchangeBusy(); }
    void DeleteExchangeService() override { tx::shell::StopPartnerExchange(); }
    void StartExchangeAndTimers() override {
        if (m_dossier != nullptr)
            tx::shell::StartPartnerExchange(*m_dossier);
    }

    // The warehouse the user works in, once the company's default warehouse is known.
    void LoadUserWarehouse() { m_app.LoadDepotUtilisateur(); }

    // The dossier whose opening this bridge serves.
    const DossierApp* m_dossier = nullptr;

private:
    static constexpr int kNotesCommand = 20098;
    static constexpr int kAgendaCommand = 6437;
    CTarlenApp& m_app;
};

std::unique_ptr<TarlenSchema> CTarlenApp::NewSchema() {
    return std::make_unique<TarlenSchema>();
}

DossierSession::DossierSession(CTarlenApp& app)
    : m_bridge(std::make_unique<Bridge>(app)), m_app(*m_bridge, m_settings, m_steps),
      m_template(m_app, *m_bridge, m_settings) {
    m_bridge->m_dossier = &m_app;
    tx::upgrade::UpgradeContext context{[this] { return m_app.GetSociete(); },
                                        [this] { return m_bridge->IsQuiet(); },
                                        [this] { return m_app.GetDataDirectory(); },
                                        CreateUpgradeProgress,
                                        SharedCurrencyFolder,
                                        [this] { return ClassifyCustomers(); },
                                        &m_settings,
                                        [&app] { app.CheckDocumentPrerequisites(); },
                                        [&app] { app.LoadDepotUtilisateur(); }};
    tx::upgrade::RegisterOpening(m_steps, context);
    tx::tables::SetVerificationTableCompta(
        [this](uint32_t table) { return m_app.CheckTableFile(table); });
    m_steps.Register(tx::dossier::UpgradeStep::MajTextePiedDialog,
                     [this] { return UpdateFooterText(m_app.GetSociete()); });
    // The currencies' rates are read against the company's currency: the record is shared
    // before they are listed, which they are once.
    m_steps.Register(tx::dossier::UpgradeStep::LoadListeDevises, [this] {
        ShareCompanyRecord();
        CDevises().LoadListeDevises();
        return true;
    });
    tx::dossier::RequireEveryStep(m_steps);
    DocumentContext::Get().userName = &KnownUserName;
}

DossierSession::~DossierSession() {
    Close();
    tx::tables::SetVerificationTableCompta(nullptr);
}

bool DossierSession::ClassifyCustomers() {
    // The classification reads the company record of the dossier being opened.
    ShareCompanyRecord();
    CStratTiers::MiseAJourClassement();
    return true;
}

bool DossierSession::Open(const Chaine& path) {
    if (m_template.OpenDocumentFile(path) == nullptr) {
        // A record shared by an opening that failed goes with it.
        AppTables::Get().societe = nullptr;
        return false;
    }
    ShareCompany();
    return true;
}

void DossierSession::ShareCompanyRecord() {
    AppTables::Get().societe = dynamic_cast<CSociete*>(m_app.GetSociete());
}

void DossierSession::ShareCompany() {
    // The company record was read before the warehouses were listed: its default warehouse
    // is worked out again now that they are, and with it the one the user works in (the
    // dossier's only warehouse is its default one).
    ShareCompanyRecord();
    if (CSociete* company = AppTables::Get().societe)
        company->CalcExtensions();
    m_bridge->LoadUserWarehouse();
}

bool DossierSession::OpenNew(const CFolder& folder) {
    if (m_template.OpenFolder(folder, 0, true) == nullptr) {
        AppTables::Get().societe = nullptr;
        return false;
    }
    ShareCompany();
    return true;
}

void DossierSession::MarkClosedByProgram() {
    if (CTarlenDoc* document = m_template.GetDocument())
        document->m_ouvertureAutreDossier = 1;
}

void DossierSession::Close() {
    AppTables::Get().societe = nullptr;
    if (m_app.IsOpen() || m_template.GetDocument() != nullptr)
        m_template.CloseDossier();
}

std::vector<DossierSession::TableCount> DossierSession::CountRecords() const {
    std::vector<TableCount> counts;
    if (!m_app.IsOpen())
        return counts;
    const auto add = [&counts](const char* name, EDataTable&& table) {
        // The stored records, counted without reading them: these tables have no filter yet.
        counts.push_back({name, table.IsOpen() ? table.GetNbDatas(false) : 0});
    };
    add("Families", CFamille());
    add("Items", CArticle());
    add("Customers", CClient());
    add("Suppliers", CFourn());
    return counts;
}
