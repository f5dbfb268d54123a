// The program's main frame: the menu bar of the program's state (menu 128 without a dossier,
// 159 with one), the fourteen toolbars, the navigation panel in a docking pane, the status bar,
// and the document windows as workbook tabs or as overlapping windows. Its placement and
// choices are kept under "MainFrame" between sessions.
#pragma once

#include "platform/ui/CommandBarsLayout.h"
#include "platform/ui/Frame.h"
#include "shell/frame/GStatusBar.h"
#include "shell/frame/ShortenedMenus.h"
#include "shell/frame/StatusPanes.h"
#include "shell/frame/TaskPanel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CToolBar;
class QDockWidget;

enum : UINT {
    kMenuNoDossier = 128,
    kMenuDossier = 159,
    ID_VIEW_WORKBOOK = 20082,
    ID_VIEW_TASKPANEL = 6243,
    ID_PANE_CAPS = 59137,
    ID_PANE_NUM = 59138,
    ID_PANE_SCROLL = 59139,
    kIdleTimer = 2000,
    kMailCheckTimer = 2001,
    ID_VIEW_STATUS_BAR = 59393,
    ID_PANE_USER = 6112,
    ID_PANE_STATUS = 6059,
    ID_PANE_BACKUP = 6880,
    ID_PANE_EXCHANGE = 7293,
    kStatusTimer = 2002,
    ID_CUSTOMIZE = 35001,
};

namespace tx::ui {
struct CustomizeModel;
}

// What the status bar shows, as the application sees it at an update.
struct StatusState {
    Chaine user;
    tx::shell::StatusSources sources;
    // A backup of the open dossier is recommended (and the frame is not restricted).
    bool backupDue = false;
    // The partner file exchange exists, with the colour of its last event.
    bool exchangeShown = false;
    COLORREF exchangeColor = CLR_DEFAULT;
    // Caps Lock, Num Lock, Scroll Lock on (each pane shows its text only then).
    bool keyLocks[3] = {false, false, false};
};

