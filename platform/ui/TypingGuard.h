// A question that opens while the user is typing must not take the keys meant for the fields:
// the keys of the same burst of typing (each within a moment of the one before, as the window
// system stamps them) are kept aside while the question is open, and once it has closed they go
// where the focus then is, in the order they were typed; the question takes the keyboard only
// once the typing paused. So a word typed on after Tab is kept whole in the next field, and a
// space typed for a field never answers a question.
#pragma once

#include <cstdint>

namespace tx::ui {

// Starts noting when each key was pressed (once per process; the program does it at start).
void WatchTyping();

// While the user is typing, returns only once the typing paused: the keys typed meanwhile go to
// the fields they were typed for, except those typed into a grid, which are kept as a question
// keeps them and given back once it has closed (the grid may be in the middle of the commit of
// its editor that asks the question). A click or a key other than text or Tab ends the wait at
// once and is taken by nothing.
void WaitForTypingPause();

// While alive (a question is open), the keys of the burst under way are kept for the fields.
// Keys the window system did not stamp are never kept.
class TypingGuard {
public:
    TypingGuard();
    ~TypingGuard();
    TypingGuard(const TypingGuard&) = delete;
    TypingGuard& operator=(const TypingGuard&) = delete;

    // Two key presses this close (milliseconds) belong to one burst of typing.
    static constexpr uint64_t kBurstGap = 500;
};

} // namespace tx::ui
