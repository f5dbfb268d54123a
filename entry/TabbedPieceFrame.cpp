// The frame of the tabbed document windows: its keys and its placement.
#include "entry/TabbedPieceFrame.h"

#include <QWidget>

IMPLEMENT_DYNAMIC(CTabbedPieceFrame, CMDIChildWnd)

CTabbedPieceFrame::CTabbedPieceFrame(const char* placementKey) : m_placement(placementKey) {}

BOOL CTabbedPieceFrame::OnCreateClient(CCreateContext* pContext) {
    m_placement.RestoreWindowPlacement(this, nullptr);
    return CMDIChildWnd::OnCreateClient(pContext);
}

BOOL CTabbedPieceFrame::DestroyWindow() {
    if (IsWindow())
        m_placement.SaveWindowPlacement(this, nullptr);
    return CMDIChildWnd::DestroyWindow();
}

CTabbedPieceView* CTabbedPieceFrame::GetTabbedView() const {
    if (!IsWindow())
        return nullptr;
    for (QWidget* w : GetWidget()->findChildren<QWidget*>())
        if (auto* view = dynamic_cast<CTabbedPieceView*>(CWnd::FromHandlePermanent(w)))
            return view;
    return nullptr;
}

void CTabbedPieceFrame::StepTab(int step) {
    CTabbedPieceView* view = GetTabbedView();
    if (view == nullptr || view->GetTabCount() == 0)
        return;
    // The cycle runs over the tabs the window has, from the one shown.
    const int count = view->GetTabCount();
    const int current = view->GetTabControl().GetCurSel();
    int next = current;
    for (int tries = 0; tries < count; ++tries) {
        next = (next + step + count) % count;
        if (view->GetTabControl().IsItemEnabled(next))
            break;
    }
    view->SelectTab(next);
}

BOOL CTabbedPieceFrame::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN)
        return CMDIChildWnd::PreTranslateMessage(pMsg);
    switch (pMsg->wParam) {
    case VK_ESCAPE:
        // Posted: the window may go away, and not under the key being delivered.
        PostMessage(WM_CLOSE);
        return TRUE;
    case VK_PRIOR:
    case VK_NEXT:
        // With Ctrl the key moves within the lines grid.
        if (GetKeyState(VK_CONTROL) < 0)
            break;
        StepTab(pMsg->wParam == VK_PRIOR ? -1 : 1);
        return TRUE;
    case VK_F2:
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
            break;
        OnSaveKey();
        return TRUE;
    default:
        break;
    }
    return CMDIChildWnd::PreTranslateMessage(pMsg);
}
