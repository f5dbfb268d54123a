// The application's menu commands: routing, availability and the handlers.
#include "core/CommandWaits.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/CombiGammes.h"
#include "doclists/lines/LineSearchFrames.h"
#include "documents/CPiece.h"
#include "documents/DossierLock.h"
#include "dossier/CFolder.h"
#include "lists/browse/BrowseView.h"
#include "lists/program/ListLinks.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"
#include "platform/os/DynFolders.h"
#include "platform/os/EnvironmentOptions.h"
#include "platform/os/ShellOpen.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TaskDialog.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "shell/Version.h"
#include "shell/app/AccountingCodes.h"
#include "shell/app/ArchiveCommands.h"
#include "shell/app/BackupProposal.h"
#include "shell/app/CommandEnabling.h"
#include "shell/app/DemoDossier.h"
#include "shell/app/DocTemplates.h"
#include "shell/app/DossierSession.h"
#include "shell/app/KRDocManager.h"
#include "shell/app/ListWindows.h"
#include "shell/app/MenuCommands.h"
#include "shell/app/PaymentCommands.h"
#include "shell/app/PrintCommands.h"
#include "shell/app/StockWizardCommands.h"
#include "shell/app/TarlenApp.h"
#include "shell/app/WelcomeGate.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/WelcomeScreen.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/items/CGamme.h"
#include "tables/parties/CClient.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CPays.h"
#include "users/UserLogin.h"
#include "windows/WindowAppState.h"

#include <QAction>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

using tx::documents::kAucunePiece;

namespace ids = tx::res::ids;
using tx::shell::CommandForm;

namespace {

// The parts of the program that serve commands, installed through the setters below. The pointers
// do not own their objects: whoever sets one keeps the object alive or sets nullptr again. While
// one is null, its commands answer that they wait.
tx::shell::ListWindows* theListWindows = nullptr;
tx::shell::PrintCommands* thePrintCommands = nullptr;
tx::shell::PaymentCommands* thePaymentCommands = nullptr;
// An empty function stands for a part that is not installed. An installed one returns true when it
// took the command; false lets RunMenuCommand go on to the waiting message.
std::function<bool(unsigned)> theTransferCommands;
std::function<bool(unsigned)> theSettingsCommands;
std::function<bool(unsigned)> theDashboardCommands;
std::function<bool(unsigned)> theAccountingCommands;
std::function<bool(unsigned)> theCustomerRelationCommands;
std::function<bool(unsigned)> theExchangeCommands;
tx::shell::StockWizardCommands* theStockWizardCommands = nullptr;
// The one group that several parts can join; they are asked in the order they were added.
std::vector<std::function<bool(unsigned)>> theMaintenanceCommands;
tx::shell::DossierBackup* theDossierBackup = nullptr;
// The environment option bits that offer the demonstration dossier's date shift.
constexpr uint32_t kDemoCommandOptions = 0x2 | 0x200 | 0x4 | 0x400;

// Each field of the state is optional, and one without a value leaves that aspect of the menu item
// as it was. An enabled state of false is thus different from no enabled state at all.
void Apply(CCmdUI& ui, const tx::shell::CommandState& state) {
    if (state.enabled)
        ui.Enable(*state.enabled);
    if (state.checked)
        ui.SetCheck(*state.checked ? 1 : 0);
    if (state.shown && ui.m_pAction)
        ui.m_pAction->setVisible(*state.shown);
    if (state.text)
        ui.SetText(state.text->c_str());
}

// The names the open dossier's dictionary gives the renamable tables.
tx::shell::ItemLabels ReadItemLabels() {
    // Without a current schema or its dictionary the labels keep their defaults; likewise, a table
    // the dictionary lacks leaves only its own labels unset.
    tx::shell::ItemLabels labels;
    ESchema* schema = ESchema::Current();
    DDico* dico = schema != nullptr ? schema->GetDico() : nullptr;
    if (dico == nullptr)
        return labels;
    if (const DRubricTable* collections = dico->GetTable(tx::rec::Collection::kTable)) {
        labels.collections = collections->GetHeader();
        labels.collectionsDescription = collections->GetDescription();
    }
    // The labels count from 0 and GetLibelleGamme from 1: ranges[0] takes the name of range 1,
    // ranges[2] that of range 3.
    for (int range = 0; range < 3; ++range)
        labels.ranges[range] = GetLibelleGamme(range + 1);
    if (const DRubricTable* generic = dico->GetTable(tx::rec::ArtMaster::kTable)) {
        labels.genericItems = generic->GetHeader();
        labels.genericItemsNative = generic->GetNativeHeader();
    }
    if (const DRubricTable* combinations = dico->GetTable(tx::rec::CombiGammes::kTable))
        labels.rangeCombinations =
            combinations->GetHeader() + Chaine(":") + GetLibellesGammesMasque(-1);
    return labels;
}

} // namespace

