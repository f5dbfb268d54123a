// EEdit: an edit bound to a value. It shows the value's text, converts what the user typed
// when the focus leaves (or at each change in immediate-update mode), refuses a text that is
// not a value and a value outside its limits with a message (the focus comes back and the
// record keeps its value), stores an accepted value into the record and shows it formatted.
// It tells its parent of a new value with message 2125 and shows the record again on 2129.
#pragma once

#include "platform/ui/Controls.h"
#include "windows/bound/EControl.h"

class EEdit : public CEdit, public EControl {
    DECLARE_DYNAMIC(EEdit)
public:
    // Limits typing to the value's maximum text length.
    virtual void InitControl();
    void ValueInString() override;
    void OnModifyValue() override;
    void SetReadOnly(bool readOnly);
    // The kill-focus work: convert, check, store and reformat; false when the value was refused
    // (the user has been told and the focus is back in the control).
    bool ValidateOnLeave(CWnd* newFocus);
    // A typed character (keyboard or WM_CHAR): '+' and '-' move a date a day, a character the
    // value refuses is swallowed; true when it was dealt with here, false to type it.
    bool FilterChar(char typed);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    // The window text changed (typed or pasted).
    virtual void OnTextChanged();
    // WM_CHAR: the character is filtered, then typed.
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    LRESULT OnRedisplay(WPARAM, LPARAM);
    // Shows text without handling it as a change, keeping the selection.
    void ShowText(const Chaine& text);
    // The user's text converted into the value; false when it is not one.
    bool TakeWindowText();
    // Refuses with the validation message `index` (0 invalid, 1 outside the limits): a message
    // box, then the focus back in the control.
    virtual void Refuse(int index);
    // True when leaving for newFocus stays in this control's frame (or dialog).
    bool LeavesWithinFrame(CWnd* newFocus) const;
    DECLARE_MESSAGE_MAP()
};
