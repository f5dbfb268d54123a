// A menu bar filled from the entries the user arranged.
#include "platform/ui/MenuBarEntries.h"

#include "platform/ui/CommandCategories.h"
#include "platform/ui/LaterDeletion.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuConnect.h"
#include "platform/ui/MessageString.h"
#include "platform/ui/Text.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Marks the drop-downs a fill made, so that the next fill deletes them.
constexpr char kMenuBarEntryMenu[] = "txMenuBarEntry";

void SendCommandOnTrigger(QAction* action, UINT command, CWnd* window) {
    action->setProperty("txCmdId", command);
    // The lambda keeps the widget and looks its window up at each trigger, so once the widget has
    // no CWnd registered the command is dropped instead of reaching a dead object.
    QWidget* widget = window->GetWidget();
    QObject::connect(action, &QAction::triggered, action, [widget, command] {
        if (CWnd* target = CWnd::FromHandlePermanent(widget))
            target->SendMessage(WM_COMMAND, WPARAM(command), 0);
    });
}

// The name a command shows on the bar: the menu's, else the tooltip of its string, else its id.
QString MenuBarCommandName(UINT menuResource, UINT command) {
    const Chaine name = tx::ui::CommandName(menuResource, command);
    if (!name.IsEmpty())
        return tx::ui::FromCp1252(name.c_str());
    // The tooltip is the part after the last line break: "Open a file\nOpen" gives "Open", and a
    // text without a break is taken whole.
    const QString tip = tx::ui::LoadText(command).section('\n', -1);
    return tip.isEmpty() ? QString::number(command) : tip;
}

QMenu* BuiltInMenu(const tx::ui::ToolbarEntry& entry, QMenuBar* bar) {
    CMenu menu;
    // Null when the resource is unknown or its item at that position is no popup; FillMenuBar then
    // leaves the entry out.
    CMenu* popup = menu.LoadMenu(entry.menu) ? menu.GetSubMenu(entry.popup) : nullptr;
    if (!popup)
        return nullptr;
    // The drop-down outlives the resource's menu, which goes at the end of this scope.
    QMenu* owned = popup->GetQMenu();
    // The new parent keeps the drop-down from being deleted with the resource's menu. The window
    // flags are passed on because setParent without them clears them, and the popup would turn
    // into a plain child widget of the bar.
    owned->setParent(bar, owned->windowFlags());
    return owned;
}

QMenu* UserMenu(const tx::ui::ToolbarEntry& entry, UINT menuResource, QMenuBar* bar) {
    auto* menu = new QMenu(tx::ui::FromCp1252(entry.title.c_str()), bar);
    for (UINT id : entry.items) {
        if (id == 0)
            menu->addSeparator();
        else
            menu->addAction(MenuBarCommandName(menuResource, id))->setProperty("txCmdId", id);
    }
    return menu;
}

} // namespace

namespace tx::ui {

std::vector<ToolbarEntry> MenuBarDefaults(UINT menuResource) {
    std::vector<ToolbarEntry> entries;
    const MenuResource* menu = FindMenuResource(menuResource);
    // The index counts every top-level item, as GetSubMenu does: a popup, a separator and a popup
    // give popup positions 0 and 2, with a separator entry of command 0 between them. An unknown
    // resource gives no entries.
    for (size_t i = 0; menu != nullptr && i < menu->count; ++i) {
        const MenuResourceItem& item = menu->items[i];
        if (item.children != nullptr)
            entries.emplace_back(0, menuResource, int(i));
        else
            entries.emplace_back(item.id, 0, -1);
    }
    return entries;
}

void FillMenuBar(QMenuBar* bar, const std::vector<ToolbarEntry>& entries, UINT menuResource,
                 CWnd* window) {
    bar->clear();
    // Clearing the bar removes its actions but not the drop-downs that are its children, so those
    // marked by an earlier fill are sought out here. Nested sub-menus go with their parents.
    for (QMenu* menu : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        if (menu->property(kMenuBarEntryMenu).toBool()) {
            // The deletion may wait for the event loop; a menu still under the bar would be found
            // again by a fill made before then.
            menu->setParent(nullptr);
            tx::ui::DeleteWhenUnused(menu);
        }
    for (const ToolbarEntry& entry : entries) {
        // A popup of -1 marks an entry that sits on the bar itself, a separator when its command
        // is 0.
        if (entry.popup == -1) {
            if (entry.command == 0)
                bar->addSeparator();
            else
                SendCommandOnTrigger(
                    bar->addAction(MenuBarCommandName(menuResource, entry.command)), entry.command,
                    window);
            continue;
        }
        QMenu* menu =
            entry.IsUserMenu() ? UserMenu(entry, menuResource, bar) : BuiltInMenu(entry, bar);
        if (menu == nullptr)
            continue;
        menu->setProperty(kMenuBarEntryMenu, true);
        ConnectMenu(menu, window);
        bar->addMenu(menu);
    }
    ShowMenuBarPrompts(bar, window);
    // Commands on the bar have no opening to trigger their update, so they are brought up to date
    // as soon as the bar is filled.
    UpdateMenuBarCommands(bar, window);
}

void UpdateMenuBarCommands(QMenuBar* bar, CWnd* window) {
    QList<QAction*> commands;
    for (QAction* action : bar->actions())
        if (action->menu() == nullptr)
            commands.push_back(action);
    UpdateCommandActions(commands, window);
}

} // namespace tx::ui
