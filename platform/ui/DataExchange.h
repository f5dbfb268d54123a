// Dialog data exchange: DoDataExchange lists, control by control id, which variable a control
// shows; UpdateData(FALSE) fills the controls, UpdateData(TRUE) reads and validates them.
#pragma once

#include "platform/ui/UiTypes.h"

#include <string>

class CWnd;
class Chaine;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
    // The control `nIDC` of the window, remembered as the one to give the focus on failure;
    // nullptr when the template has no such control.
    CWnd* PrepareCtrl(int nIDC);
    // Stops the exchange: the last prepared control gets the focus, UpdateData returns FALSE.
    [[noreturn]] void Fail();
    // The control last prepared, which a validation routine applies to; nullptr before any.
    CWnd* GetLastCtrl() const { return m_pLastCtrl; }

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

private:
    CWnd* m_pLastCtrl = nullptr;
};

// Text of an edit, static or combo; Windows-1252.
void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value);
void DDX_Text(CDataExchange* pDX, int nIDC, Chaine& value);
// As DDX_Text, but filling leaves the control alone when it already shows exactly the value.
void DDX_TextIfChanged(CDataExchange* pDX, int nIDC, Chaine& value);
// A whole number; a text that is not one is refused with a message.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
// A decimal number with '.' or ',' as separator; refused with a message when not one.
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
// 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// Index of the checked button in the group of radio buttons that starts at `nIDC`; -1 none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// The combo box's text; filling selects the first item starting with the value (any case),
// or, when none does, puts the value in the edit part.
void DDX_CBString(CDataExchange* pDX, int nIDC, std::string& value);
void DDX_CBString(CDataExchange* pDX, int nIDC, Chaine& value);
// The text of the list box's selected item (empty for none); filling selects the first item
// starting with the value (any case) and leaves the selection when none does.
void DDX_LBString(CDataExchange* pDX, int nIDC, Chaine& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
// Attaches `control` to the template's control `nIDC` (once).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control);
// Refuses a text longer than `nChars`; otherwise limits the last prepared edit to it.
void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars);
void DDV_MaxChars(CDataExchange* pDX, const Chaine& value, int nChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
