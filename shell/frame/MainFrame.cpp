// The main frame's menus, status bar and workbook mode.
#include "shell/frame/MainFrame.h"

#include "platform/os/RegKey.h"
#include "platform/ui/Menu.h"

#include <QWidget>

namespace {
constexpr UINT ID_WINDOW_CASCADE = 57650;
constexpr UINT ID_WINDOW_TILE = 57651;

ERegValue WorkbookSetting() {
    return ERegValue(ERegKey(kRegAppUser, "MainFrame"), "WorkbookMode");
}
} // namespace

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
ON_COMMAND(ID_VIEW_WORKBOOK, OnWorkbookMode)
ON_UPDATE_COMMAND_UI(ID_VIEW_WORKBOOK, OnUpdateWorkbookMode)
ON_COMMAND(ID_VIEW_STATUS_BAR, OnStatusBar)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateStatusBar)
ON_COMMAND(ID_WINDOW_CASCADE, OnWindowCascade)
ON_COMMAND(ID_WINDOW_TILE, OnWindowTile)
END_MESSAGE_MAP()

BOOL CMainFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                           CCreateContext* pContext) {
    if (!CMDIFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    m_nMenuId = nIDResource;
    if (!m_wndStatusBar.Create(this))
        return FALSE;
    // The first size of the frame, before the user places it.
    GetWidget()->resize(1024, 720);
    m_bWorkbookMode = WorkbookSetting().GetBool(true);
    SetTabbedChildren(m_bWorkbookMode);
    return TRUE;
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    if (m_gate && (nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI) && !pHandlerInfo) {
        const bool run = nCode == CN_COMMAND;
        if (!m_gate(nID, run)) {
            if (!run && pExtra)
                static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
            return TRUE;
        }
    }
    return CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMainFrame::SwitchMenu(UINT nMenuId) {
    if (nMenuId == m_nMenuId)
        return;
    auto* menu = new CMenu;
    if (!menu->LoadMenu(nMenuId)) {
        delete menu;
        return;
    }
    m_nMenuId = nMenuId;
    SetMenu(menu);
}

void CMainFrame::OnWorkbookMode() {
    m_bWorkbookMode = !m_bWorkbookMode;
    SetTabbedChildren(m_bWorkbookMode);
    WorkbookSetting().SetBool(m_bWorkbookMode);
}

void CMainFrame::OnUpdateWorkbookMode(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_bWorkbookMode ? 1 : 0);
}

void CMainFrame::OnStatusBar() {
    m_wndStatusBar.ShowWindow(m_wndStatusBar.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

void CMainFrame::OnUpdateStatusBar(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_wndStatusBar.IsWindowVisible() ? 1 : 0);
}
