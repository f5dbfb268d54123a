// The electrical eco-tax correction of the sales list: the context menu of its documents and the
// commands that include or exclude the tax on one document or on a period's documents.
#include "doclists/lists/CorrectionDEEE.h"
#include "doclists/lists/DocListView.h"
#include "lists/browse/ListPopupTracking.h"
#include "lists/grid/GridCtrl.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"

#include <QMenu>

#include <utility>

namespace {

// One rule shared by all list views, created empty on first use; while it is empty the ordinary
// grid menu opens.
CDocListView::DeeeMenuRule& DocListDeeeMenuRule() {
    static CDocListView::DeeeMenuRule rule;
    return rule;
}

} // namespace

void CDocListView::SetDeeeMenuRule(DeeeMenuRule rule) {
    DocListDeeeMenuRule() = std::move(rule);
}

LRESULT CDocListView::OnPiecesContextMenu(WPARAM wParam, LPARAM lParam) {
    // GetKeyState is negative while the key is down, so the eco-tax menu needs Ctrl held, the
    // sales side and a rule that answers true.
    if (m_side != tx::doclists::Side::Sales || GetKeyState(VK_CONTROL) >= 0 ||
        !DocListDeeeMenuRule() || !DocListDeeeMenuRule()())
        return OnGridContextMenu(wParam, lParam);
    CMenu menu;
    if (menu.LoadMenu(CCorrectionDEEE::kMenu) && menu.GetSubMenu(0) != nullptr) {
        CMenu* popup = menu.GetSubMenu(0);
        tx::ui::UpdateCommandActions(popup->GetQMenu()->actions(), this);
        // A null lParam places the menu at the origin of the cell area.
        const auto* point = reinterpret_cast<const CPoint*>(lParam);
        const CPoint at = Grid().CellAreaToScreen(point != nullptr ? *point : CPoint{0, 0});
        TrackListPopup(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, this);
    }
    menu.DestroyMenu();
    return 0;
}

void CDocListView::OnCorrectionDeeeParDates() {
    CCorrectionDEEE dialog(m_kind, 0, this);
    // OnOK has rewritten the period's documents by then, so the grid is refreshed; a cancelled
    // dialog has changed none.
    if (dialog.DoModal() == IDOK)
        Method()->RefreshGrid(false);
}

void CDocListView::OnCorrectionDeee(UINT id) {
    const std::vector<int32_t> selection = Selection();
    if (selection.size() != 1)
        return;
    // This dialog is never shown: it serves only for CorrigerPiece, which does not use the kind,
    // hence the 0.
    CCorrectionDEEE correction(0, 0);
    correction.SetExclure(id == CCorrectionDEEE::kExclureDEEE ? 1 : 0);
    correction.CorrigerPiece(selection.front(), true);
    Method()->RefreshGrid(false);
}

void CDocListView::OnUpdateCorrectionDeee(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Selection().size() == 1);
}
