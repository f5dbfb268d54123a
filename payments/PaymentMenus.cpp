// The commands of the payments windows: their grids' menus and their forms' buttons.
#include "payments/PaymentMenus.h"

#include "platform/ui/Menu.h"

#include <QMenu>
#include <QPushButton>

namespace tx::payments {

void ShowPaymentMenu(UINT menuId, CWnd& target, CPoint screenPoint) {
    CMenu menu;
    CMenu* popup = menu.LoadMenu(menuId) ? menu.GetSubMenu(0) : nullptr;
    // A resource that does not load, or that has no first popup, shows nothing.
    if (popup == nullptr || popup->GetQMenu() == nullptr)
        return;
    // The states are worked out just before the popup opens, so they match the window's selection
    // and totals at that moment.
    tx::ui::UpdateCommandActions(popup->GetQMenu()->actions(), &target);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, &target);
}

void UpdateButtons(CWnd& window) {
    QWidget* form = window.GetWidget();
    if (form == nullptr)
        return;
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        const UINT id = button->property("txCtrlId").toUInt();
        // A button without the txCtrlId property reads as id 0 and is passed over.
        CWnd* control = id != 0 ? CWnd::FromHandle(button) : nullptr;
        if (control == nullptr)
            continue;
        CCmdUI ui;
        ui.m_nID = id;
        ui.m_pOther = control;
        // FALSE turns off the greying of commands that have no handler.
        ui.DoUpdate(&window, FALSE);
    }
}

} // namespace tx::payments
