/*
 * Drives the browse lists of sales, purchase and stock documents; one view class shows one kind at
 * a time, and three subclasses supply its side, kinds, default kind and title. Search settings
 * flow from the panel and the grid's order through ApplyCriteria into m_criteria, whose address
 * the table holds, and Refresh then passes the search text to the grid method. The grid method is
 * tied to one kind, so ShowKind replaces it, holding reads back through m_settingUp until
 * EndSetUp. Command handlers work on the record positions returned by Selection, and the e-mail,
 * deal and exchange functions are installed from outside for all views together.
 */
#include "doclists/lists/DocListView.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "doclists/lines/LineSearchFrames.h"
#include "doclists/lists/BrowseGridPiecesMethod.h"
#include "doclists/lists/CorrectionDEEE.h"
#include "doclists/lists/DocSearchPanel.h"
#include "doclists/lists/VatUpdate.h"
#include "documents/CPiece.h"
#include "entry/EntryHost.h"
#include "lists/grid/GridData.h"
#include "lists/program/ListTables.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "print/documents/PrintEtiquettesMvt.h"
#include "print/documents/PrintPieces.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "windows/CardView.h"
#include "windows/frames/ETabCtrl.h"
#include "windows/frames/SearchMDIChildWnd.h"

#include <algorithm>
#include <utility>

namespace ids = tx::res::ids;
using tx::doclists::Side;
using namespace tx::documents;

// The base view has no dynamic creation because its constructor needs arguments; the framework
// creates the three subclasses, whose constructors take none.
IMPLEMENT_DYNAMIC(CDocListView, CBrowseView)
IMPLEMENT_DYNCREATE(COuvrirPiecesView, CDocListView)
IMPLEMENT_DYNCREATE(COuvrirPiecesFrnView, CDocListView)
IMPLEMENT_DYNCREATE(COuvrirPiecesStock, CDocListView)

BEGIN_MESSAGE_MAP(CDocListView, CBrowseView)
ON_MESSAGE(WM_TAB_SELECTION_CHANGED, OnFieldModified)
ON_MESSAGE(WM_LIST_REBUILD_TAB, OnShowPickedTab)
ON_COMMAND(ID_GRID_NEW, OnNewPiece)
ON_COMMAND(ID_NEW_PIECE, OnNewPiece)
ON_COMMAND(ID_NEW_OF_KIND, OnNewPiece)
ON_COMMAND(ID_GRID_OPEN, OnModifyPiece)
ON_COMMAND(ID_MODIFY_PIECES, OnModifyPiece)
ON_COMMAND(ID_GRID_DELETE, OnDeletePieces)
ON_COMMAND(ID_DELETE_PIECE, OnDeletePieces)
ON_COMMAND(ID_CLOSE_ORDER, OnCloseOrders)
ON_COMMAND(ID_CLOSE_ORDERS, OnCloseOrders)
ON_COMMAND(ID_VALIDATE_INVOICES, OnValidateInvoices)
ON_COMMAND_RANGE(ID_QUOTE_IN_PROGRESS, ID_QUOTE_REFUSED, OnQuoteState)
ON_COMMAND(ID_LIST_NEW_FILTER, OnSavedFilters)
ON_COMMAND(ID_MANAGE_FILTERS, OnSavedFilters)
ON_COMMAND(ID_OTHER_FILTER, OnSavedFilters)
ON_UPDATE_COMMAND_UI(ID_MANAGE_FILTERS, OnUpdateNewFilter)
ON_UPDATE_COMMAND_UI(ID_OTHER_FILTER, OnUpdateNewFilter)
ON_COMMAND(ID_LINE_SEARCH, OnLineSearch)
ON_UPDATE_COMMAND_UI(ID_LINE_SEARCH, OnUpdateLineSearch)
ON_COMMAND(ID_VAT_UPDATE, OnVatUpdate)
ON_UPDATE_COMMAND_UI(ID_VAT_UPDATE, OnUpdateVatUpdate)
ON_COMMAND(ID_ASSIGN_DEAL, OnAssignDeal)
ON_MESSAGE(WM_GRID_CONTEXTMENU, OnPiecesContextMenu)
ON_COMMAND(CCorrectionDEEE::kCorrectionParDates, OnCorrectionDeeeParDates)
ON_COMMAND_RANGE(CCorrectionDEEE::kExclureDEEE, CCorrectionDEEE::kInclureDEEE, OnCorrectionDeee)
ON_UPDATE_COMMAND_UI_RANGE(CCorrectionDEEE::kExclureDEEE, CCorrectionDEEE::kInclureDEEE,
                           OnUpdateCorrectionDeee)
