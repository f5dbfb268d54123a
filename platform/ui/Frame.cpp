// Frames over main windows and MDI sub-windows, and the command route through them.
#include "platform/ui/Frame.h"

#include "platform/ui/Menu.h"
#include "platform/ui/MessageString.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WinApp.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CLOSE()
ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
ON_MESSAGE(WM_POPMESSAGESTRING, OnSetMessageString)
END_MESSAGE_MAP()

CFrameWnd::~CFrameWnd() {
    delete m_pMenu;
}

QWidget* CFrameWnd::CreateWidget(QWidget* parent) {
    auto* w = new QMainWindow(parent);
    return w;
}

void CFrameWnd::SetPane(QWidget* pane) {
    if (auto* main = qobject_cast<QMainWindow*>(GetWidget()))
        main->setCentralWidget(pane);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext) {
    m_nIDResource = nIDResource;
    const DWORD style = dwDefaultStyle & ~WS_VISIBLE;
    if (!CWnd::Create(nullptr, nullptr, style, CRect{}, pParentWnd, nIDResource))
        return FALSE;
    if (tx::ui::FindMenuResource(nIDResource)) {
        auto* menu = new CMenu;
        menu->LoadMenu(nIDResource);
        SetMenu(menu);
    }
    if (!OnCreateClient(pContext)) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    if (m_pMessageBar)
        m_pMessageBar->SetPaneText(0, tx::ui::MessageStringText(wParam, lParam).c_str());
    return 0;
}

void CFrameWnd::SetMenu(CMenu* pMenu) {
    if (pMenu == m_pMenu)
        return;
    delete m_pMenu;
    m_pMenu = pMenu;
    auto* main = qobject_cast<QMainWindow*>(GetWidget());
    if (main && m_pMenu)
        m_pMenu->FillMenuBar(main->menuBar(), this);
}

BOOL CFrameWnd::OnCreateClient(CCreateContext* pContext) {
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext) != nullptr;
    return TRUE;
}

namespace {

// The view in a scrolled area of the frame: it fills the area, and never gets smaller than the
// size it was made at, scrolled to instead.
QWidget* ScrollingPane(QWidget& content) {
    auto* area = new QScrollArea(content.parentWidget());
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    content.setMinimumSize(content.size());
    area->setWidget(&content);
    return area;
}

} // namespace

CWnd* CFrameWnd::CreateView(CCreateContext* pContext) {
    auto* view = dynamic_cast<CView*>(pContext->m_pNewViewClass->CreateObject());
    if (!view)
        return nullptr;
    // A view that fails to create has already destroyed (and deleted) itself.
    if (!view->Create(this, pContext))
        return nullptr;
    // A view whose widget says so scrolls in its frame.
    QWidget* content = view->GetWidget();
    SetPane(content->property("txScrollsInFrame").toBool() ? ScrollingPane(*content) : content);
    if (!GetActiveView())
        RememberActiveView(view);
    return view;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
    if (pDoc)
        SetWindowText(pDoc->GetTitle());
    std::vector<CView*> views;
    for (QWidget* w : GetWidget()->findChildren<QWidget*>())
        if (auto* v = dynamic_cast<CView*>(CWnd::FromHandlePermanent(w)))
            views.push_back(v);
    if (!GetActiveView() && !views.empty())
        RememberActiveView(views.front());
    for (CView* v : views)
        v->OnInitialUpdate();
    if (bMakeVisible)
        ActivateFrame();
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
    if (GetWidget())
        GetWidget()->activateWindow();
}

CView* CFrameWnd::GetActiveView() const {
    const bool alive =
        m_activeViewWidget && CWnd::FromHandlePermanent(m_activeViewWidget) == m_pViewActive;
    return alive ? m_pViewActive : nullptr;
}

void CFrameWnd::RememberActiveView(CView* view) {
    m_pViewActive = view;
    m_activeViewWidget = view ? view->GetWidget() : nullptr;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* old = GetActiveView();
    if (old == pViewNew)
        return;
    RememberActiveView(pViewNew);
    if (bNotify) {
        if (old)
            old->OnActivateView(FALSE, pViewNew, old);
        if (pViewNew)
            pViewNew->OnActivateView(TRUE, pViewNew, old);
    }
}

