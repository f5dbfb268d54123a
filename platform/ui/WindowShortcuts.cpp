// A window's keyboard shortcuts and the menu items that show them.
#include "platform/ui/WindowShortcuts.h"

#include "platform/ui/ToolBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>

namespace {
// Turns accelerator tables into key bindings, puts bindings on a window as shortcuts and writes
// the keys into the items of its menus, submenus included. The item texts come from the shortcuts
// the window has at that moment, so ShowShortcutsInMenus has to follow SetWindowShortcuts for new
// keys to show.
void ShowShortcutsInActions(const QList<QAction*>& actions, const CWnd* window) {
    for (QAction* a : actions) {
        if (a->menu()) {
            ShowShortcutsInActions(a->menu()->actions(), window);
            continue;
        }
        const UINT id = a->property("txCmdId").toUInt();
        if (id == 0)
            continue;
        const std::vector<std::string> keys = tx::ui::FrameShortcutsOf(window, id);
        // Cutting at the first tab lets a repeated call replace the keys: "Save\tCtrl+S" gives
        // "Save", then "Save\tF2".
        const QString name = a->text().section('\t', 0, 0);
        a->setText(keys.empty() ? name : name + '\t' + QString::fromStdString(keys.front()));
    }
}
} // namespace

namespace tx::ui {

std::vector<KeyBinding> AcceleratorKeys(UINT table) {
    std::vector<KeyBinding> keys;
    if (const AcceleratorTable* t = FindAcceleratorTable(table))
        for (size_t i = 0; i < t->count; ++i)
            keys.push_back({t->keys[i].keys, t->keys[i].command});
    return keys;
}

void SetWindowShortcuts(CWnd* window, const std::vector<KeyBinding>& keys) {
    QWidget* widget = window ? window->GetWidget() : nullptr;
    if (!widget)
        return;
    // Deleted at once, since an old and a new shortcut on the same keys would be ambiguous to the
    // toolkit and run neither. Shortcuts of nested widgets stay.
    for (QShortcut* shortcut : widget->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
        delete shortcut;
    for (const KeyBinding& binding : keys)
        AddFrameShortcut(window, binding.keys.c_str(), binding.command);
}

void ShowShortcutsInMenus(QMenuBar* bar, const CWnd* window) {
    if (!bar)
        return;
    // A command put on the bar itself shows its name alone, as the bar's drop-downs do.
    for (QAction* a : bar->actions())
        if (QMenu* menu = a->menu())
            ShowShortcutsInActions(menu->actions(), window);
}

} // namespace tx::ui
