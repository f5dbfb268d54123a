// Start-up, command-line processing, the first dossier, the message box, closing and exit.
#include "shell/app/TarlenApp.h"
#include "windows/PhoneMenuRequest.h"

#include "core/Cp1252.h"
#include "core/IdleMessages.h"
#include "core/Loc.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "dossier/CFolder.h"
#include "env/AppIdentity.h"
#include "platform/engine/Session.h"
#include "platform/formats/ListFormat.h"
#include "platform/os/EFolder.h"
#include "platform/os/ProgramFolders.h"
#include "platform/os/RegKey.h"
#include "platform/ui/RestrictedAccess.h"
#include "platform/ui/TaskDialog.h"
#include "platform/ui/WaitCursor.h"
#include "print/documents/PrintBatchEngine.h"
#include "resources/StringIds.h"
#include "shell/app/CommandEnabling.h"
#include "shell/app/CoreMessageBoxes.h"
#include "shell/app/DemoDossier.h"
#include "shell/app/DossierDocument.h"
#include "shell/app/DossierSession.h"
#include "shell/app/KRDocManager.h"
#include "shell/app/PartnerExchange.h"
#include "shell/app/ServiceTimers.h"
#include "shell/app/Splash.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/WelcomeScreen.h"
#include "tables/base/AppTables.h"
#include "users/LoginDlg.h"
#include "users/UserLogin.h"
#include "windows/controls/ProgressDialogs.h"
#include "windows/frames/RuptureStockDlg.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace {

// The edition's package identifier, as the program's updates know it.
constexpr const char* kPackageGuid = "{6F1C3A2E-8B47-4D19-9E05-2C7B4A9D31F8}";
// Set by the constructor and cleared by the destructor; TarlenApp() gives null outside that span.
CTarlenApp* theTarlenApp = nullptr;

constexpr UINT ID_CLOSE_DOSSIER = 6262;
constexpr UINT ID_CHANGE_PASSWORD = 6284, ID_CHANGE_USER = 6285, ID_USERS = 6286,
               ID_USERS_OF_DOSSIER = 6287, ID_DEFAULT_WAREHOUSE = 20725;

// Names the setting in one place for GetLastDossier, which reads it, and OnDossierOpened, which
// writes it.
ERegValue LastDossierSetting() {
    return ERegValue(ERegKey(kRegAppUser, "Settings"), "LastDoc");
}

// The dossier files of `folder`, in name order.
std::vector<std::string> DossierFiles(const Chaine& folder) {
    std::vector<std::string> files;
    // With an error code, a folder that is missing or cannot be opened gives an empty list instead
    // of an exception.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(tx::core::NativePath(folder), error))
        if (entry.is_regular_file(error) && entry.path().extension() == ".tdf")
            files.push_back(tx::core::Utf8ToCp1252Lossy(entry.path().string()));
    // The directory gives its entries in no set order; sorting makes a run over a folder
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}
} // namespace

CTarlenApp* TarlenApp() {
    return theTarlenApp;
}

IMPLEMENT_DYNAMIC(CTarlenApp, CWinApp)

BEGIN_MESSAGE_MAP(CTarlenApp, CWinApp)
ON_COMMAND(ID_CLOSE_DOSSIER, OnCloseDossier)
ON_UPDATE_COMMAND_UI(ID_CLOSE_DOSSIER, OnUpdateDossierCommand)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
ON_COMMAND(ID_CHANGE_USER, OnChangeUser)
ON_COMMAND(ID_CHANGE_PASSWORD, OnChangePassword)
ON_COMMAND(ID_USERS, OnUsersAdministration)
ON_COMMAND(ID_USERS_OF_DOSSIER, OnUsersAdministration)
ON_COMMAND(ID_DEFAULT_WAREHOUSE, OnChooseDefaultDepot)
ON_COMMAND(ID_PANE_EXCHANGE, OnPartnerExchange)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

CTarlenApp::CTarlenApp() : CWinApp("Tarlenix") {
    theTarlenApp = this;
    m_pDocManager = new CKRDocManager;
    // This handler captures the application, which is why the destructor empties it.
    tx::ui::SetWaitCursorHandler([this](int code) { DoWaitCursor(code); });
    // Restricted operations follow the rights of the user logged in.
    tx::ui::SetRestrictedAccessCheck(
        [](const char* operation) { return EUserLogin::Instance().HasOperationRight(operation); });
    m_idle.Install(tx::shell::IdleTask::PartnerExchange, tx::shell::PollPartnerExchange);
    m_idle.Install(tx::shell::IdleTask::IdleMessages, [] {
        EIdleMessageManager::Default().RunPending();
        return false;
    });
}

