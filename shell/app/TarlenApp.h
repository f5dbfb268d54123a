// The application object: start-up (single instance, settings root, command line, main
// frame), the run modes of the command-line verbs, the first dossier, the message box of the
// whole program, closing and exit.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/WinApp.h"
#include "shell/app/CommandLine.h"
#include "shell/app/DocTemplates.h"
#include "shell/app/DocumentKindNames.h"
#include "shell/app/DossierKinds.h"
#include "shell/app/IdleRotation.h"
#include "shell/app/SingleInstance.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CMainFrame;
class CMenu;
struct StatusState;
class CoreMessageBoxes;
class RuptureStockFenetres;
class DossierSession;
class TarlenSchema;
class EDelExercices;
class MarkerFile;
struct InfoPays;
struct sPieceKey;
namespace tx::windows {
struct PhoneMenuRequest;
}
namespace tx::shell {
class CurrencyDialog;
class DossierBackup;
class ListWindows;
class PieceWindows;
class PhoneService;
class PaymentCommands;
class StockWizardCommands;
class PrintCommands;
class ServiceTimers;
class QtTimerHost;
class WebClient;
struct EnablingState;
struct CommandState;
struct MenuCommand;
} // namespace tx::shell
namespace tx::core {
class UsageLog;
} // namespace tx::core
namespace tx::print {
class CPrintBatchEngine;
class PrintBatchHost;
} // namespace tx::print

class CTarlenApp : public CWinApp {
    DECLARE_DYNAMIC(CTarlenApp)
public:
    CTarlenApp();
    ~CTarlenApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL SaveAllModified() override;
    // The framework's idle work, then the background task whose turn it is.
    BOOL OnIdle(LONG lCount) override;
    // No walk holds the dossier open while the program waits for its user.
    void OnBeforeWait() override;
    // Where the services install their idle task.
    tx::shell::IdleRotation& GetIdleRotation() { return m_idle; }
    // The wait cursor's count moved by `code` (1, -1, 0 to show it again): once it falls to 0
    // while work runs in the background, the pointer says so instead of the ordinary arrow.
    void DoWaitCursor(int code);
    // Work of the program's services on their way (prints, text messages sent) and no wait
    // cursor shown.
    bool IsBackgroundWorkRunning() const;
    // The pointer with an hourglass over the main window, unless a wait cursor shows.
    void ShowAppStartingCursor();
    // The main window's pointer as the background work asks for now.
    void UpdateBackgroundCursor();
    // The batch printing of the documents other programs ask for.
    tx::print::CPrintBatchEngine* GetBatchPrint() const { return m_pBatchPrint.get(); }
    CDocument* OpenDocumentFile(const char* lpszFileName) override;
    // Help: every call is noted in the usage log; with the environment's help-id options, a
    // context help call shows its id in the main window's status bar; help opens for any
    // topic but 0.
    void WinHelpInternal(DWORD_PTR data, UINT command = HELP_CONTEXT) override;
    // Shows the help of `topic`: the online help is not part of this installation, which the
    // user is told.
    virtual void ShowHelpTopic(DWORD_PTR topic);