CDocument* CFrameWnd::GetActiveDocument() {
    CView* v = GetActiveView();
    return v ? v->GetDocument() : nullptr;
}

void CFrameWnd::RecalcLayout(BOOL) {
    RefreshMinMaxInfo();
}

void CFrameWnd::FitPaneTo(CSize size, BOOL shrinkOnly) {
    auto* main = qobject_cast<QMainWindow*>(GetWidget());
    if (!main)
        return;
    QWidget* pane = main->centralWidget();
    const QSize extra = pane ? main->size() - pane->size() : QSize();
    QSize want = QSize(size.cx, size.cy) + extra;
    if (shrinkOnly)
        want = want.boundedTo(main->size());
    main->resize(want);
}

void CFrameWnd::OnIdleUpdateCmdUI() {
    if (!GetWidget())
        return;
    for (QToolBar* bar : GetWidget()->findChildren<QToolBar*>())
        tx::ui::UpdateCommandActions(bar->actions(), this);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    if (CView* view = CFrameWnd::GetActiveView();
        view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    return CWnd::PreTranslateMessage(pMsg);
}

namespace {

// The modal window running over `frame`: one of its descendants across window borders, as a
// message box or dialog the frame's windows raised; nullptr when none runs.
QWidget* ModalOver(QWidget* frame) {
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* w = modal; w && frame; w = w->parentWidget())
        if (w == frame)
            return modal;
    return nullptr;
}

constexpr const char* kCloseWaits = "txCloseWaitsForModal";

// A window never closes under one of its modal windows, whose caller still runs on it: the
// close is asked again once that window has gone. True when the close waits.
bool WaitForModal(CWnd& frame) {
    QWidget* modal = ModalOver(frame.GetWidget());
    if (!modal)
        return false;
    QPointer<QWidget> self = frame.GetWidget();
    if (self->property(kCloseWaits).toBool())
        return true;
    self->setProperty(kCloseWaits, true);
    QObject::connect(modal, &QObject::destroyed, [self] {
        CWnd* wnd = self ? CWnd::FromHandlePermanent(self) : nullptr;
        if (!wnd)
            return;
        self->setProperty(kCloseWaits, false);
        wnd->PostMessage(WM_CLOSE);
    });
    return true;
}

} // namespace

void CFrameWnd::OnClose() {
    if (WaitForModal(*this))
        return;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        if (!app->SaveAllModified())
            return;
        app->CloseAllDocuments(FALSE);
        DestroyWindow();
        return;
    }
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->CanCloseFrame(this))
        return;
    if (doc && doc->m_bAutoDelete) {
        bool otherFrame = false;
        for (CView* v : doc->GetViews())
            otherFrame = otherFrame || v->GetParentFrame() != this;
        if (!otherFrame) {
            doc->OnCloseDocument();
            return;
        }
    }
    DestroyWindow();
}

void CFrameWnd::PostNcDestroy() {
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        QCoreApplication::quit();
    }
    delete this;
}

// --- MDI main frame ---

namespace {

// The children as tabs or as windows. The tab bar is made anew for each switch to tabs.
void ShowChildren(QMdiArea& area, bool tabbed) {
    area.setViewMode(tabbed ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
    if (auto* tabs = tabbed ? area.findChild<QTabBar*>() : nullptr)
        tabs->setSelectionBehaviorOnRemove(QTabBar::SelectPreviousTab);
}

} // namespace

QWidget* CMDIFrameWnd::CreateWidget(QWidget* parent) {
    auto* main = new QMainWindow(parent);
    m_mdiArea = new QMdiArea(main);
    // Closing a window brings back the one the user was in before it, not the first.
    m_mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    m_mdiArea->setTabsClosable(true);
    m_mdiArea->setDocumentMode(true);
    // A window larger than the area is scrolled to: without scroll bars the area would ask the
    // main window to grow to the largest window's size, past the screen (tiling, cascading).
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ShowChildren(*m_mdiArea, true);
    main->setCentralWidget(m_mdiArea);
    QObject::connect(m_mdiArea, &QMdiArea::subWindowActivated, main,
                     [this](QMdiSubWindow* sub) { OnChildActivated(sub); });
    return main;
}

// As a frame brought in front gives its view the keyboard: once the toolkit is done activating
// the window (it leaves the keyboard on the window itself, or on the first button of a search
// pane after the window in front closed), a view that takes the keyboard itself (a list, into
// its grid) gets it, unless it has it already or a click into the window chose where it goes.
void CMDIFrameWnd::GiveViewTheKeyboard(QMdiSubWindow& sub) {
    QTimer::singleShot(0, &sub, [this, &sub] {
        auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(&sub));
        CView* view = child != nullptr ? child->GetActiveView() : nullptr;
        if (view == nullptr || view->GetWidget() == nullptr ||
            m_mdiArea->activeSubWindow() != &sub || view->FindMessageEntry(WM_SETFOCUS) == nullptr)
            return;
        QWidget* focus = QApplication::focusWidget();
        const bool clicked = QApplication::mouseButtons() != Qt::NoButton &&
                             sub.isAncestorOf(QApplication::widgetAt(QCursor::pos()));
        if (!clicked && (focus == nullptr || !view->GetWidget()->isAncestorOf(focus)))
            view->SetFocus();
    });
}

