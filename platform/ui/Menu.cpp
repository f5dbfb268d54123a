// Menu resources, CMenu and popup tracking.
#include "platform/ui/Menu.h"

#include "platform/ui/LaterDeletion.h"
#include "platform/ui/MenuConnect.h"
#include "platform/ui/MessageString.h"
#include "platform/ui/Resources.h"

#include "platform/ui/ModalRunner.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>

namespace tx::ui {

namespace {
detail::ResourceTable<MenuResource>& Menus() {
    static detail::ResourceTable<MenuResource> table;
    return table;
}

QString ActionText(const char* text) {
    QString t = FromCp1252(text ? text : "");
    // The shortcut text after the tab shows as the action's shortcut column.
    return t;
}

// Builds the tree depth first. Each sub-menu is created by its parent menu and belongs to it, so
// deleting the top menu frees them all. Children are tested before the id, because a popup may
// have id 0 as a separator does.
void Fill(QMenu* menu, const MenuResourceItem* items, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const MenuResourceItem& it = items[i];
        if (it.children) {
            QMenu* sub = menu->addMenu(ActionText(it.text));
            Fill(sub, it.children, it.count);
        } else if (it.id == 0) {
            menu->addSeparator();
        } else {
            QAction* a = menu->addAction(ActionText(it.text));
            // This property carries the command to the lookups, the updates and the sending.
            // Separators and popups do not get it and read as 0, which is why 0 stands for "no
            // command" throughout.
            a->setProperty("txCmdId", it.id);
        }
    }
}

// One update request over a menu or toolbar action.
class ActionCmdUI : public CCmdUI {};
} // namespace

const MenuResource* FindMenuResource(UINT id) {
    return Menus().Find(id);
}

void RegisterMenuResources(const MenuResource* menus, size_t count) {
    Menus().Register(menus, count);
}

namespace {
// Updates `actions` and tells whether any of their commands may be chosen. A sub-menu none of
// whose commands may be chosen is greyed with them (a quote's states in an invoice list); one
// without commands of its own (filled when it opens) is left as it is.
bool UpdateActions(const QList<QAction*>& actions, CCmdTarget* target) {
    UINT index = 0;
    bool anyEnabled = false;
    for (QAction* a : actions) {
        if (QMenu* sub = a->menu()) {
            const QList<QAction*> children = sub->actions();
            const bool childEnabled = UpdateActions(children, target);
            // A nested popup counts as a command here, so only a sub-menu that is empty or holds
            // nothing but separators keeps its state.
            const bool hasCommands =
                std::any_of(children.begin(), children.end(), [](const QAction* c) {
                    return c->menu() != nullptr || c->property("txCmdId").toUInt() != 0;
                });
            if (hasCommands)
                a->setEnabled(childEnabled);
        } else if (UINT id = a->property("txCmdId").toUInt(); id != 0) {
            ActionCmdUI ui;
            ui.m_nID = id;
            // The index is the item's position in its own menu, with separators and popups
            // counted.
            ui.m_nIndex = index;
            ui.m_pAction = a;
            ui.DoUpdate(target, TRUE);
        }
        // Read after the update above, so that it sees the state the target has just set.
        if (!a->isSeparator() && a->isEnabled())
            anyEnabled = true;
        ++index;
    }
    return anyEnabled;
}
} // namespace

void UpdateCommandActions(const QList<QAction*>& actions, CCmdTarget* target) {
    UpdateActions(actions, target);
}

} // namespace tx::ui

CMenu::CMenu() = default;

CMenu::~CMenu() {
    DestroyMenu();
}

BOOL CMenu::LoadMenu(UINT nIDResource) {
    const tx::ui::MenuResource* res = tx::ui::FindMenuResource(nIDResource);
    if (!res)
        return FALSE;
    // The old menu goes only once the resource is found; an unknown id leaves the present menu in
    // place.
    DestroyMenu();
    m_menu = new QMenu;
    tx::ui::Fill(m_menu, res->items, res->count);
    m_resourceId = nIDResource;
    return TRUE;
}

BOOL CMenu::CreatePopupMenu() {
    DestroyMenu();
    m_resourceId = 0;
    m_menu = new QMenu;
    return TRUE;
}

BOOL CMenu::DestroyMenu() {
    // The wrappers point into the menu about to go, so they are dropped first. Pointers got from
    // GetSubMenu are invalid from here on.
    m_subMenus.clear();
    if (!m_menu)
        return FALSE;
    // A wrapper made by GetSubMenu does not own its menu and merely forgets it; the parent menu
    // deletes it.
    if (m_owned)
        tx::ui::DeleteWhenUnused(m_menu);
    m_menu = nullptr;
    return TRUE;
}

