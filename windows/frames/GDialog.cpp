/*
 * Dialogs built on this base show their help topic through one handler, OnHelp, reached from the
 * help command in the message map and from WM_HELP in OnWndMsg. The shared popup-tracking flag is
 * cleared both when the dialog starts and when a popup menu ends.
 */
#include "windows/frames/GDialog.h"

#include "platform/ui/WinApp.h"
#include "windows/CardView.h"
#include "windows/WindowAppState.h"

using namespace tx::windows;

IMPLEMENT_DYNAMIC(GDialog, CDialog)

BEGIN_MESSAGE_MAP(GDialog, CDialog)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

GDialog::GDialog(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

void GDialog::DoDataExchange(CDataExchange*) {}

BOOL GDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    GetWindowAppState().m_bPopupMenuTracking = false;
    return TRUE;
}

BOOL GDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == kMsgPopupMenuEnded)
        GetWindowAppState().m_bPopupMenuTracking = false;
    // Answered before the message map is searched, and the base never sees it.
    if (message == WM_HELP) {
        OnHelp();
        if (pResult)
            *pResult = TRUE;
        return TRUE;
    }
    return CDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void GDialog::OnHelp() {
    if (CWinApp* app = AfxGetApp())
        app->WinHelpInternal(m_nIDHelp + kHelpContextBase, HELP_CONTEXT);
}
