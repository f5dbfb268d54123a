// Frames: the windows around views. A frame shows one pane (its view), knows its active view
// and document, and routes commands view first, then itself, then on. The MDI main frame holds
// child frames in its client area, shown as tabs or as windows; a child frame routes to its
// view and itself, the main frame to the active child, itself and the application.
#pragma once

#include "platform/ui/Document.h"

#include <QPointer>

#include <memory>

class QMdiArea;
class QMainWindow;
class QMdiSubWindow;
class CMenu;
class CStatusBar;
class CMDIChildWnd;

enum : UINT { AFX_IDW_PANE_FIRST = 0xE900 };

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    ~CFrameWnd() override;

    // Creates the frame with the menu, title and icon of resource `nIDResource`, and its view
    // when `pContext` names one.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                           CCreateContext* pContext);
    virtual BOOL OnCreateClient(CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext);
    // Runs OnInitialUpdate of the frame's views and shows the frame.
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);
    // The active view, or nullptr once that view has been destroyed on its own.
    virtual CView* GetActiveView() const;
    virtual void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    virtual CFrameWnd* GetActiveFrame() { return this; }
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // Makes the pane `size` (pixels), growing or, unless `shrinkOnly`, shrinking the frame.
    virtual void FitPaneTo(CSize size, BOOL shrinkOnly);
    // Enables and checks the toolbar commands through the command route (idle time).
    void OnIdleUpdateCmdUI();
    // Installs the keyboard shortcuts of accelerator table `nIDResource` on the frame.
    BOOL LoadAccelTable(UINT nIDResource);
    CMenu* GetMenu() const { return m_pMenu; }
    void SetMenu(CMenu* pMenu);
    UINT GetResourceId() const { return m_nIDResource; }
    // The frame's message bar (its status bar), or nullptr when it has none.
    CStatusBar* GetMessageBar() const { return m_pMessageBar; }
    void SetMessageBar(CStatusBar* bar) { m_pMessageBar = bar; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void PostNcDestroy() override;
    QWidget* CreateWidget(QWidget* parent) override;
    // Places the view's window as the frame's pane.
    virtual void SetPane(QWidget* pane);
    void OnClose();
    // Shows the prompt of command `wParam`, or the text `lParam` points to, in the message
    // bar's first pane.
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CMenu* m_pMenu = nullptr;
    CStatusBar* m_pMessageBar = nullptr;
    UINT m_nIDResource = 0;

private:
    void RememberActiveView(CView* view);
    // The view's window tells whether the view still lives: a view closed inside a frame
    // that stays open must never be routed to again.
    CView* m_pViewActive = nullptr;
    QPointer<QWidget> m_activeViewWidget;
};

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    // The active child frame; `pbMaximized` receives whether it is maximised.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDINext();
    void MDICascade();
    void MDITile();
    // Children as tabs (the program's workbook) or as overlapping windows.
    void SetTabbedChildren(bool tabbed);
    QMdiArea* GetMdiArea() const { return m_mdiArea; }
    // Shows `menu` in the menu bar (a child's menu while it is active, else the frame's own).
    void ShowMenu(CMenu* menu);
    CFrameWnd* GetActiveFrame() override;
    CView* GetActiveView() const override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    // Ctrl+F4 closes the active child as its close box does, wherever its keyboard is.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    // A child taking over from another: the view of the one left is told it is no more the
    // active one (its status-bar panes go), then the new one's that it is.
    void OnChildActivated(QMdiSubWindow* sub);
    void GiveViewTheKeyboard(QMdiSubWindow& sub);
    QMdiArea* m_mdiArea = nullptr;
    // The child last activated; a dialog over the frame is no other child and leaves it so.
    QPointer<QMdiSubWindow> m_lastActive;
};

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                   CCreateContext* pContext) override;
    CMDIFrameWnd* GetMDIFrame() const { return m_pMDIFrame; }
    void MDIActivate();
    void MDIDestroy() { DestroyWindow(); }
    void ActivateFrame(int nCmdShow = -1) override;
    void FitPaneTo(CSize size, BOOL shrinkOnly) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    // Gives the window a menu bar of its own while it is in front: the main window's menu with
    // the popups of menu resource `id` before its window menu (its last popup but one). FALSE,
    // the main menu kept, when either menu cannot be loaded.
    BOOL AddWindowMenu(UINT id);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void SetPane(QWidget* pane) override;

private:
    CMDIFrameWnd* m_pMDIFrame = nullptr;
    // The popups the window's own menu shows; they leave it as they go, before it.
    std::unique_ptr<CMenu> m_windowPopups;
};