    // 0 when this instance may run, 1 when the program must end (the user has been told).
    int CheckSingleInstance();
    // The settings root of every key the program opens relative to the application.
    void SetRegistryRoot();
    // The process's identity: the package identifier and the short name (string 32).
    void SetIdentity();
    // French for the interface, France as the country ("App.CountryCode" and the locale's).
    void SetLanguage();
    // The program's own folders its modules ask for by name (dashboard models, styles, the
    // documents and pages it writes), under the application's folder "Gestion".
    void DeclareSpecialFolders();
    // Whether the splash screen shows for this start; creates "Splash"/"Affichage" as 1 when
    // missing.
    bool IsSplashEnabled(const GCommandLineInfo& info) const;
    virtual BOOL CreateMainFrame();
    void ShowMainWindow();
    // Processes the command line once the frame exists: false ends the program.
    virtual BOOL RunCommandLine();
    // Reads the program's display formats from their file.
    void LoadListFormats();
    // Asks the frame for the welcome screen; returns its start level (0: it holds the start).
    int ShowWelcomeScreen();
    // ---- the welcome screen's side ----
    // Gives the welcome screen the dossiers to list (the recent ones, then the last) and what
    // it does with a chosen one.
    void InitWelcomeScreen();
    // Backs up the dossier at `path` for the welcome screen: false when the user lacks the
    // backup right, the open documents are not saved, or the backup did not run.
    bool BackupFromWelcome(const Chaine& path);
    // Closes the open dossier for the welcome screen, which stays: the modified windows are
    // asked about first, the dossier's own closing does not bring the screen back. True when
    // no dossier is left open (nothing happens when none was).
    bool CloseDossierForWelcome();
    // Backs up the dossier at `path` through the dossier backup; the open dossier is closed for
    // it and, with `reopen`, opened again. False without the backup right; with `reopen`, the
    // backup's result, else true once it ran.
    bool BackupDossier(const Chaine& path, bool reopen);
    // "Sau&vegarde...": the open dossier (or one the user chooses) backed up, then reopened.
    void OnSauvegarde();
    // "&Restauration...": a backup restored in place of the open dossier, which is reopened;
    // the dossier it replaced comes back when the restored one does not open.
    void OnRestauration();
    // The deletion of the earlier years of the dossier at `path`.
    virtual std::unique_ptr<EDelExercices> NewDelExercices(const Chaine& path);
    virtual BOOL OpenStartDossier();
    // The first run's dossier: the demonstration dossier of the user's data folder, created
    // and filled when it does not exist yet, then opened.
    virtual BOOL OpenDemoDossier();
    // Whether `path` is the demonstration dossier whose making was cut short (its mark beside it).
    static bool IsCutDemonstration(const Chaine& path);
    // What a new demonstration dossier is filled with (its master data and months of activity);
    // false, with nothing written, when a record was refused.
    virtual bool FillDemonstration();
    // The user's login before a user works in a window (interactive use, and the verbs that
    // open a document window); false ends the program.
    virtual BOOL Login();

    // The framework's reading, then a start without dossier opens nothing.
    void ParseCommandLine(GCommandLineInfo& info);
    int GetRunMode() const { return m_nRunMode; }
    bool IsInteractive() const { return m_nRunMode == kRunInteractive; }
    int GetVerbCommandForRunMode() const { return GetVerbCommand(m_nRunMode); }
    // Ends a verb run with `exitCode` by closing the main window; nothing in interactive use.
    BOOL ExitCommandLineMode(int exitCode);

    // The message box of the program: `text` is the main instruction when `content` is given,
    // else the body; `buttons` the task-dialog common buttons, `icon` a task-dialog icon;
    // `defaultSel` 4 preselects No, 8 Cancel. Escape on a Yes/No question answers No.
    int TaskMessageBox(CWnd* parent, const char* text, int buttons, const char* content, UINT icon,
                       int defaultSel = 0);
    // The window a prompt without parent belongs to: the active modal window, else the active
    // window, else the main window (a floating pane's own window counts as the main window).
    CWnd* GetSafeOwner() const;
    // Around a document window's save prompt: the owner cannot be clicked into until
    // RestoreMainWindow, which enables it again, activates it and gives it the focus.
    void DisableOwnerWindow();
    void RestoreMainWindow();
    // The message box of the dossier opening: nothing shown (IDCANCEL) when `silent`.
    int OpenErrorMessageBox(bool silent, CWnd* parent, const char* text, int buttons,
                            const char* content, UINT icon, int defaultSel = 0);
    Chaine GetTitreApplication() const;