ON_UPDATE_COMMAND_UI(ID_ASSIGN_DEAL, OnUpdateAssignDeal)
ON_COMMAND(ID_SEND_MAIL, OnSendMail)
ON_COMMAND(ID_SEND_PIECE_MAIL, OnSendMail)
ON_COMMAND(ID_FAX, OnFax)
ON_UPDATE_COMMAND_UI(ID_FAX, OnUpdateWithRows)
ON_COMMAND(ID_LABELS, OnLabels)
ON_COMMAND(ID_PRINT_LABELS, OnLabels)
ON_UPDATE_COMMAND_UI(ID_LABELS, OnUpdateLabels)
ON_UPDATE_COMMAND_UI(ID_PRINT_LABELS, OnUpdateLabels)
ON_UPDATE_COMMAND_UI(ID_SEND_MAIL, OnUpdateSendMail)
ON_COMMAND(ID_SEND_EXCHANGE, OnSendExchange)
ON_UPDATE_COMMAND_UI(ID_SEND_EXCHANGE, OnUpdateSendExchange)
ON_UPDATE_COMMAND_UI(ID_GRID_NEW, OnUpdateNew)
ON_UPDATE_COMMAND_UI(ID_NEW_PIECE, OnUpdateNew)
ON_UPDATE_COMMAND_UI(ID_NEW_OF_KIND, OnUpdateNew)
ON_UPDATE_COMMAND_UI(ID_GRID_OPEN, OnUpdateWithRows)
ON_UPDATE_COMMAND_UI(ID_GRID_DELETE, OnUpdateWithRows)
ON_UPDATE_COMMAND_UI(ID_CLOSE_ORDER, OnUpdateCloseOrders)
ON_UPDATE_COMMAND_UI(ID_VALIDATE_INVOICES, OnUpdateValidateInvoices)
ON_UPDATE_COMMAND_UI_RANGE(ID_QUOTE_PREPARATION, ID_QUOTE_REFUSED, OnUpdateQuoteState)
ON_COMMAND(ID_TRANSFER_PIECES, OnTransferPieces)
ON_COMMAND(ID_COPY_PIECE, OnCopyPieces)
ON_COMMAND(ID_DUPLICATE, OnCopyPieces)
ON_COMMAND(ID_COPY, OnCopyPieces)
ON_UPDATE_COMMAND_UI(ID_TRANSFER_PIECES, OnUpdateTransferOrCopy)
ON_UPDATE_COMMAND_UI(ID_DUPLICATE, OnUpdateTransferOrCopy)
ON_UPDATE_COMMAND_UI(ID_COPY, OnUpdateTransferOrCopy)
ON_COMMAND_RANGE(ID_DELIVER_ALL, ID_DELIVER_PART, OnDeliverOrders)
ON_COMMAND_RANGE(ID_RECEIVE_ALL, ID_RECEIVE_PART, OnDeliverOrders)
ON_UPDATE_COMMAND_UI_RANGE(ID_DELIVER_ALL, ID_DELIVER_PART, OnUpdateDeliverOrders)
ON_UPDATE_COMMAND_UI_RANGE(ID_RECEIVE_ALL, ID_RECEIVE_PART, OnUpdateDeliverOrders)
ON_COMMAND(ID_SETTLE, OnSettlePiece)
ON_UPDATE_COMMAND_UI(ID_SETTLE, OnUpdateSettle)
ON_COMMAND(ID_GROUP_PIECES, OnGroupPieces)
ON_COMMAND(ID_GROUP_SELECTION, OnGroupPieces)
ON_UPDATE_COMMAND_UI(ID_GROUP_PIECES, OnUpdateGroupPieces)
ON_COMMAND(ID_PICK_PIECE, OnPickPiece)
ON_UPDATE_COMMAND_UI(ID_PICK_PIECE, OnUpdatePickPiece)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(COuvrirPiecesFrnView, CDocListView)
ON_COMMAND(ID_NEW_PURCHASE_PIECE, OnNewPiece)
ON_COMMAND(ID_ENTER_NEW_PIECE, OnNewPiece)
ON_COMMAND(ID_NEW_SUPPLIER_INVOICE, OnNewPiece)
ON_UPDATE_COMMAND_UI(ID_NEW_PURCHASE_PIECE, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(ID_ENTER_NEW_PIECE, OnUpdateAlways)
ON_UPDATE_COMMAND_UI(ID_NEW_SUPPLIER_INVOICE, OnUpdateAlways)
END_MESSAGE_MAP()

namespace {
// The main window's commands that open the line search on the current kind (documents,
// stock documents), run the assembly and start an inventory.
constexpr UINT kOpenLineSearch = 20392, kOpenPurchaseLineSearch = 20393,
               kOpenStockLineSearch = 20394, kCmdAssemblage = 6175, kCmdInventaire = 6263;

// The stock kinds listed: entries, exits, manufacturing orders, inventories, and transfers when
// the dossier has several warehouses.
std::vector<uint8_t> StockKinds() {
    // Evaluated while the stock view is constructed, so the transfer tab is decided at that
    // moment.
    std::vector<uint8_t> kinds{kEntreeStock, kSortieStock, kOrdreFabrication, kInventaire};
    if (AppTables::Get().PlusieursDepots())
        kinds.push_back(kTransfert);
    return kinds;
}

// The right a stock kind asks to open or create (`deleting` false) or delete its documents.
int StockRight(uint8_t kind, bool deleting) {
    // Zero means that no right is needed, and HasRightOrSay lets it through. Transfers thus need
    // none, and manufacturing orders ask for one, 155, just for deletion.
    switch (kind) {
    case kInventaire:
        return deleting ? 158 : 157;
    case kEntreeStock:
        return deleting ? 150 : 149;
    case kSortieStock:
        return deleting ? 153 : 152;
    case kOrdreFabrication:
        return deleting ? 155 : 0;
    default:
        return 0;
    }
}
} // namespace

CDocListView::CDocListView(Side side, std::vector<uint8_t> kinds, uint8_t defaultKind,
                           uint32_t titleId)
    : m_side(side), m_kinds(std::move(kinds)), m_defaultKind(defaultKind), m_titleId(titleId),
      m_kind(defaultKind), m_table(std::make_unique<COpenPiece>()) {
    // PanelCriteria starts from a copy of m_criteria, which is how the side set here reaches later
    // readings.
    m_criteria.side = side;
    // A provisional layout: the kind really shown is known in OnInitialUpdate, which lays the list
    // out again.
    UseLayoutOf(defaultKind);
    SetCardOpener(FindListCard(tx::rec::Piece::kTable));
}

// Starts from the default layout at each call, so the total column is appended once to fresh
// columns and does not pile up as kinds change. If the dictionary has no TotalHT variable, the
// list simply goes without it.
void CDocListView::UseLayoutOf(uint8_t kind) {
    ListLayout layout =
        DefaultListLayout(FindListTable(tx::rec::Piece::kTable), *m_table->GetRubric());
    const bool deposits = m_side == Side::Sales && kind == kFactureAcompte;
    // The sales and purchase documents show their total excluding tax; deposit invoices have
    // columns of their own.
    const DVariable* total = m_table->GetRubric()->FindVariable("TotalHT");
    if (m_side != Side::Stock && !deposits && total != nullptr)
        layout.columns.push_back(total->GetAccelerator());
    const uint32_t name = deposits ? ids::kTitreFactureAcompte : m_titleId;
    SetList(m_table.get(), tx::core::ResourceText(name), std::move(layout.columns),
            std::move(layout.widths));
}

CDocListView::~CDocListView() {
    // The grid outlives this part of the view: it no longer reads the rows held here.
    Grid().SetGridData(nullptr);
}

COuvrirPiecesView::COuvrirPiecesView()
    : CDocListView(Side::Sales, {kFactureAcompte, kDevis, kCommandeClient, kBonLivraison, kFacture},
                   kDevis, ids::kPiecesDeVente) {}

COuvrirPiecesFrnView::COuvrirPiecesFrnView()
    : CDocListView(Side::Purchase, {kCommandeFournisseur, kReception, kFactureFournisseur},
                   kCommandeFournisseur, ids::kPiecesDAchat) {}

COuvrirPiecesStock::COuvrirPiecesStock()
    : CDocListView(Side::Stock, StockKinds(), kEntreeStock, ids::kPiecesDeStock) {}

// Sales and purchase lists share one current kind in the host, while stock has its own. The value
// returned may therefore belong to the other side, and callers must check it against m_kinds.
uint8_t CDocListView::HostKind() const {
    return m_side == Side::Stock ? tx::entry::Host().GetStockKind()
                                 : tx::entry::Host().GetCurrentKind();
}

void CDocListView::SetHostKind(uint8_t kind) {
    if (m_side == Side::Stock)
        tx::entry::Host().SetStockKind(kind);
    else
        tx::entry::Host().SetCurrentKind(kind);
}

// Null when the view is not inside a search frame or that frame has no document panel; callers
// have to test for it.
CDocSearchPanel* CDocListView::Panel() const {
    auto* frame = dynamic_cast<CSearchMDIChildWnd*>(GetParentFrame());
    return frame ? dynamic_cast<CDocSearchPanel*>(frame->GetSearchPanel()) : nullptr;
}

void CDocListView::OnInitialUpdate() {
    const uint8_t current = HostKind();
    // If the host's current kind is a supplier order, left by a purchase list, a sales list does
    // not find it in m_kinds and opens on quotes, its default.
    m_kind = std::find(m_kinds.begin(), m_kinds.end(), current) != m_kinds.end() ? current
                                                                                 : m_defaultKind;
    // The panel needs the rubric and the kind before its groups are created, and a group can be
    // expanded again only once the groups exist.
    if (CDocSearchPanel* panel = Panel()) {
        panel->SetDocumentsRubric(m_table->GetRubric());
        panel->SetKind(m_kind);
        if (auto* frame = dynamic_cast<CSearchMDIChildWnd*>(GetParentFrame()))
            frame->CreateSearchGroups();
        panel->RestoreExpandedGroup();
    }
    FillKindTabs();
    // Reads the panel, so it has to follow the panel's set-up above.
    ApplyCriteria();
    UseLayoutOf(m_kind);
    // Must be raised before a grid method is created, since CreateMethod copies the flag to hold
    // the reads back. The saved filter and the sort order can then be set without reading the rows
    // for each step.
    m_settingUp = true;
    CBrowseView::OnInitialUpdate();
    RestoreSavedFilter();
    SortAsPanelSearches();
    EndSetUp();
    if (CDocument* doc = GetDocument())
        doc->SetTitle(tx::core::ResourceText(m_titleId).c_str());
    // Until this is set, OnFieldModified ignores order and search notices, so those raised by the
    // set-up itself cause no rereading.
    m_armed = true;
}

// Ends the deferral begun in CreateMethod. The flag is lowered first, so a method created
// afterwards would read at once, and a missing method is tolerated.
void CDocListView::EndSetUp() {
    m_settingUp = false;
    if (Method() != nullptr)
        Method()->DeferReads(false);
}

void CDocListView::FillKindTabs() {
    Tabs().DeleteAllItems();
    // The tab index equals the index in m_kinds. ShowKind and OnShowPickedTab both convert one
    // into the other, so tabs must not be sorted or left out here.
    for (size_t i = 0; i < m_kinds.size(); ++i) {
        Tabs().InsertItem(int(i), tx::entry::KindPlural(m_kinds[i]).c_str());
        if (m_kinds[i] == m_kind)
            Tabs().SetCurSel(int(i));
    }
    Tabs().ShowWindow(SW_SHOW);
}

// Builds the criteria without storing them, which lets SearchChanged compare them with those in
// force. Whatever the panel does not set is carried over from m_criteria.
tx::doclists::ListCriteria CDocListView::PanelCriteria() {
    tx::doclists::ListCriteria criteria = m_criteria;
    if (CDocSearchPanel* panel = Panel())
        panel->ReadCriteria(criteria);
    // A number searched lists the documents from it on in the list's order, up to it else.
    if (const CGridData* data = Grid().GetGridData())
        criteria.fromNumber = data->GetOrder();
    return criteria;
}

Chaine CDocListView::PanelSearchText() const {
    // The value typed under "Autre recherche" narrows its order as a list's search text does.
    CDocSearchPanel* panel = Panel();
    // When the group is folded the text is empty, so a value left in its field no longer narrows
    // the list.
    return panel != nullptr && panel->IsGroupExpanded(CDocSearchPanel::kGroupOther)
               ? Chaine(panel->OtherValue().c_str())
               : Chaine();
}

// m_criteria is overwritten in place; the table is given its address, so the member must live as
// long as the table uses it.
void CDocListView::ApplyCriteria() {
    m_criteria = PanelCriteria();
    m_table->SetCriteria(&m_criteria);
}

// A view without a grid method counts as changed. That test must stand before the search text
// comparison, which goes through Method().
bool CDocListView::SearchChanged() {
    return !(PanelCriteria() == m_criteria) || Method() == nullptr ||
           PanelSearchText() != Method()->GetSearchText();
}

// Reads m_criteria, m_kind and m_settingUp, so these must be up to date before a method is
// created. The method also works on m_gridData, which belongs to the view.
std::unique_ptr<CBrowseGridMethod> CDocListView::CreateMethod() {
    auto method = std::make_unique<CBrowseGridPiecesMethod>(this, m_criteria, m_kind, &m_gridData);
    method->DeferReads(m_settingUp);
    if (m_side != Side::Stock)
        method->SetExtraMenu(kPieceMenu);
    // The kind is handed over as a one-byte prefix on TypePiece. As it is fixed at creation,
    // ShowKind must build another method to show another kind.
    if (const DVariable* kind = m_table->GetRubric()->FindVariable("TypePiece"))
        method->SetPrefix(std::string(1, char(m_kind)), {kind->GetAccelerator()});
    return method;
}

// Falls back to the base view's combo when there is no panel or the panel's combo has no window
// yet.
CComboBox& CDocListView::SavedFilterChoice() {
    CDocSearchPanel* panel = Panel();
    return panel != nullptr && panel->SavedFilterCombo().IsWindow()
               ? panel->SavedFilterCombo()
               : CBrowseView::SavedFilterChoice();
}

// The filter is applied only if the panel reports that it selected one; otherwise the list stays
// as it is.
void CDocListView::RestoreSavedFilter() {
    CDocSearchPanel* panel = Panel();
    if (panel != nullptr && panel->SelectSavedFilter())
        OnFilterChange();
}

// Switches the list to another of its kinds; a kind it does not hold is ignored. For the kind
// already shown, just the tab and the host's current kind are brought into line and the rows are
// not reread.
void CDocListView::ShowKind(uint8_t kind) {
    const auto at = std::find(m_kinds.begin(), m_kinds.end(), kind);
    if (at == m_kinds.end())
        return;
    Tabs().SetCurSel(int(at - m_kinds.begin()));
    SetHostKind(kind);
    if (kind == m_kind)
        return;
    // The order and columns of the kind left are kept for the next opening; deposit invoices
    // have columns of their own.
    ReleaseGridMethod(true);
    // Changed only after ReleaseGridMethod, which keeps the order and columns of the kind left and
    // must still find that kind in place. From here until the new method exists Method() may be
    // null, which is why Refresh and SortAsPanelSearches test it.
    m_kind = kind;
    UseLayoutOf(kind);
    if (CDocSearchPanel* panel = Panel())
        panel->SetKind(kind);
    ApplyCriteria();
    m_settingUp = true;
    // Kind, layout, criteria and the deferral flag are all in place by now, as the new method
    // takes them over at its creation.
    InitGridMethod(false);
    BindMethod();
    RestoreSavedFilter();
    SortAsPanelSearches();
    // The rows are those of the kind shown, read once the set-up ends, whether or not the
    // order or the filter asked for them.
    Method()->RefreshGrid(true);
    EndSetUp();
}

void CDocListView::SortAsPanelSearches() {
    CDocSearchPanel* panel = Panel();
    if (panel == nullptr || Method() == nullptr)
        return;
    // Each group lists the documents in the order of what it searches: the period by date
    // (walked over the period alone), the number by prefix and number (walked from the number
    // searched), a code or name by that field. "Autre recherche" lists them in the order chosen
    // there. An order no index serves yet is asked for; until it is there the order stays.
    static constexpr std::pair<UINT, const char*> kGroupOrders[] = {
        {CDocSearchPanel::kGroupDate, "DatePiece"},
        {CDocSearchPanel::kGroupNumber, "Prefixe"},
        {CDocSearchPanel::kGroupCodeClient, "CodeTiers"},
        {CDocSearchPanel::kGroupCodeFournisseur, "CodeTiers"},
        {CDocSearchPanel::kGroupName, "NomTiers"},
        {CDocSearchPanel::kGroupRepresentative, "CodeRepresentant"},
    };
    // The first expanded group in table order decides. The function then returns even if the
    // rubric lacks the field, so the order under the last group is not tried instead.
    for (const auto& [group, field] : kGroupOrders)
        if (panel->IsGroupExpanded(group)) {
            if (const DVariable* variable = m_table->GetRubric()->FindVariable(field))
                Method()->AddSortVariable(variable->GetAccelerator());
            return;
        }
    if (!panel->IsGroupExpanded(CDocSearchPanel::kGroupOther))
        return;
    // No order may be chosen there, in which case the current one stays.
    if (const SortKey* order = panel->OtherOrder())
        Method()->RequestIndex(*order);
}

// Sorting by a column also moves the panel to the search of that field, so panel and grid agree.
// Refresh follows the sort because PanelCriteria takes the number direction from the grid's order;
// it runs even if the base view reports no sort, and that result is returned.
bool CDocListView::SortByVariable(uint32_t id) {
    CDocSearchPanel* panel = Panel();
    for (const auto& variable : m_table->GetRubric()->GetVariables())
        if (panel != nullptr && variable->GetAccelerator() == id) {
            panel->ShowSearchOfField(variable->GetOffset(), id);
            break;
        }
    const bool sorted = CBrowseView::SortByVariable(id);
    Refresh();
    return sorted;
}

// The criteria are stored before the text is passed on, so a read started by the grid method
// already finds the new ones.
void CDocListView::Refresh() {
    ApplyCriteria();
    if (Method() != nullptr)
        Method()->SetSearchText(PanelSearchText());
}

// Makes documents just written visible when their date lies beyond the searched period. Kinds that
// this list does not hold are ignored.
void CDocListView::ShowWritten(uint8_t kind, const sDate& date) {
    CDocSearchPanel* panel = Panel();
    if (std::find(m_kinds.begin(), m_kinds.end(), kind) == m_kinds.end() || panel == nullptr)
        return;
    // The period is extended first, whether or not the date group is open; swapping the two tests
    // would leave it unchanged while the group is folded. Sorting and rereading follow only when
    // the group is open.
    if (panel->Dates().ExtendEndTo(date) && panel->IsGroupExpanded(CDocSearchPanel::kGroupDate)) {
        SortAsPanelSearches();
        Refresh();
    }
}

LRESULT CDocListView::OnFieldModified(WPARAM wParam, LPARAM) {
    // The switch waits for the tab strip's own handling to end.
    if (UINT(wParam) == IDC_LIST_TABS)
        PostMessage(WM_LIST_REBUILD_TAB);
    else if (UINT(wParam) == CDocSearchPanel::kSavedFilter)
        OnFilterChange();
    else if (m_armed && IsOrderChange(UINT(wParam))) {
        // The order has to be set before Refresh, since the criteria include the order's
        // direction.
        SortAsPanelSearches();
        Refresh();
    } else if (m_armed && SearchChanged()) {
        // A notice that changes nothing searched (a date typed again) reads nothing again.
        Refresh();
    }
    return 0;
}

bool CDocListView::IsOrderChange(UINT id) const {
    // A group opened, or another order chosen under "Autre recherche".
    CDocSearchPanel* panel = Panel();
    // The panel's notices carry a group's own id, so the same number serves to ask whether that
    // group is open. A group being folded gives false and falls through to SearchChanged. Typing
    // in the value editor is excluded because it changes the search, not the order.
    return id == CDocSearchPanel::kOrderChoice ||
           (panel != nullptr && id != CDocSearchPanel::kValueEditor && panel->IsGroupExpanded(id));
}

LRESULT CDocListView::OnShowPickedTab(WPARAM, LPARAM) {
    // The tab is read when the posted message arrives, not when it was clicked. After several
    // quick clicks the first message shows the last tab picked, and the following ones find that
    // kind already shown.
    const int selected = Tabs().GetCurSel();
    if (selected >= 0 && size_t(selected) < m_kinds.size())
        ShowKind(m_kinds[size_t(selected)]);
    return 0;
}

// Returns record positions, the values that CPiece::RePos takes, not row numbers. The result is
// empty for a grid without rows or without a selection, and callers take that as nothing to do.
std::vector<int32_t> CDocListView::Selection() {
    if (Grid().GetNumberRows() == 0 || Grid().RefreshSelection() == 0)
        return {};
    return Grid().GetSelectedPositions();
}

bool CDocListView::HasRightOrSay(int right) const {
    // Zero stands for no right required. On refusal the message is shown here, so callers just
    // return.
    if (right == 0 || tx::entry::Host().HasRight(right))
        return true;
    TaskMessageBox(nullptr, tx::core::ResourceText(ids::kPasLeDroit), kTaskOk, nullptr,
                   TaskIcon::Error, 0);
    return false;
}

bool CDocListView::HasKindRight(bool deleting) const {
    // Stock rights come from their own table because the rule below does not fit them:
    // manufacturing orders need no right to be created but need one to be deleted.
    if (m_side == Side::Stock)
        return HasRightOrSay(StockRight(m_kind, deleting));
    // A creation right n gives the deletion right n + 1, while 0 stays 0; without that test a kind
    // needing no right would ask for right 1.
    const int create = tx::entry::RightOfKind(m_kind);
    // Each kind's deletion right follows its creation right.
    return HasRightOrSay(deleting && create != 0 ? create + 1 : create);
}

void CDocListView::OnNewPiece() {
    // The kind is tested first, so a deposit invoice list does nothing and shows no message about
    // rights.
    if (m_kind == kFactureAcompte || !HasKindRight(false))
        return;
    if (m_side == Side::Stock && NewStockByCommand())
        return;
    // The host must know the kind before the card opens, and the pending customer and supplier are
    // emptied so that one left from earlier work is not there for the new document.
    SetHostKind(m_kind);
    tx::entry::Host().PendingCustomer().clear();
    tx::entry::Host().PendingSupplier().clear();
    // A new document is asked of the list's card with the list's kind in the buffer.
    if (const CardOpener opener = FindListCard(tx::rec::Piece::kTable)) {
        // The kind is the first byte of the record and is written after InitBuffer, which prepares
        // the whole buffer. The position -1 stands for a new document, where OnModifyPiece passes
        // an existing one.
        m_table->InitBuffer();
        m_table->GetBuffer()[0] = m_kind;
        opener(*m_table, -1);
    }
}

void CDocListView::OnModifyPiece() {
    // While a document is being picked, the open command confirms the choice and asks for no
    // right.
    if (IsPicking()) {
        ValidatePick();
        return;
    }
    const int right = m_side == Side::Stock   ? StockRight(m_kind, false)
                      : m_side == Side::Sales ? 169
                                              : 170;
    if (!HasRightOrSay(right))
        return;
    const std::vector<int32_t> selection = Selection();
    const CardOpener opener = FindListCard(tx::rec::Piece::kTable);
    // Only the first selected document opens.
    if (!selection.empty() && opener)
        opener(*m_table, selection.front());
}

void CDocListView::PrintSelection(uint32_t, const std::vector<int32_t>& positions) {
    tx::print::PrintPieces(this, nullptr, &positions, nullptr, tx::print::kModePrint);
}

// Returns true when the kind is handled here, which tells OnNewPiece to stop. That holds even
// without a main window, so the ordinary card is not opened for these two kinds.
bool CDocListView::NewStockByCommand() {
    // Manufacturing orders come from the assembly, inventories from their assistant.
    if (m_kind != kOrdreFabrication && m_kind != kInventaire)
        return false;
    // SendMessage returns once the command has been handled, so the refresh below comes after the
    // assembly command and can show what it wrote.
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND,
                          WPARAM(m_kind == kInventaire ? kCmdInventaire : kCmdAssemblage));
    if (m_kind == kOrdreFabrication && Method() != nullptr)
        Method()->RefreshGrid(false);
    return true;
}

