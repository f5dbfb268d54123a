// A document list window: the documents of one kind at a time, chosen by a row of tabs, over
// the documents table; the search pane of its frame narrows them (period, customer or supplier,
// number, states; number and warehouse for stock). Double click opens a document in its entry
// window; the list's commands act on the selected documents: new, modify, delete (each document
// asked for and deleted through the documents layer, the kind's counter rewound to the lowest
// number deleted), close orders, validate invoices, quote states, the VAT update, print, fax.
// There is one list window per side (sales, purchases, stock): asking for it again brings it
// forward on the application's current kind of that side.
#pragma once

#include "doclists/lists/COpenPiece.h"
#include "doclists/lists/GridDataPieces.h"
#include "doclists/lists/ListCriteria.h"
#include "lists/browse/BrowseView.h"

#include <functional>
#include <memory>
#include <vector>

class CDocSearchPanel;

class CDocListView : public CBrowseView {
    DECLARE_DYNAMIC(CDocListView)
public:
    enum : UINT {
        ID_MODIFY_PIECES = 5543,
        ID_DELETE_PIECE = 5614,
        ID_NEW_PIECE = 20244,
        ID_NEW_OF_KIND = 20231,
        ID_CLOSE_ORDER = 6480,
        ID_CLOSE_ORDERS = 20137,
        ID_VALIDATE_INVOICES = 20489,
        ID_QUOTE_PREPARATION = 20572,
        ID_QUOTE_IN_PROGRESS = 20573,
        ID_QUOTE_ACCEPTED = 20574,
        ID_QUOTE_REFUSED = 20575,
        ID_LINE_SEARCH = 20403,
        ID_VAT_UPDATE = 20778,
        ID_TRANSFER_PIECES = 6479,
        ID_COPY_PIECE = 5615,
        ID_DUPLICATE = 6171,
        ID_COPY = 20230,
        ID_SETTLE = 20225,
        ID_DELIVER_ALL = 20552,
        ID_DELIVER_PART = 20553,
        ID_RECEIVE_ALL = 20563,
        ID_RECEIVE_PART = 20564,
        ID_ASSIGN_DEAL = 20255,
        ID_SEND_MAIL = 20203,
        ID_GROUP_PIECES = 6281,
        ID_GROUP_SELECTION = 27211,
        ID_PICK_PIECE = 20246,
        ID_SEND_EXCHANGE = 20219,
        ID_LABELS = 6481,
        ID_PRINT_LABELS = 4599,
        ID_FAX = 6158,
        ID_SEND_PIECE_MAIL = 4604,
        ID_MANAGE_FILTERS = 6201,
        ID_OTHER_FILTER = 20245,
    };
    // The customer relations' deal assignment over the selected documents ("&Affecter un code
    // affaire..."); true when the documents were given the deal.
    using DealAssigner = std::function<bool(const std::vector<int32_t>& positions, CWnd* parent)>;
    static void SetDealAssigner(DealAssigner assigner);
    // The e-mail of the selected documents rendered from the user's models (the older way of
    // "En&voi par e-mail...", chosen in the user's settings or switched with Ctrl).
    using PiecesMailer = std::function<void(const std::vector<int32_t>& positions, CWnd* parent)>;
    static void SetPiecesMailer(PiecesMailer mailer);
    // The sending of the selected documents of `kind` to another installation by exchange mail
    // ("Env&oi par e-mail (saisie déportée)").
    using ExchangeSender =
        std::function<void(uint8_t kind, const std::vector<int32_t>& positions, CWnd* parent)>;
    static void SetExchangeSender(ExchangeSender sender);
    // Whether Ctrl with the right click offers the eco-tax corrections (the open dossier's
    // parameters decide).
    using DeeeMenuRule = std::function<bool()>;
    static void SetDeeeMenuRule(DeeeMenuRule rule);
    // The list's own commands, merged into its grid's context menu.
    static constexpr UINT kPieceMenu = 4473;
    // Another window asks the user to pick a document (its card's model, say): the request
    // receives the document picked.
    using PieceRequest = std::function<void(const CPiece& piece)>;

    ~CDocListView() override;

    tx::doclists::Side GetSide() const { return m_side; }
    uint8_t GetKind() const { return m_kind; }
    // The documents table the list walks.
    COpenPiece& Table() { return *m_table; }
    // The application's current kind of the list's family (stock kind for the stock list).
    uint8_t HostKind() const;
    // Shows the documents of `kind` (one of the list's kinds), its tab selected.
    void ShowKind(uint8_t kind);
    // Reads the panel's criteria again and shows the rows from the first one.
    void Refresh();
    // A document of `kind` was written (saved or copied) on `date`: when the list has that kind
    // and the pane's period is every document's and ends before it, it now ends on that date
    // and the list searches again.
    void ShowWritten(uint8_t kind, const sDate& date);