void CTarlenApp::SetListWindows(tx::shell::ListWindows* windows) {
    theListWindows = windows;
}

void CTarlenApp::SetPrintCommands(tx::shell::PrintCommands* commands) {
    thePrintCommands = commands;
}

void CTarlenApp::SetPaymentCommands(tx::shell::PaymentCommands* commands) {
    thePaymentCommands = commands;
}

void CTarlenApp::SetTransferCommands(std::function<bool(unsigned)> run) {
    theTransferCommands = std::move(run);
}

void CTarlenApp::SetSettingsCommands(std::function<bool(unsigned)> run) {
    theSettingsCommands = std::move(run);
}

void CTarlenApp::SetDashboardCommands(std::function<bool(unsigned)> run) {
    theDashboardCommands = std::move(run);
}

void CTarlenApp::SetAccountingCommands(std::function<bool(unsigned)> run) {
    theAccountingCommands = std::move(run);
}

void CTarlenApp::SetCustomerRelationCommands(std::function<bool(unsigned)> run) {
    theCustomerRelationCommands = std::move(run);
}

void CTarlenApp::AddMaintenanceCommands(std::function<bool(unsigned)> run) {
    // Adds to the list where the other setters replace, so installing the same part twice would
    // have it asked twice.
    theMaintenanceCommands.push_back(std::move(run));
}

void CTarlenApp::ForgetMaintenanceCommands() {
    // Destroys the functions with whatever they captured, so it has to come before the objects
    // they refer to are gone.
    theMaintenanceCommands.clear();
}

void CTarlenApp::SetExchangeCommands(std::function<bool(unsigned)> run) {
    theExchangeCommands = std::move(run);
}

void CTarlenApp::SetStockWizardCommands(tx::shell::StockWizardCommands* commands) {
    theStockWizardCommands = commands;
}

void CTarlenApp::SetDossierBackup(tx::shell::DossierBackup* backup) {
    theDossierBackup = backup;
}

tx::shell::DossierBackup* CTarlenApp::GetDossierBackup() {
    return theDossierBackup;
}

int CTarlenApp::ProposeBackup() {
    return tx::shell::ProposeBackup(theDossierBackup, m_bProposeBackup, IsInteractive(),
                                    m_bDemoDossier, m_strDossierPath);
}

// Gathers the facts the command rules decide on. The state is built afresh at each call, so a rule
// sees the login, the windows and the dossier as they are at that moment.
tx::shell::EnablingState CTarlenApp::GetEnablingState(bool fromPanel) const {
    const EUserLogin& login = EUserLogin::Instance();
    tx::shell::EnablingState state;
    state.dossierOpen = m_bDossierOpen;
    state.loginActive = login.IsLoginActive();
    state.userNamed = !login.GetCurrentUser().IsEmpty();
    state.fromPanel = fromPanel;
    state.richText = tx::windows::GetWindowAppState().m_nRichEditCount > 0;
    state.demoDossier = m_bDemoDossier;
    // One bit out of the four is enough. The mask is 0x606, so options of 0x400 offer the command
    // and options of 0x1 do not.
    state.demoOptions = (GetEnvironmentOptions() & kDemoCommandOptions) != 0;
    if (const CMainFrame* frame = GetMainFrame())
        state.windowsOpen = frame->MDIGetActive() != nullptr;
    // The cast succeeds only on the placeholder template, so the dashboard counts as present
    // unless its slot still holds that placeholder.
    state.dashboard = dynamic_cast<CPendingDocTemplate*>(
                          GetDocTemplate(tx::shell::DocTemplateSlot::DashboardBoard)) == nullptr;
    // The range count and the warehouses describe the open dossier's tables; without a dossier
    // they keep their defaults.
    if (!m_bDossierOpen)
        return state;
    state.rangeCount = NbNiveauxGammes();
    state.severalWarehouses = AppTables::Get().PlusieursDepots();
    return state;
}