void CMDIFrameWnd::OnChildActivated(QMdiSubWindow* sub) {
    auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(sub));
    if (sub != nullptr && sub != m_lastActive) {
        auto* left = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(m_lastActive.data()));
        if (CView* view = left != nullptr ? left->GetActiveView() : nullptr)
            view->OnActivateView(FALSE, view, view);
        m_lastActive = sub;
        GiveViewTheKeyboard(*sub);
    }
    ShowMenu(child && child->GetMenu() ? child->GetMenu() : GetMenu());
    if (child && child->GetActiveView())
        child->GetActiveView()->OnActivateView(TRUE, child->GetActiveView(), nullptr);
}

void CMDIFrameWnd::ShowMenu(CMenu* menu) {
    auto* main = qobject_cast<QMainWindow*>(GetWidget());
    if (main && menu)
        menu->FillMenuBar(main->menuBar(), this);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
    QMdiSubWindow* sub = m_mdiArea ? m_mdiArea->activeSubWindow() : nullptr;
    if (!sub && m_mdiArea && !m_mdiArea->subWindowList().isEmpty())
        sub = m_mdiArea->currentSubWindow();
    if (pbMaximized)
        *pbMaximized = sub && sub->isMaximized();
    return dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(sub));
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
    if (auto* sub =
            pWndActivate ? qobject_cast<QMdiSubWindow*>(pWndActivate->GetWidget()) : nullptr)
        m_mdiArea->setActiveSubWindow(sub);
}

void CMDIFrameWnd::MDINext() {
    if (m_mdiArea)
        m_mdiArea->activateNextSubWindow();
}

void CMDIFrameWnd::MDICascade() {
    if (m_mdiArea)
        m_mdiArea->cascadeSubWindows();
}

void CMDIFrameWnd::MDITile() {
    if (m_mdiArea)
        m_mdiArea->tileSubWindows();
}

