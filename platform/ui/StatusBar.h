// CStatusBar: the message bar at the bottom of a frame; pane 0 carries the message text.
#pragma once

#include "platform/ui/Wnd.h"

class CFrameWnd;
class QLabel;

enum : UINT { AFX_IDS_IDLEMESSAGE = 57345 };

class CStatusBar : public CWnd {
    DECLARE_DYNAMIC(CStatusBar)
public:
    // Creates the bar in `pParentWnd` and makes it the frame's message bar.
    BOOL Create(CFrameWnd* pParentWnd);
    BOOL SetPaneText(int nIndex, const char* text);
    std::string GetPaneText(int nIndex) const;
    void GetItemRect(int nIndex, CRect* rect) const;

private:
    QLabel* m_pane = nullptr;
};