// Takes both the question whether an item is available and the command itself. The steps go from
// the most restrictive to the most general: the welcome screen's hold, the availability rule, the
// program's command table, then the framework's message map. Moving the table ahead of the rule
// would run commands that are greyed out.
BOOL CTarlenApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    if (tx::shell::HeldByWelcome(nID, nCode, WelcomeScreen::GetStartLevel())) {
        if (pExtra)
            static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
        // TRUE ends the routing, so nothing further along can enable or run a command that is
        // held.
        return TRUE;
    }
    const bool update = nCode == CN_UPDATE_COMMAND_UI;
    if (!update && nCode != CN_COMMAND)
        return CWinApp::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    // The navigation panel's links are asked as the panel's: some rules differ there.
    const bool fromPanel = update && pExtra && static_cast<CCmdUI*>(pExtra)->FromTaskPanel();
    tx::shell::EnablingState enabling = GetEnablingState(fromPanel);
    // Menu items are updated often, so the dictionary is read only for the commands whose text
    // comes from it, and only with a dossier open.
    if (update && m_bDossierOpen && tx::shell::TakesDictionaryText(nID))
        enabling.labels = ReadItemLabels();
    const std::optional<tx::shell::CommandState> state = CommandStateOf(nID, enabling);
    // A non-null pHandlerInfo means the caller only wants to know whether a handler exists, so
    // nothing is changed on the item.
    if (update && state && pExtra && !pHandlerInfo) {
        // The rule answers; a handler of the message map may still refine the item.
        Apply(*static_cast<CCmdUI*>(pExtra), *state);
        // The result is not used: the rule has already answered, and a message map without a
        // handler must not make the item look unhandled.
        CWinApp::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        return TRUE;
    }
    // A command its rule makes unavailable does not run, however it was sent; asked only
    // whether it has a handler, it still has one.
    if (!update && !pHandlerInfo && state && state->enabled == false)
        return TRUE;
    // The program's own commands come before the framework's standard handlers of the same
    // numbers (new and open file).
    const tx::shell::MenuCommand* command = tx::shell::FindMenuCommand(nID);
    // A verb's command whose part has not come ends the run, where the menu's only says so.
    if ((!command || command->form == CommandForm::Waits) && !update && !pHandlerInfo &&
        int(nID) == GetVerbCommandForRunMode())
        return RunVerbCommand(nID, nCode, pExtra);
    // Updates that reach this point were not answered by a rule, and numbers outside the table are
    // not the program's own commands.
    if (!command || update)
        return CWinApp::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    // When only the handler is asked for, TRUE says there is one and the command does not run.
    if (!pHandlerInfo)
        RunMenuCommand(*command);
    return TRUE;
}