    void OnInitialUpdate() override;
    // A heading clicked: the pane also opens the search of the column's field.
    bool SortByVariable(uint32_t id) override;

    // --- the runs over the selection (DocListRuns.cpp) ---
    void DeletePieces();
    void CloseOrders();
    void ValidateInvoices();
    void SetQuoteState(uint8_t state);
    // --- transfer and copy (DocListTransfers.cpp) ---
    void TransferPieces();
    void CopyPieces();
    // The global delivery (reception) window on the selected orders not yet transferred, all
    // checked (`all`) or, for one order, its partial dialog open.
    void DeliverOrders(bool all);
    // --- settlement (DocListSettle.cpp) ---
    // Settles the one selected invoice (supplier invoice) when nothing is paid on it yet.
    void SettlePiece();
    // --- grouping (DocListGrouping.cpp) ---
    // The selected documents (two at least) grouped into documents of the next kind through
    // the grouping wizard, with the right of the kind's grouping command.
    void GroupPieces();
    // --- picking a document for another window (DocListPick.cpp) ---
    // Until the user picks a document ("Sélectionner la pièce en cours...", or a row opened),
    // which then goes to `request` and closes the list; an empty request ends the picking.
    void RequestPiece(PieceRequest request);

protected:
    CDocListView(tx::doclists::Side side, std::vector<uint8_t> kinds, uint8_t defaultKind,
                 uint32_t titleId);

    std::unique_ptr<CBrowseGridMethod> CreateMethod() override;
    // The search pane's saved-filter choice (25152) on sales and purchases.
    CComboBox& SavedFilterChoice() override;
    void PrintSelection(uint32_t tableId, const std::vector<int32_t>& positions) override;

