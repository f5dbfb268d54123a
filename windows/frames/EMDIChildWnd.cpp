// The child frame that keeps its form's size as its minimum tracking size.
#include "windows/frames/EMDIChildWnd.h"

#include "windows/CardView.h"

IMPLEMENT_DYNCREATE(EMDIChildWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(EMDIChildWnd, CMDIChildWnd)
ON_WM_CREATE()
ON_WM_GETMINMAXINFO()
ON_MESSAGE(tx::windows::kMsgFixMinTrackSize, OnFixMinTrackSize)
END_MESSAGE_MAP()

int EMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return CMDIChildWnd::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void EMDIChildWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    CMDIChildWnd::OnGetMinMaxInfo(lpMMI);
    lpMMI->ptMinTrackSize = {minTrackWidth, minTrackHeight};
}

LRESULT EMDIChildWnd::OnFixMinTrackSize(WPARAM, LPARAM) {
    CRect rect;
    GetWindowRect(&rect);
    minTrackWidth = rect.right - rect.left;
    minTrackHeight = rect.bottom - rect.top;
    // The window system asks for the limits while the user drags; here they take effect now.
    RefreshMinMaxInfo();
    return 1;
}