// In the switch a `return` means the command was dealt with. Only the waiting forms can leave it
// by `break`, and they then reach the message after it.
void CTarlenApp::RunMenuCommand(const tx::shell::MenuCommand& command) {
    if (command.checkPrerequisites && !CheckDocumentPrerequisites())
        return;
    switch (command.form) {
    case CommandForm::TableList:
        OpenTableList(command.argument);
        return;
    case CommandForm::ContactList:
        // The argument packs two numbers: 23 gives mode 3 (23 % 10) and list 2 (23 / 10). The mode
        // therefore cannot exceed 9.
        m_nContactListMode = uint8_t(command.argument % 10);
        if (theListWindows)
            theListWindows->OpenContactList(command.argument / 10, m_nContactListMode);
        else
            SayCommandWaits(ids::kWaitsTableLists);
        return;
    case CommandForm::SalesList:
        // Both members are set before the list opens, because OpenPieceList does not hand the kind
        // to the template.
        m_nSalesKind = m_nOpeningKind = uint8_t(command.argument);
        OpenPieceList(tx::shell::DocTemplateSlot::SalesList, uint8_t(command.argument));
        return;
    case CommandForm::PurchaseList:
        m_nPurchaseKind = m_nOpeningKind = uint8_t(command.argument);
        OpenPieceList(tx::shell::DocTemplateSlot::PurchaseList, uint8_t(command.argument));
        return;
    case CommandForm::StockList:
        m_nStockKind = uint8_t(command.argument);
        OpenPieceList(tx::shell::DocTemplateSlot::StockList, uint8_t(command.argument));
        return;
    case CommandForm::NewDocument:
        // The command already names the kind, so both questions are switched off; one left on by
        // an earlier command would otherwise still be set.
        m_bAskSalesKind = m_bAskPurchaseKind = false;
        // The number alone tells the two families apart: 19 goes to SetCurrentPurchasePieceKind,
        // 20 to SetCurrentPieceKind.
        if (command.argument < 20)
            SetCurrentPurchasePieceKind(uint8_t(command.argument));
        else
            SetCurrentPieceKind(uint8_t(command.argument));
        OpenSalesPiece(nullptr);
        return;
    case CommandForm::NewSalesDocument:
        // A run started to create or open one document arrives through this same command. Its kind
        // and customer or number come from the command line, so neither question is switched on.
        if (m_nRunMode == kRunCreatePiece || m_nRunMode == kRunOpenPiece) {
            sPieceKey key;
            if (!PrepareCommandLinePiece(key))
                return;
            // The document window ends the run when it closes; without one the run ends now.
            if (!OpenSalesPiece(m_nRunMode == kRunOpenPiece ? &key : nullptr))
                ExitCommandLineMode(0);
            return;
        }
        // The two questions exclude each other, so each command sets its own and clears the
        // other's.
        m_bAskSalesKind = true;
        m_bAskPurchaseKind = false;
        OpenSalesPiece(nullptr);
        return;
    case CommandForm::NewPurchaseDocument:
        m_bAskSalesKind = false;
        m_bAskPurchaseKind = true;
        OpenSalesPiece(nullptr);
        return;
    case CommandForm::NewStockDocument:
        m_bAskStockKind = true;
        OpenStockPiece(nullptr);
        return;
    case CommandForm::ListMode:
        RunListMode(command.id, command.argument);
        return;
    case CommandForm::CloseAll:
        CloseAllWindows();
        return;
    case CommandForm::OpenDossier:
        // An empty path means the chooser was cancelled, and the open dossier stays.
        if (const Chaine path = ChooseDossierFile(); !path.IsEmpty())
            OpenDossierFile(path);
        return;
    case CommandForm::Welcome:
        InitWelcomeScreen();
        WelcomeScreen::Create(GetMainWnd(), kMenuNoDossier, true);
        return;
    case CommandForm::About:
        ShowAbout();
        return;
    case CommandForm::Archive:
        tx::shell::RunDossierArchive(ArchiveMode(command.argument), m_strDossierPath);
        return;
    case CommandForm::Backup:
        if (command.argument == 0)
            OnSauvegarde();
        else
            OnRestauration();
        return;
    case CommandForm::Frame:
        // The argument is itself a command number, handed on to the main window. SendMessage
        // returns only once it has been handled.
        if (CWnd* main = GetMainWnd())
            main->SendMessage(WM_COMMAND, WPARAM(command.argument), 0);
        return;
    case CommandForm::LineSearch:
        OpenLineSearch(uint8_t(command.argument));
        return;
    case CommandForm::PointOfSale:
        LaunchPointOfSale();
        return;
    case CommandForm::WebPage:
    case CommandForm::Waits:
        // Each test below has the same three parts: the command waits for this part, the part is
        // installed, and it accepts the command. If one fails, the search goes on, so an installed
        // part that declines still ends in the waiting message.
        if ((command.waitsFor == ids::kWaitsPrints || command.waitsFor == ids::kWaitsStatistics ||
             command.waitsFor == ids::kWaitsEventsLog) &&
            thePrintCommands && thePrintCommands->Run(command.id))
            return;
        if ((command.waitsFor == ids::kWaitsPayments ||
             command.waitsFor == ids::kWaitsRemittances) &&
            thePaymentCommands && thePaymentCommands->Run(command.id))
            return;
        if (command.waitsFor == ids::kWaitsDocumentTransfers && theTransferCommands &&
            theTransferCommands(command.id))
            return;
        if (command.waitsFor == ids::kWaitsSettings && theSettingsCommands &&
            theSettingsCommands(command.id))
            return;
        if ((command.waitsFor == ids::kWaitsAccountingTransfer ||
             command.waitsFor == ids::kWaitsTradeDeclaration ||
             command.waitsFor == ids::kWaitsImportsExports ||
             command.waitsFor == ids::kWaitsReferenceReset) &&
            theAccountingCommands && theAccountingCommands(command.id))
            return;
        // The dunning window's template says itself when the window has not come.
        if (command.waitsFor == ids::kWaitsDunning)
            if (CDocTemplate* dunning = GetDocTemplate(tx::shell::DocTemplateSlot::Dunning)) {
                dunning->OpenDocumentFile(nullptr);
                return;
            }
        // Only an empty slot falls through to the waiting message; any template found there is
        // opened.
        if (command.waitsFor == ids::kWaitsAgenda)
            if (CDocTemplate* agenda = GetDocTemplate(tx::shell::DocTemplateSlot::Calendar)) {
                agenda->OpenDocumentFile(nullptr);
                return;
            }
        if (command.waitsFor == ids::kWaitsCustomerRelation && theCustomerRelationCommands &&
            theCustomerRelationCommands(command.id))
            return;
        if ((command.waitsFor == ids::kWaitsExchange || command.waitsFor == ids::kWaitsWebShop) &&
            theExchangeCommands && theExchangeCommands(command.id))
            return;
        if (command.waitsFor == ids::kWaitsDashboard && theDashboardCommands &&
            theDashboardCommands(command.id))
            return;
        if (command.waitsFor == ids::kWaitsStockWizards && theStockWizardCommands &&
            theStockWizardCommands->Run(command.id))
            return;
        // The first part that returns true ends the search; those added after it are not asked.
        if (command.waitsFor == ids::kWaitsMaintenance)
            for (const auto& run : theMaintenanceCommands)
                if (run(command.id))
                    return;
        break;
    }
    SayCommandWaits(command.waitsFor);
}

