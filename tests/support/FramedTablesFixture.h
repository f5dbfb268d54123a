// A small dossier of tables and an application with a main frame, made for each test: for
// controls that look records up and need a frame to live in.
#pragma once

#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tests/support/TablesFixture.h"

#include <QApplication>

class FramedTablesFixture : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        main = new CFrameWnd;
        ASSERT_TRUE(main->LoadFrame(1, 0, nullptr, nullptr));
        app.m_pMainWnd = main;
    }
    void TearDown() override {
        main->DestroyWindow();
        QApplication::processEvents();
        TablesFixture::TearDown();
    }

    CWinApp app;
    CFrameWnd* main = nullptr;
};
