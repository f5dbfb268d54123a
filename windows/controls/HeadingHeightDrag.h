// Lets the user drag the lower edge of a grid's heading to make the heading taller or shorter,
// as lines are resized; the new height is reported once the button is released.
#pragma once

#include <functional>

class QHeaderView;

namespace tx::windows {

// Installs the drag on `heading`; `resized` receives each height the user settles on.
void EnableHeadingHeightDrag(QHeaderView& heading, std::function<void(int)> resized);

} // namespace tx::windows
