// What the user made of a window's command bars in the customisation sheet, as the window keeps
// it between sessions: each toolbar's entries, the keyboard shortcuts of the window's menu, the
// options (full menus, large icons, tooltips) and the commands the shortened menus have seen used.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/ToolBar.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class ERegKey;

namespace tx::ui {

struct CustomizeOptions {
    bool fullMenus = false;      // menus always show every command
    bool menusAfterDelay = true; // a shortened menu shows everything after a short delay
    bool largeIcons = false;
    bool screenTips = true;
    bool tipKeys = false; // the shortcut shown in the tooltip
    bool operator==(const CustomizeOptions&) const = default;
};

struct KeyBinding {
    std::string keys; // "Ctrl+S"
    UINT command = 0;
    bool operator==(const KeyBinding&) const = default;
};

struct CommandBarsLayout {
    // The entries the user gave a toolbar (by toolbar resource); a bar not listed keeps its
    // resource's buttons.
    std::map<UINT, std::vector<tx::ui::ToolbarEntry>> bars;
    // The menu's shortcuts once the user changed them; none: the accelerator table.
    std::optional<std::vector<KeyBinding>> keys;
    CustomizeOptions options;
    std::set<UINT> usedCommands;
};

// Text forms of the settings: entries "57600,6525,0,m159.2,u6525;0;57600:Mes%2C menus"
// (m<menu>.<popup> a built-in drop-down, u<commands>:<title> a menu of the user's, the title's
// ",:;%" and control characters as %XX),
// shortcuts one "<command> <keys>" a line, commands "5579,5595". nullopt when malformed.
std::string FormatEntries(const std::vector<tx::ui::ToolbarEntry>& entries);
std::optional<std::vector<tx::ui::ToolbarEntry>> ParseEntries(const std::string& text);
std::string FormatKeys(const std::vector<KeyBinding>& keys);
std::optional<std::vector<KeyBinding>> ParseKeys(const std::string& text);

// Under `key` (the window's command-bars key); the full-menus option is the main frame's
// "FullMenu" value and is not part of it. A malformed value is ignored.
void SaveLayout(const ERegKey& key, const CommandBarsLayout& layout);
CommandBarsLayout LoadLayout(const ERegKey& key);

} // namespace tx::ui