// Offers the command to the message map, then to the printing, then to the accounting part, and
// stops at the first that takes it. It returns TRUE in every case, since a verb nobody takes has
// been dealt with by ending the run.
BOOL CTarlenApp::RunVerbCommand(UINT nID, int nCode, void* pExtra) {
    if (CWinApp::OnCmdMsg(nID, nCode, pExtra, nullptr))
        return TRUE;
    if (thePrintCommands && thePrintCommands->Run(nID))
        return TRUE;
    // The companion export and the transfers are the accounting side's.
    if ((int(nID) == GetVerbCommand(kRunZQExport) || m_nRunMode == kRunTransferFolders ||
         m_nRunMode == kRunTransfer) &&
        theAccountingCommands && theAccountingCommands(nID))
        return TRUE;
    // The part of the program that does the verb's work has not come: the run says so and
    // ends, as not done, rather than wait for a close that would never come.
    SayCommandWaits(tx::shell::GetVerbPart(m_nRunMode));
    // The message comes first, as the run is over after this; the code lets the caller of the
    // program see that the work was not done.
    ExitCommandLineMode(kVerbNotDone);
    return TRUE;
}

// Checks what the command line asks for before a document window opens. On true the kinds are set,
// and `piece` is filled when a document is to be opened, or m_newPieceCustomer when one is to be
// created. On false the run has already been ended, so the caller only returns.
bool CTarlenApp::PrepareCommandLinePiece(sPieceKey& piece) {
    GCommandLineInfo info;
    ParseCommandLine(info);
    const GPieceKey& key = info.m_pieceKey;
    // Returns false so that each check can refuse and leave in one statement. Message 0 is for a
    // refusal the user has already been told of or has chosen.
    const auto refuse = [this](uint32_t message) {
        if (message != 0)
            TaskMessageBox(nullptr, tx::core::ResourceText(message), TDCBF_OK_BUTTON, nullptr,
                           TD_INFORMATION_ICON);
        ExitCommandLineMode(0);
        return false;
    };
    if (key.kind == kAucunePiece)
        return refuse(ids::kPieceTypeNonSupporte);
    if (m_nRunMode == kRunCreatePiece) {
        CClient customers;
        // Ten characters and a closing zero. The array starts zeroed and strncpy writes at most 10
        // bytes, so a longer code is cut and still terminated, and a shorter one is padded with
        // zeros to the full key width.
        char code[11] = {};
        std::strncpy(code, info.m_strTiers.c_str(), sizeof code - 1);
        if (customers.GetEqual(0, code, sizeof code) < 0)
            return refuse(ids::kCodeInconnu);
        const unsigned char* record = customers.GetBuffer();
        // The bytes are copied because `customers` and its buffer are local to this block, while
        // the new document needs the record later.
        m_newPieceCustomer.assign(record, record + customers.GetRubric()->GetRecordLength());
        // A blocked account or an incomplete address has been told; a credit limit the user
        // chose not to exceed ends the run as well.
        if (customers.CheckAvantPiece(nullptr) || customers.CheckEncours(true)) {
            // Emptied again, so that a refused customer is not left behind for another document.
            m_newPieceCustomer.clear();
            return refuse(0);
        }
    } else {
        int32_t prefix = 0;
        // The four bytes are copied into the integer instead of being read through a cast pointer,
        // which would depend on alignment.
        std::memcpy(&prefix, key.prefix, sizeof prefix);
        CPiece pieces;
        if (pieces.GetEqualPiece(char(key.kind), prefix, int32_t(key.number)) < 0)
            return refuse(ids::kAucunePieceTrouvee);
        // Takes the key from the record found, not from what was typed.
        piece = pieces.Key();
    }
    // The kind is known from the command line, so the document window has nothing to ask.
    m_bAskSalesKind = m_bAskPurchaseKind = false;
    m_nSalesKind = m_nOpeningKind = key.kind;
    return true;
}

