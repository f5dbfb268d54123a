// The form rich edit: formatting commands, context menu, font dialogs, keys and change notices.
#include "windows/controls/ERichEditCtrl.h"

#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "windows/CardView.h"
#include "windows/WindowAppState.h"

#include <QCursor>
#include <cmath>
#include <cstring>

using tx::windows::GetWindowAppState;
using tx::windows::kMsgFieldModified;

// Applies character and paragraph formatting to the selection of a rich edit and tells its owner
// about changes by posted messages. Menu and toolbar commands arrive through the message map, and
// most of them read the selection's format into the shared members charFormat or paraFormat, alter
// it and write it back. In these structures dwMask does two jobs: after a read it marks the
// attributes that are uniform over the selection, and before a write it selects the attributes to
// change. Each read overwrites the shared member, so a value needed later must be copied first.
IMPLEMENT_DYNAMIC(ERichEditCtrl, CAutoRichEditCtrl)

BEGIN_MESSAGE_MAP(ERichEditCtrl, CAutoRichEditCtrl)
ON_WM_CREATE()
ON_WM_SETFOCUS()
ON_WM_RBUTTONDOWN()
ON_COMMAND(ID_RICH_BOLD, OnBold)
ON_COMMAND(ID_RICH_ITALIC, OnItalic)
ON_COMMAND(ID_RICH_UNDERLINE, OnUnderline)
ON_UPDATE_COMMAND_UI(ID_RICH_BOLD, OnUpdateBold)
ON_UPDATE_COMMAND_UI(ID_RICH_ITALIC, OnUpdateItalic)
ON_UPDATE_COMMAND_UI(ID_RICH_UNDERLINE, OnUpdateUnderline)
ON_COMMAND(ID_RICH_LEFT, OnLeft)
ON_COMMAND(ID_RICH_RIGHT, OnRight)
ON_COMMAND(ID_RICH_CENTER, OnCenter)
ON_UPDATE_COMMAND_UI(ID_RICH_LEFT, OnUpdateLeft)
ON_UPDATE_COMMAND_UI(ID_RICH_RIGHT, OnUpdateRight)
ON_UPDATE_COMMAND_UI(ID_RICH_CENTER, OnUpdateCenter)
ON_COMMAND(ID_RICH_COLOR, ApplyTextColor)
ON_COMMAND(ID_RICH_FONT, OnToolbarFont)
ON_COMMAND(ID_FORMAT_FONT, OnFormatFont)
ON_UPDATE_COMMAND_UI(ID_FORMAT_FONT, OnUpdateFormatFont)
ON_COMMAND(ID_EDIT_COPY, OnCopy)
ON_COMMAND(ID_EDIT_CUT, OnCut)
ON_COMMAND(ID_EDIT_PASTE, OnPaste)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnSelectAll)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateNeedsSelection)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateNeedsSelection)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdatePaste)
ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateSelectAll)
END_MESSAGE_MAP()

ERichEditCtrl::ERichEditCtrl() {
    auto& app = GetWindowAppState();
    app.m_bRichEditCreated = true;
    app.m_bRichEditUsed = true;
    // The count and the created flag are updated again by the destructor; m_bRichEditUsed is not,
    // so it stays set after the control is gone.
    ++app.m_nRichEditCount;
}

ERichEditCtrl::~ERichEditCtrl() {
    auto& app = GetWindowAppState();
    app.m_bRichEditCreated = false;
    --app.m_nRichEditCount;
}

int ERichEditCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The base class must have created the control before a format or a limit can be set; -1 makes
    // the creation fail.
    if (CAutoRichEditCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    CHARFORMAT cf;
    cf.dwMask = CFM_SIZE | CFM_FACE | CFM_BOLD;
    cf.dwEffects = 0;
    // Heights are in twentieths of a point: 180 is 9 points.
    cf.yHeight = 180;
    std::strcpy(cf.szFaceName, "Arial");
    SetDefaultCharFormat(cf);
    // Raises the limit to 16,777,216 characters, as a rich edit's default limit is much lower.
    LimitText(1L << 24);
    return 0;
}

// The message is posted, not sent, so the owner handles it after the current command or key has
// run its course. Without an owner nothing happens.
void ERichEditCtrl::NotifyOwner(WPARAM wParam, LPARAM lParam) {
    if (CWnd* owner = Owner())
        owner->PostMessage(kMsgFieldModified, wParam, lParam);
}

// Starts from a blank structure so that nothing remains of the previous query. The reference
// returned is to the shared member and is good only until the next call.
CHARFORMAT& ERichEditCtrl::GetSelectionFormat() {
    charFormat = CHARFORMAT();
    GetSelectionCharFormat(charFormat);
    return charFormat;
}

