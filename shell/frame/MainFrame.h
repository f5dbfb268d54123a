// The program's main frame: the menu bar of the program's state (menu 128 without a dossier,
// 159 with one), the status bar, and the document windows as workbook tabs or as overlapping
// windows, the user's choice kept under "MainFrame"/"WorkbookMode".
#pragma once

#include "platform/ui/Frame.h"
#include "platform/ui/StatusBar.h"

#include <functional>

enum : UINT {
    kMenuNoDossier = 128,
    kMenuDossier = 159,
    ID_VIEW_WORKBOOK = 20082,
    ID_VIEW_STATUS_BAR = 59393,
};

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                   CCreateContext* pContext) override;
    // Shows menu `nMenuId` in the menu bar.
    void SwitchMenu(UINT nMenuId);
    UINT GetMenuId() const { return m_nMenuId; }
    bool IsWorkbookMode() const { return m_bWorkbookMode; }
    CStatusBar* GetStatusBar() { return &m_wndStatusBar; }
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
    DECLARE_MESSAGE_MAP()

private:
    CStatusBar m_wndStatusBar;
    UINT m_nMenuId = kMenuNoDossier;
    bool m_bWorkbookMode = true;
    CommandGate m_gate;
};