void CTarlenApp::SayCommandWaits(uint32_t part) {
    TaskMessageBox(nullptr, tx::core::CommandWaitsText(part), TDCBF_OK_BUTTON, nullptr,
                   TD_INFORMATION_ICON);
}

bool CTarlenApp::OpenTableList(uint32_t table) {
    if (!theListWindows) {
        SayCommandWaits(ids::kWaitsTableLists);
        return false;
    }
    return theListWindows->OpenTableList(table);
}

// Works on whatever list is active after the opening, so the two calls must stay together and in
// this order.
bool CTarlenApp::ShowInTableList(uint32_t table, int32_t pos) {
    if (!OpenTableList(table))
        return false;
    ShowInActiveList(pos);
    return true;
}

bool CTarlenApp::OpenDocumentList(uint8_t kind) {
    if (!theListWindows) {
        SayCommandWaits(ids::kWaitsDocumentLists);
        return false;
    }
    return theListWindows->OpenDocumentList(kind);
}

// `kind` is used only by the fallback to the table's records. For a real list template the caller
// must have set the matching kind member beforehand, as RunMenuCommand does.
bool CTarlenApp::OpenPieceList(tx::shell::DocTemplateSlot slot, uint8_t kind) {
    CDocTemplate* list = GetDocTemplate(slot);
    // Until the document lists have come, a kind's documents are listed as a table's records.
    if (list == nullptr || dynamic_cast<CPendingDocTemplate*>(list) != nullptr)
        return OpenDocumentList(kind);
    // An open list comes forward on the kind instead of a second one opening.
    list->OpenDocumentFile(nullptr);
    // Says that the list was asked to open; what the template returned is not looked at.
    return true;
}

void CTarlenApp::OpenLineSearch(uint8_t kind) {
    CDocTemplate* search = GetDocTemplate(tx::shell::DocTemplateSlot::LineSearch);
    // An empty slot and a placeholder are treated alike: the search is not there yet.
    if (search == nullptr || dynamic_cast<CPendingDocTemplate*>(search) != nullptr) {
        SayCommandWaits(ids::kWaitsLineSearch);
        return;
    }
    // A kind asked by a document list stays; the menu's own kind is taken otherwise.
    if (CRechercheLigPiecesDocTemplate::RequestedKind() == 0)
        CRechercheLigPiecesDocTemplate::RequestKind(kind);
    search->OpenDocumentFile(nullptr);
    // The request serves one opening. Left in place, it would pass for a list's request next time
    // and hide the kind chosen in the menu.
    CRechercheLigPiecesDocTemplate::RequestKind(0);
}

// Opens a customer or supplier list from which a record is chosen for the relation or the
// payments. `command` is the key under which the open list is remembered, until EndListMode
// removes it.
void CTarlenApp::RunListMode(unsigned command, uint32_t listCommand) {
    if (!theListWindows) {
        SayCommandWaits(ids::kWaitsTableLists);
        return;
    }
    // Every command other than the relation's is taken for a payments command, so a new list mode
    // needs its own case here.
    const PartyChoice choice =
        command == tx::shell::kRelationCommand ? PartyChoice::Relation : PartyChoice::Payments;
    // While its list is open the command only brings it forward: one list per choice.
    if (std::find(m_pendingListModes.begin(), m_pendingListModes.end(), command) !=
        m_pendingListModes.end()) {
        theListWindows->ShowChoiceList(choice);
    } else {
        // The choice list borrows the prerequisites and the argument of the ordinary list's menu
        // entry, so `listCommand` must be a number FindMenuCommand knows.
        const tx::shell::MenuCommand* list = tx::shell::FindMenuCommand(listCommand);
        if (list->checkPrerequisites && !CheckDocumentPrerequisites())
            return;
        // The callback keeps only the command number and looks the application up when it runs,
        // since the list may close after the application object has gone.
        if (!theListWindows->OpenChoiceList(list->argument, choice, [command] {
                if (CTarlenApp* app = TarlenApp())
                    app->EndListMode(command);
            }))
            return;
        // Noted only once the list has opened. After a failed opening the next command must try
        // again, not bring forward a list that does not exist.
        m_pendingListModes.push_back(command);
    }
    // A customer named beforehand (by the dunning window) has its payments opened at once; the
    // command goes through the main window once the list is the active view.
    if (command == tx::shell::kCustomerPaymentsCommand && !m_pendingCustomerCode.empty()) {
        // The customer is made current first; the posted command is handled later from the message
        // queue and then finds that row selected.
        ShowPendingCustomer();
        if (m_pMainWnd)
            m_pMainWnd->PostMessage(WM_COMMAND, WPARAM(tx::shell::kPaymentsMode));
    }
}

