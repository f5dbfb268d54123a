// The card page's relays.
#include "cards/generic/CardPage.h"

#include "windows/CardView.h"

#include <QWidget>

namespace tx::cards {

using namespace tx::windows;

// The first three messages climb from the controls to the view; the redisplay goes the other way,
// from the view down to the controls.
BEGIN_MESSAGE_MAP(CardPage, CWnd)
ON_MESSAGE(kMsgFieldModified, RelayModified)
ON_MESSAGE(kMsgOpenList, RelayOpenList)
ON_MESSAGE(kMsgRestoreFocus, RelayRestoreFocus)
ON_MESSAGE(kMsgRedisplay, OnRedisplay)
END_MESSAGE_MAP()

LRESULT CardPage::RelayToCard(UINT message, WPARAM wParam, LPARAM lParam) {
    // Without a card view above, the message is dropped and the sender gets 0.
    CWnd* view = CardViewAbove(this, 1);
    return view ? view->SendMessage(message, wParam, lParam) : 0;
}

LRESULT CardPage::RelayModified(WPARAM wParam, LPARAM lParam) {
    return RelayToCard(kMsgFieldModified, wParam, lParam);
}

LRESULT CardPage::RelayOpenList(WPARAM wParam, LPARAM lParam) {
    return RelayToCard(kMsgOpenList, wParam, lParam);
}

LRESULT CardPage::RelayRestoreFocus(WPARAM wParam, LPARAM lParam) {
    return RelayToCard(kMsgRestoreFocus, wParam, lParam);
}

LRESULT CardPage::OnRedisplay(WPARAM wParam, LPARAM lParam) {
    if (!GetWidget())
        return 0;
    // Direct children only: widgets nested inside a control are left to that control. A child
    // widget with no permanent CWnd is passed over.
    for (QWidget* child : GetWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (CWnd* control = CWnd::FromHandlePermanent(child))
            control->SendMessage(kMsgRedisplay, wParam, lParam);
    return 1;
}

} // namespace tx::cards
