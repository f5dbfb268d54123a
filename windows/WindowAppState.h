// State of the application object that the shared window classes keep up to date: the flag
// that a command-bar popup menu is being tracked, and the rich edit controls alive. The
// program's application object reads it (it lives here so that the window classes need not
// know the application class).
#pragma once

namespace tx::windows {

struct WindowAppState {
    // True while a popup menu of the command bars is tracked; form views and dialogs clear it
    // on the command bars' end-of-tracking notice (message 10338).
    bool m_bPopupMenuTracking = false;
    // Set when a rich edit control is created; the first is cleared again when one goes.
    bool m_bRichEditCreated = false;
    bool m_bRichEditUsed = false;
    // Rich edit controls alive.
    int m_nRichEditCount = 0;
};

WindowAppState& GetWindowAppState();

// The command bars' notice that a tracked popup menu ended.
constexpr unsigned kMsgPopupMenuEnded = 10338;

} // namespace tx::windows
