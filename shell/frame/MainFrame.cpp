// The main frame's menus, status bar, workbook mode and timers.
#include "shell/frame/MainFrame.h"

#include "platform/os/RegKey.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TaskDialog.h"
#include "platform/ui/ToolBar.h"
#include "resources/StringIds.h"
#include "shell/frame/SkinManager.h"

#include <QMdiArea>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <climits>

namespace {
constexpr UINT ID_WINDOW_CASCADE = 57650;
constexpr UINT ID_WINDOW_TILE = 57651;
constexpr UINT ID_BACKUP = 6197;
// The panes from left to right. The code below finds a pane by its id through CommandToIndex, so
// it does not depend on this order.
constexpr UINT kStatusPanes[] = {ID_SEPARATOR,     ID_PANE_USER, ID_PANE_STATUS, ID_PANE_BACKUP,
                                 ID_PANE_EXCHANGE, ID_PANE_CAPS, ID_PANE_NUM,    ID_PANE_SCROLL};
// Same order as StatusState::keyLocks, since UpdateStatusPanes walks both with one index.
constexpr UINT kKeyLockPanes[] = {ID_PANE_CAPS, ID_PANE_NUM, ID_PANE_SCROLL};
constexpr UINT kIdlePeriodMs = 60000;
constexpr UINT kStatusFirstPeriodMs = 200;
constexpr UINT kStatusPeriodMs = 100;

// Shared by every frame, because SetMailCheck is static. A periodic check needs both functions; a
// tick that has already arrived needs only theMailCheck.
std::function<MailCheckSchedule()> theMailCheckSchedule;
std::function<void()> theMailCheck;
} // namespace

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
ON_WM_CLOSE()
ON_COMMAND(ID_VIEW_TASKPANEL, OnTaskPanel)
ON_UPDATE_COMMAND_UI(ID_VIEW_TASKPANEL, OnUpdateTaskPanel)
ON_COMMAND(ID_VIEW_WORKBOOK, OnWorkbookMode)
ON_UPDATE_COMMAND_UI(ID_VIEW_WORKBOOK, OnUpdateWorkbookMode)
ON_COMMAND(ID_VIEW_STATUS_BAR, OnStatusBar)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateStatusBar)
ON_COMMAND(ID_WINDOW_CASCADE, OnWindowCascade)
ON_COMMAND(ID_WINDOW_TILE, OnWindowTile)
ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, OnUpdateWindowArrange)
ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE, OnUpdateWindowArrange)
ON_COMMAND(ID_PANE_BACKUP, OnBackupPane)
ON_COMMAND(ID_CUSTOMIZE, OnCustomize)
ON_WM_TIMER()
END_MESSAGE_MAP()

CMainFrame::CMainFrame() : m_wndStatusBar(*this), m_taskPanelManager(m_wndTaskPanel) {
    ESkinManager::Instance().LoadSavedSkin();
}

// May be called before the window exists: the redraw is then skipped, but the skin is still saved.
void CMainFrame::RefreshTheme() {
    if (GetWidget() != nullptr)
        GetWidget()->update();
    ESkinManager::Instance().SaveSkin();
}

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                           CCreateContext* pContext) {
    if (!CMDIFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    // Recorded here so that a later SwitchMenu to this same menu returns at once.
    m_nMenuId = nIDResource;
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kStatusPanes, int(std::size(kStatusPanes))))
        return FALSE;
    // The reminder and the exchange show only when they have something to say.
    m_wndStatusBar.SetPaneVisible(m_wndStatusBar.CommandToIndex(ID_PANE_BACKUP), false);
    m_wndStatusBar.SetPaneVisible(m_wndStatusBar.CommandToIndex(ID_PANE_EXCHANGE), false);
    // The key-state panes say their key only once an update found it locked.
    for (UINT id : kKeyLockPanes)
        m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex(id), "");
    if (!CreateTaskPanel())
        return FALSE;
    // The first size of the frame, before the user places it.
    GetWidget()->resize(1024, 720);
    SetTabbedChildren(m_bWorkbookMode);
    AttachShortenedMenus();
    return TRUE;
}