    // 2125: a tab, the period, the code or a box changed.
    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowPickedTab(WPARAM wParam, LPARAM lParam);
    void OnNewPiece();
    void OnModifyPiece();
    void OnDeletePieces() { DeletePieces(); }
    void OnCloseOrders() { CloseOrders(); }
    void OnValidateInvoices() { ValidateInvoices(); }
    void OnQuoteState(UINT id);
    // The saved filters' list (6200, 6201, 20245), under the right of 6200.
    void OnSavedFilters();
    void OnLineSearch();
    // The lines of every kind but deposit invoices, which have no line search.
    void OnUpdateLineSearch(CCmdUI* pCmdUI);
    void OnVatUpdate();
    void OnUpdateVatUpdate(CCmdUI* pCmdUI);
    void OnAssignDeal();
    // Each selected document e-mailed as a PDF, through its send dialog, or rendered from a
    // model the older way.
    void OnSendMail();
    void OnLabels();
    void OnUpdateLabels(CCmdUI* pCmdUI);
    // The selected documents faxed through the document print.
    void OnFax();
    // True when the e-mail goes the older way; Ctrl held switches the way first and says so.
    bool MailsTheOldWay();
    void OnUpdateSendMail(CCmdUI* pCmdUI);
    void OnSendExchange();
    // The sales lists with rows, but neither deposit invoices nor receipts.
    void OnUpdateSendExchange(CCmdUI* pCmdUI);
    void OnUpdateAssignDeal(CCmdUI* pCmdUI);
    // --- eco-tax corrections (DocListDeee.cpp) ---
    // The sales list's grid menu: the eco-tax commands with Ctrl held when the dossier offers
    // them, the list's commands otherwise.
    LRESULT OnPiecesContextMenu(WPARAM wParam, LPARAM lParam);
    void OnCorrectionDeeeParDates();
    // Excludes (20547) or includes (20548) the eco-tax of the one selected document.
    void OnCorrectionDeee(UINT id);
    void OnUpdateCorrectionDeee(CCmdUI* pCmdUI);
    void OnUpdateNew(CCmdUI* pCmdUI);
    void OnUpdateWithRows(CCmdUI* pCmdUI);
    void OnUpdateCloseOrders(CCmdUI* pCmdUI);
    void OnUpdateValidateInvoices(CCmdUI* pCmdUI);
    void OnUpdateQuoteState(CCmdUI* pCmdUI);
    void OnTransferPieces() { TransferPieces(); }
    void OnCopyPieces() { CopyPieces(); }
    // Copy and transfer: rows, and a kind that is neither a deposit invoice nor a receipt.
    void OnUpdateTransferOrCopy(CCmdUI* pCmdUI);
    void OnDeliverOrders(UINT id) { DeliverOrders(id == ID_DELIVER_ALL || id == ID_RECEIVE_ALL); }
    // Delivery and reception: the list of orders of the command's side, a selected order not
    // transferred.
    void OnUpdateDeliverOrders(CCmdUI* pCmdUI);
    void OnSettlePiece() { SettlePiece(); }
    void OnGroupPieces() { GroupPieces(); }
    // "Regrouper...": rows of a kind that is grouped.
    void OnUpdateGroupPieces(CCmdUI* pCmdUI);
    // The first selected document goes to the window that asked for it.
    void OnPickPiece();
    void OnUpdatePickPiece(CCmdUI* pCmdUI);
    // Settle: rows, and the list's invoice kind.
    void OnUpdateSettle(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    CDocSearchPanel* Panel() const;
    void FillKindTabs();
    // The columns the list shows `kind` with: deposit invoices' own ("Facture d'acompte"), the
    // list's for the other kinds.
    void UseLayoutOf(uint8_t kind);
    // What the panel searches now (the quote state, fields kept from `m_criteria`), and the
    // value typed under "Autre recherche" when it is the open group.
    tx::doclists::ListCriteria PanelCriteria();
    Chaine PanelSearchText() const;
    void ApplyCriteria();
    // Whether the panel searches other documents than the rows shown.
    bool SearchChanged();
    // The saved filter chosen last time, selected again in the pane and applied.
    void RestoreSavedFilter();
    // Whether the change `id` the panel sent asks for another order.
    bool IsOrderChange(UINT id) const;
    // The set-up is over: the rows it asked for are read.
    void EndSetUp();
    // The order of the panel's open group (the period's: by date; "Autre recherche": the one
    // chosen there).
    void SortAsPanelSearches();
    // The right of creating (`deleting` false) or deleting a document of the list's kind; the
    // refusal is told.
    bool HasKindRight(bool deleting) const;
    bool HasRightOrSay(int right) const;
    void SetHostKind(uint8_t kind);
    // A new manufacturing order or inventory is asked of the main window's command; false for
    // the other kinds.
    bool NewStockByCommand();
    // The selected documents' positions, in grid order.
    std::vector<int32_t> Selection();

    tx::doclists::Side m_side;
    std::vector<uint8_t> m_kinds;
    uint8_t m_defaultKind;
    uint32_t m_titleId;
    uint8_t m_kind;
    tx::doclists::ListCriteria m_criteria;
    std::unique_ptr<COpenPiece> m_table;
    // The grid's rows and cells, kept from one kind (and controller) to the next.
    CGridDataPieces m_gridData;
    // The changes the panel sends while it is being set up do not search.
    bool m_armed = false;
    // While the list sets up its order, saved filter and the pane's order (opening, another
    // kind), the rows are read once, at the end.
    bool m_settingUp = false;
    PieceRequest m_pieceRequest;
};

class COuvrirPiecesView : public CDocListView {
    DECLARE_DYNCREATE(COuvrirPiecesView)
public:
    COuvrirPiecesView();
};

class COuvrirPiecesFrnView : public CDocListView {
    DECLARE_DYNCREATE(COuvrirPiecesFrnView)
public:
    // The application's new purchase documents ("Nouvelle pièce fournisseur", "Saisir une
    // nouvelle pièce...", "Saisie d'une nouvelle facture ou avoir fournisseur"): with the list
    // in front, a new document of the tab's kind, asked of no one.
    enum : UINT {
        ID_NEW_PURCHASE_PIECE = 6228,
        ID_ENTER_NEW_PIECE = 6302,
        ID_NEW_SUPPLIER_INVOICE = 6240,
    };

    COuvrirPiecesFrnView();

protected:
    void OnUpdateAlways(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    DECLARE_MESSAGE_MAP()
};

// The stock document list: entries, exits, manufacturing orders, inventories and transfers.
class COuvrirPiecesStock : public CDocListView {
    DECLARE_DYNCREATE(COuvrirPiecesStock)
public:
    COuvrirPiecesStock();
};

namespace tx::doclists {

// Opens the sales list on the documents of `kind` (or brings it forward on them) for the user
// to pick one, which goes to `request`; false when no sales list could be shown.
bool PickSalesPiece(uint8_t kind, CDocListView::PieceRequest request);

} // namespace tx::doclists