CTarlenApp::~CTarlenApp() {
    // The dossier goes before the application it reports to.
    m_dossier.reset();
    tx::ui::SetWaitCursorHandler({});
    // The pointer is cleared only if it still names this object, so a later application would keep
    // its own.
    if (theTarlenApp == this)
        theTarlenApp = nullptr;
}

// Prepares the program in steps that lean on one another, then opens the frame. FALSE ends the
// start: another instance holds the lock, the command line is wrong, a package verb was given, the
// frame could not be made, or RunCommandLine said so. An interactive start goes through the
// welcome screen, which either lets RunCommandLine follow at once or resumes it later through the
// frame's welcome hook.
BOOL CTarlenApp::InitInstance() {
    CWinApp::InitInstance();
    m_coreBoxes = std::make_unique<CoreMessageBoxes>(*this);
    m_ruptureStock = std::make_unique<RuptureStockFenetres>(GetTitreApplication());
    tx::windows::SetPhoneMenuHandler(
        [this](const tx::windows::PhoneMenuRequest& request) { ShowPhoneMenu(request); });
    SetAppPackageGuid(kPackageGuid);
    // Checked before the command line and the settings are read, so a second start leaves after
    // its message without touching either.
    if (CheckSingleInstance() != 0)
        return FALSE;
    SetIdentity();
    // Must come before IsSplashEnabled, which reads and may write the user's settings under this
    // root.
    SetRegistryRoot();
    SetLanguage();

    GCommandLineInfo info;
    ParseCommandLine(info);
    // From here the run mode decides whether a login is asked for, documents are offered for
    // saving, the frame's state is kept and timers run.
    m_nRunMode = info.m_nVerb;
    if (!info.m_strError.IsEmpty()) {
        TaskMessageBox(nullptr, info.m_strError, TDCBF_OK_BUTTON, nullptr, TD_ERROR_ICON);
        return FALSE;
    }
    // The flag must be set before the next line, as the splash constructor reads it to decide
    // whether to show a window.
    ESplashObject::EnableSplashScreen(IsSplashEnabled(info));
    const ESplashObject splash;
    DeclareSpecialFolders();
    // The package verbs register the program with the system's installer, which has nothing
    // to register here: they end the program without a window.
    if (info.m_nPackageVerb != kPackageNone)
        return FALSE;
    DeclareDocumentKindNames();
    RegisterDocumentTemplates();
    CreateBatchPrintEngine();
    InstalleProgressionDocuments();
    DeclareDossierKinds();

    if (!CreateMainFrame())
        return FALSE;
    // Runs with a verb skip the welcome screen; RunCommandLine shows their window once the login
    // is past.
    if (m_nRunMode != kRunInteractive)
        return RunCommandLine();
    const int startLevel = ShowWelcomeScreen();
    ShowMainWindow();
    // A welcome screen that holds the start hands it back with a message to the frame.
    if (startLevel == 0)
        return TRUE;
    return RunCommandLine();
}

namespace {
// A plain pointer that this code never deletes. StartServiceTimers passes it on, so a client set
// after that call does not reach the timers.
tx::shell::WebClient* theWebClient = nullptr;
} // namespace

void CTarlenApp::SetWebClient(tx::shell::WebClient* client) {
    theWebClient = client;
}

void CTarlenApp::SetUsageLog(tx::core::UsageLog* log) {
    tx::core::SetUsageLog(log);
}

tx::core::UsageLog* CTarlenApp::GetUsageLog() {
    return tx::core::GetUsageLog();
}

void CTarlenApp::StartServiceTimers() {
    // The host is made first because the timers keep a reference to it; ExitInstance destroys the
    // two in the opposite order.
    m_timerHost = std::make_unique<tx::shell::QtTimerHost>();
    // The restrictions go in as a function, not as values, so that each firing sees the state of
    // that moment.
    m_serviceTimers = std::make_unique<tx::shell::ServiceTimers>(*m_timerHost, [this] {
        const tx::shell::EnablingState state = GetEnablingState(false);
        return tx::shell::ServiceRestrictions{state.noUpdates, state.noUsageLog};
    });
    m_serviceTimers->Start(theWebClient, GetUsageLog(), EUserLogin::Instance().GetCurrentUser());
}

