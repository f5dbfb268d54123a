// What the lists give the windows layer when the program starts: the lookup dialog that
// reference edits over a table of their own open, and the store that keeps where each card's
// window was (in the window-layout settings, under the card's title), and the column widths
// of the controls' simple grids.
#pragma once

namespace tx::lists {

void InstallListSeams();

} // namespace tx::lists