PARAFORMAT& ERichEditCtrl::GetParagraphFormat() {
    paraFormat = PARAFORMAT();
    CRichEditCtrl::GetParaFormat(paraFormat);
    return paraFormat;
}

// The format is taken by value, as callers pass charFormat itself. The inner block ends the wait
// cursor before the owner is notified.
void ERichEditCtrl::ApplySelectionFormat(CHARFORMAT format) {
    {
        CWaitCursor wait;
        SetSelectionCharFormat(format);
    }
    NotifyOwner();
}

// A uniform selection is toggled: all bold becomes plain, and plain becomes bold. A mixed one gets
// the effect everywhere, so a second call then removes it everywhere.
void ERichEditCtrl::SetCharEffect(DWORD mask, DWORD effect) {
    GetSelectionFormat();
    if (charFormat.dwMask & mask)
        charFormat.dwEffects ^= effect;
    else
        charFormat.dwEffects |= effect;
    // Narrowed to the one effect, otherwise the font, size and colour just read would be written
    // back too.
    charFormat.dwMask = mask;
    ApplySelectionFormat(charFormat);
}

void ERichEditCtrl::SetAlignment(WORD alignment) {
    GetParagraphFormat();
    // Only the alignment is written; indents and the other paragraph settings keep their values.
    paraFormat.dwMask = PFM_ALIGNMENT;
    paraFormat.wAlignment = alignment;
    SetParaFormat(paraFormat);
    NotifyOwner();
}

void ERichEditCtrl::ApplyTextColor() {
    GetSelectionFormat();
    charFormat.dwMask |= CFM_COLOR;
    // While the automatic colour is on, the control ignores crTextColor, so the flag has to be
    // cleared.
    charFormat.dwEffects &= ~CFE_AUTOCOLOR;
    charFormat.crTextColor = textColor;
    SetSelectionCharFormat(charFormat);
    NotifyOwner();
}

void ERichEditCtrl::ApplyColor(COLORREF color) {
    charFormat = CHARFORMAT();
    // With only the colour in the mask and no effects, this write also turns the automatic colour
    // off.
    charFormat.dwMask = CFM_COLOR;
    charFormat.dwEffects = 0;
    charFormat.crTextColor = color;
    ApplySelectionFormat(charFormat);
}

// Gives the button one of three states: 1 when the whole selection has the effect, 0 when none of
// it has, 2 (undetermined) when it is mixed.
void ERichEditCtrl::UpdateEffectCheck(CCmdUI* pCmdUI, DWORD mask, DWORD effect) {
    GetSelectionFormat();
    pCmdUI->SetCheck((charFormat.dwMask & mask) ? ((charFormat.dwEffects & effect) ? 1 : 0) : 2);
}

// Paragraphs with different alignments leave the mask bit clear, so all three alignment buttons
// show the undetermined state.
void ERichEditCtrl::UpdateAlignmentCheck(CCmdUI* pCmdUI, WORD alignment) {
    GetParagraphFormat();
    pCmdUI->SetCheck(
        (paraFormat.dwMask & PFM_ALIGNMENT) ? (paraFormat.wAlignment == alignment ? 1 : 0) : 2);
}

void ERichEditCtrl::OnUpdateNeedsSelection(CCmdUI* ui) {
    long s = 0, e = 0;
    GetSel(s, e);
    // Equal ends mean a bare caret, with nothing to copy or cut.
    ui->Enable(s != e);
}

void ERichEditCtrl::OnUpdateSelectAll(CCmdUI* ui) {
    long s = 0, e = 0;
    GetSel(s, e);
    ui->Enable(s == e);
}

void ERichEditCtrl::OnSetFocus(CWnd* pOldWnd) {
    CAutoRichEditCtrl::OnSetFocus(pOldWnd);
    if (CFrameWnd* frame = GetParentFrame())
        frame->ActivateFrame(-1);
    if (firstFocus) {
        // The selection stays visible without the focus, and the first focus selects nothing.
        HideSelection(FALSE, TRUE);
        SetSel(-1, -1);
        // Done once: when the focus comes back later, the user's selection is left as it was.
        firstFocus = false;
    }
}

void ERichEditCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
    CMenu menu;
    if (menu.LoadMenu(IDR_RICHEDIT_MENU)) {
        if (CMenu* popup = menu.GetSubMenu(0)) {
            GetSelectionFormat();
            GetParagraphFormat();
            // With mixed alignments none of the three entries is checked, whatever wAlignment
            // holds.
            const bool aligned = paraFormat.dwMask & PFM_ALIGNMENT;
            const struct {
                UINT id;
                bool on;
            } checks[] = {
                {ID_RICH_LEFT, aligned && paraFormat.wAlignment == PFA_LEFT},
                {ID_RICH_RIGHT, aligned && paraFormat.wAlignment == PFA_RIGHT},
                {ID_RICH_CENTER, aligned && paraFormat.wAlignment == PFA_CENTER},
                {ID_RICH_BOLD, (charFormat.dwEffects & CFE_BOLD) != 0},
                {ID_RICH_ITALIC, (charFormat.dwEffects & CFE_ITALIC) != 0},
                {ID_RICH_UNDERLINE, (charFormat.dwEffects & CFE_UNDERLINE) != 0},
            };
            for (const auto& c : checks)
                popup->CheckMenuItem(c.id, c.on ? MF_CHECKED : MF_UNCHECKED);
            EnableContextMenu(*popup);
            // The click is in client coordinates, but the popup is placed in screen coordinates.
            CPoint screen = point;
            ClientToScreen(&screen);
            popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y,
                                  ContextMenuOwner());
        }
    }
    CAutoRichEditCtrl::OnRButtonDown(nFlags, point);
}

// Greys entries by position, while finding them by command, so their order in the menu resource is
// free. Separators and submenus match none of the commands.
void ERichEditCtrl::EnableContextMenu(CMenu& popup) {
    long s = 0, e = 0;
    GetSel(s, e);
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        const int id = popup.GetMenuItemID(i);
        if ((id == ID_EDIT_COPY || id == ID_EDIT_CUT) && s == e)
            popup.EnableMenuItem(UINT(i), MF_BYPOSITION | MF_GRAYED);
        // Format 0 asks whether the clipboard holds anything the control can paste.
        if (id == ID_EDIT_PASTE && !CanPaste(0))
            popup.EnableMenuItem(UINT(i), MF_BYPOSITION | MF_GRAYED);
    }
}

CWnd* ERichEditCtrl::ContextMenuOwner() {
    return AfxGetMainWnd();
}

void ERichEditCtrl::OnFormatFont() {
    GetSelectionFormat();
    LOGFONT lf;
    // CF_INITTOLOGFONTSTRUCT makes the dialog start from lf. Attributes that vary over the
    // selection get a CF_NO...SEL flag below, so the dialog shows them blank.
    DWORD flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_NOSCRIPTSEL;
    if (charFormat.dwMask & CFM_FACE)
        std::memcpy(lf.lfFaceName, charFormat.szFaceName, sizeof lf.lfFaceName);
    else
        flags |= CF_NOFACESEL;
    // The dialog has a single style field for bold and italic, so both must be uniform before it
    // can be filled.
    if ((charFormat.dwMask & CFM_BOLD) && (charFormat.dwMask & CFM_ITALIC)) {
        lf.lfWeight = (charFormat.dwEffects & CFE_BOLD) ? 700 : 400;
        lf.lfItalic = (charFormat.dwEffects & CFE_ITALIC) ? 1 : 0;
    } else {
        flags |= CF_NOSTYLESEL;
    }
    if (charFormat.dwMask & CFM_UNDERLINE)
        lf.lfUnderline = (charFormat.dwEffects & CFE_UNDERLINE) ? 1 : 0;
    if (charFormat.dwMask & CFM_STRIKEOUT)
        lf.lfStrikeOut = (charFormat.dwEffects & CFE_STRIKEOUT) ? 1 : 0;
    // Twips become points, then pixels: 180 / 20 = 9 points, and 9 * 96 / 72 = 12 pixels at 96
    // dpi. The minus sign asks for a character height rather than a cell height.
    if (charFormat.dwMask & CFM_SIZE)
        lf.lfHeight = -LONG(std::lround(charFormat.yHeight / 20.0 * ScreenPixelsPerInchY() / 72.0));
    else
        flags |= CF_NOSIZESEL;
    CFontDialog dlg(&lf, flags, nullptr, this);
    dlg.m_cf.rgbColors = (charFormat.dwEffects & CFE_AUTOCOLOR) ? GetSysColor(COLOR_WINDOWTEXT)
                                                                : charFormat.crTextColor;
    if (dlg.DoModal() != IDOK)
        return;
    CHARFORMAT cf;
    // These three are written whatever the selection held; the face, size and style join the mask
    // only if the dialog returned a choice for them.
    cf.dwMask = CFM_STRIKEOUT | CFM_UNDERLINE | CFM_COLOR;
    if (!(dlg.m_cf.Flags & CF_NOFACESEL)) {
        cf.dwMask |= CFM_FACE;
        std::memcpy(cf.szFaceName, dlg.m_lf.lfFaceName, sizeof cf.szFaceName);
    }
    if (!(dlg.m_cf.Flags & CF_NOSIZESEL)) {
        cf.dwMask |= CFM_SIZE;
        // iPointSize is in tenths of a point, so doubling gives twips: 90 for 9 points becomes
        // 180.
        cf.yHeight = dlg.m_cf.iPointSize * 2;
    }
    if (!(dlg.m_cf.Flags & CF_NOSTYLESEL)) {
        cf.dwMask |= CFM_BOLD | CFM_ITALIC;
        cf.dwEffects |=
            (dlg.m_lf.lfWeight == 700 ? CFE_BOLD : 0) | (dlg.m_lf.lfItalic ? CFE_ITALIC : 0);
    }
    cf.dwEffects |=
        (dlg.m_lf.lfUnderline ? CFE_UNDERLINE : 0) | (dlg.m_lf.lfStrikeOut ? CFE_STRIKEOUT : 0);
    // The window-text colour means "automatic", so the text follows the system colour.
    if (dlg.m_cf.rgbColors == GetSysColor(COLOR_WINDOWTEXT))
        cf.dwEffects |= CFE_AUTOCOLOR;
    else
        cf.crTextColor = dlg.m_cf.rgbColors;
    SetSelectionCharFormat(cf);
    NotifyOwner();
}