CMenu* CMenu::GetSubMenu(int nPos) {
    if (!m_menu || nPos < 0 || nPos >= m_menu->actions().size())
        return nullptr;
    QMenu* sub = m_menu->actions()[nPos]->menu();
    if (!sub)
        return nullptr;
    // One wrapper is kept for each sub-menu, so asking twice for the same popup gives the same
    // pointer.
    for (auto& m : m_subMenus)
        if (m->m_menu == sub)
            return m.get();
    auto wrapper = std::make_unique<CMenu>();
    wrapper->m_menu = sub;
    // Without this the wrapper's destructor would delete a menu that still belongs to its parent.
    wrapper->m_owned = false;
    m_subMenus.push_back(std::move(wrapper));
    return m_subMenus.back().get();
}

int CMenu::GetMenuItemCount() const {
    return m_menu ? int(m_menu->actions().size()) : -1;
}

int CMenu::GetMenuItemID(int nPos) const {
    if (!m_menu || nPos < 0 || nPos >= m_menu->actions().size())
        return 0;
    QAction* a = m_menu->actions()[nPos];
    if (a->menu())
        return -1;
    return a->property("txCmdId").toInt();
}

QAction* CMenu::FindAction(UINT id, UINT flags) const {
    if (!m_menu)
        return nullptr;
    // A position refers to this menu's top level alone and may give a popup or a separator. A
    // command is searched for through all sub-menus, and a popup never matches it.
    if (flags & MF_BYPOSITION)
        return int(id) < m_menu->actions().size() ? m_menu->actions()[int(id)] : nullptr;
    // The search goes level by level: sub-menu items join the end of the queue, so a command
    // present at two depths is found at the upper one.
    QList<QAction*> pending = m_menu->actions();
    while (!pending.isEmpty()) {
        QAction* a = pending.takeFirst();
        if (a->menu())
            pending += a->menu()->actions();
        else if (a->property("txCmdId").toUInt() == id)
            return a;
    }
    return nullptr;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    QAction* a = FindAction(nIDCheckItem, nCheck);
    // The all-ones value tells a missing item from the state 0, which means unchecked.
    if (!a)
        return UINT(-1);
    const UINT old = a->isChecked() ? UINT(MF_CHECKED) : UINT(MF_UNCHECKED);
    // An action's checked state counts only once it is checkable, and menu items are not so at
    // first.
    a->setCheckable(true);
    a->setChecked(nCheck & MF_CHECKED);
    return old;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    QAction* a = FindAction(nIDEnableItem, nEnable);
    if (!a)
        return UINT(-1);
    const UINT old = a->isEnabled() ? UINT(MF_ENABLED) : UINT(MF_GRAYED);
    // MF_ENABLED is 0 and cannot be tested as a bit, so enabled means that neither MF_GRAYED nor
    // MF_DISABLED is given.
    a->setEnabled(!(nEnable & (MF_GRAYED | MF_DISABLED)));
    return old;
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) {
    QAction* a = FindAction(nPosition, nFlags);
    // A popup can be reached by position, but it is refused here.
    if (!a || a->menu())
        return FALSE;
    delete a; // leaves every menu that shows it
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, const char* text) {
    QAction* a = FindAction(nPosition, nFlags);
    if (!a)
        return FALSE;
    a->setText(tx::ui::FromCp1252(text ? text : ""));
    // A popup takes the new text only; giving it a command would break the rule that popups carry
    // none.
    if (!a->menu())
        a->setProperty("txCmdId", nIDNewItem);
    return TRUE;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
    QAction* a = FindAction(nID, nFlags);
    if (!a)
        return UINT(-1);
    // A checked, greyed item gives 0x9; an unchecked, enabled one gives 0.
    return (a->isChecked() ? UINT(MF_CHECKED) : 0u) | (a->isEnabled() ? 0u : UINT(MF_GRAYED));
}

BOOL CMenu::AppendMenu(UINT, UINT nIDNewItem, const char* text) {
    if (!m_menu)
        return FALSE;
    // Null text is what makes a separator here; the flags play no part.
    if (!text) {
        m_menu->addSeparator();
        return TRUE;
    }
    QAction* a = m_menu->addAction(tx::ui::FromCp1252(text));
    a->setProperty("txCmdId", nIDNewItem);
    return TRUE;
}

