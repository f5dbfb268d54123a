// Sizes the desktop decides: the widths of frame edges and scroll bars, the icon sizes, and
// the icon sizes the desktop's shell shows the program's own file at.
#pragma once

#include <QSize>

enum : int {
    SM_CXVSCROLL = 2,
    SM_CXICON = 11,
    SM_CYICON = 12,
    SM_CXEDGE = 45,
    SM_CYEDGE = 46,
    SM_CXSMICON = 49,
    SM_CYSMICON = 50,
};

// The style's answer for the metric; 0 for a metric not listed above.
int GetSystemMetrics(int index);

namespace tx::ui {
enum class ShellIconScale { Small, Large };
// The size the desktop's icon theme gives the program's own file at that scale: the icon
// metric by default, replaced by the largest size the file's icon holds within it.
QSize ShellIconSize(ShellIconScale scale);
} // namespace tx::ui
