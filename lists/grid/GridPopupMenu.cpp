// The grid's own popup menu: a copy of a menu resource's first popup, completed by the owners
// that merge their items into it, shown on a right click when the owner turned it on.
#include "lists/grid/GridCtrl.h"

#include "platform/ui/Menu.h"

#include <QMenu>

// Forgets the built menu and its submenu copies; the resource is read when PopupMenu next runs.
// Items appended before this call are lost, so owners append theirs after it.
void CGridCtrl::LoadPopupMenu(UINT id) {
    m_menuId = id;
    m_pMenu.reset();
    m_aSubMenus.clear();
}

CMenu& CGridCtrl::PopupMenu() {
    if (m_pMenu != nullptr)
        return *m_pMenu;
    // The member is set before the items are copied because both AppendPopupMenuItem overloads
    // call PopupMenu again; with a null m_pMenu they would recurse without end.
    m_pMenu = std::make_unique<CMenu>();
    m_pMenu->CreatePopupMenu();
    CMenu resource;
    // With id 0, or a resource that does not load, the menu stays empty for owners to fill.
    CMenu* first = m_menuId != 0 && resource.LoadMenu(m_menuId) ? resource.GetSubMenu(0) : nullptr;
    if (first == nullptr)
        return *m_pMenu;
    for (int i = 0; i < first->GetMenuItemCount(); ++i) {
        if (CMenu* sub = first->GetSubMenu(i))
            AppendPopupMenuItem(sub, first->GetMenuString(UINT(i), MF_BYPOSITION).c_str());
        else
            AppendPopupMenuItem(UINT(first->GetMenuItemID(i)),
                                first->GetMenuString(UINT(i), MF_BYPOSITION).c_str());
    }
    return *m_pMenu;
}

int CGridCtrl::AppendPopupMenuItem(UINT id, const char* text) {
    const bool separator = text == nullptr || *text == '\0';
    return PopupMenu().AppendMenu(MF_STRING, id, separator ? nullptr : text) ? 0 : -1;
}

int CGridCtrl::AppendPopupMenuItem(CMenu* submenu, const char* text) {
    if (submenu == nullptr)
        return -1;
    // The items are copied because the source may not outlive this call: PopupMenu passes submenus
    // of its local resource menu.
    auto copy = std::make_unique<CMenu>();
    copy->CreatePopupMenu();
    for (int i = 0; i < submenu->GetMenuItemCount(); ++i) {
        const std::string item = submenu->GetMenuString(UINT(i), MF_BYPOSITION);
        copy->AppendMenu(MF_STRING, UINT(submenu->GetMenuItemID(i)),
                         item.empty() ? nullptr : item.c_str());
    }
    CMenu& menu = PopupMenu();
    if (!menu.InsertMenu(UINT(menu.GetMenuItemCount()), MF_BYPOSITION | MF_POPUP, copy.get(), text))
        return -1;
    // The menu was given a bare pointer, so m_aSubMenus keeps the copy alive as long as the menu.
    m_aSubMenus.push_back(std::move(copy));
    return 0;
}

// Takes a point relative to the cells: with a side heading of 40 and a top heading of 20, (10, 5)
// becomes client point (50, 25), in screen coordinates.
CPoint CGridCtrl::CellAreaToScreen(CPoint point) {
    ClientToScreen(&point);
    point.x += GetSideHeadingWidth();
    point.y += GetTopHeadingHeight();
    return point;
}

void CGridCtrl::OnRClicked(int, long, CPoint point) {
    CWnd* parent = GetParent();
    if (parent == nullptr)
        return;
    // The parent is told even when the popup is off. The call is synchronous, so the address of
    // the local point holds during it.
    parent->SendMessage(WM_GRID_CONTEXTMENU, WPARAM(this), LPARAM(&point));
    if (!m_bPopupMenu || PopupMenu().GetMenuItemCount() <= 0)
        return;
    // Each entry enabled as the owner's state allows, as its own menus are.
    if (QMenu* menu = m_pMenu->GetQMenu())
        tx::ui::UpdateCommandActions(menu->actions(), parent);
    const CPoint at = CellAreaToScreen(point);
    // TPM_RETURNCMD makes the call answer the chosen id, or 0 when the menu is dismissed, and then
    // nothing is posted.
    if (const int chosen =
            m_pMenu->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, parent))
        PostCommand(UINT(chosen));
}
