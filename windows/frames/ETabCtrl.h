// The tab strip of the list windows and document lists: when the user picks another tab it
// posts message 2125 to its parent (wParam the control id, lParam the new tab), so the view
// can show that tab's contents. A selection the program sets is not announced.
#pragma once

#include "platform/ui/Controls.h"

enum : UINT { WM_TAB_SELECTION_CHANGED = 2125 };

class ETabCtrl : public CTabCtrl {
    DECLARE_DYNAMIC(ETabCtrl)
public:
    // The tab that was selected before the change in progress; -1 before any.
    int GetPreviousSelection() const { return m_previousSelection; }

protected:
    // The strip's own notifications, before its parent would see them.
    LRESULT OnReflectedNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    int m_previousSelection = -1;
};
