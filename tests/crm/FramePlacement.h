// Windows that keep their placement: moved, closed and opened again, they come back where they
// were left.
#pragma once

#include "shell/frame/MainFrame.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace tx::tests {

// Leaves workbook mode (its tabs hold every window maximised), opens the window with `open`,
// moves it, closes it and opens it again; checks that it came back where it was left and returns
// the view opened again (null when a window did not open).
template <class Open> auto ReopenedWhereItWasLeft(CMainFrame& main, Open open) -> decltype(open()) {
    if (main.IsWorkbookMode())
        main.SendMessage(WM_COMMAND, ID_VIEW_WORKBOOK);
    EXPECT_FALSE(main.IsWorkbookMode());
    auto* view = open();
    if (!view) {
        ADD_FAILURE() << "the window did not open";
        return nullptr;
    }
    CWnd* frame = view->GetParentFrame();
    frame->MoveWindow(CRect{40, 30, 740, 530});
    CRect placed;
    frame->GetWindowRect(&placed);
    frame->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    view = open();
    if (!view) {
        ADD_FAILURE() << "the window did not open again";
        return nullptr;
    }
    CRect again;
    view->GetParentFrame()->GetWindowRect(&again);
    EXPECT_EQ(again, placed);
    return view;
}

} // namespace tx::tests