void CDocListView::OnSavedFilters() {
    // The command's own id doubles as the number of the right.
    if (HasRightOrSay(int(ID_LIST_NEW_FILTER)))
        OnNewFilter();
}

void CDocListView::OnLineSearch() {
    // The kind is left for the search window before the command is posted, because the post
    // returns at once and the command is handled later.
    CRechercheLigPiecesDocTemplate::RequestKind(m_kind);
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_COMMAND, WPARAM(m_side == Side::Stock      ? kOpenStockLineSearch
                                             : m_side == Side::Purchase ? kOpenPurchaseLineSearch
                                                                        : kOpenLineSearch));
}

void CDocListView::OnUpdateLineSearch(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_kind != kFactureAcompte);
}

void CDocListView::OnVatUpdate() {
    tx::doclists::UpdateVatOfSelection(Grid(), this);
    Method()->RefreshGrid(false);
}

void CDocListView::OnUpdateVatUpdate(CCmdUI* pCmdUI) {
    tx::doclists::UpdateVatCommandState(Grid(), pCmdUI);
}

namespace {

// Held as a function's static, so it exists as soon as SetDealAssigner is called, even during
// program start-up. One assigner serves all views, and it is empty until installed.
CDocListView::DealAssigner& DocListDealAssigner() {
    static CDocListView::DealAssigner assigner;
    return assigner;
}

// The right of giving documents a deal.
constexpr int kDocListDealRight = 180;

} // namespace