// Gives 0 when the start may go on and 1 when it must stop. A lock that cannot be checked stops
// the start like one already held, with a different message. The lock stays with m_instance until
// ExitInstance releases it.
int CTarlenApp::CheckSingleInstance() {
    const Chaine shortName = tx::core::ResourceText(32);
    switch (m_instance.Acquire(SingleInstanceGuard::DefaultPath(shortName.c_str()))) {
    case SingleInstanceGuard::kAcquired:
        return 0;
    case SingleInstanceGuard::kAlreadyRunning: {
        Chaine text;
        text.FormatMessageRes(tx::res::ids::kAlreadyRunning, GetTitreApplication().c_str());
        TaskMessageBox(nullptr, text, TDCBF_OK_BUTTON, nullptr, TD_ERROR_ICON);
        return 1;
    }
    default:
        TaskMessageBox(nullptr, tx::core::ResourceText(tx::res::ids::kCannotCheckInstance),
                       TDCBF_OK_BUTTON, nullptr, TD_ERROR_ICON);
        return 1;
    }
}

void CTarlenApp::SetIdentity() {
    SetAppShortName(tx::core::ResourceText(tx::res::ids::kProductName));
}

void CTarlenApp::SetLanguage() {
    SetAppCountryCode("FR");
    ELoc::Instance().SetCountry("FR");
}

void CTarlenApp::DeclareSpecialFolders() {
    using namespace tx::os;
    SetAppFolderName("Gestion");
    struct Rule {
        const char* name;
        int root;
        const char* folder;
    };
    // Shared and user folders come in pairs with the same subfolder under two roots:
    // "DocumentsPieces" and "UserDocumentsPieces" both end in "Pieces".
    static constexpr Rule kRules[] = {
        {"TableauDeBord", kAppFolder, "TableauDeBord"},
        {"Styles", kAppFolder, "Styles"},
        {"DocumentsSysteme", kSharedDocuments, "Documents"},
        {"UserDocuments", kUserDocuments, "Documents"},
        {"DocumentsHtml", kSharedDocuments, "Html"},
        {"UserDocumentsHtml", kUserDocuments, "Html"},
        {"DocumentsPieces", kSharedDocuments, "Pieces"},
        {"UserDocumentsPieces", kUserDocuments, "Pieces"},
    };
    for (const Rule& rule : kRules)
        DeclareProgramFolder(rule.name, rule.root, rule.folder);
}

void CTarlenApp::SetRegistryRoot() {
    ERegKey::SetDefaultRoot(GetTitreApplication(), "");
    m_bRegistryRoot = true;
}

// The frame becomes the main window once LoadFrame has succeeded. The functions given to it
// capture the application and are evaluated when called, so they follow later changes of the run
// mode and of the open dossier.
BOOL CTarlenApp::CreateMainFrame() {
    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(kMenuNoDossier, WS_CAPTION | WS_SYSMENU, nullptr, nullptr))
        return FALSE;
    m_pMainWnd = frame;
    m_nMenuId = kMenuNoDossier;
    // Rights are checked when a command runs, whatever showed it enabled.
    frame->SetCommandGate([this](UINT nID, bool run) {
        // The gate is asked in two ways: with `run` false it answers silently, with `run` true a
        // refusal is also shown to the user.
        if (EUserLogin::Instance().HasCommandRight(nID))
            return true;
        if (run)
            TaskMessageBox(nullptr, tx::core::ResourceText(tx::res::ids::kNoCommandRight),
                           TDCBF_OK_BUTTON, nullptr, TD_ERROR_ICON);
        return false;
    });
    frame->SetStatusSource([this] { return GetStatusState(); });
    // Command-line runs leave the user's arrangement as it was.
    frame->SetStateSaving([this] { return m_nRunMode == kRunInteractive; });
    frame->SetCommandBarsKey(GetToolbarsKey());
    // The first hook tells whether a dossier is open. The second resumes the start that
    // InitInstance left when the welcome screen held it.
    frame->SetWelcomeHooks([this] { return m_bDossierOpen; },
                           [this] { return RunCommandLine() != FALSE; });
    if (!frame->CreateToolbars(true))
        return FALSE;
    frame->GetTaskPanelManager().InitPanel();
    frame->LoadState();
    UpdateFrameTitle();
    return TRUE;
}

void CTarlenApp::ShowMainWindow() {
    if (!m_pMainWnd)
        return;
    CMainFrame* frame = GetMainFrame();
    // Without a saved placement the frame takes the whole screen.
    if (!frame || !frame->LoadWindowPlacement(SW_SHOW))
        m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    // Comes after the frame is shown, because attaching also queues the splash's closing for the
    // next turn of the event loop.
    ESplashObject::AttachToLastSplash(m_pMainWnd);
    UpdateFrameTitle();
}

// Null when there is no main window yet, or when it is of another class; callers test for it.
CMainFrame* CTarlenApp::GetMainFrame() const {
    return dynamic_cast<CMainFrame*>(m_pMainWnd);
}

