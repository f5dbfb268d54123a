// The main frame's menus, status bar and workbook mode.
#include "shell/frame/MainFrame.h"

#include "platform/os/RegKey.h"
#include "platform/ui/Menu.h"

#include <QWidget>

#include <chrono>

namespace {
constexpr UINT ID_WINDOW_CASCADE = 57650;
constexpr UINT ID_WINDOW_TILE = 57651;
constexpr UINT ID_BACKUP = 6197;
constexpr UINT kStatusPanes[] = {ID_SEPARATOR, ID_PANE_USER, ID_PANE_STATUS, ID_PANE_BACKUP,
                                 ID_PANE_EXCHANGE};
constexpr UINT kStatusPeriodMs = 100;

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
ON_COMMAND(ID_PANE_BACKUP, OnBackupPane)
ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CMainFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                           CCreateContext* pContext) {
    if (!CMDIFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    m_nMenuId = nIDResource;
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kStatusPanes, int(std::size(kStatusPanes))))
        return FALSE;
    // The reminder and the exchange show only when they have something to say.
    m_wndStatusBar.SetPaneVisible(m_wndStatusBar.CommandToIndex(ID_PANE_BACKUP), false);
    m_wndStatusBar.SetPaneVisible(m_wndStatusBar.CommandToIndex(ID_PANE_EXCHANGE), false);
    SetTimer(kStatusTimer, kStatusPeriodMs);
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

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kStatusTimer) {
        CMDIFrameWnd::OnTimer(nIDEvent);
        return;
    }
    using namespace std::chrono;
    UpdateStatusPanes(
        uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count()));
}

void CMainFrame::OnBackupPane() {
    SendMessage(WM_COMMAND, WPARAM(ID_BACKUP));
}

void CMainFrame::UpdateStatusPanes(uint64_t nowMs) {
    if (!m_status)
        return;
    const StatusState state = m_status();
    GStatusBar& bar = m_wndStatusBar;
    bar.SetPaneText(bar.CommandToIndex(ID_PANE_USER), state.user);

    const int status = bar.CommandToIndex(ID_PANE_STATUS);
    bar.SetPaneTextColor(status, CLR_DEFAULT);
    const Chaine text = tx::shell::StatusText(state.sources);
    if (bar.GetPaneText(status) != text.c_str()) {
        bar.SetPaneText(status, text);
        bar.SetPaneVisible(status, true);
    }

    const int backup = bar.CommandToIndex(ID_PANE_BACKUP);
    if (state.backupDue) {
        Chaine reminder = bar.GetPaneText(backup).c_str();
        if (m_backupReminder.Step(reminder, nowMs)) {
            bar.SetPaneText(backup, reminder);
            bar.SetPaneTextColor(backup, RGB(255, 0, 0));
        }
    }
    bar.SetPaneVisible(backup, state.backupDue);

    const int exchange = bar.CommandToIndex(ID_PANE_EXCHANGE);
    bar.SetPaneVisible(exchange, state.exchangeShown);
    bar.SetPaneBackgroundColor(exchange, state.exchangeColor);
}