    // The dossier's document tells the application that it opened or closed.
    void OnDossierOpened(const char* path);
    // The dossier layer's side of the open dossier (created on first use).
    DossierSession& GetDossierSession();
    // Closes the dossier and its windows: 1 when closed, 0 when refused. `toReopen`: the
    // program closes it for work of its own and opens it (or another) at once, so the welcome
    // screen does not come back meanwhile.
    int CloseDossier(bool toReopen = false);
    // Closes the dossier and its windows so that its files can be saved whole, without proposing
    // a backup: 1 when closed, 0 when the user kept unsaved work.
    int CloseDossierForSave(bool toReopen = false);
    bool IsDossierOpen() const { return m_bDossierOpen; }
    // The commands the dossier opening posts run once it is done, as if the user chose them; a
    // command that has nothing to show keeps quiet when it came so (TakeOpeningCommand: true
    // once for each such posting).
    void NoteOpeningCommand(UINT id) { m_openingCommands.push_back(id); }
    bool TakeOpeningCommand(UINT id);
    int GetMenuId() const { return m_nMenuId; }
    CMainFrame* GetMainFrame() const;
    // The dossier the last run opened ("Settings"/"LastDoc").
    static Chaine GetLastDossier();

    // ---- settings ----
    // The open dossier: its path, whether it is a demonstration dossier (no backup is then
    // proposed at closing); the path is also kept as "Dernier dossier"/"Société".
    void SetLastDossier(const Chaine& path);
    Chaine GetDossierPath() const { return m_strDossierPath; }
    bool IsDemoDossier() const { return m_bDemoDossier; }
    // "Client-Serveur"/"Mode": written as 0 the first time it is read.
    static int GetClientServerMode();
    static void SetClientServerMode(int mode);
    // "Préférences"/"Sauvegarder Imprimante": the printer list is restored at start.
    static int GetSavePrinterList();
    static void SetSavePrinterList(int flag);
    // "Inventaire"/"Stock Réel": the inventory works on the real stock (the default).
    static bool IsRealStockInventory();
    // The captions of the list print dialog's PDF and export buttons, after the programs the
    // desktop opens PDF and CSV files with.
    static Chaine GetPdfButtonLabel();
    static Chaine GetCsvButtonLabel();
    // Where a temporary PDF of `title` goes, when a program can show it; else the empty text.
    static Chaine GetTempPdfPath(const Chaine& title);
    // The file the user chooses for the PDF of the print `title` (its folder kept for the next
    // one); empty when cancelled.
    static Chaine ChoosePdfPath(const Chaine& title);
    // The two internal flags of the machine-wide settings: "KRInterne", "Compta Interne".
    static std::pair<bool, bool> ReadInterneSettings();
    // Where the command bars keep their state.
    static Chaine GetToolbarsKey();
    static Chaine GetLayoutVersion();

    // Fills the document kinds' names, and gives the document tables their list titles.
    virtual void DeclareDocumentKindNames();
    // The twenty window templates: a subsystem's own when it gave one (AddDocTemplate with its
    // slot, before the start), else one that says which part of the program is missing.
    virtual void RegisterDocumentTemplates();
    void AddDocTemplate(tx::shell::DocTemplateSlot slot, CDocTemplate* pTemplate);
    using CWinApp::AddDocTemplate;
    CDocTemplate* GetDocTemplate(tx::shell::DocTemplateSlot slot) const {
        return m_templates[size_t(slot)];
    }
    // Declares the kinds of dossier files the dossier choosers know, the program's own set first.
    virtual BOOL DeclareDossierKinds();
    const std::vector<tx::shell::DossierKindSet>& GetDossierKinds() const { return m_dossierKinds; }
    // A new schema of the program's dossier database, owned by the caller; every dossier opening
    // asks for its schema here.
    virtual std::unique_ptr<TarlenSchema> NewSchema();
    // The sub-folder of a dossier's folder that holds its data: the short name and ".0".
    static Chaine GetDataFolderName();
    // Tells the user that a command cannot run until `part` (a string naming a part of the
    // program) is there.
    void SayCommandWaits(uint32_t part);
    // Starts the point-of-sale program on the dossier opened last in this run; says why when it
    // cannot start.
    void LaunchPointOfSale();
    const tx::shell::DocumentKindNames& GetDocumentKindNames() const { return m_kindNames; }

