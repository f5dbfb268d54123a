// The transfer and copy commands of a document list over its selected documents; the list
// shows its rows again once documents were generated.
#include "doclists/lists/DocListView.h"

#include "doclists/lists/DocSearchPanel.h"
#include "doclists/transfers/CommandesALivrer.h"
#include "doclists/transfers/CommandesGlobalesDlg.h"
#include "doclists/transfers/TransferRuns.h"
#include "documents/CPiece.h"
#include "entry/EntryHost.h"

using namespace tx::documents;

// A result of zero from TransferSelection ends the command before the reread, so the rows stay as
// they are when nothing was transferred.
void CDocListView::TransferPieces() {
    std::vector<int32_t> generated;
    if (tx::doclists::TransferSelection(this, m_side, m_kind, Selection(), &generated) == 0)
        return;
    Refresh();
    // Goods received from supplier orders may now serve customer orders.
    if (m_kind == kCommandeFournisseur)
        tx::doclists::RechercheCommandesALivrer(tx::doclists::ArticlesRecus(generated));
}

void CDocListView::CopyPieces() {
    // Deposit invoices and tickets are turned away before the right is asked, so no refusal
    // message appears for them; HasKindRight shows its own.
    if (m_kind == kFactureAcompte || m_kind == kTicket || !HasKindRight(false))
        return;
    EDate date;
    if (tx::doclists::CopySelection(this, m_side, m_kind, Selection(), &date) > 0) {
        Refresh();
        // Comes after Refresh because it may widen the searched period to the date of the copies,
        // in which case it sorts and rereads again.
        ShowWritten(m_kind, date);
    }
}

void CDocListView::OnUpdateTransferOrCopy(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Grid().GetNumberRows() > 0 && m_kind != kFactureAcompte && m_kind != kTicket);
}

namespace {

// The selected orders of the list's kind not yet carried over.
std::vector<sPieceKey> OpenOrders(const std::vector<int32_t>& selection, uint8_t kind) {
    // Keys are copied out because the single `piece` is moved from row to row.
    std::vector<sPieceKey> keys;
    CPiece piece;
    for (const int32_t pos : selection)
        if (piece.RePos(pos) >= 0 && piece.Rec().TypePiece() == kind &&
            piece.Rec().EtatTransfert() == 0)
            keys.push_back(piece.Key());
    return keys;
}

uint8_t OrderKind(tx::doclists::Side side) {
    return side == tx::doclists::Side::Sales ? kCommandeClient : kCommandeFournisseur;
}

} // namespace

void CDocListView::DeliverOrders(bool all) {
    if (m_kind != OrderKind(m_side))
        return;
    const std::vector<sPieceKey> keys = OpenOrders(Selection(), m_kind);
    if (keys.empty())
        return;
    if (m_side == tx::doclists::Side::Sales)
        CLivraisonGlobaleDlg(this).DoModalCommandes(keys, all);
    else
        CReceptionGlobaleDlg(this).DoModalCommandes(keys, all);
    // The dialog's result is not looked at: the list is reread even after a cancelled delivery.
    Refresh();
}

void CDocListView::OnUpdateDeliverOrders(CCmdUI* pCmdUI) {
    const bool sales = pCmdUI->m_nID == ID_DELIVER_ALL || pCmdUI->m_nID == ID_DELIVER_PART;
    // True when command and list are on the same side. ID_RECEIVE_ALL in a purchase list gives
    // false == false, so it passes; in a sales list false == true blocks it.
    const bool side = sales == (m_side == tx::doclists::Side::Sales);
    // The selected documents are read last, once the cheaper tests have passed.
    pCmdUI->Enable(side && m_kind == OrderKind(m_side) && Grid().GetNumberRows() > 0 &&
                   !OpenOrders(Selection(), m_kind).empty());
}
