// The rich edit of the forms: Arial 9 by default, a 16-million-character limit, a context menu
// of clipboard, font, colour, style and alignment commands (menu 4611), the same commands from
// menus and toolbars, and a change notice (message 2125) to its owner for every change.
// Escape, Page Up, Page Down and F2 go to the owner.
#pragma once

#include "windows/controls/AutoRichEditCtrl.h"

class CMenu;

class ERichEditCtrl : public CAutoRichEditCtrl {
    DECLARE_DYNAMIC(ERichEditCtrl)
public:
    ERichEditCtrl();
    ~ERichEditCtrl() override;

    CHARFORMAT& GetSelectionFormat();
    PARAFORMAT& GetParagraphFormat();
    void ApplySelectionFormat(CHARFORMAT format);
    void SetCharEffect(DWORD mask, DWORD effect);
    void SetAlignment(WORD alignment);
    void ApplyTextColor();
    void ApplyColor(COLORREF color);
    void UpdateEffectCheck(CCmdUI* pCmdUI, DWORD mask, DWORD effect);
    void UpdateAlignmentCheck(CCmdUI* pCmdUI, WORD alignment);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Font dialog from the selection's whole format (command 57696).
    void OnFormatFont();
    // Font dialog from the toolbar's font command (19026).
    void OnToolbarFont();

    COLORREF textColor = RGB(255, 0, 0);
    CHARFORMAT charFormat;
    PARAFORMAT paraFormat;
    bool firstFocus = true;

protected:
    // Greys the context menu's items the field cannot carry out now.
    virtual void EnableContextMenu(CMenu& popup);
    // The window the context menu's choice is sent to.
    virtual CWnd* ContextMenuOwner();
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSetFocus(CWnd* pOldWnd);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnBold() { SetCharEffect(CFM_BOLD, CFE_BOLD); }
    void OnItalic() { SetCharEffect(CFM_ITALIC, CFE_ITALIC); }
    void OnUnderline() { SetCharEffect(CFM_UNDERLINE, CFE_UNDERLINE); }
    void OnUpdateBold(CCmdUI* ui) { UpdateEffectCheck(ui, CFM_BOLD, CFE_BOLD); }
    void OnUpdateItalic(CCmdUI* ui) { UpdateEffectCheck(ui, CFM_ITALIC, CFE_ITALIC); }
    void OnUpdateUnderline(CCmdUI* ui) { UpdateEffectCheck(ui, CFM_UNDERLINE, CFE_UNDERLINE); }
    void OnLeft() { SetAlignment(PFA_LEFT); }
    void OnRight() { SetAlignment(PFA_RIGHT); }
    void OnCenter() { SetAlignment(PFA_CENTER); }
    void OnUpdateLeft(CCmdUI* ui) { UpdateAlignmentCheck(ui, PFA_LEFT); }
    void OnUpdateRight(CCmdUI* ui) { UpdateAlignmentCheck(ui, PFA_RIGHT); }
    void OnUpdateCenter(CCmdUI* ui) { UpdateAlignmentCheck(ui, PFA_CENTER); }
    void OnUpdateFormatFont(CCmdUI* ui) { ui->Enable(TRUE); }
    void OnCopy() { SendMessage(WM_COPY); }
    void OnCut() { SendMessage(WM_CUT); }
    void OnPaste() { SendMessage(WM_PASTE); }
    void OnSelectAll() { SendMessage(EM_SETSEL, 0, -1); }
    void OnUpdateNeedsSelection(CCmdUI* ui);
    void OnUpdatePaste(CCmdUI* ui) { ui->Enable(CanPaste(0)); }
    void OnUpdateSelectAll(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()

private:
    CWnd* Owner() { return GetOwner(); }
    void NotifyOwner(WPARAM wParam = 0, LPARAM lParam = 0);
};

// Command ids of the formatting commands (menu 4611 and the formatting toolbar).
enum : UINT {
    ID_RICH_FONT = 19026,
    ID_RICH_SIZE = 19027,
    ID_RICH_BOLD = 19028,
    ID_RICH_ITALIC = 19029,
    ID_RICH_UNDERLINE = 19031,
    ID_RICH_LEFT = 19032,
    ID_RICH_RIGHT = 19033,
    ID_RICH_CENTER = 19034,
    ID_RICH_COLOR = 19035,
    ID_RICH_COLOR_SELECTOR = 19037,
    ID_RICH_AUTOCOLOR = 9948,
    IDR_RICHEDIT_MENU = 4611,
};
