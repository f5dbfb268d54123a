// The main frame's placement as kept under "MainFrame"/"WindowPlacement": ten numbers separated
// by commas (flags, show command, minimised x and y, maximised x and y, normal rectangle left,
// top, right, bottom). A text that does not hold exactly ten numbers is no placement.
#pragma once

#include "core/Chaine.h"

#include <optional>

namespace tx::shell {

struct WindowPlacement {
    unsigned flags = 0; // 2 when the frame was maximised
    unsigned showCmd = 0;
    int minX = 0, minY = 0;
    int maxX = 0, maxY = 0;
    int left = 0, top = 0, right = 0, bottom = 0;

    bool IsMaximized() const { return flags == 2; }
};

// The placement of `text`, with a minimised or maximised position whose x is -1 taken as 0,0; none
// when the text is empty or malformed.
std::optional<WindowPlacement> ParseWindowPlacement(const Chaine& text);
Chaine FormatWindowPlacement(const WindowPlacement& placement);

} // namespace tx::shell