    // ---- users ----
    // After the current user changed from `previous`: the dossier's user, the default
    // warehouse.
    void OnUserChanged(const Chaine& previous);
    // Recomputes the current user's default warehouse of the open dossier.
    void UpdateDefaultDepot();
    // The current warehouse of the dossier being opened: the user's, else the dossier's default.
    void LoadDepotUtilisateur();
    const Chaine& GetDepotDefaut() const { return m_szDepotDefaut; }
    // What the main frame's status bar shows now.
    StatusState GetStatusState() const;

    // ---- menu commands ----
    // The application's menu commands answer here after the windows, each through its rule of
    // availability, which is checked again when the command runs.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    // The list windows, installed by the lists library; null until then.
    static void SetListWindows(tx::shell::ListWindows* windows);
    // The print engine's commands, installed by the prints; null until then.
    static void SetPrintCommands(tx::shell::PrintCommands* commands);
    // The payments' commands, installed by the payments windows; null until then.
    static void SetPaymentCommands(tx::shell::PaymentCommands* commands);
    // The delivery, reception and periodic invoicing commands, installed with the document
    // lists (false: not handled); none until then.
    static void SetTransferCommands(std::function<bool(unsigned)> run);
    // The dossier's properties commands ("&Préférences..."): the preferences install them.
    static void SetSettingsCommands(std::function<bool(unsigned)> run);
    // The HTML dashboard's command.
    static void SetDashboardCommands(std::function<bool(unsigned)> run);
    // The accounting transfer's commands (5755...): false for a command they do not run.
    static void SetAccountingCommands(std::function<bool(unsigned)> run);
    // The customer relations' commands (the letters, 20048...): false for one they do not run.
    static void SetCustomerRelationCommands(std::function<bool(unsigned)> run);
    // The dossier maintenance's commands; each answers whether it ran the command.
    static void AddMaintenanceCommands(std::function<bool(unsigned)> run);
    // Forgets them: they belong to one run of the application, which forgets them as it ends.
    static void ForgetMaintenanceCommands();
    // The exchange's commands (20183...) and the web shop's (6316...): false for a command
    // they do not run.
    static void SetExchangeCommands(std::function<bool(unsigned)> run);
    // The stock and price wizards' commands, installed by the stock windows; null until then.
    static void SetStockWizardCommands(tx::shell::StockWizardCommands* commands);
    // The dossier backup, installed by the dossier maintenance; null until then.
    static void SetDossierBackup(tx::shell::DossierBackup* backup);
    static tx::shell::DossierBackup* GetDossierBackup();
    // 0 keeps the dossier open, 1 goes on closing (see tx::shell::ProposeBackup).
    int ProposeBackup();
    tx::shell::EnablingState GetEnablingState(bool fromPanel) const;
    // True when documents may be entered: an empty dossier without currency has had its
    // currency chosen, and the dossier has a main warehouse (else the user is told and the
    // warehouses list comes).
    virtual BOOL CheckDocumentPrerequisites();
    // True when the dossier's currency has a rate; else the user is told.
    BOOL CheckCurrencyRates();
    // True when no customer, supplier, document or item has been entered.
    BOOL IsDossierEmpty();
    // The document of `key` in its window (the open one brought forward), or a new document when
    // `key` is null; the dossier's prerequisites come first. False when no window shows it.
    bool OpenSalesPiece(const sPieceKey* key);
    bool OpenStockPiece(const sPieceKey* key);
    // The document windows and the currency dialog, installed by the parts of the program that
    // make them; null until then.
    static void SetPieceWindows(tx::shell::PieceWindows* sales, tx::shell::PieceWindows* stock);
    static void SetCurrencyDialog(tx::shell::CurrencyDialog* dialog);
    // The kind of the next sales or purchase window (also the kind a new one asks first), of the
    // next stock window.
    void SetCurrentPieceKind(uint8_t kind);
    void SetCurrentPurchasePieceKind(uint8_t kind);
    void SetCurrentStockPieceKind(uint8_t kind);
    // The open dossier's document; null without one.
    CDocument* GetDossierDocument() const;
    // The dossier file the user chooses; empty when cancelled.
    virtual Chaine ChooseDossierFile();
    // Opens the dossier file `path`; a file that cannot be used leaves the open dossier open
    // and the user is told why.
    void OpenDossierFile(const Chaine& path);
    // Holds the lock of document kind `kind` (or, for kind 0, of the long operation named by
    // string `stringId`) in the open dossier's data folder; null when it is held elsewhere or
    // no dossier is open.
    std::unique_ptr<MarkerFile> OpenLockFile(int kind, uint32_t stringId);
    // The entry of country `number` in the application's country list; for a number the list
    // does not have, the entry of the open dossier's country; null without a dossier.
    const InfoPays* FindPays(int16_t number);
    // The e-mail and web buttons of the cards: the address opened as a "mailto:" or "http://"
    // link with the desktop's opener; false when it could not be opened (the user was told).
    bool SendMailTo(CWnd* parent, const Chaine& address);
    bool OpenWebSite(CWnd* parent, const Chaine& address);
    // The checks of accounting codes: true when valid. With `message`, the problem goes there;
    // without, it is shown (a journal code with OK, an account number with Cancel alone).
    bool CheckJournalCode(const Chaine& code, bool required, Chaine* message = nullptr);
    bool CheckAccountNumber(const Chaine& account, bool required, bool rootAllowed,
                            const Chaine& label = Chaine(), Chaine* message = nullptr);
    // Shows a popup menu; one at a time: a popup asked while another is shown returns 0 at
    // once. The chosen command, 0 when none (or sent to `owner` once the menu has gone, as the
    // flags say).
    int TrackPopupMenu(CMenu* menu, UINT flags, int x, int y, CWnd* owner);
    // The web client (updates, usage-log sending) and the usage log, given by those services;
    // null until then: no service timer starts.
    static void SetWebClient(tx::shell::WebClient* client);
    static void SetUsageLog(tx::core::UsageLog* log);
    static tx::core::UsageLog* GetUsageLog();
    // The update and usage-log timers of interactive use; null in command-line runs.
    const tx::shell::ServiceTimers* GetServiceTimers() const { return m_serviceTimers.get(); }
    // The telephony service the phone menus hand their recipient to: the one given, else the
    // program's own (null gives the program's own back).
    static void SetPhoneService(tx::shell::PhoneService* service);
    static tx::shell::PhoneService* GetPhoneService();
    // The phone menu a card's button or a list's command asks for (installed for the windows
    // while the application runs).
    void ShowPhoneMenu(const tx::windows::PhoneMenuRequest& request);
    // The list that a choice command (5740, 6264, 20252) opened has closed: the command opens
    // another one again.
    void EndListMode(unsigned command);
    // The customer the next customers' payments command (5740) opens its list on.
    void SetPendingCustomerCode(std::string code) { m_pendingCustomerCode = std::move(code); }

