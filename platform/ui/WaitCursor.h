// The program's wait cursor over long work. The operations under way are counted; the wait
// cursor shows over every window while the count is above 0. The application may take over
// what a change of the count shows (its own work in the background shows another pointer once
// the count is back to 0).
#pragma once

#include <functional>

namespace tx::ui {

int WaitCursorCount();
// 1: an operation starts; -1: one ends; 0: the cursor the count asks for, shown again.
void DoWaitCursor(int code);
// What DoWaitCursor does without a handler: the count moves by `code`, never below 0, and the
// wait cursor shows while it is above 0.
void DefaultDoWaitCursor(int code);
// The count back to 0 at once, and the wait cursor gone.
void ResetWaitCursor();
// `handler` answers every DoWaitCursor in place of the default; an empty one gives it back.
void SetWaitCursorHandler(std::function<void(int)> handler);

} // namespace tx::ui

// The wait cursor for the time of a scope.
class CWaitCursor {
public:
    CWaitCursor() { tx::ui::DoWaitCursor(1); }
    ~CWaitCursor() { tx::ui::DoWaitCursor(-1); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    // Shows it again after something else changed the pointer.
    void Restore() { tx::ui::DoWaitCursor(0); }
};
