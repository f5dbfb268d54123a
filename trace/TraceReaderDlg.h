// CTraceReaderDlg: the trace reader. A resizable window with a menu bar and a status bar around
// a tree with columns that shows, per thread, the traced calls of a trace file with their begin
// and end times and elapsed milliseconds, and the comments printed inside each call.
#pragma once

#include "core/Chaine.h"
#include "platform/os/KeyLocks.h"
#include "platform/ui/CommandBarsLayout.h"
#include "platform/ui/Dialog.h"
#include "trace/TreeListCtrl.h"

#include <array>
#include <string>
#include <vector>

class QLabel;
class QMenuBar;
class QStatusBar;

class CTraceReaderDlg : public CDialog {
public:
    // tracePath: the file shown at opening when tracing is not enabled.
    CTraceReaderDlg(const Chaine& tracePath, bool traceEnabled);

    BOOL OnInitDialog() override;
    // Replaces the tree with the records of the file at path.
    void LoadTrace(const Chaine& path);
    CTreeListCtrl& GetTreeList() { return m_tree; }
    // The status bar's indicators of Caps Lock, Num Lock and Scroll Lock: each shows its key's
    // name while the key is locked and nothing otherwise.
    void UpdateKeyIndicators(const tx::os::KeyLocks& locks);
    std::string KeyIndicatorText(size_t i) const;

protected:
    void OnFileOpen();
    void OnFileQuit() { OnCancel(); }
    void OnDestroy();
    // The customisation sheet of the reader's bars: its menu's shortcuts, the options, and the
    // commands and menus of its menu bar.
    void OnCustomize();
    // The prompt of command `wParam`, or the text `lParam` points to, on the status bar.
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The shortcuts the user arranged, else those of the accelerator table.
    void ApplyShortcuts();
    // The menu bar as the user arranged it, else as its menu lays it out.
    std::vector<tx::ui::ToolbarEntry> MenuBarEntries() const;
    void ApplyMenuBar();
    void ShowBarsMenu(const QPoint& at);
    void RestorePlacement();

    CTreeListCtrl m_tree;
    QMenuBar* m_menuBar = nullptr;
    tx::ui::CommandBarsLayout m_bars;
    QStatusBar* m_statusBar = nullptr;
    std::array<QLabel*, 3> m_keyIndicators = {};
    Chaine m_baseTitle;
    Chaine m_tracePath;
    bool m_traceEnabled;
};