    int m_nExitCode = 0;
    uint8_t m_nSalesKind = 23, m_nPurchaseKind = 10, m_nOpeningKind = 0, m_nStockKind = 13;
    bool m_bProposeBackup = true;
    bool m_bAskSalesKind = true, m_bAskPurchaseKind = true, m_bAskStockKind = true;
    // Parties of the next contacts or addresses list: 0 customers, 2 suppliers.
    uint8_t m_nContactListMode = 0;
    bool m_bClosingAll = false;
    std::vector<UINT> m_openingCommands;
    // The customer (supplier) record the next new sales (purchase) document takes; empty when
    // none.
    std::vector<unsigned char> m_newPieceCustomer;
    std::vector<unsigned char> m_newPieceSupplier;
    // The tab the document windows show (0 header, 1 lines, 2 footer, 3 information, 4
    // payments, 5 due dates).
    int m_nCurrentPieceTab = 0, m_nCurrentStockTab = 0;

protected:
    // Whether the Shift key is held at start (the last dossier is then not reopened).
    virtual bool IsShiftHeld() const;
    void UpdateFrameTitle();
    void OnCloseDossier();
    // F1 (ID_HELP) that no window took as its own.
    void OnHelp();
    // The partner exchange's window (the status bar's indicator, command 7293).
    void OnPartnerExchange();
    void OnUpdateDossierCommand(CCmdUI* pCmdUI);
    void OnAppExit();
    void OnChangeUser();
    void OnChangePassword();
    void OnUsersAdministration();
    void OnChooseDefaultDepot();
    DECLARE_MESSAGE_MAP()

private:
    // The closing itself: the documents, the dossier's state, its menu and timers; `byProgram`
    // keeps the welcome screen from coming back for it.
    void CloseDossierWindows(bool byProgram);
    // The open windows may close: no partner exchange request in hand, modified work saved or
    // given up by the user.
    bool DossierMayClose();
    // While the partner exchange handles a request the dossier stays open (the user is told).
    bool PartnerExchangeKeepsDossier();
    std::vector<tx::shell::DossierKindSet> m_dossierKinds;
    int m_nRunMode = kRunInteractive;
    int m_nMenuId = 128;
    bool m_bDossierOpen = false;
    bool m_bPopupMenuTracking = false;
    bool m_bRegistryRoot = false;
    bool m_bDemoDossier = false;
    Chaine m_strDossierPath;
    // The dossier opened last in this run, kept once it is closed.
    Chaine m_lastOpenedDossier;
    Chaine m_szDepotDefaut;
    std::array<CDocTemplate*, size_t(tx::shell::DocTemplateSlot::Count)> m_templates{};
    void RunMenuCommand(const tx::shell::MenuCommand& command);
    // The command of the run's verb: its handler, else the message of the missing part.
    BOOL RunVerbCommand(UINT nID, int nCode, void* pExtra);
    // The new sales document of "CreatePiece" and "OpenPiece": the customer or document the
    // command line names (the document's key into `piece`); false, the run ended, when there is
    // none.
    bool PrepareCommandLinePiece(sPieceKey& piece);
    void PostToMainWindow(unsigned command);
    // The list window of `table`; says the lists wait when they have not come.
    bool OpenTableList(uint32_t table);

public:
    // The list window of `table` opened on its record `pos` (on its first rows when the
    // record is gone, -1); false when the list did not open.
    bool ShowInTableList(uint32_t table, int32_t pos);

private:
    bool OpenDocumentList(uint8_t kind);
    // The sales or purchase list window (`slot`) on `kind`; the kind's table list until the
    // document lists are installed.
    bool OpenPieceList(tx::shell::DocTemplateSlot slot, uint8_t kind);
    // The line search on `kind` (unless a list asked for its own), or brought forward on it.
    void OpenLineSearch(uint8_t kind);
    void RunListMode(unsigned command, uint32_t listCommand);
    void CloseAllWindows();
    void ShowAbout();

