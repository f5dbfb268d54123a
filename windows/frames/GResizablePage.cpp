/*
 * Keys are filtered before the inherited relay: F2 skips it, Ctrl+S may be consumed by a save, and
 * the rest go on to EPropertyPage.
 */
#include "windows/frames/GResizablePage.h"

#include "windows/CardView.h"
#include "windows/frames/CFichiersView.h"

using namespace tx::windows;

IMPLEMENT_DYNAMIC(GResizablePage, EPropertyPage)

GResizablePage::GResizablePage(UINT nIDTemplate, UINT nIDCaption)
    : EPropertyPage(nIDTemplate, nIDCaption) {}

BOOL GResizablePage::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        if (pMsg->wParam == VK_F2)
            return FALSE;
        // A negative state means the key is down.
        const bool ctrl = GetKeyState(VK_CONTROL) < 0;
        if (pMsg->wParam == 'S' && ctrl) {
            // Under any other card view the cast gives null, and the key is relayed like the rest.
            if (auto* view = dynamic_cast<CFichiersView*>(CardViewAbove(this, 3))) {
                view->SaveRecord();
                return TRUE;
            }
        }
    }
    return EPropertyPage::PreTranslateMessage(pMsg);
}
