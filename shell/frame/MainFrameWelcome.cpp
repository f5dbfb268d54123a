// The main frame's side of the welcome screen: showing it and taking the start back.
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
    return CMDIFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
}