void CTarlenApp::ParseCommandLine(GCommandLineInfo& info) {
    CWinApp::ParseCommandLine(info);
    // A command line without a file means FileNew to the framework. Turned into FileNothing, it
    // lets OpenStartDossier choose the last dossier or the demonstration instead of making a blank
    // document.
    if (info.m_nShellCommand == CCommandLineInfo::FileNew)
        info.m_nShellCommand = CCommandLineInfo::FileNothing;
}

// TRUE means the start may go on, including when no login is needed. FALSE comes from one case:
// the user left the login dialog without validating it.
BOOL CTarlenApp::Login() {
    // Only the runs that put a window before a user ask for a login.
    if (m_nRunMode != kRunInteractive && m_nRunMode != kRunCreatePiece &&
        m_nRunMode != kRunOpenPiece)
        return TRUE;
    EUserLogin& login = EUserLogin::Instance();
    if (!login.IsLoginActive())
        return TRUE;
    ESplashObject::HideLastSplash();
    // Read before SetCurrentUser replaces it, as OnUserChanged needs the user who was there
    // before.
    const Chaine previous = login.GetCurrentUser();
    CLoginDlg dialog;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    login.SetCurrentUser(dialog.GetUser());
    OnUserChanged(previous);
    return TRUE;
}

// A file of formats that cannot be read leaves the built-in formats: the user is told and the
// program starts all the same, its formats file being no reason to keep the dossiers closed.
void CTarlenApp::LoadListFormats() {
    if (!ApplicationFormats().LoadXml(CListFormat::DefaultPath()))
        TaskMessageBox(nullptr,
                       tx::core::ResourceText(tx::res::ids::kFormatsErreurLectureDemarrage),
                       TDCBF_OK_BUTTON, nullptr, TD_ERROR_ICON);
}

// Carries the start from the login to the first dossier, for interactive and command-line runs
// alike. The order counts: nothing is opened before the login succeeds, and the service timers
// start with the user it set. The result is the one InitInstance returns, so FALSE ends the
// program even when the work went well.
BOOL CTarlenApp::RunCommandLine() {
    LoadListFormats();
    if (!Login())
        return FALSE;
    // The usage log is started for the user who logged in.
    if (IsInteractive())
        StartServiceTimers();
    // Runs with a verb have not shown the frame yet; an interactive start has, and keeps it as it
    // is.
    if (m_pMainWnd && !m_pMainWnd->IsWindowVisible())
        ShowMainWindow();

    if (m_nRunMode == kRunReorgFolders || m_nRunMode == kRunTransferFolders) {
        // Parsed again because InitInstance kept its own copy local, and the folder to work
        // through is read from it.
        GCommandLineInfo info;
        ParseCommandLine(info);
        const Chaine& folder =
            m_nRunMode == kRunReorgFolders ? info.m_strReorgFolder : info.m_strTransferFolder;
        for (const std::string& file : DossierFiles(folder)) {
            OpenDocumentFile(file.c_str());
            // Sent, not posted: the call returns once the command has run, so the dossier is still
            // open for it. A posted command would arrive after the closing below.
            if (m_nRunMode == kRunTransferFolders && m_pMainWnd)
                m_pMainWnd->SendMessage(WM_COMMAND, WPARAM(GetVerbCommandForRunMode()));
            CloseAllDocuments(TRUE);
            // Cleared by hand, or the next OpenDocumentFile would go through CloseDossier with its
            // backup proposal and hold up a run that has no one to answer.
            m_bDossierOpen = false;
        }
        // The folder has been worked through, so the program ends here without opening a start
        // dossier.
        return FALSE;
    }
    return OpenStartDossier();
}

// Chooses what the start opens. A DDE start must name a file and is then treated as a plain
// opening. Without any file, the last dossier or the demonstration is opened, and the program goes
// on even if that opening fails.
BOOL CTarlenApp::OpenStartDossier() {
    GCommandLineInfo info;
    ParseCommandLine(info);
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileDDE:
        if (info.m_strFileName.IsEmpty()) {
            TaskMessageBox(nullptr, tx::core::ResourceText(tx::res::ids::kDdeWithoutDossier),
                           TDCBF_OK_BUTTON, nullptr, TD_ERROR_ICON);
            return FALSE;
        }
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
        return ProcessShellCommand(info);
    case CCommandLineInfo::FileOpen:
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
    case CCommandLineInfo::AppUnregister:
        return ProcessShellCommand(info);
    case CCommandLineInfo::FileNothing:
        // Holding Shift starts the program with no dossier, for instance when the last one should
        // not be opened again.
        if (!IsShiftHeld()) {
            const Chaine last = GetLastDossier();
            // The last dossier must still exist and be complete; a demonstration whose making was
            // cut short goes to OpenDemoDossier, which makes it again.
            if (!last.IsEmpty() && last.FileExists() && !IsCutDemonstration(last))
                OpenDocumentFile(last);
            else
                OpenDemoDossier();
        }
        return TRUE;
    default:
        return TRUE;
    }
}