    SingleInstanceGuard m_instance;
    tx::shell::IdleRotation m_idle;
    void CreateBatchPrintEngine();
    std::unique_ptr<tx::print::PrintBatchHost> m_batchPrintHost;
    std::unique_ptr<tx::print::CPrintBatchEngine> m_pBatchPrint;
    tx::shell::DocumentKindNames m_kindNames;
    // The commands 5740, 6264 and 20252 whose choice list is open.
    std::vector<unsigned> m_pendingListModes;
    std::string m_pendingCustomerCode;
    // The customers list just opened (or brought forward) comes to the pending customer, which
    // is then forgotten.
    void ShowPendingCustomer();

    // Record `pos` made the current row of the active list window; nothing without one or
    // for a negative position.
    void ShowInActiveList(int32_t pos);
    // Shows what the layers below the windows report, while the application runs.
    std::unique_ptr<CoreMessageBoxes> m_coreBoxes;
    // The stock shortage question of document copies and transfers.
    std::unique_ptr<RuptureStockFenetres> m_ruptureStock;
    std::unique_ptr<DossierSession> m_dossier;
    std::unique_ptr<tx::shell::QtTimerHost> m_timerHost;
    std::unique_ptr<tx::shell::ServiceTimers> m_serviceTimers;
    void StartServiceTimers();
};

// The one application object of the process.
CTarlenApp* TarlenApp();
