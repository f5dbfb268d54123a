// The wait cursor's count and the pointer it shows.
#include "platform/ui/WaitCursor.h"

#include <QGuiApplication>

#include <algorithm>
#include <utility>

namespace {

struct WaitCursorState {
    int count = 0;
    bool shown = false; // our override cursor is on the toolkit's stack
    std::function<void(int)> handler;
};

WaitCursorState& TheWaitCursor() {
    static WaitCursorState state;
    return state;
}

void ShowWaitCursor(bool show) {
    WaitCursorState& state = TheWaitCursor();
    if (show == state.shown || QGuiApplication::instance() == nullptr)
        return;
    if (show)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
    state.shown = show;
}

} // namespace

namespace tx::ui {

int WaitCursorCount() {
    return TheWaitCursor().count;
}

void DoWaitCursor(int code) {
    // A copy: the handler may be replaced while it runs.
    if (const std::function<void(int)> handler = TheWaitCursor().handler)
        handler(code);
    else
        DefaultDoWaitCursor(code);
}

void DefaultDoWaitCursor(int code) {
    WaitCursorState& state = TheWaitCursor();
    state.count = std::max(0, state.count + code);
    ShowWaitCursor(state.count > 0);
}

void ResetWaitCursor() {
    TheWaitCursor().count = 0;
    ShowWaitCursor(false);
}

void SetWaitCursorHandler(std::function<void(int)> handler) {
    TheWaitCursor().handler = std::move(handler);
}

} // namespace tx::ui