// Both signs are needed: the demonstration's own file name and the making mark in the same folder.
// A dossier of another name beside the mark is not concerned.
bool CTarlenApp::IsCutDemonstration(const Chaine& path) {
    const std::filesystem::path file = tx::core::NativePath(path);
    std::error_code error;
    return file.filename() == std::string(tx::shell::kDemoDossierName) + CTarlenDoc::kExtension &&
           std::filesystem::exists(file.parent_path() / tx::shell::kDemoMakingMark, error);
}

// Opens the demonstration, or makes it first. A mark file written before the creation and removed
// after the filling tells the two states apart: a dossier without the mark is opened, a dossier
// with it is deleted and made again, and no dossier at all means a first making. A making that
// stops at any point therefore leaves the mark, and the next call starts over.
BOOL CTarlenApp::OpenDemoDossier() {
    const std::string folder = tx::shell::DemoDossierFolder();
    if (folder.empty())
        return FALSE;
    // The path exists in two encodings: `native` for the file system calls, `path` for the
    // program's own classes. Mixing them up would miss folders whose names hold accents.
    const std::string native = folder + "/" + tx::shell::kDemoDossierName + CTarlenDoc::kExtension;
    // The user's folders may hold accents: the dossier is named in the program's text.
    const Chaine path(tx::core::Utf8ToCp1252Lossy(native).c_str());
    const std::filesystem::path mark = std::filesystem::path(folder) / tx::shell::kDemoMakingMark;
    std::error_code error;
    if (std::filesystem::exists(native, error)) {
        if (!std::filesystem::exists(mark, error))
            return OpenDocumentFile(path.c_str()) != nullptr;
        // A making cut short left a dossier without its data: it is made again.
        CFolder cut;
        if (!cut.Open(path) || !cut.SupprimerDossier())
            return FALSE;
    }
    // The error is not tested here: if the folder cannot be made, writing the mark fails next and
    // ends the attempt.
    std::filesystem::create_directories(folder, error);
    // The temporary stream creates an empty file and closes it at once; the mark's presence is all
    // that counts.
    if (!std::ofstream(mark))
        return FALSE;
    CFolder created;
    if (!created.CreerDossier(Chaine(tx::core::Utf8ToCp1252Lossy(folder).c_str()),
                              CTarlenDoc::kExtension, 1, 0, tx::shell::kDemoDossierName))
        return FALSE;
    EFolder demo;
    // Evaluated from left to right: the dossier is flagged as a demonstration before it opens as a
    // document. Any failure deletes what was created, while the mark stays for the next attempt.
    if (!demo.Open(path) || !demo.SetDemo(true) || OpenDocumentFile(path.c_str()) == nullptr) {
        created.SupprimerDossier();
        return FALSE;
    }
    const CWaitCursor wait;
    if (FillDemonstration()) {
        // Removed only now that the data is in; earlier, an interruption during the filling would
        // pass for a finished demonstration.
        std::filesystem::remove(mark, error);
        UpdateDefaultDepot();
        return TRUE;
    }
    // A half-filled demonstration is no demonstration: it goes, and the next run tries again.
    CloseDossier();
    created.SupprimerDossier();
    return FALSE;
}

bool CTarlenApp::FillDemonstration() {
    // TARLENIX_DEMO_MASTER_DATA=1 makes it with the firm's records alone, for a run that follows
    // its own documents from the first number on.
    const char* bare = std::getenv("TARLENIX_DEMO_MASTER_DATA");
    // Only the exact value "1" selects the master data alone; an unset variable or any other value
    // gives the full demonstration.
    return bare != nullptr && std::string_view(bare) == "1" ? tx::shell::FillDemoMasterData()
                                                            : tx::shell::FillDemoDossier();
}

// Made at the first request. CloseDossierWindows and ExitInstance test m_dossier directly instead,
// so that closing does not create a session merely to mark it.
DossierSession& CTarlenApp::GetDossierSession() {
    if (!m_dossier)
        m_dossier = std::make_unique<DossierSession>(*this);
    return *m_dossier;
}

