// The context menus of the payments grids.
#include "payments/PaymentMenus.h"

#include "platform/ui/Menu.h"

#include <QMenu>

namespace tx::payments {

void ShowPaymentMenu(UINT menuId, CWnd& target, CPoint screenPoint) {
    CMenu menu;
    CMenu* popup = menu.LoadMenu(menuId) ? menu.GetSubMenu(0) : nullptr;
    if (popup == nullptr || popup->GetQMenu() == nullptr)
        return;
    tx::ui::UpdateCommandActions(popup->GetQMenu()->actions(), &target);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, &target);
}

} // namespace tx::payments
