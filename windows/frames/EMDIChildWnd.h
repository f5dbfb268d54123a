// The child frame of list, card, search, stock, dashboard, map and agenda windows: once its
// form view has fitted it (message 2339), it cannot be dragged smaller than that size.
#pragma once

#include "platform/ui/Frame.h"

class EMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNCREATE(EMDIChildWnd)
public:
    EMDIChildWnd() = default;

    int minTrackHeight = 0;
    int minTrackWidth = 0;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    LRESULT OnFixMinTrackSize(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
