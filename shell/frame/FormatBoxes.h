// The font and size boxes of the text-formatting bar. A font or size chosen goes to the frame
// as message 2341 (lParam the face name) or 2342 (wParam the size in points); the frame passes
// it to the window in front, whose rich text takes it. The boxes keep their command ids, so
// that the bar's idle update greys them as it greys the bar's buttons.
#pragma once

#include "platform/ui/Wnd.h"

class CToolBar;

namespace tx::shell {

enum : UINT {
    kMsgFontFace = 2341,
    kMsgFontSize = 2342,
    kCmdFontBox = 19026,
    kCmdSizeBox = 19027,
};

// Replaces the buttons 19026 and 19027 of `bar` by the font and size boxes, sending to `frame`.
void InstallFormatBoxes(CToolBar& bar, CWnd& frame);

} // namespace tx::shell
