// A test over a small dossier with the program's main MDI frame and the master-file template
// (lists and cards), its list view of the test's choosing, as the application sets them up.
#pragma once

#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tests/support/TablesFixture.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/CFichiersMDIChildWnd.h"

#include <QApplication>

class MasterFilesFixture : public TablesFixture {
protected:
    // The frame and the template whose list is a view of `listView`.
    void SetUpMasterFiles(const CRuntimeClass* listView) {
        main = new CMDIFrameWnd;
        ASSERT_TRUE(main->LoadFrame(1, 0, nullptr, nullptr));
        app.m_pMainWnd = main;
        tmpl = new CFichiersDocTemplate(4590, RUNTIME_CLASS(CFichiersDoc),
                                        RUNTIME_CLASS(CFichiersMDIChildWnd), listView);
        app.AddDocTemplate(tmpl);
    }
    // Closes every document and the frame.
    void TearDownMasterFiles() {
        app.CloseAllDocuments(TRUE);
        main->DestroyWindow();
        QApplication::processEvents();
    }

    CWinApp app;
    CMDIFrameWnd* main = nullptr;
    CFichiersDocTemplate* tmpl = nullptr;
};
