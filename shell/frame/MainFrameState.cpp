// What the main frame keeps between sessions: its placement, the toolbars shown, the
// navigation panel's groups, the workbook and panel choices; and the panel's docking pane.
#include "shell/frame/MainFrame.h"

#include "platform/os/RegKey.h"
#include "platform/ui/ToolBar.h"
#include "shell/frame/WindowPlacement.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include <functional>
#include <string>

namespace {
constexpr int kTaskPanelWidth = 250;

// The panel's pane: closed by its own button, it tells the frame.
class TaskPane : public QDockWidget {
public:
    TaskPane(QWidget* parent, std::function<void()> closed)
        : QDockWidget(parent), m_closed(std::move(closed)) {}

protected:
    // Qt sends a close event when the pane is closed, not when it is hidden. The hide() and
    // setVisible() calls of the frame therefore leave the user's choice as it was.
    void closeEvent(QCloseEvent* event) override {
        QDockWidget::closeEvent(event);
        m_closed();
    }

private:
    std::function<void()> m_closed;
};

// The value's name is the resource number in decimal: bar 4092 is kept under "4092".
Chaine BarValue(UINT resource) {
    return Chaine(std::to_string(resource).c_str());
}

ERegValue FrameSetting(const char* name) {
    return ERegValue(ERegKey(kRegAppUser, "MainFrame"), name);
}
} // namespace

BOOL CMainFrame::LoadWindowPlacement(int nCmdShow) {
    (void)nCmdShow; // a saved placement carries its own
    const std::optional<tx::shell::WindowPlacement> placement =
        tx::shell::ParseWindowPlacement(FrameSetting("WindowPlacement").Get(""));
    QWidget* w = GetWidget();
    // Without a readable placement the window is not shown here, and FALSE tells the caller so.
    if (!placement || !w)
        return FALSE;
    // The saved right and bottom lie just past the window: left 100 and right 900 make a width of
    // 800.
    const QRect saved(placement->left, placement->top, placement->right - placement->left,
                      placement->bottom - placement->top);
    // Set before showing, even when the window opens maximised, so that it has this size to return
    // to.
    w->setGeometry(saved);
    // A placement saved on a larger screen than this one opens maximised, never cut off.
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // The whole rectangle must lie in the screen's available area; one pixel outside is enough to
    // maximise. With no screen known, it counts as fitting.
    const bool fits = !screen || screen->availableGeometry().contains(saved);
    if (placement->IsMaximized() || !fits)
        w->showMaximized();
    else
        w->show();
    return TRUE;
}

void CMainFrame::SaveWindowPlacement() {
    const QWidget* w = GetWidget();
    if (!w)
        return;
    // For a maximised window this is the size it returns to, not the size it has now.
    const QRect normal = w->normalGeometry().isValid() ? w->normalGeometry() : w->geometry();
    tx::shell::WindowPlacement p;
    p.flags = w->isMaximized() ? 2 : 0;
    p.showCmd = w->isMaximized() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    p.minX = p.minY = p.maxX = p.maxY = -1;
    p.left = normal.left();
    p.top = normal.top();
    // QRect::right() would give one less than left plus width (899 for left 100, width 800), and
    // the window would shrink by a pixel at each save and load.
    p.right = normal.left() + normal.width();
    p.bottom = normal.top() + normal.height();
    FrameSetting("WindowPlacement").Set(tx::shell::FormatWindowPlacement(p));
}

void CMainFrame::SaveState() {
    // The hook can refuse the saving by returning false; when none is set, the state is saved.
    if (m_stateSaving && !m_stateSaving())
        return;
    // Held for its lifetime, which spans all the writes below.
    const ERegBatch settings;
    const ERegKey bars(kRegAppUser, m_commandBarsKey);
    for (const Toolbar& bar : m_toolbars)
        ERegValue(bars, BarValue(bar.resource)).SetBool(!bar.bar->GetWidget()->isHidden());
    // During the session the used commands are gathered in m_shortened, so they are copied back
    // before the layout is written.
    m_layout.usedCommands = m_shortened.UsedCommands();
    tx::ui::SaveLayout(bars, m_layout);
    m_taskPanelManager.SaveState();
    FrameSetting("WorkbookMode").SetBool(m_bWorkbookMode);
    FrameSetting("ShowTaskPanel").SetBool(m_bShowTaskPanel);
    FrameSetting("FullMenu").SetBool(m_layout.options.fullMenus);
}

void CMainFrame::LoadState() {
    const ERegKey bars(kRegAppUser, m_commandBarsKey);
    // Works on the bars that exist, so CreateToolbars must have run. A bar without a saved value
    // keeps its present visibility.
    for (const Toolbar& bar : m_toolbars) {
        const ERegValue shown(bars, BarValue(bar.resource));
        if (shown.Exists() && !m_bRestricted)
            bar.bar->ShowWindow(shown.GetBool(true) ? SW_SHOW : SW_HIDE);
    }
    m_layout = tx::ui::LoadLayout(bars);
    // LoadLayout has just replaced the whole of m_layout, so this separate setting goes in after
    // it and before ApplyLayout passes it to the menus.
    m_layout.options.fullMenus = FrameSetting("FullMenu").GetBool(false);
    m_shortened.UsedCommands() = m_layout.usedCommands;
    LoadDossierShortcuts();
    ApplyLayout();
    m_taskPanelManager.LoadState();
    SetShowTaskPanel(FrameSetting("ShowTaskPanel").GetBool(true));
    SetWorkbookMode(FrameSetting("WorkbookMode").GetBool(true));
}

bool CMainFrame::CreateTaskPanel() {
    auto* main = qobject_cast<QMainWindow*>(GetWidget());
    if (!main)
        return false;
    // Closing the pane by its button only clears the flag; SaveState then writes it.
    m_taskPane = new TaskPane(main, [this] { m_bShowTaskPanel = false; });
    m_taskPane->setObjectName("TaskPanel");
    m_taskPane->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    if (!m_wndTaskPanel.Create(m_taskPane, this))
        return false;
    m_taskPane->setWidget(m_wndTaskPanel.GetWidget());
    m_taskPane->setMinimumWidth(kTaskPanelWidth);
    main->addDockWidget(Qt::LeftDockWidgetArea, m_taskPane);
    // Closed until the state asks for it.
    m_taskPane->hide();
    return true;
}

void CMainFrame::SetShowTaskPanel(bool show) {
    // Keeps the user's wish even when restricted mode holds the pane hidden, so that SaveState
    // writes the wish and not what is on screen.
    m_bShowTaskPanel = show;
    if (m_taskPane)
        m_taskPane->setVisible(show && !m_bRestricted);
}

bool CMainFrame::IsTaskPanelShown() const {
    return m_bShowTaskPanel && !m_bRestricted;
}
