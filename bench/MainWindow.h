// The program's main window for the benchmarks that open its list windows: the application with
// the document templates the lists open from, its MDI frame shown; and the company record a
// dossier opened by the program keeps for its tables (the ranges in use, the currency).
#pragma once

#include "platform/ui/DocTemplate.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"

#include <QAbstractItemView>
#include <QApplication>

namespace tx::bench {

struct MainWindow {
    CWinApp app;
    CMDIFrameWnd* main = new CMDIFrameWnd;

    MainWindow() {
        main->LoadFrame(1, 0, nullptr, nullptr);
        app.m_pMainWnd = main;
        main->GetWidget()->resize(1000, 900);
        main->GetWidget()->show();
    }
    ~MainWindow() {
        main->DestroyWindow();
        QApplication::processEvents();
    }
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // `kind` handed to the application, which deletes it.
    template <class Template> Template* Add(Template* kind) {
        app.AddDocTemplate(kind);
        return kind;
    }
    // The child window last opened.
    CView* ActiveView() const {
        CMDIChildWnd* child = main->MDIGetActive();
        return child != nullptr ? child->GetActiveView() : nullptr;
    }
};

// The dossier's company record, read (made when missing) and installed for the program's tables
// while the object lives.
struct SessionCompany {
    CSociete company;

    SessionCompany() {
        company.ReadSociete();
        Install();
    }
    ~SessionCompany() {
        if (AppTables::Get().societe == &company)
            AppTables::Get().societe = nullptr;
    }
    SessionCompany(const SessionCompany&) = delete;
    SessionCompany& operator=(const SessionCompany&) = delete;
    void Install() { AppTables::Get().societe = &company; }
};

// One paint of whatever changed in the window of `grid`, its cells at least.
inline void PaintGrid(QAbstractItemView* grid) {
    grid->viewport()->update();
    QApplication::processEvents();
}

} // namespace tx::bench
