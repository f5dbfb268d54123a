// The transfer and copy commands of a document list over its selected documents; the list
// shows its rows again once documents were generated.
#include "doclists/lists/DocListView.h"

#include "doclists/lists/DocSearchPanel.h"
#include "doclists/transfers/TransferRuns.h"
#include "documents/CPiece.h"
#include "entry/EntryHost.h"

using namespace tx::documents;

void CDocListView::TransferPieces() {
    if (tx::doclists::TransferSelection(this, m_side, m_kind, Selection()) > 0)
        Refresh();
}

void CDocListView::CopyPieces() {
    if (m_kind == kFactureAcompte || m_kind == kTicket || !HasKindRight(false))
        return;
    EDate date;
    if (tx::doclists::CopySelection(this, m_side, m_kind, Selection(), &date) > 0)
        Refresh();
}

void CDocListView::OnUpdateTransferOrCopy(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Grid().GetNumberRows() > 0 && m_kind != kFactureAcompte && m_kind != kTicket);
}
