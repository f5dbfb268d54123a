// A fixture with an application object and a main frame, destroyed after each test.
#pragma once

#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"

#include <QApplication>
#include <gtest/gtest.h>

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        main = new CFrameWnd;
        ASSERT_TRUE(main->LoadFrame(1, 0, nullptr, nullptr));
        app.m_pMainWnd = main;
    }
    void TearDown() override {
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        QApplication::processEvents();
    }
    CWinApp app;
    CFrameWnd* main = nullptr;
};
