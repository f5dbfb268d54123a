// Reading the window resource sources (resources/ui/*.txt): dialog templates, menus and images
// in a small line-based text format, checked as a whole (well formed, texts representable in
// Windows-1252, no id defined twice within a kind or within a dialog).
//
//   dialog <id> "<caption>" <cx> <cy> [font <points> "<face>"] [style <s>,<s>...]
//     <kind> <id> "<text>" [at <x> <y> <cx> <cy>] [style ...] [anchor LTRBH] [bind <name>]
//                          [image <id>]
//   end
//   menu <id>
//     popup "<text>"
//       item <id> "<text>"
//       separator
//     end
//   end
//   toolbar <id>
//     button <command> <image>
//     separator
//   end
//   accelerators <id>
//     key "<keys>" <command>     (keys as "Ctrl+S", "F2", "Shift+Del")
//   end
//   image <id> <source>          (std:<name> or a file name)
//
// Lines starting with '#' and blank lines are ignored; texts are UTF-8 with \" \\ \t \n.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tx::tools {

struct UiControl {
    int id = -1;
    std::string kind;
    std::string text; // Windows-1252
    std::vector<std::string> styles;
    int x = -1, y = -1, cx = 0, cy = 0;
    std::string anchor;
    std::string bind;
    uint32_t image = 0;
};

struct UiDialog {
    uint32_t id = 0;
    std::string caption; // Windows-1252
    int cx = 0, cy = 0;
    int fontSize = 8;
    std::string fontName = "MS Sans Serif";
    std::vector<std::string> styles;
    std::vector<UiControl> controls;
    std::string origin;
};

struct UiMenuItem {
    std::string text; // Windows-1252
    uint32_t id = 0;  // 0 for a separator or a popup
    bool popup = false;
    std::vector<UiMenuItem> children;
};

struct UiMenu {
    uint32_t id = 0;
    std::vector<UiMenuItem> items;
    std::string origin;
};

struct UiToolbarButton {
    uint32_t command = 0; // 0 for a separator
    uint32_t image = 0;
};

struct UiToolbar {
    uint32_t id = 0;
    std::vector<UiToolbarButton> buttons;
    std::string origin;
};

struct UiAccelerator {
    std::string keys;
    uint32_t command = 0;
};

struct UiAcceleratorTable {
    uint32_t id = 0;
    std::vector<UiAccelerator> keys;
    std::string origin;
};

struct UiImage {
    uint32_t id = 0;
    std::string source;
    std::string origin;
};

struct UiResources {
    std::vector<UiDialog> dialogs;
    std::vector<UiMenu> menus;
    std::vector<UiToolbar> toolbars;
    std::vector<UiAcceleratorTable> accelerators;
    std::vector<UiImage> images;
};

// Parses and checks every file; nothing, with the problems in `errors` (one per line), when
// any is wrong.
std::optional<UiResources> ReadUiSources(const std::vector<std::string>& files,
                                         std::string& errors);
// The same over one text, `name` standing for its file in messages.
std::optional<UiResources> ReadUiText(const std::string& text, const std::string& name,
                                      std::string& errors);

// The C++ source that registers the resources with the window framework.
std::string GenerateUiResources(const UiResources& res);

} // namespace tx::tools
