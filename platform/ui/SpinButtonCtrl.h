// CSpinButtonCtrl: the up-down arrows beside an edit (its buddy). A spin of a dialog template
// takes the control just before it as its buddy, as the system's auto-buddy spins do; each
// arrow moves the position by one within the range, writes it into the buddy as a decimal
// number and then tells the parent with WM_NOTIFY UDN_DELTAPOS. A position set by the program
// tells nobody.
#pragma once

#include "platform/ui/Wnd.h"

enum : UINT { UDN_DELTAPOS = UINT(-722) };

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    void SetRange(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    // The buddy's number when it holds one, else the last position.
    int GetPos() const;
    void SetPos(int nPos);
    // One step up (+1) or down (-1), as a click on an arrow.
    void Step(int delta);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

namespace tx::ui {
// The arrows of a dialog template's spin, range 0-100, bound to `buddy` (may be null).
QWidget* CreateSpinControl(QWidget* parent);
void SetSpinBuddy(QWidget* spin, QWidget* buddy);
} // namespace tx::ui