void CDocListView::SetDealAssigner(DealAssigner assigner) {
    DocListDealAssigner() = std::move(assigner);
}

void CDocListView::OnAssignDeal() {
    // Presence of the assigner and the side are tested before the right, so the refusal message
    // appears just where the command could have run.
    if (!DocListDealAssigner() || m_side != Side::Sales || !HasRightOrSay(kDocListDealRight))
        return;
    const std::vector<int32_t> selection = Selection();
    // The assigner's result says whether the rows need showing again.
    if (!selection.empty() && DocListDealAssigner()(selection, this))
        Method()->RefreshGrid(false);
}

void CDocListView::OnUpdateAssignDeal(CCmdUI* pCmdUI) {
    pCmdUI->Enable(DocListDealAssigner() && m_side == Side::Sales && Grid().GetNumberRows() > 0);
}

namespace {

// Installed and shared like the deal assigner above; callers must test it before use, since
// calling an empty std::function throws.
CDocListView::PiecesMailer& DocListPiecesMailer() {
    static CDocListView::PiecesMailer mailer;
    return mailer;
}

CDocListView::ExchangeSender& DocListExchangeSender() {
    static CDocListView::ExchangeSender sender;
    return sender;
}

} // namespace

void CDocListView::SetPiecesMailer(PiecesMailer mailer) {
    DocListPiecesMailer() = std::move(mailer);
}

