/*
 * Wraps the list view in an inner QMainWindow so that a dock widget holding the search panel can
 * sit beside it. The first SetPane builds the inner window, the dock and the panel; later calls
 * only change the central widget. The arrangement is read from the registry as the dock is made
 * and written back on WM_DESTROY. The show, hide and toggle commands act on the dock itself, and
 * their menu states are derived from it each time.
 */
#include "windows/frames/SearchMDIChildWnd.h"

#include "core/ResourceText.h"
#include "platform/os/RegKey.h"
#include "resources/StringIds.h"
#include "windows/frames/SearchPanel.h"

#include <QByteArray>
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiSubWindow>

IMPLEMENT_DYNAMIC(CSearchMDIChildWnd, EMDIChildWnd)

BEGIN_MESSAGE_MAP(CSearchMDIChildWnd, EMDIChildWnd)
ON_WM_DESTROY()
ON_COMMAND(ID_SEARCH_PANE_TOGGLE, OnToggleSearchPane)
ON_COMMAND(ID_SEARCH_PANE_SHOW, OnShowSearchPane)
ON_COMMAND(ID_SEARCH_PANE_HIDE, OnHideSearchPane)
ON_UPDATE_COMMAND_UI(ID_SEARCH_PANE_TOGGLE, OnUpdateTogglePane)
ON_UPDATE_COMMAND_UI(ID_SEARCH_PANE_SHOW, OnUpdateShowPane)
ON_UPDATE_COMMAND_UI(ID_SEARCH_PANE_HIDE, OnUpdateHidePane)
END_MESSAGE_MAP()

const char* const CSearchMDIChildWnd::kLayoutName = "SearchLayout v19";

namespace {
const char* const kLayoutValue = "Panes";
constexpr int kPaneWidth = 200;
constexpr int kPaneHeight = 120;

ERegValue LayoutValue() {
    return ERegValue(ERegKey(kRegAppUser, CSearchMDIChildWnd::kLayoutName), kLayoutValue);
}
} // namespace

// The view goes in the middle of an inner window whose left side holds the search pane.
void CSearchMDIChildWnd::SetPane(QWidget* pane) {
    if (!m_inner) {
        m_inner = new QMainWindow;
        // A QMainWindow is a top-level window by default; the plain widget flag lets it be
        // embedded in the frame.
        m_inner->setWindowFlags(Qt::Widget);
        EMDIChildWnd::SetPane(m_inner);
        CreateSearchPane();
    }
    m_inner->setCentralWidget(pane);
}

void CSearchMDIChildWnd::CreateSearchPane() {
    m_pane = new QDockWidget(
        QString::fromLatin1(tx::core::ResourceText(tx::res::ids::kSearchPaneCaption).c_str()),
        m_inner);
    // Qt matches docks to a saved state by object name, here "SearchPane6966". Another name would
    // no longer find its saved arrangement.
    m_pane->setObjectName(QStringLiteral("SearchPane%1").arg(int(kSearchPaneId)));
    m_pane->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    m_pane->resize(kPaneWidth, kPaneHeight);
    m_inner->addDockWidget(Qt::LeftDockWidgetArea, m_pane);
    Chaine saved;
    // restoreState acts on docks the window already has, so it comes after addDockWidget. With
    // nothing saved, the left-side default stays.
    if (LayoutValue().GetBinary(saved))
        m_inner->restoreState(
            QByteArray(static_cast<const char*>(saved), qsizetype(saved.GetLength())));
    if (CSearchPanel* panel = GetSearchPanel();
        panel && panel->CreatePanel(CWnd::FromHandle(m_pane), this))
        m_pane->setWidget(panel->GetWidget());
}

bool CSearchMDIChildWnd::IsSearchPaneOpen() const {
    // isHidden tells whether the dock itself was hidden, so it still counts as open while its
    // whole frame is not shown.
    return m_pane && !m_pane->isHidden();
}

void CSearchMDIChildWnd::CreateSearchGroups() {
    if (CSearchPanel* panel = GetSearchPanel())
        panel->CreateSearchGroups();
}

void CSearchMDIChildWnd::SaveLayout() {
    if (!m_inner)
        return;
    const QByteArray state = m_inner->saveState();
    LayoutValue().SetBinary(state.constData(), int(state.size()));
}

// The open group and the arrangement are saved before the base class handles the destruction,
// while the panel and the inner window can still be asked.
void CSearchMDIChildWnd::OnDestroy() {
    if (CSearchPanel* panel = GetSearchPanel(); panel && panel->IsWindow())
        panel->SaveExpandedGroup();
    SaveLayout();
    EMDIChildWnd::OnDestroy();
}

void CSearchMDIChildWnd::OnToggleSearchPane() {
    if (m_pane)
        m_pane->setVisible(!IsSearchPaneOpen());
}

// Show and hide do only what they say, even when sent while their item is disabled.
void CSearchMDIChildWnd::OnShowSearchPane() {
    if (m_pane)
        m_pane->setVisible(true);
}

void CSearchMDIChildWnd::OnHideSearchPane() {
    if (m_pane)
        m_pane->setVisible(false);
}

void CSearchMDIChildWnd::OnUpdateShowPane(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pane && !IsSearchPaneOpen());
}

void CSearchMDIChildWnd::OnUpdateHidePane(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsSearchPaneOpen());
}

void CSearchMDIChildWnd::OnUpdateTogglePane(CCmdUI* pCmdUI) {
    // Stays enabled even without a dock; the toggle handler then does nothing.
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(IsSearchPaneOpen() ? 1 : 0);
}
