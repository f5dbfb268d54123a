// A window's keyboard shortcuts as its user arranged them: the keys of an accelerator table as
// bindings, the bindings put on the window, and the menu items showing the keys of their command.
#pragma once

#include "platform/ui/CommandBarsLayout.h"

#include <vector>

class QMenuBar;

namespace tx::ui {

// The keys of accelerator table `table`; empty when there is no such table.
std::vector<KeyBinding> AcceleratorKeys(UINT table);

// `window`'s shortcuts become `keys` (each runs its command while it is enabled).
void SetWindowShortcuts(CWnd* window, const std::vector<KeyBinding>& keys);

// The items of `bar`'s menus show, after a tab, the first keys that run their command now.
void ShowShortcutsInMenus(QMenuBar* bar, const CWnd* window);

} // namespace tx::ui
