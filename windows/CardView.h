// Pages and sheets embedded in a record card pass messages and keys up to the card's view.
// The card view class is named by its runtime class, so that these bases need not include it.
#pragma once

class CWnd;

namespace tx::windows {

// The window `levels` parents above `wnd` when it is a card view (CFichiersView or derived),
// else nullptr.
CWnd* CardViewAbove(const CWnd* wnd, int levels);

// Private window messages of the cards.
enum : unsigned {
    kMsgFieldModified = 2125,
    kMsgNotifyParent = 2126,
    kMsgOpenList = 2128,
    kMsgRedisplay = 2129,
    kMsgRestoreFocus = 2130,
    kMsgGridFocusLost = 2131,
    kMsgLookupValueSet = 2132,
    kMsgSaveRequest = 2134,
    kMsgFixMinTrackSize = 2339,
};

// Base of the context-help ids of dialog templates.
constexpr unsigned kHelpContextBase = 0x20000;

} // namespace tx::windows
