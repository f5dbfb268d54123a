// The main frame's own messages: the welcome screen's (showing it and taking the start back),
// and the formatting bar's font, size and colour, passed to the window in front.
#include "shell/frame/FormatBoxes.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/WelcomeScreen.h"

BOOL CMainFrame::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == kMsgShowWelcome) {
        if (m_dossierOpen && m_dossierOpen())
            *pResult = 1;
        else
            *pResult = WelcomeScreen::Create(this, kMenuNoDossier, wParam == 0);
        return TRUE;
    }
    if (message == kMsgWelcomeHandOver) {
        if (m_runCommandLine && m_runCommandLine()) {
            *pResult = 1;
        } else {
            *pResult = 0;
            SendMessage(WM_COMMAND, ID_APP_EXIT, 0);
        }
        return TRUE;
    }
    // The formatting bar's font, size and colour go to the window the user works in.
    if (message == tx::shell::kMsgFontFace || message == tx::shell::kMsgFontSize ||
        (message == WM_NOTIFY && wParam == tx::shell::kCmdColorSelector)) {
        CMDIChildWnd* child = MDIGetActive();
        CView* view = child ? child->GetActiveView() : nullptr;
        *pResult = view ? view->SendMessage(message, wParam, lParam) : 0;
        return TRUE;
    }
    return CMDIFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
}
