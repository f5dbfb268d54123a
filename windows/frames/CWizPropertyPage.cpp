/*
 * Routes the help and list requests of wizard pages. F1 is sent to the page as WM_HELP, which
 * opens the page's topic, and the help command reaches the same handler directly. A lookup edit's
 * request goes to one handler shared by all pages, which must be installed beforehand or the
 * request does nothing.
 */
#include "windows/frames/CWizPropertyPage.h"

#include "platform/ui/WinApp.h"
#include "windows/CardView.h"
#include "windows/controls/GEditCombo.h"

#include <utility>

using namespace tx::windows;

namespace {
// A local static is built on first use, so the handler can be installed at any point of start-up.
CWizPropertyPage::LookupDialog& TheLookupDialog() {
    static CWizPropertyPage::LookupDialog dialog;
    return dialog;
}
} // namespace

IMPLEMENT_DYNAMIC(CWizPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CWizPropertyPage, CPropertyPage)
ON_COMMAND(ID_HELP, OnHelp)
ON_MESSAGE(kMsgOpenList, OnOpenList)
END_MESSAGE_MAP()

CWizPropertyPage::CWizPropertyPage(UINT nIDTemplate, UINT nIDCaption, UINT nIDHeaderTitle,
                                   UINT nIDHeaderSubTitle)
    : CPropertyPage(nIDTemplate, nIDCaption, nIDHeaderTitle, nIDHeaderSubTitle) {}

void CWizPropertyPage::DoDataExchange(CDataExchange*) {}

void CWizPropertyPage::SetLookupDialog(LookupDialog dialog) {
    TheLookupDialog() = std::move(dialog);
}

BOOL CWizPropertyPage::PreTranslateMessage(MSG* pMsg) {
    // The key is consumed only when the help request is answered; otherwise F1 continues to the
    // base class.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1 && SendMessage(WM_HELP) != 0)
        return TRUE;
    return CPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CWizPropertyPage::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_HELP && m_nIDHelp != 0) {
        OnHelp();
        if (pResult)
            *pResult = TRUE;
        return TRUE;
    }
    return CPropertyPage::OnWndMsg(message, wParam, lParam, pResult);
}

void CWizPropertyPage::OnHelp() {
    CWinApp* app = AfxGetApp();
    // Tested here too, because the help command arrives without passing through OnWndMsg.
    if (app && m_nIDHelp != 0)
        app->WinHelpInternal(m_nIDHelp + kHelpContextBase, HELP_CONTEXT);
}

LRESULT CWizPropertyPage::OnOpenList(WPARAM, LPARAM lParam) {
    auto* edit = dynamic_cast<GEditCombo*>(reinterpret_cast<CWnd*>(lParam));
    // Calling an empty std::function would throw.
    if (edit && TheLookupDialog())
        TheLookupDialog()(*edit, *this);
    return -1;
}