void CTarlenApp::ShowPendingCustomer() {
    // The code is taken and cleared in one step, so it serves once and a later list does not jump
    // to the same customer.
    const std::string code = std::exchange(m_pendingCustomerCode, {});
    if (code.empty())
        return;
    CClient customers;
    const auto key = tx::parties::CodeKey(code);
    // A code that is not found gives a negative position, which ShowInActiveList ignores.
    ShowInActiveList(customers.GetEqual(0, key.data(), int(key.size())));
}

void CTarlenApp::ShowInActiveList(int32_t pos) {
    // With a negative position the frame is not even asked. A window whose active view is not a
    // browsing list ends the same way, with nothing moved.
    CMDIChildWnd* child = pos >= 0 ? GetMainFrame()->MDIGetActive() : nullptr;
    auto* list = child != nullptr ? dynamic_cast<CBrowseView*>(child->GetActiveView()) : nullptr;
    if (list == nullptr)
        return;
    // A record already among the rows is only found: it is made current apart.
    if (const long row = list->Grid().GetGridData()->RefreshRows(pos, true); row >= 0)
        list->Grid().GotoRow(row);
}

// Shows one popup menu at a time and returns the command chosen when the caller asked for it with
// TPM_RETURNCMD; otherwise it sends the command to the owner itself.
int CTarlenApp::TrackPopupMenu(CMenu* menu, UINT flags, int x, int y, CWnd* owner) {
    // A second menu asked for while one is up gets 0, the same answer as a menu closed without a
    // choice.
    if (m_bPopupMenuTracking)
        return 0;
    m_bPopupMenuTracking = true;
    // The flag is added even when the caller did not give it, so the choice comes back here and is
    // not sent while the menu is still tracking.
    const int chosen = menu->TrackPopupMenu(flags | TPM_RETURNCMD, x, y, owner);
    // Must be cleared before the command is sent, or the menus of a dialog it opens would be
    // refused by the test above.
    m_bPopupMenuTracking = false;
    // The command runs once the menu has gone: a dialog it opens tracks menus of its own.
    if (chosen == 0 || (flags & TPM_RETURNCMD) != 0)
        return chosen;
    if (owner != nullptr)
        owner->SendMessage(WM_COMMAND, WPARAM(chosen), 0);
    return TRUE;
}

// From here on the command opens a new list again. Erasing a command that is not in the list does
// nothing.
void CTarlenApp::EndListMode(unsigned command) {
    std::erase(m_pendingListModes, command);
}

// Tells whether `id` is one of the commands noted for the opening, and strikes it out. One entry
// goes per call: with the same command noted twice, the first two calls return true and the third
// false.
bool CTarlenApp::TakeOpeningCommand(UINT id) {
    const auto posted = std::find(m_openingCommands.begin(), m_openingCommands.end(), id);
    if (posted == m_openingCommands.end())
        return false;
    m_openingCommands.erase(posted);
    return true;
}

void CTarlenApp::CloseAllWindows() {
    // Raised only while the windows close, and lowered on both outcomes. When the saving is
    // refused or fails, no window is closed.
    m_bClosingAll = true;
    if (SaveAllModified())
        static_cast<CKRDocManager*>(m_pDocManager)->CloseWindowDocuments();
    m_bClosingAll = false;
}

BOOL CTarlenApp::DeclareDossierKinds() {
    // The kinds are kept in a member because ChooseDossierFile later builds its filter from the
    // first set.
    m_dossierKinds =
        tx::shell::MakeDossierKinds(Chaine(CFolder::kProductCode), GetTitreApplication());
    // The other programs' dossiers are listed by their kind's extension.
    for (const tx::shell::DossierKindSet& set : m_dossierKinds)
        for (const tx::shell::DossierKind& kind : set.kinds)
            EDynFolders::DeclareKind(kind.name, kind.extension);
    return TRUE;
}

