// A window's menu bar as its user arranged it in the customisation sheet: the menu's own
// drop-downs, menus of the user's and commands put on the bar itself, in the user's order.
#pragma once

#include "platform/ui/ToolBar.h"

#include <vector>

class QMenuBar;

namespace tx::ui {

// The bar as the menu resource `menuResource` lays it out: its drop-downs, and the commands and
// separators at its top level.
std::vector<ToolbarEntry> MenuBarDefaults(UINT menuResource);

// `bar` shows `entries`: a drop-down of a menu resource, a menu of the user's (its commands
// named as `menuResource` names them), a command as an item of the bar itself, a separator.
// Every item sends its command to `window` and, while the pointer is on it, its prompt; each
// drop-down brings its items up to date
// through `window`'s route as it opens. A drop-down the resources do not have is left out.
void FillMenuBar(QMenuBar* bar, const std::vector<ToolbarEntry>& entries, UINT menuResource,
                 CWnd* window);

// Enables the commands put on the bar itself through `window`'s route (the drop-downs update
// their own items as they open).
void UpdateMenuBarCommands(QMenuBar* bar, CWnd* window);

} // namespace tx::ui