// Applies the dialog's result as a series of small formats, each with a single attribute in its
// mask, so that one does not disturb another. The owner is notified after each.
void ERichEditCtrl::OnToolbarFont() {
    GetSelectionFormat();
    LOGFONT lf;
    std::memcpy(lf.lfFaceName, charFormat.szFaceName, sizeof lf.lfFaceName);
    lf.lfHeight = -LONG(std::lround(charFormat.yHeight / 20.0 * ScreenPixelsPerInchY() / 72.0));
    lf.lfItalic = (charFormat.dwEffects & CFE_ITALIC) ? 1 : 0;
    lf.lfUnderline = (charFormat.dwEffects & CFE_UNDERLINE) ? 1 : 0;
    CFontDialog dlg(&lf, CF_SCREENFONTS | CF_EFFECTS, nullptr, this);
    if (dlg.DoModal() != IDOK)
        return;
    CHARFORMAT cf;
    cf.dwMask = CFM_FACE;
    std::memcpy(cf.szFaceName, dlg.m_lf.lfFaceName, sizeof cf.szFaceName);
    ApplySelectionFormat(cf);
    // Cleared between writes so that the face just applied does not carry over into the size.
    cf = CHARFORMAT();
    cf.dwMask = CFM_SIZE;
    cf.yHeight = dlg.m_cf.iPointSize * 2;
    ApplySelectionFormat(cf);
    ApplyColor(dlg.m_cf.rgbColors);
    const struct {
        bool chosen;
        DWORD mask;
    } effects[] = {{dlg.m_lf.lfUnderline != 0, CFM_UNDERLINE},
                   {dlg.m_lf.lfWeight == 700, CFM_BOLD},
                   {dlg.m_lf.lfItalic != 0, CFM_ITALIC}};
    for (const auto& e : effects) {
        // Effects are only added here: one not chosen in the dialog is skipped, and the text keeps
        // what it has.
        if (!e.chosen)
            continue;
        cf = CHARFORMAT();
        cf.dwMask = e.mask;
        cf.dwEffects = e.mask; // the effect bits equal their mask bits
        ApplySelectionFormat(cf);
    }
}

// Sees keys before the control does. Returning TRUE ends a key's handling here, while the base
// class gets the others.
BOOL ERichEditCtrl::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        switch (pMsg->wParam) {
        case VK_ESCAPE:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_F2:
            // Escape, Page Up, Page Down and F2 belong to the owner: they are passed on as key
            // presses and never act on the text.
            if (CWnd* owner = Owner())
                owner->PostMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        case 'V':
            if (GetKeyState(VK_CONTROL) < 0) {
                // Pastes directly and swallows the key, so the control doesn't paste a second
                // time. A plain V goes on as ordinary typing.
                SendMessage(WM_PASTE);
                return TRUE;
            }
            break;
        default:
            break;
        }
        // Every other key is reported with its code, even one that changes no text, such as an
        // arrow.
        NotifyOwner(pMsg->wParam, pMsg->lParam);
    }
    return CAutoRichEditCtrl::PreTranslateMessage(pMsg);
}
