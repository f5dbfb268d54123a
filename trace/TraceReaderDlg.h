// CTraceReaderDlg: the trace reader. A resizable window with a menu bar and a status bar around
// a tree with columns that shows, per thread, the traced calls of a trace file with their begin
// and end times and elapsed milliseconds, and the comments printed inside each call.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Menu.h"
#include "trace/TreeListCtrl.h"

class QStatusBar;

class CTraceReaderDlg : public CDialog {
public:
    // tracePath: the file shown at opening when tracing is not enabled.
    CTraceReaderDlg(const Chaine& tracePath, bool traceEnabled);

    BOOL OnInitDialog() override;
    // Replaces the tree with the records of the file at path.
    void LoadTrace(const Chaine& path);
    CTreeListCtrl& GetTreeList() { return m_tree; }

protected:
    void OnFileOpen();
    void OnFileQuit() { OnCancel(); }
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void InstallAccelerators();
    void RestorePlacement();

    CTreeListCtrl m_tree;
    CMenu m_menu; // the menu bar shows its popups
    QStatusBar* m_statusBar = nullptr;
    Chaine m_baseTitle;
    Chaine m_tracePath;
    bool m_traceEnabled;
};