Chaine CTarlenApp::ChooseDossierFile() {
    constexpr uint32_t kDossierFilesTitle = 64983;
    // Before any kinds are declared the filter is empty, and front() must not be called on an
    // empty list.
    const std::string filter =
        m_dossierKinds.empty()
            ? std::string()
            : tx::shell::ChooserFilter(m_dossierKinds.front(),
                                       tx::core::ResourceText(kDossierFilesTitle));
    // The program's own file dialog, opened where the user's dossiers are made.
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       filter.c_str());
    // The folder is a native path and the dialog works with the program's own form, so it is
    // converted. Without a known folder the dialog chooses where it starts.
    if (const std::string dossiers = tx::shell::DossiersFolder(); !dossiers.empty())
        dialog.m_initialDir = tx::core::NativeToProgramPath(dossiers).c_str();
    return dialog.DoModal() == IDOK ? Chaine(dialog.GetPathName().c_str()) : Chaine();
}

void CTarlenApp::OpenDossierFile(const Chaine& path) {
    // Checked before the open dossier is let go: a file that cannot be used leaves it open, and
    // the user is told what is wrong with the file.
    CFolder folder;
    // This folder object serves only for the check and for the text of the refusal; the opening
    // below starts again from the path.
    if (!folder.OpenAndCheck(path)) {
        TaskMessageBox(nullptr, folder.GetRefusalText(path), TDCBF_OK_BUTTON, nullptr,
                       TD_ERROR_ICON);
        return;
    }
    OpenDocumentFile(path);
}

void CTarlenApp::ShowAbout() {
    Chaine text = GetTitreApplication();
    text += Chaine(" ") + Chaine(tx::shell::kVersion);
    TaskMessageBox(nullptr, text, TDCBF_OK_BUTTON, nullptr, TD_INFORMATION_ICON);
}

// The lock files are in the open dossier's data folder, so without a dossier there is nothing to
// lock and the result is null. The caller owns the returned file.
std::unique_ptr<MarkerFile> CTarlenApp::OpenLockFile(int kind, uint32_t stringId) {
    if (!m_bDossierOpen)
        return nullptr;
    return HoldLockFile(GetDossierSession().GetApp().GetDataDirectory(), kind, stringId);
}

// With no dossier open the countries come from the application's own list, searched in order, else
// from the dossier's table. The pointer refers to an entry held elsewhere: it is not the caller's
// to delete.
const InfoPays* CTarlenApp::FindPays(int16_t number) {
    if (!m_bDossierOpen) {
        for (const InfoPays& country : AppTables::Get().ListePays)
            if (country.numero == number)
                return &country;
        return nullptr;
    }
    return CPays::FindInfoPays(number);
}

namespace {
// Opens a link the lists build from record text; nothing for an empty address.
bool OpenLink(const std::string& link, CWnd* parent) {
    // The empty link is tested first, so the shell is not called for it and the result is false.
    return !link.empty() && ShellOpenFile(link.c_str(), parent);
}
} // namespace

bool CTarlenApp::SendMailTo(CWnd* parent, const Chaine& address) {
    return OpenLink(MailToLink(std::string_view(address.c_str(), size_t(address.GetLength()))),
                    parent);
}

bool CTarlenApp::OpenWebSite(CWnd* parent, const Chaine& address) {
    return OpenLink(WebSiteLink(std::string_view(address.c_str(), size_t(address.GetLength()))),
                    parent);
}

// With `message` given the problem is only handed back, for a caller that shows it in its own way;
// without it a dialog tells the user. `message` is left untouched when the code is valid. "A1."
// passes, ".A1" does not, since the first character must be a letter or digit.
bool CTarlenApp::CheckJournalCode(const Chaine& code, bool required, Chaine* message) {
    const Chaine problem = tx::shell::JournalCodeProblem(code, required);
    if (problem.IsEmpty())
        return true;
    if (message)
        *message = problem;
    else
        TaskMessageBox(nullptr, problem, TDCBF_OK_BUTTON, nullptr, TD_ERROR_ICON);
    return false;
}

// Reports like CheckJournalCode. "411" passes and "4A" is refused for its second character; "4"
// alone passes only with `rootAllowed`. An empty number is a problem only when `required`.
bool CTarlenApp::CheckAccountNumber(const Chaine& account, bool required, bool rootAllowed,
                                    const Chaine& label, Chaine* message) {
    const Chaine problem = tx::shell::AccountNumberProblem(account, required, rootAllowed, label);
    if (problem.IsEmpty())
        return true;
    if (message)
        *message = problem;
    else
        TaskMessageBox(nullptr, problem, TDCBF_CANCEL_BUTTON, nullptr, TD_ERROR_ICON);
    return false;
}
