// The tab strip's change notice.
#include "windows/frames/ETabCtrl.h"

#include "platform/ui/TabNotify.h"

IMPLEMENT_DYNAMIC(ETabCtrl, CTabCtrl)

BEGIN_MESSAGE_MAP(ETabCtrl, CTabCtrl)
ON_MESSAGE(OCM_NOTIFY, OnReflectedNotify)
END_MESSAGE_MAP()

LRESULT ETabCtrl::OnReflectedNotify(WPARAM, LPARAM lParam) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header)
        return 0;
    if (header->code == TCN_SELCHANGING) {
        // At this notice the old tab is still current, so this is the last chance to record it.
        // Going from tab 0 to tab 2 stores 0 here and posts 2 below.
        m_previousSelection = GetCurSel();
        return 1;
    }
    if (header->code == TCN_SELCHANGE) {
        // Posted, so the parent swaps contents after the strip has finished its change.
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_TAB_SELECTION_CHANGED, WPARAM(GetDlgCtrlID()),
                                LPARAM(GetCurSel()));
        return 1;
    }
    return 0;
}
