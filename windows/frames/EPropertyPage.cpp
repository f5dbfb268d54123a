// The card page's relays and keys.
#include "windows/frames/EPropertyPage.h"

#include "platform/ui/WinApp.h"
#include "windows/CardView.h"

using namespace tx::windows;

IMPLEMENT_DYNAMIC(EPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(EPropertyPage, CPropertyPage)
ON_MESSAGE(kMsgFieldModified, RelayToCardView)
ON_MESSAGE(kMsgOpenList, RelayOpenList)
ON_MESSAGE(kMsgRestoreFocus, RelayRestoreFocus)
END_MESSAGE_MAP()

EPropertyPage::EPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CPropertyPage(nIDTemplate, nIDCaption) {}

void EPropertyPage::DoDataExchange(CDataExchange*) {}

BOOL EPropertyPage::OnInitDialog() {
    CDialog::OnInitDialog();
    return TRUE;
}

// Sent, not posted, so the card view has dealt with the message before the page's control
// continues. When no card view is found, the message is dropped.
void EPropertyPage::RelayToCard(UINT message, WPARAM wParam, LPARAM lParam) {
    if (CWnd* view = CardViewAbove(this, 3))
        view->SendMessage(message, wParam, lParam);
}

// The answer is 0 whatever the card view returned, so a sender learns nothing from it.
LRESULT EPropertyPage::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    RelayToCard(kMsgFieldModified, wParam, lParam);
    return 0;
}

LRESULT EPropertyPage::RelayOpenList(WPARAM wParam, LPARAM lParam) {
    RelayToCard(kMsgOpenList, wParam, lParam);
    return 0;
}

LRESULT EPropertyPage::RelayRestoreFocus(WPARAM wParam, LPARAM lParam) {
    RelayToCard(kMsgRestoreFocus, wParam, lParam);
    return 0;
}

BOOL EPropertyPage::PreTranslateMessage(MSG* pMsg) {
    // Tab is left out so that it only moves the focus between controls.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam != VK_TAB) {
        if (pMsg->wParam == VK_F1) {
            if (CWinApp* app = AfxGetApp())
                app->WinHelpInternal(m_nIDHelp + kHelpContextBase, HELP_CONTEXT);
            // TRUE ends the handling of F1 here, so neither the card view nor the focused control
            // sees it.
            return TRUE;
        }
        // The view gets a copy of the key and its result is ignored. The key then takes its normal
        // way below, so a typed letter reaches both the view and the field.
        if (CWnd* view = CardViewAbove(this, 3))
            view->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
    }
    return CPropertyPage::PreTranslateMessage(pMsg);
}