void CMDIFrameWnd::SetTabbedChildren(bool tabbed) {
    if (m_mdiArea)
        ShowChildren(*m_mdiArea, tabbed);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

CView* CMDIFrameWnd::GetActiveView() const {
    CMDIChildWnd* child = MDIGetActive();
    return child ? child->GetActiveView() : CFrameWnd::GetActiveView();
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    if (CMDIChildWnd* child = MDIGetActive();
        child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F4 && GetKeyState(VK_CONTROL) < 0 &&
        GetKeyState(VK_MENU) >= 0)
        if (CMDIChildWnd* child = MDIGetActive(); child && child->GetWidget()) {
            // As its close box does: the area keeps the other windows as they were shown.
            child->GetWidget()->close();
            return TRUE;
        }
    return CFrameWnd::PreTranslateMessage(pMsg);
}

// --- MDI child frame ---

namespace {

// As a tab, a window takes the whole area. The toolkit shows a hidden window it maximises, then
// hides it and shows it again with all it holds: while the window is still empty that costs
// nothing, and it stays hidden until its frame shows it, maximised. Disabled meanwhile, it does
// not become the active window before it has its view.
void MaximiseWhileEmpty(QMdiSubWindow& sub) {
    sub.setEnabled(false);
    sub.showMaximized();
    sub.hide();
    sub.setEnabled(true);
}

} // namespace

QWidget* CMDIChildWnd::CreateWidget(QWidget*) {
    auto* sub = new QMdiSubWindow;
    // The frame closes the active child on Ctrl+F4 (PreTranslateMessage), whatever the view
    // mode: the window's own menu keeps its close item without that key.
    for (QAction* action : sub->systemMenu() ? sub->systemMenu()->actions() : QList<QAction*>{})
        if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F4)))
            action->setShortcuts({});
    QMdiArea* area = m_pMDIFrame ? m_pMDIFrame->GetMdiArea() : nullptr;
    if (area == nullptr)
        return sub;
    area->addSubWindow(sub);
    // The tab reads the window's title as it is: an "&" of a name ("Durand & Fils") is no
    // mnemonic there (the area names the tab first, then the title tells its change).
    QObject::connect(sub, &QWidget::windowTitleChanged, sub, [sub](const QString& title) {
        QMdiArea* own = sub->mdiArea();
        QTabBar* tabs = own != nullptr ? own->findChild<QTabBar*>() : nullptr;
        const int at = own != nullptr ? int(own->subWindowList().indexOf(sub)) : -1;
        if (tabs != nullptr && at >= 0 && at < tabs->count())
            tabs->setTabText(at, QString(title).replace('&', QStringLiteral("&&")));
    });
    if (area->viewMode() == QMdiArea::TabbedView)
        MaximiseWhileEmpty(*sub);
    return sub;
}

void CMDIChildWnd::SetPane(QWidget* pane) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(GetWidget()))
        sub->setWidget(pane);
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext) {
    m_pMDIFrame = dynamic_cast<CMDIFrameWnd*>(pParentWnd);
    if (!m_pMDIFrame)
        m_pMDIFrame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (!m_pMDIFrame)
        return FALSE;
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle | WS_CHILD, m_pMDIFrame, pContext);
}

CMDIChildWnd::CMDIChildWnd() = default;
CMDIChildWnd::~CMDIChildWnd() = default;

BOOL CMDIChildWnd::AddWindowMenu(UINT id) {
    CMenu* main = m_pMDIFrame != nullptr ? m_pMDIFrame->GetMenu() : nullptr;
    auto own = std::make_unique<CMenu>();
    auto popups = std::make_unique<CMenu>();
    if (main == nullptr || !own->LoadMenu(main->GetResourceId()) || !popups->LoadMenu(id))
        return FALSE;
    const int at = std::max(0, own->GetMenuItemCount() - 2);
    for (int i = popups->GetMenuItemCount() - 1; i >= 0; --i)
        own->InsertMenu(UINT(at), MF_BYPOSITION, popups->GetSubMenu(i),
                        popups->GetMenuString(UINT(i), MF_BYPOSITION).c_str());
    m_windowPopups = std::move(popups);
    SetMenu(own.release());
    if (m_pMDIFrame->MDIGetActive() == this)
        m_pMDIFrame->ShowMenu(GetMenu());
    return TRUE;
}

void CMDIChildWnd::MDIActivate() {
    if (m_pMDIFrame)
        m_pMDIFrame->MDIActivate(this);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow) {
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
    // As a tab, a window takes the whole area from its first showing, also one fitted to its
    // form before: the area itself maximises a window only when its tab is chosen again, and a
    // window marked maximised while hidden keeps the size it had.
    auto* sub = qobject_cast<QMdiSubWindow*>(GetWidget());
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (area && sub->isVisible() && area->viewMode() == QMdiArea::TabbedView &&
        !sub->isMinimized() && sub->geometry() != area->viewport()->rect()) {
        sub->setWindowState(sub->windowState() & ~Qt::WindowMaximized);
        sub->showMaximized();
    }
    MDIActivate();
}

void CMDIChildWnd::FitPaneTo(CSize size, BOOL shrinkOnly) {
    auto* sub = qobject_cast<QMdiSubWindow*>(GetWidget());
    if (!sub)
        return;
    const QMargins m = sub->contentsMargins();
    QSize want(size.cx + m.left() + m.right(), size.cy + m.top() + m.bottom());
    if (shrinkOnly)
        want = want.boundedTo(sub->size());
    sub->resize(want);
}

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    if (CView* view = GetActiveView(); view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
