// Menus: menu resources (trees of popups and commands, addressable by position), CMenu over the
// toolkit's menus, the command update of menu items before a menu opens, and popup menus
// tracked through the modal runner.
#pragma once

#include "platform/ui/CmdTarget.h"

#include <QList>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class CWnd;

namespace tx::ui {

// One item: a command (id != 0), a separator (id 0, no children) or a popup (children).
struct MenuResourceItem {
    const char* text; // Windows-1252, '&' marks the mnemonic, '\t' precedes the shortcut text
    UINT id;
    const MenuResourceItem* children;
    size_t count;
};

struct MenuResource {
    UINT id;
    const MenuResourceItem* items;
    size_t count;
};

const MenuResource* FindMenuResource(UINT id);
void RegisterMenuResources(const MenuResource* menus, size_t count);

// Enables, checks and names `actions` (and those of their sub-menus) through `target`'s route.
void UpdateCommandActions(const QList<QAction*>& actions, CCmdTarget* target);

} // namespace tx::ui

enum : UINT {
    MF_BYCOMMAND = 0x0,
    MF_ENABLED = 0x0,
    MF_UNCHECKED = 0x0,
    MF_GRAYED = 0x1,
    MF_DISABLED = 0x2,
    MF_CHECKED = 0x8,
    MF_BYPOSITION = 0x400,
    MF_STRING = 0x0,
    MF_POPUP = 0x10,
    MF_SEPARATOR = 0x800,
    TPM_LEFTALIGN = 0x0,
    TPM_RIGHTBUTTON = 0x2,
    TPM_RETURNCMD = 0x100,
};

class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL LoadMenu(UINT nIDResource);
    // The menu resource loaded last (0 for a menu made otherwise).
    UINT GetResourceId() const { return m_resourceId; }
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();
    // The popup at `nPos`, owned by this menu; nullptr when that item is no popup.
    CMenu* GetSubMenu(int nPos);
    int GetMenuItemCount() const;
    // The command of the item at `nPos`; 0 for a separator, -1 for a popup.
    int GetMenuItemID(int nPos) const;
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    // Takes the item out of the menu (by command, or by position with MF_BYPOSITION); FALSE
    // when there is no such item or it is a popup.
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    // Gives the item a new command and text (Windows-1252); FALSE when there is no such item.
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, const char* text);
    BOOL AppendMenu(UINT nFlags, UINT nIDNewItem, const char* text);
    // Inserts a command (or, with MF_SEPARATOR, a separator) before the item at `nPosition`
    // (MF_BYPOSITION; past the end: appended) or before the item of that command.
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, const char* text);
    // Inserts `popup` there as a sub-menu titled `text`; the popup stays owned by its caller
    // and leaves this menu when it is destroyed.
    BOOL InsertMenu(UINT nPosition, UINT nFlags, CMenu* popup, const char* text);
    // The text (Windows-1252) of the item at `nIDItem`; empty for a separator or no item.
    std::string GetMenuString(UINT nIDItem, UINT nFlags) const;
    // Shows the menu at (x, y); the chosen command goes to `pWnd` as WM_COMMAND, or is returned
    // with TPM_RETURNCMD. Runs through the modal runner.
    int TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd);

    QMenu* GetQMenu() const { return m_menu; }
    // Puts the top-level popups into `bar`, updating their items through `target` on opening.
    void FillMenuBar(QMenuBar* bar, CCmdTarget* target);

private:
    QAction* FindAction(UINT id, UINT flags) const;

    QMenu* m_menu = nullptr;
    std::vector<std::unique_ptr<CMenu>> m_subMenus;
    bool m_owned = true;
    UINT m_resourceId = 0;
};
