// The settlement of one invoice from a document list: offered only while nothing is paid on the
// invoice's first due date and something is left to pay; the row is shown again once settled.
#include "doclists/lists/DocListView.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "entry/ReglerPieceDlg.h"
#include "resources/StringIds.h"
#include "tables/payments/CGEcheance.h"

using namespace tx::documents;
using tx::doclists::Side;

namespace {

uint8_t InvoiceKind(Side side) {
    return side == Side::Sales ? kFacture : kFactureFournisseur;
}

// Nothing paid on the first due date of the document in `pieces`, and something to pay.
bool IsUnpaid(CPiece& pieces) {
    CGEcheance dueDates;
    pieces.SetKeyRangeEcheances(dueDates);
    return dueDates.GetFirst() >= 0 && dueDates.Rec().Regle() == 0 && pieces.Rec().NetAPayer() != 0;
}

} // namespace

void CDocListView::SettlePiece() {
    const std::vector<int32_t> selection = Selection();
    if (selection.size() != 1 || m_kind != InvoiceKind(m_side))
        return;
    CPiece pieces;
    const int32_t pos = selection.front();
    if (pieces.RePos(pos) < 0 || pieces.IsPieceLocked(this, pos, true, true))
        return;
    if (IsUnpaid(pieces)) {
        CReglerPieceDlg dialog(pieces, this);
        if (dialog.DoModal() == IDOK)
            Method()->RefreshGrid(false);
    } else {
        TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kPieceDejaReglee), kTaskOk,
                       nullptr, TaskIcon::Information, 0);
    }
    pieces.Unlock();
}

void CDocListView::OnUpdateSettle(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Grid().GetNumberRows() > 0 && m_kind == InvoiceKind(m_side));
}
