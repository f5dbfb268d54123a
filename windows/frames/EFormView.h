// The base form view of the program's windows: on its first initial update it fits its frame
// to the form and hands the frame that size (message 2339), so the frame never gets smaller;
// a view that scrolls in its frame lets the frame get smaller and is scrolled to instead.
#pragma once

#include "windows/frames/ERichEditFormView.h"

class EFormView : public ERichEditFormView {
    DECLARE_DYNAMIC(EFormView)
public:
    explicit EFormView(UINT templateId);
    void OnInitialUpdate() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    SIZE createSize;
    CBrush backgroundBrush;

protected:
    // Set before the view is made.
    bool scrollsInFrame = false;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnHelp();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()
};