// The gate comes before the normal routing. Returning TRUE marks the message as handled, so a
// refused command reaches no window, and a refused update request leaves its item disabled. A call
// with pHandlerInfo only looks for a handler and runs nothing, so it passes ungated.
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
    // Loaded before anything else changes: on failure the old menu, its id and the toolbars stay
    // as they were.
    if (!menu->LoadMenu(nMenuId)) {
        delete menu;
        return;
    }
    // Saved while m_nMenuId still names the old menu; LoadState below runs once it names the new
    // one.
    SaveState();
    m_nMenuId = nMenuId;
    SetMenu(menu);
    AttachShortenedMenus();
    // The bars stay: loading the state gives them the shortcuts and the layout again.
    RenameUserMenus();
    LoadState();
}

void CMainFrame::SetWorkbookMode(bool on) {
    m_bWorkbookMode = on;
    SetTabbedChildren(on);
    // The active window fills the tabs' space.
    if (on)
        if (CMDIChildWnd* child = MDIGetActive())
            child->ShowWindow(SW_SHOWMAXIMIZED);
}

void CMainFrame::OnWorkbookMode() {
    SetWorkbookMode(!m_bWorkbookMode);
}

void CMainFrame::OnTaskPanel() {
    SetShowTaskPanel(!IsTaskPanelShown());
}

void CMainFrame::OnUpdateTaskPanel(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(IsTaskPanelShown() ? 1 : 0);
}

// Placement and state are saved before the exit check, so they are kept even when the close is
// refused. Refusing means returning without the base OnClose, which leaves the frame open. With no
// check set, the frame closes.
void CMainFrame::OnClose() {
    SaveWindowPlacement();
    SaveState();
    if (m_canExit && !m_canExit()) {
        Chaine text;
        text.LoadString(tx::res::ids::kPublicationsSending);
        AfxMessageBox(text.c_str(), MB_OK);
        return;
    }
    CMDIFrameWnd::OnClose();
}

// Does not touch a running timer: a new check is used from the next tick, but a new period only
// after ResetMailCheckTimer or StartTimers.
void CMainFrame::SetMailCheck(std::function<MailCheckSchedule()> schedule,
                              std::function<void()> check) {
    theMailCheckSchedule = std::move(schedule);
    theMailCheck = std::move(check);
}

void CMainFrame::StartTimers() {
    SetTimer(kIdleTimer, kIdlePeriodMs);
    SetTimer(kStatusTimer, kStatusFirstPeriodMs);
    m_bFirstStatusTick = true;
    // Must be set before ResetMailCheckTimer, which does nothing while the timers are off. The
    // check at start does not depend on the period: with a period of 0 and atStart true, one check
    // is still posted.
    m_bTimers = true;
    ResetMailCheckTimer();
    // After the opening that started the timers has ended.
    if (theMailCheck && theMailCheckSchedule && theMailCheckSchedule().atStart)
        PostMessage(WM_TIMER, kMailCheckTimer);
}

void CMainFrame::ResetMailCheckTimer() {
    // Without a dossier open the timers wait for the next start.
    if (!m_bTimers)
        return;
    // The cap keeps the conversion to milliseconds within an int: at most 2147483 seconds, or
    // 2147483000 ms. A negative period becomes 0, which stops the timer; 300 seconds gives a timer
    // of 300000 ms.
    const int period = theMailCheck && theMailCheckSchedule
                           ? std::min(theMailCheckSchedule().periodSeconds, INT_MAX / 1000)
                           : 0;
    m_mailCheckPeriod = std::max(period, 0);
    if (m_mailCheckPeriod > 0)
        SetTimer(kMailCheckTimer, UINT(m_mailCheckPeriod) * 1000);
    else
        KillTimer(kMailCheckTimer);
}