// When the frame checks the mailbox for exchange mails by itself.
struct MailCheckSchedule {
    int periodSeconds = 0; // 0: no periodic check
    bool atStart = false;  // once when the timers start
};

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                   CCreateContext* pContext) override;
    // Shows menu `nMenuId` in the menu bar: the state is saved, the menu and the toolbars
    // rebuilt, and the toolbars' saved arrangement applied again.
    void SwitchMenu(UINT nMenuId);
    UINT GetMenuId() const { return m_nMenuId; }
    // Redraws the frame with the skin in force and keeps that skin as the user's.
    void RefreshTheme();

    // ---- toolbars ----
    // Adds the fourteen toolbars (a second call rebuilds them); the first time, only
    // "Dossier", "Navigation" and "Données" are shown. 0 when a toolbar cannot be made.
    int CreateToolbars(bool bFirstTime);
    // The toolbar of resource `nIDResource`, null when there is none.
    CToolBar* GetToolbar(UINT nIDResource) const;
    // Shows or hides the item of an update request: its own item, else the items of that
    // command in the menu bar and the toolbars.
    void SetCommandVisible(CCmdUI* pCmdUI, bool visible);

    // ---- customisation (command 35001) ----
    // The toolbars, shortcuts and options as the customisation sheet starts from them.
    tx::ui::CustomizeModel GetCustomizeModel() const;
    // Takes what the sheet was closed with: toolbars shown and their buttons, shortcuts,
    // options, and the shortened menus' memory forgotten when the user asked.
    void ApplyCustomizeModel(const tx::ui::CustomizeModel& model);
    const tx::ui::CommandBarsLayout& GetLayout() const { return m_layout; }
    tx::shell::ShortenedMenus& GetShortenedMenus() { return m_shortened; }

    // ---- workbook tabs and navigation panel ----
    void SetWorkbookMode(bool on);
    bool IsWorkbookMode() const { return m_bWorkbookMode; }
    void SetShowTaskPanel(bool show);
    bool IsTaskPanelShown() const;
    CXTPTaskPanel& GetTaskPanel() { return m_wndTaskPanel; }
    GTaskPanelManager& GetTaskPanelManager() { return m_taskPanelManager; }

    // ---- state between sessions ----
    // Applies the saved "WindowPlacement": false (nothing applied) when missing or malformed.
    BOOL LoadWindowPlacement(int nCmdShow);
    void SaveWindowPlacement();
    // The toolbars' arrangement, the panel's groups, "WorkbookMode", "ShowTaskPanel",
    // "FullMenu"; nothing while state saving is off (command-line runs).
    void SaveState();
    void LoadState();
    // Whether the state may be saved now; the application answers with its run mode.
    void SetStateSaving(std::function<bool()> allowed) { m_stateSaving = std::move(allowed); }
    // Where the toolbars' arrangement is kept (relative to the application's settings).
    void SetCommandBarsKey(const Chaine& key) { m_commandBarsKey = key; }
    // Asked when the frame closes: false keeps the program open (publications still sending).
    void SetExitCheck(std::function<bool()> canExit) { m_canExit = std::move(canExit); }

    // ---- timers and restricted mode ----
    // 2000 (a minute, wakes the idle work), 2002 (200 ms, then 100 ms: the status panes) and,
    // when the schedule asks for it, 2001 (the mail check) with a first check at once.
    void StartTimers();
    void StopTimers();
    bool AreTimersRunning() const { return m_bTimers; }
    // The program's mail check and its schedule, asked each time the timers start; an empty
    // check takes it back.
    static void SetMailCheck(std::function<MailCheckSchedule()> schedule,
                             std::function<void()> check);
    // The periodic mail check follows its schedule again (changed in the preferences): the
    // timer restarted with the new period, or stopped.
    void ResetMailCheckTimer();
    // The period the mail check timer runs with, in seconds; 0 when it does not run.
    int MailCheckPeriod() const { return m_mailCheckPeriod; }
    // A command-line run that shows one window: reduced shortcuts (table 7253), no toolbar,
    // no navigation panel, no backup reminder. Lasts until the frame closes.
    void EnterRestrictedMode();
    bool IsRestricted() const { return m_bRestricted; }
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

    // ---- welcome screen ----
    // 2358 (wParam 1 at the start) shows the welcome screen unless a dossier is open; 2357,
    // the screen handing the start over, runs the command line (exit when it fails).
    static constexpr UINT kMsgWelcomeHandOver = 2357;
    static constexpr UINT kMsgShowWelcome = 2358;
    void SetWelcomeHooks(std::function<bool()> dossierOpen, std::function<bool()> runCommandLine) {
        m_dossierOpen = std::move(dossierOpen);
        m_runCommandLine = std::move(runCommandLine);
    }
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void OnClose();
    void OnTaskPanel();
    void OnUpdateTaskPanel(CCmdUI* pCmdUI);
    void OnWorkbookMode();
    void OnUpdateWorkbookMode(CCmdUI* pCmdUI);
    void OnStatusBar();
    void OnUpdateStatusBar(CCmdUI* pCmdUI);
    void OnWindowCascade() { MDICascade(); }
    void OnWindowTile() { MDITile(); }
    // The windows are arranged while there are some; tabs are laid out as windows side by side,
    // which takes two of them (a lone tab already fills the area).
    void OnUpdateWindowArrange(CCmdUI* pCmdUI);
    void OnTimer(UINT_PTR nIDEvent);
    void OnBackupPane();
    void OnCustomize();
    DECLARE_MESSAGE_MAP()

private:
    void ReplaceAccelerators(UINT nIDResource);
    // The dossier menu's shortcuts: the user's when he changed them, else table 159.
    void LoadDossierShortcuts();
    // The layout's entries, icon size and tooltips on the toolbars, its options on the menus.
    void ApplyLayout();
    void AttachShortenedMenus();
    void ShowMenuShortcuts();
    void DestroyToolbars();
    // The menus of the user's on the bars, filled again: they name their commands as the frame's
    // menus do.
    void RenameUserMenus();
    bool CreateTaskPanel();

    GStatusBar m_wndStatusBar;
    CXTPTaskPanel m_wndTaskPanel;
    GTaskPanelManager m_taskPanelManager;
    QDockWidget* m_taskPane = nullptr;
    struct Toolbar {
        UINT resource;
        std::unique_ptr<CToolBar> bar;
    };
    std::vector<Toolbar> m_toolbars;
    Chaine m_commandBarsKey = "ToolBars";
    std::function<bool()> m_stateSaving;
    std::function<bool()> m_canExit;
    bool m_bShowTaskPanel = true;
    tx::ui::CommandBarsLayout m_layout;
    tx::shell::ShortenedMenus m_shortened;
    bool m_bRestricted = false;
    bool m_bTimers = false;
    int m_mailCheckPeriod = 0;
    bool m_bFirstStatusTick = false;
    std::function<StatusState()> m_status;
    tx::shell::ScrollingText m_backupReminder;
    UINT m_nMenuId = kMenuNoDossier;
    bool m_bWorkbookMode = true;
    CommandGate m_gate;
    std::function<bool()> m_dossierOpen;
    std::function<bool()> m_runCommandLine;
};
