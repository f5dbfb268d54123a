// Small controls of every form: a bound combo that stores a changed selection when the focus
// leaves, a file name edit with a browse button, a static in a bold or title font, and a
// link-look button whose click goes to its parent.
#pragma once

#include "windows/bound/EComboBox.h"
#include "windows/bound/EEditBtn.h"

class GComboBox : public EComboBox {
    DECLARE_DYNAMIC(GComboBox)
public:
    // Nothing changes while the value's first 32 bits are -1 (no value).
    void ValueInString() override;
    // The kill-focus work; false when the value was refused (the focus is back).
    bool ValidateOnLeave(CWnd* newFocus);

protected:
    void OnKillFocus(CWnd* pNewWnd) { ValidateOnLeave(pNewWnd); }
    DECLARE_MESSAGE_MAP()
};

// The button asks the parent for a file (2128).
class GFileNameEdit : public EEditBtn {
    DECLARE_DYNAMIC(GFileNameEdit)
public:
    void AfterInit() override;
    void OnClicked() override { AskParentForList(); }
};

class GStatic : public CStatic {
    DECLARE_DYNAMIC(GStatic)
public:
    void SetBoldFont();
    // Verdana, extra bold, 18 units high.
    void SetTitleFont();

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// Looks like a link; its click is its parent's (BN_CLICKED).
class GURLButton : public CButton {
    DECLARE_DYNAMIC(GURLButton)
protected:
    QWidget* CreateWidget(QWidget* parent) override;
};