namespace {
// The action an item inserted at `nPosition` goes before; null to append. False when the
// position names no item by command.
bool InsertionPoint(const QMenu* menu, UINT nPosition, UINT nFlags, QAction*& before) {
    // Unlike FindAction, this looks at the menu's own items alone, since a new item can only go
    // before an action of the same menu.
    const QList<QAction*> actions = menu->actions();
    before = nullptr;
    if (nFlags & MF_BYPOSITION) {
        if (int(nPosition) < actions.size())
            before = actions[int(nPosition)];
        return true;
    }
    for (QAction* a : actions)
        if (!a->menu() && a->property("txCmdId").toUInt() == nPosition) {
            before = a;
            return true;
        }
    return false;
}
} // namespace

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, const char* text) {
    QAction* before = nullptr;
    if (!m_menu || !InsertionPoint(m_menu, nPosition, nFlags, before))
        return FALSE;
    if (nFlags & MF_SEPARATOR) {
        m_menu->insertSeparator(before);
        return TRUE;
    }
    // insertAction does not take ownership, so the menu is made the action's parent and frees it.
    auto* a = new QAction(tx::ui::FromCp1252(text ? text : ""), m_menu);
    a->setProperty("txCmdId", nIDNewItem);
    m_menu->insertAction(before, a);
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, CMenu* popup, const char* text) {
    QAction* before = nullptr;
    if (!m_menu || popup == nullptr || popup->m_menu == nullptr ||
        !InsertionPoint(m_menu, nPosition, nFlags, before))
        return FALSE;
    popup->m_menu->setTitle(tx::ui::FromCp1252(text ? text : ""));
    // insertMenu does not take ownership either: the popup's CMenu still deletes its QMenu, so it
    // must live as long as the sub-menu is to be shown.
    m_menu->insertMenu(before, popup->m_menu);
    return TRUE;
}

std::string CMenu::GetMenuString(UINT nIDItem, UINT nFlags) const {
    QAction* a = FindAction(nIDItem, nFlags);
    return a != nullptr && !a->isSeparator() ? tx::ui::ToCp1252(a->text()) : std::string();
}

int CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd) {
    if (!m_menu)
        return 0;
    tx::ui::ModalRequest request;
    request.kind = tx::ui::ModalKind::Menu;
    // Gathers the enabled commands at every depth as the answers of the modal request, before the
    // menu opens.
    QList<QAction*> pending = m_menu->actions();
    while (!pending.isEmpty()) {
        QAction* a = pending.takeFirst();
        if (a->menu())
            pending += a->menu()->actions();
        else if (a->isEnabled() && a->property("txCmdId").toUInt() != 0)
            request.answers.push_back(a->property("txCmdId").toInt());
    }
    // The item under the pointer says its prompt on the status bar of the owner's window, as
    // the items of that window's own menus do.
    if (CWnd* window = pWnd ? pWnd->GetTopLevelParent() : AfxGetMainWnd())
        tx::ui::ShowMenuPrompts(m_menu, window);
    // A menu closed without a choice gives a null action and so 0, which no command has.
    const int chosen = tx::ui::RunModal(request, [this, x, y] {
        QAction* a = m_menu->exec(QPoint(x, y));
        return a ? a->property("txCmdId").toInt() : 0;
    });
    // With TPM_RETURNCMD the caller gets the command and nothing is sent. Otherwise the result is
    // TRUE after a choice, not the command.
    if (chosen == 0 || (nFlags & TPM_RETURNCMD))
        return chosen;
    if (pWnd)
        pWnd->SendMessage(WM_COMMAND, WPARAM(chosen), 0);
    return TRUE;
}

namespace {
// Chosen items send their command to the target, as a menu does to its window.
void ConnectCommands(QMenu* menu, CCmdTarget* target) {
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            ConnectCommands(a->menu(), target);
            continue;
        }
        const UINT id = a->property("txCmdId").toUInt();
        if (id == 0)
            continue;
        // Connecting twice would send the command twice, and it does happen: FillMenuBar connects
        // the whole tree, then ConnectMenu goes over each popup again. This clears every slot on
        // the signal, so other listeners must connect afterwards.
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        // The target is held as a plain pointer and must outlive the connection, which ends with
        // the action.
        QObject::connect(a, &QAction::triggered, a, [target, id] {
            if (auto* wnd = dynamic_cast<CWnd*>(target))
                wnd->SendMessage(WM_COMMAND, WPARAM(id), 0);
            else
                target->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        });
    }
}
} // namespace

namespace tx::ui {
void ConnectMenu(QMenu* menu, CCmdTarget* target) {
    ConnectCommands(menu, target);
    ShowMenuPrompts(menu, dynamic_cast<CWnd*>(target));
    // Dropped first for the same reason, so that a menu connected again updates once per opening.
    // The update covers nested sub-menus too, so only this menu needs the signal.
    QObject::disconnect(menu, &QMenu::aboutToShow, nullptr, nullptr);
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [menu, target] { UpdateCommandActions(menu->actions(), target); });
}
} // namespace tx::ui

void CMenu::FillMenuBar(QMenuBar* bar, CCmdTarget* target) {
    // Done before the check below, so a CMenu without a menu empties the bar.
    bar->clear();
    if (!m_menu)
        return;
    ConnectCommands(m_menu, target);
    for (QAction* a : m_menu->actions()) {
        // The bar only shows the action, which stays with this CMenu's menu and leaves the bar
        // when that menu is deleted.
        bar->addAction(a);
        if (QMenu* sub = a->menu())
            tx::ui::ConnectMenu(sub, target);
    }
}
