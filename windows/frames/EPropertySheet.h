// A property sheet embedded in a record card: created inside its parent and sized to it, its
// tab strip takes part in keyboard navigation, its controls are drawn on white, and Escape and
// F2 go on to the card view.
#pragma once

#include "platform/ui/PropertySheet.h"

class EPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(EPropertySheet)
public:
    EPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage);

    // Creates the sheet in `parentWnd` and sizes it to the parent; FALSE when it cannot.
    BOOL CreateInParent(DWORD dwStyle, DWORD dwExStyle);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CWnd* parentWnd;
    CBrush backgroundBrush;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    void StyleTabControl();
};
