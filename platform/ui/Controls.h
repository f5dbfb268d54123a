// The standard controls the windows use: static text, buttons, edits, combo and list boxes,
// progress bars and tab strips. Each is a CWnd over the matching widget, created by Create or
// attached to a template control (DDX_Control); its operations are its standard messages. The
// combo box also serves the Chaine item-text operations (IChaineComboBox).
#pragma once

#include "platform/ui/Icons.h"
#include "platform/ui/Wnd.h"

#include <string>

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    HICON SetIcon(HICON icon) {
        return reinterpret_cast<HICON>(SendMessage(STM_SETICON, 0, LPARAM(icon)));
    }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    int GetCheck() const { return int(const_cast<CButton*>(this)->SendMessage(BM_GETCHECK)); }
    void SetCheck(int nCheck) { SendMessage(BM_SETCHECK, WPARAM(nCheck)); }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// A button or check box showing an image resource beside its text.
class CIconButton : public CButton {
public:
    void SetIconId(UINT id);
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    void GetSel(int& nStart, int& nEnd) const;
    void SetSel(int nStart, int nEnd) { SendMessage(EM_SETSEL, WPARAM(nStart), LPARAM(nEnd)); }
    void ReplaceSel(const char* text) { SendMessage(tx::ui::EM_REPLACESEL, 0, LPARAM(text)); }
    void LimitText(int nChars) { SendMessage(tx::ui::EM_LIMITTEXT, WPARAM(nChars)); }
    void Copy() { SendMessage(WM_COPY); }
    void Cut() { SendMessage(WM_CUT); }
    void Paste() { SendMessage(WM_PASTE); }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

enum : int { CB_ERR = -1, LB_ERR = -1 };

class CComboBox : public CWnd, public IChaineComboBox {
    DECLARE_DYNAMIC(CComboBox)
public:
    int AddString(const char* text);
    int InsertString(int index, const char* text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    // CB_ERR when nothing is selected, or when the edit text was changed after the selection.
    int GetCurSel() const override;
    int SetCurSel(int index);
    std::string GetLBText(int index) const;
    // CB_ERR for an index out of the list.
    int GetLBTextLen(int index) const override;
    // The item's text and a NUL into buffer (GetLBTextLen + 1 bytes); its length, or CB_ERR.
    int GetLBText(int index, char* buffer) const override;
    int FindStringExact(int startAfter, const char* text) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    // The least width of the dropped list, in pixels; CB_ERR without a window.
    int SetDroppedWidth(int width);
    int GetDroppedWidth() const;
    // The width of `text` in the control's font, in pixels.
    int GetTextWidth(const char* text) const;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    int AddString(const char* text);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    std::string GetText(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

// A list whose lines carry a check box. Checking or unchecking a line by the user or by
// SetCheck sends CLBN_CHKCHANGE to the parent.
class CCheckListBox : public CListBox {
    DECLARE_DYNAMIC(CCheckListBox)
public:
    enum : int { CLBN_CHKCHANGE = 40 };
    // Gives every line a check box, those added before and after.
    void EnableChecks();
    int GetCheck(int index) const;
    void SetCheck(int index, int check);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    void SetRange(short nLower, short nUpper);
    int SetPos(int nPos) { return int(SendMessage(PBM_SETPOS, WPARAM(nPos))); }
    int OffsetPos(int nPos) { return int(SendMessage(PBM_DELTAPOS, WPARAM(nPos))); }
    int SetStep(int nStep) { return int(SendMessage(PBM_SETSTEP, WPARAM(nStep))); }
    int StepIt() { return int(SendMessage(PBM_STEPIT)); }
    int GetPos() { return int(SendMessage(tx::ui::PBM_GETPOS)); }
    void GetRange(int& nLower, int& nUpper) const;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    int InsertItem(int index, const char* text);
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    BOOL DeleteAllItems();

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};
