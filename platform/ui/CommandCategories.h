// The categories of the customisation sheet, read from a menu resource: one per popup of the
// menu (its commands, sub-menus included), then every command of the menu by name, then the
// menu's popups themselves (to put a whole menu on a toolbar as a drop-down button), then a new
// empty menu of the user's.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/ToolBar.h"

#include <vector>

namespace tx::ui {

struct CommandItem {
    Chaine name; // the menu's text, without '&', shortcut text and trailing dots
    tx::ui::ToolbarEntry entry;
};

struct CommandCategory {
    Chaine name;
    std::vector<CommandItem> items;
};

// `withMenus`: add the category of the menu's popups and the new-menu category (the commands
// page has them, the keyboard page does not). Empty when the menu does not exist.
std::vector<CommandCategory> CommandCategories(UINT menuResource, bool withMenus);

// The name of `command` as the menu shows it; empty when the menu has no such command.
Chaine CommandName(UINT menuResource, UINT command);

} // namespace tx::ui