bool CTarlenApp::IsShiftHeld() const {
    // Asks the window system for the keys held now. The state kept from past events could miss a
    // Shift pressed before the program received its first event.
    return (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
}

Chaine CTarlenApp::GetLastDossier() {
    return LastDossierSetting().Get("");
}

// Ends a run started with a verb; an interactive run refuses and stays open. The code is kept for
// ExitInstance, and the closing is posted, so the caller finishes its own work before the frame
// goes.
BOOL CTarlenApp::ExitCommandLineMode(int exitCode) {
    if (m_nRunMode == kRunInteractive)
        return FALSE;
    m_nExitCode = exitCode;
    return m_pMainWnd ? m_pMainWnd->PostMessage(WM_CLOSE, WPARAM(exitCode)) : FALSE;
}

// Prefers the modal window on top, then the active one, so that a message is not hidden behind a
// dialog. A Qt window with no CWnd attached falls back to the main window, which is null before
// the frame exists.
CWnd* CTarlenApp::GetSafeOwner() const {
    const QWidget* active = QApplication::activeModalWidget();
    if (!active)
        active = QApplication::activeWindow();
    CWnd* owner = active ? CWnd::FromHandlePermanent(active) : nullptr;
    return owner ? owner : m_pMainWnd;
}

void CTarlenApp::DisableOwnerWindow() {
    if (CWnd* owner = GetSafeOwner())
        owner->EnableWindow(FALSE);
}

void CTarlenApp::RestoreMainWindow() {
    CWnd* owner = GetSafeOwner();
    if (!owner)
        return;
    // Enabled before it is activated, because Qt does not give the focus to a disabled widget.
    owner->EnableWindow(TRUE);
    if (QWidget* window = owner->GetWidget()) {
        window->activateWindow();
        window->setFocus();
    }
}

// Shows a message and returns the button chosen. With `content`, `text` becomes the headline above
// it. Without a parent, GetSafeOwner supplies one.
int CTarlenApp::TaskMessageBox(CWnd* parent, const char* text, int buttons, const char* content,
                               UINT icon, int defaultSel) {
    CXTPTaskDialog dialog(parent ? parent : GetSafeOwner());
    const Chaine title = GetTitreApplication();
    dialog.SetWindowTitle(title);
    dialog.EnableCancellation();
    dialog.UseSystemIcons();
    if (content) {
        dialog.SetMainInstruction(text);
        dialog.SetContent(content);
    } else {
        // Without a second text the message shows in the body font.
        dialog.SetMainInstruction("");
        dialog.SetContent(text);
    }
    // Of the default selections, 8 puts the default on Cancel and 4 on No; other values leave the
    // dialog's own choice.
    if (defaultSel == 8)
        dialog.SetDefaultButton(IDCANCEL);
    else if (defaultSel == 4)
        dialog.SetDefaultButton(IDNO);
    dialog.SetCommonButtons(buttons);
    dialog.SetMainIcon(icon);
    const int result = dialog.DoModal();
    // A box with Yes and No but no Cancel can still be dismissed. That counts as No, so its
    // callers need not handle a third answer; with a Cancel button, IDCANCEL is returned as it is.
    const bool yesNo = (buttons & TDCBF_YES_BUTTON) && (buttons & TDCBF_NO_BUTTON) &&
                       !(buttons & TDCBF_CANCEL_BUTTON);
    return yesNo && result == IDCANCEL ? IDNO : result;
}

int CTarlenApp::OpenErrorMessageBox(bool silent, CWnd* parent, const char* text, int buttons,
                                    const char* content, UINT icon, int defaultSel) {
    // A silent caller gets the answer of a cancelled box without any window, so it must take
    // IDCANCEL as a refusal.
    if (silent)
        return IDCANCEL;
    return TaskMessageBox(parent, text, buttons, content, icon, defaultSel);
}

Chaine CTarlenApp::GetTitreApplication() const {
    return tx::core::ResourceText(tx::res::ids::kAppTitle);
}

void CTarlenApp::UpdateFrameTitle() {
    if (!m_pMainWnd)
        return;
    Chaine title = GetTitreApplication();
    if (m_bDossierOpen && !m_strDossierPath.IsEmpty())
        title += Chaine(" - ") + m_strDossierPath.GetFileTitlePart();
    m_pMainWnd->SetWindowText(title.c_str());
}

// Moves the application into its dossier state: path remembered, menu switched, timers started,
// title updated. CloseDossierWindows undoes this, so a state added here usually needs its reset
// there.
void CTarlenApp::OnDossierOpened(const char* path) {
    m_bDossierOpen = true;
    WelcomeScreen::Close();
    SetLastDossier(path);
    // CloseDossierWindows empties m_strDossierPath but leaves this copy, which still names the
    // dossier after it has closed.
    m_lastOpenedDossier = m_strDossierPath;
    LastDossierSetting().Set(m_strDossierPath);
    m_nMenuId = kMenuDossier;
    if (CMainFrame* frame = GetMainFrame()) {
        frame->SwitchMenu(kMenuDossier);
        if (m_nRunMode == kRunInteractive)
            frame->StartTimers();
        // The runs that show one window to a user keep them to that window.
        if (m_nRunMode >= kRunCreatePiece && m_nRunMode <= kRunZQAnalyse)
            frame->EnterRestrictedMode();
    }
    UpdateFrameTitle();
    // The verb's command was posted by the dossier's opening routine.
}

namespace {
// The eco-tax correction the user unlocks in a dossier holds only while it is open.
void ResetDeeeCorrection(const Chaine& dossierPath) {
    // Works on the dossier's file by path, after its documents have closed. An empty path or a
    // file that does not open means there is nothing to reset.
    EFolder folder;
    if (dossierPath.IsEmpty() || !folder.Open(dossierPath))
        return;
    IniDocument& parameters = folder.OpenFolderParams(false);
    // A correction already at 0, or absent, returns without writing the parameters.
    if (parameters.GetInt("Correction DEEE", "OK", 0) == 0)
        return;
    parameters.SetInt("Correction DEEE", "OK", 0);
    folder.CloseFolderParams();
}
} // namespace

// True means the dossier must stay open, and the user has already been told why.
bool CTarlenApp::PartnerExchangeKeepsDossier() {
    if (!tx::shell::PartnerExchangeBusy())
        return false;
    TaskMessageBox(nullptr, tx::core::ResourceText(tx::res::ids::kExchangeBusy).c_str(),
                   TDCBF_OK_BUTTON, nullptr, TD_ERROR_ICON);
    return true;
}

bool CTarlenApp::DossierMayClose() {
    // The exchange is asked first: while it is busy, the user is not bothered with questions about
    // saving for a closing that cannot happen.
    return !PartnerExchangeKeepsDossier() && SaveAllModified();
}

// Returns 1 once the dossier is closed and 0 when it stays open, because of a busy exchange, a
// refused saving or the backup proposal. Nothing has been closed when it returns 0.
int CTarlenApp::CloseDossier(bool toReopen) {
    if (!DossierMayClose() || !ProposeBackup())
        return 0;
    CloseDossierWindows(toReopen);
    return 1;
}

// The same closing without the backup proposal.
int CTarlenApp::CloseDossierForSave(bool toReopen) {
    if (!DossierMayClose())
        return 0;
    CloseDossierWindows(toReopen);
    return 1;
}

// Does the closing itself and asks nothing; the callers have obtained the agreement before. The
// session is marked before the documents close and the exchange stops ahead of them. The state
// that describes the dossier is emptied last, then the frame returns to the menu without a
// dossier.
void CTarlenApp::CloseDossierWindows(bool byProgram) {
    if (byProgram && m_dossier)
        m_dossier->MarkClosedByProgram();
    tx::shell::StopPartnerExchange();
    CloseAllDocuments(FALSE);
    m_bDossierOpen = false;
    m_bDemoDossier = false;
    // What its opening posted has run, or goes with it.
    m_openingCommands.clear();
    // Needs the path, so it must stay ahead of the line that empties it.
    ResetDeeeCorrection(m_strDossierPath);
    m_strDossierPath.Empty();
    SetFolderSociety(Chaine());
    m_szDepotDefaut.Empty();
    // The dossier's country list goes with it.
    AppTables::Get().ListePays.clear();
    m_nMenuId = kMenuNoDossier;
    if (CMainFrame* frame = GetMainFrame()) {
        frame->SwitchMenu(kMenuNoDossier);
        if (m_nRunMode == kRunInteractive)
            frame->StopTimers();
    }
    UpdateFrameTitle();
}

// TRUE lets the closing go on. Runs without a user in front of them return it at once, as nobody
// could answer a question.
BOOL CTarlenApp::SaveAllModified() {
    // A modal dialog runs: the program cannot close under it.
    if (m_pMainWnd && !m_pMainWnd->IsWindowEnabled())
        return FALSE;
    if (m_nRunMode != kRunInteractive && m_nRunMode != kRunCreatePiece &&
        m_nRunMode != kRunOpenPiece)
        return TRUE;
    const CWaitCursor wait;
    // Every modified document is asked about, whatever the user's rights: closing never
    // drops unsaved work silently.
    return CWinApp::SaveAllModified();
}

BOOL CTarlenApp::OnIdle(LONG lCount) {
    const BOOL framework = CWinApp::OnIdle(lCount);
    // The panel's links and the cursor are refreshed on the first idle pass after messages, not on
    // the passes that follow it.
    if (CMainFrame* frame = GetMainFrame(); frame && lCount == 0) {
        frame->GetTaskPanel().UpdateLinks();
        UpdateBackgroundCursor();
    }
    // Kept in a variable of its own: written inside the `||` below, the step would be skipped
    // whenever the framework asks for more idle time.
    const bool more = m_idle.Step(lCount, m_bDossierOpen);
    return framework || more;
}

void CTarlenApp::OnBeforeWait() {
    tx::engine::Session::Get().EndWalks();
}

// The first run writes the setting with 1, so that it exists for the user to change. Package verbs
// and the two runs over a folder show no splash whatever the setting says.
bool CTarlenApp::IsSplashEnabled(const GCommandLineInfo& info) const {
    ERegValue shown(ERegKey(kRegAppUser, "Splash"), "Affichage");
    if (!shown.Exists())
        shown.Set(1);
    return shown.GetBool(true) && info.m_nPackageVerb == kPackageNone &&
           info.m_nVerb != kRunReorgFolders && info.m_nVerb != kRunTransferFolders;
}

// Fills each slot of m_templates once. A template registered earlier takes the dossier slot, and
// slots already filled are passed over, so a second call adds nothing.
void CTarlenApp::RegisterDocumentTemplates() {
    using tx::shell::DocTemplateSlot;
    // Files open through the dossier template unless a program registered its own (the
    // print template, also reached by file, is not one).
    if (!m_templates[size_t(DocTemplateSlot::Dossier)])
        for (CDocTemplate* registered : m_pDocManager->GetTemplates())
            if (registered->GetResourceId() != IDR_PRINT_TEMPLATE) {
                m_templates[size_t(DocTemplateSlot::Dossier)] = registered;
                break;
            }
    for (const tx::shell::DocTemplateSpec& spec : tx::shell::DocTemplateSpecs()) {
        if (m_templates[size_t(spec.slot)])
            continue;
        // The dossier gets its real template. Any other empty slot gets a pending one, built from
        // its resource and from what it waits for.
        if (spec.slot == DocTemplateSlot::Dossier)
            AddDocTemplate(spec.slot, new CDossierDocTemplate);
        else
            AddDocTemplate(spec.slot, new CPendingDocTemplate(spec.resource, spec.waitsFor));
    }
}

void CTarlenApp::AddDocTemplate(tx::shell::DocTemplateSlot slot, CDocTemplate* pTemplate) {
    m_templates[size_t(slot)] = pTemplate;
    AddDocTemplate(pTemplate); // the document manager owns it
}

Chaine CTarlenApp::GetDataFolderName() {
    // The short name is the product code the dossier folders are made with.
    return Chaine(CFolder::kProductCode) + ".0";
}

// Null means that the current dossier was not allowed to close, that a saving was refused, or that
// the opening itself failed. In the first two cases the base class is not called and what was open
// stays open.
CDocument* CTarlenApp::OpenDocumentFile(const char* lpszFileName) {
    // Another dossier leaves the dossier state first: its documents close, its tables go.
    if (m_bDossierOpen ? !CloseDossier(true) : !SaveAllModified())
        return nullptr;
    return CWinApp::OpenDocumentFile(lpszFileName);
}

// Takes the program down in an order that counts: the exchange before the documents, the timers
// before their host, the instance lock after the rest. Released earlier, the lock would let a new
// instance start while this one is still closing its dossier.
int CTarlenApp::ExitInstance() {
    const CWaitCursor wait;
    tx::shell::StopPartnerExchange();
    // The program ends: no welcome screen for the dossier it closes.
    if (m_dossier)
        m_dossier->MarkClosedByProgram();
    // Closes without the questions of CloseDossier: neither the saving nor the backup is proposed
    // at this stage.
    CloseAllDocuments(TRUE);
    m_bDossierOpen = false;
    // The handler captures the application and must not be called once it is gone.
    tx::windows::SetPhoneMenuHandler(nullptr);
    ForgetMaintenanceCommands();
    if (m_serviceTimers)
        m_serviceTimers->Stop();
    // The destructor kills a sending timer that Stop left armed, and does so through the host,
    // which must therefore still exist.
    m_serviceTimers.reset();
    m_timerHost.reset();
    const int result = CWinApp::ExitInstance();
    m_instance.Release();
    // A code set by ExitCommandLineMode wins over the framework's. The two ZQ runs return theirs
    // even when it is 0; other runs with 0 return the framework's result.
    if (m_nExitCode != 0 || m_nRunMode == kRunZQExport || m_nRunMode == kRunZQAnalyse)
        return m_nExitCode;
    return result;
}

void CTarlenApp::OnCloseDossier() {
    CloseDossier();
}

void CTarlenApp::OnPartnerExchange() {
    tx::shell::OpenPartnerExchange(GetMainWnd());
}

void CTarlenApp::OnUpdateDossierCommand(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bDossierOpen);
}

void CTarlenApp::OnAppExit() {
    // Posted, so that the command finishes before the frame handles its closing.
    if (m_pMainWnd)
        m_pMainWnd->PostMessage(WM_CLOSE);
}
