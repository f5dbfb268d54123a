// The themed form view that fits its frame once.
#include "windows/frames/EFormView.h"

#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "windows/CardView.h"
#include "windows/WindowAppState.h"

#include <QWidget>

using namespace tx::windows;

IMPLEMENT_DYNAMIC(EFormView, ERichEditFormView)

BEGIN_MESSAGE_MAP(EFormView, ERichEditFormView)
ON_WM_CREATE()
ON_COMMAND(ID_HELP, OnHelp)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

EFormView::EFormView(UINT templateId) : ERichEditFormView(templateId) {}

int EFormView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (ERichEditFormView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Kept in a member because OnInitialUpdate later passes its address to the frame.
    createSize = {lpCreateStruct->cx, lpCreateStruct->cy};
    // The frame that takes the view as its pane puts it in a scrolled area.
    if (scrollsInFrame && GetWidget())
        GetWidget()->setProperty("txScrollsInFrame", true);
    return 0;
}

void EFormView::OnInitialUpdate() {
    // Cleared before the resize, so that a later initial update leaves a size the user has chosen
    // alone.
    if (fitFrameOnce) {
        fitFrameOnce = false;
        ResizeParentToFit(FALSE);
        // This must follow the fit: EMDIChildWnd answers by measuring its own window, so a frame
        // fitted to 800 by 600 gets exactly that as its minimum. It is sent, not posted, so the
        // frame has its limit before the base update runs.
        if (CFrameWnd* frame = GetParentFrame(); frame && !scrollsInFrame)
            frame->SendMessage(kMsgFixMinTrackSize, WPARAM(&createSize), 0);
    }
    ERichEditFormView::OnInitialUpdate();
}

BOOL EFormView::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // Clearing the flag does not consume the message, which still goes through normal dispatch.
    if (message == kMsgPopupMenuEnded)
        GetWindowAppState().m_bPopupMenuTracking = false;
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

void EFormView::OnHelp() {
    if (CWinApp* app = AfxGetApp())
        app->WinHelpInternal(m_nIDHelp + kHelpContextBase, HELP_CONTEXT);
}

HBRUSH EFormView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH brush = ERichEditFormView::OnCtlColor(pDC, pWnd, nCtlColor);
    if (tx::ui::IsThemeActive()) {
        pDC->SetBkColor(GetSysColor(COLOR_WINDOW));
        // The stock brush is only borrowed: detaching it at once leaves the member empty for the
        // next call and keeps its destructor from deleting the brush.
        backgroundBrush.Attach(GetStockObject(WHITE_BRUSH));
        brush = backgroundBrush.Detach();
    }
    return brush;
}