bool CDocListView::MailsTheOldWay() {
    // The value's name is the key under which the choice is stored, so it must stay byte for byte
    // as it is.
    ERegValue oldWay(ERegKey(kRegAppUser, "Settings"),
                     "Envoyer les mails par l'anci\xe8nne m\xe9thode");
    bool on = oldWay.GetBool(false);
    // Ctrl switches the way for this e-mail and the next ones.
    if (GetKeyState(VK_CONTROL) < 0) {
        // A negative GetKeyState means the key is down. With the setting off and Ctrl held, `on`
        // becomes true, 1 is stored, and this e-mail already goes the other way.
        on = !on;
        oldWay.Set(on ? 1 : 0);
        TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kBasculeModeMail), kTaskOk,
                       nullptr, TaskIcon::Information, 0);
    }
    // Without an installed mailer the answer is false whatever the setting says, so OnSendMail can
    // call the mailer without testing it.
    return on && DocListPiecesMailer();
}

void CDocListView::OnSendMail() {
    // The old way hands the whole selection to the mailer in one call.
    if (MailsTheOldWay()) {
        DocListPiecesMailer()(Selection(), this);
        return;
    }
    // Here there is one call per document, sent from its own record buffer. A document that can't
    // be read is skipped, while a false result from PrintPieces ends the run, leaving the rest
    // unsent.
    for (const int32_t position : Selection()) {
        CPiece pieces;
        if (pieces.RePos(position) < 0)
            continue;
        if (!tx::print::PrintPieces(this, pieces.GetBuffer(), nullptr, nullptr,
                                    tx::print::kModeMail))
            break;
    }
}

