// A small dossier and a main frame for the controls' tests: the controls are created as
// children of the frame and filled from the dossier's tables.
#pragma once

#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tests/support/TablesFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// A left-button mouse event at `at` in `widget`, with the buttons `held` after it.
inline void SendLeftMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

class ControlsTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        main = new CFrameWnd;
        ASSERT_TRUE(main->LoadFrame(1, 0, nullptr, nullptr));
        app.m_pMainWnd = main;
    }
    void TearDown() override {
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        QApplication::processEvents();
        TablesFixture::TearDown();
    }
    CWinApp app;
    CFrameWnd* main = nullptr;
};