void CMainFrame::StopTimers() {
    KillTimer(kIdleTimer);
    KillTimer(kStatusTimer);
    KillTimer(kMailCheckTimer);
    m_mailCheckPeriod = 0;
    // Also makes OnTimer drop a mail check message still waiting in the queue.
    m_bTimers = false;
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

void CMainFrame::OnUpdateWindowArrange(CCmdUI* pCmdUI) {
    // Without an area the count is 0, which disables both commands in either mode.
    const QMdiArea* area = GetMdiArea();
    const qsizetype windows = area != nullptr ? area->subWindowList().size() : 0;
    pCmdUI->Enable(MDIGetActive() != nullptr && windows >= (m_bWorkbookMode ? 2 : 1));
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    // The minute timer only wakes the idle work, which follows every message.
    if (nIDEvent == kIdleTimer)
        return;
    // Reached both by the periodic timer and by the message StartTimers posts.
    if (nIDEvent == kMailCheckTimer) {
        // A check posted at start is dropped when the dossier closed meanwhile.
        if (theMailCheck && m_bTimers)
            theMailCheck();
        return;
    }
    if (nIDEvent != kStatusTimer) {
        CMDIFrameWnd::OnTimer(nIDEvent);
        return;
    }
    // The first tick comes after 200 ms, then the same timer is set again to 100 ms.
    if (m_bFirstStatusTick) {
        m_bFirstStatusTick = false;
        SetTimer(kStatusTimer, kStatusPeriodMs);
    }
    using namespace std::chrono;
    // The steady clock never goes backwards, so changing the system time does not disturb the
    // reminder's steps.
    UpdateStatusPanes(
        uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count()));
}

// A click on the pane arrives as a command bearing the pane's id; it is sent on as the backup
// command itself.
void CMainFrame::OnBackupPane() {
    SendMessage(WM_COMMAND, WPARAM(ID_BACKUP));
}

void CMainFrame::UpdateStatusPanes(uint64_t nowMs) {
    if (!m_status)
        return;
    // One snapshot serves the whole update, so all panes show the same moment.
    const StatusState state = m_status();
    GStatusBar& bar = m_wndStatusBar;
    bar.SetPaneText(bar.CommandToIndex(ID_PANE_USER), state.user);

    const int status = bar.CommandToIndex(ID_PANE_STATUS);
    bar.SetPaneTextColor(status, CLR_DEFAULT);
    const Chaine text = tx::shell::StatusText(state.sources);
    // Runs about ten times a second, so the text is written only when it differs. The pane is made
    // visible only at such a change.
    if (bar.GetPaneText(status) != text.c_str()) {
        bar.SetPaneText(status, text);
        bar.SetPaneVisible(status, true);
    }

    const int backup = bar.CommandToIndex(ID_PANE_BACKUP);
    if (state.backupDue) {
        // The pane's own text is the scrolling state: it is read back, advanced by Step and
        // written again only when Step reports a change. While no backup is due the text is left
        // alone, so the reminder resumes from there.
        Chaine reminder = bar.GetPaneText(backup).c_str();
        if (m_backupReminder.Step(reminder, nowMs)) {
            bar.SetPaneText(backup, reminder);
            bar.SetPaneTextColor(backup, RGB(255, 0, 0));
        }
    }
    // Set after the text, so the pane does not appear before its reminder has been updated.
    bar.SetPaneVisible(backup, state.backupDue);

    const int exchange = bar.CommandToIndex(ID_PANE_EXCHANGE);
    bar.SetPaneVisible(exchange, state.exchangeShown);
    bar.SetPaneBackgroundColor(exchange, state.exchangeColor);

    // A key-state pane shows its text while its key is locked, and stays empty otherwise.
    for (size_t i = 0; i < std::size(kKeyLockPanes); ++i) {
        // Starts empty on each pass, which clears the pane of an unlocked key. The pane's id is
        // also its string's id: with only Num Lock on, string 59138 is loaded and the other two
        // panes are emptied.
        Chaine text;
        if (state.keyLocks[i])
            text.LoadString(kKeyLockPanes[i]);
        bar.SetPaneText(bar.CommandToIndex(kKeyLockPanes[i]), text);
    }
}