void CDocListView::OnFax() {
    const std::vector<int32_t> selection = Selection();
    // Unlike e-mail, the whole selection goes out in a single call.
    if (!selection.empty())
        tx::print::PrintPieces(this, nullptr, &selection, nullptr, tx::print::kModeFax);
}

// The item labels of the selected documents' lines.
void CDocListView::OnLabels() {
    const std::vector<int32_t> selection = Selection();
    CPiece pieces;
    // The first selected document's record goes along with the full selection, so nothing is
    // printed if that first one can't be read.
    if (!selection.empty() && pieces.RePos(selection.front()) >= 0)
        tx::print::PrintEtiquettesMvt(pieces.GetBuffer(), &selection, nullptr);
}

void CDocListView::OnUpdateLabels(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Grid().GetNumberRows() > 0 && m_kind != kFactureAcompte && m_kind != kTicket);
}

void CDocListView::OnUpdateSendMail(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Grid().GetNumberRows() > 0 && m_kind != 24);
}

void CDocListView::SetExchangeSender(ExchangeSender sender) {
    DocListExchangeSender() = std::move(sender);
}

void CDocListView::OnSendExchange() {
    const std::vector<int32_t> selection = Selection();
    // The command handler repeats the tests on sender and side, and an empty selection sends
    // nothing.
    if (DocListExchangeSender() && m_side == Side::Sales && !selection.empty())
        DocListExchangeSender()(m_kind, selection, this);
}

void CDocListView::OnUpdateSendExchange(CCmdUI* pCmdUI) {
    pCmdUI->Enable(DocListExchangeSender() && m_side == Side::Sales && Grid().GetNumberRows() > 0 &&
                   m_kind != kFactureAcompte && m_kind != kTicket);
}

void CDocListView::OnUpdateNew(CCmdUI* pCmdUI) {
    // Rows are not required, so a first document can be created from an empty list.
    pCmdUI->Enable(m_kind != kFactureAcompte && m_kind != kTicket);
}

void CDocListView::OnUpdateWithRows(CCmdUI* pCmdUI) {
    // Tests the rows in the grid, not the selection, so the commands enabled here still have to
    // cope with an empty selection.
    pCmdUI->Enable(Grid().GetNumberRows() > 0 && m_kind != kFactureAcompte);
}

void CDocListView::OnUpdateCloseOrders(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Grid().GetNumberRows() > 0 &&
                   m_kind == (m_side == Side::Sales ? kCommandeClient : kCommandeFournisseur));
}
