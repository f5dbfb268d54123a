// The program's main frame: the menu bar of the program's state (menu 128 without a dossier,
// 159 with one), the status bar, and the document windows as workbook tabs or as overlapping
// windows, the user's choice kept under "MainFrame"/"WorkbookMode".
#pragma once

#include "platform/ui/Frame.h"
#include "shell/frame/GStatusBar.h"
#include "shell/frame/StatusPanes.h"

#include <cstdint>
#include <functional>

enum : UINT {
    kMenuNoDossier = 128,
    kMenuDossier = 159,
    ID_VIEW_WORKBOOK = 20082,
    ID_VIEW_STATUS_BAR = 59393,
    ID_PANE_USER = 6112,
    ID_PANE_STATUS = 6059,
    ID_PANE_BACKUP = 6880,
    ID_PANE_EXCHANGE = 7293,
    kStatusTimer = 2002,
};

// What the status bar shows, as the application sees it at an update.
struct StatusState {
    Chaine user;
    tx::shell::StatusSources sources;
    // A backup of the open dossier is recommended (and the frame is not restricted).
    bool backupDue = false;
    // The partner file exchange exists, with the colour of its last event.
    bool exchangeShown = false;
    COLORREF exchangeColor = CLR_DEFAULT;
};

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame() : m_wndStatusBar(*this) {}
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                   CCreateContext* pContext) override;
    // Shows menu `nMenuId` in the menu bar.
    void SwitchMenu(UINT nMenuId);
    UINT GetMenuId() const { return m_nMenuId; }
    bool IsWorkbookMode() const { return m_bWorkbookMode; }
    CStatusBar* GetStatusBar() { return &m_wndStatusBar; }
    // Where the status panes take their contents; without it they stay as they are.
    void SetStatusSource(std::function<StatusState()> source) { m_status = std::move(source); }
    // Brings the panes up to date (`nowMs` the clock in milliseconds); run by the frame's
    // 100-ms timer.
    void UpdateStatusPanes(uint64_t nowMs);
    // Asked before any window sees a command: false refuses it (an update request then shows
    // it disabled). `run` is false for the update request, true when the command runs.
    using CommandGate = std::function<bool(UINT nID, bool run)>;
    void SetCommandGate(CommandGate gate) { m_gate = std::move(gate); }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

protected:
    void OnWorkbookMode();
    void OnUpdateWorkbookMode(CCmdUI* pCmdUI);
    void OnStatusBar();
    void OnUpdateStatusBar(CCmdUI* pCmdUI);
    void OnWindowCascade() { MDICascade(); }
    void OnWindowTile() { MDITile(); }
    void OnTimer(UINT_PTR nIDEvent);
    void OnBackupPane();
    DECLARE_MESSAGE_MAP()

private:
    GStatusBar m_wndStatusBar;
    std::function<StatusState()> m_status;
    tx::shell::ScrollingText m_backupReminder;
    UINT m_nMenuId = kMenuNoDossier;
    bool m_bWorkbookMode = true;
    CommandGate m_gate;
};
