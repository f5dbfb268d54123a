// The font and size boxes and the colour drop-down of the text-formatting bar. A font or size
// chosen goes to the frame as message 2341 (lParam the face name) or 2342 (wParam the size in
// points); a colour picked as the colour selector's notification (19037); the frame passes
// them to the window in front, whose rich text takes them. The colour button itself still
// applies the last colour (19035), and its drop-down offers the automatic colour (9948). The
// boxes keep their command ids, so that the bar's idle update greys them as it greys the
// bar's buttons.
#pragma once

#include "platform/ui/Wnd.h"

class CToolBar;

namespace tx::shell {

enum : UINT {
    kMsgFontFace = 2341,
    kMsgFontSize = 2342,
    kCmdFontBox = 19026,
    kCmdSizeBox = 19027,
    kCmdTextColor = 19035,
    kCmdColorSelector = 19037,
    kCmdAutoColor = 9948,
};

// Replaces the buttons 19026 and 19027 of `bar` by the font and size boxes and gives the
// colour button 19035 its drop-down, all sending to `frame`.
void InstallFormatBoxes(CToolBar& bar, CWnd& frame);

} // namespace tx::shell
