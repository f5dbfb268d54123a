// Rich edit routing, colours and background of the rich-edit form view.
#include "windows/frames/ERichEditFormView.h"

#include "platform/ui/ColorSelector.h"
#include "platform/ui/Gdi.h"
#include "windows/CardView.h"
#include "windows/controls/ERichEditCtrl.h"

#include <cstdio>
#include <cstring>

using namespace tx::windows;

// The two command ranges below cover every id between their ends, so renumbering the ID_RICH_ ids
// can change which commands are sent to the edit.
IMPLEMENT_DYNAMIC(ERichEditFormView, CFormView)

BEGIN_MESSAGE_MAP(ERichEditFormView, ClipboardFormView)
ON_WM_CTLCOLOR()
ON_COMMAND_RANGE(ID_RICH_BOLD, ID_RICH_ITALIC, OnFormatCommand)
ON_COMMAND_RANGE(ID_RICH_UNDERLINE, ID_RICH_CENTER, OnFormatCommand)
ON_UPDATE_COMMAND_UI(ID_RICH_BOLD, OnUpdateEffect)
ON_UPDATE_COMMAND_UI(ID_RICH_ITALIC, OnUpdateEffect)
ON_UPDATE_COMMAND_UI(ID_RICH_UNDERLINE, OnUpdateEffect)
ON_UPDATE_COMMAND_UI_RANGE(ID_RICH_LEFT, ID_RICH_CENTER, OnUpdateAlignment)
ON_COMMAND(ID_RICH_COLOR, OnTextColor)
ON_UPDATE_COMMAND_UI(ID_RICH_COLOR, OnUpdateTextColor)
ON_UPDATE_COMMAND_UI(ID_RICH_FONT, OnUpdateFontBox)
ON_UPDATE_COMMAND_UI(ID_RICH_SIZE, OnUpdateSizeBox)
ON_MESSAGE(kMsgSetFaceName, OnSetFaceName)
ON_MESSAGE(kMsgSetPointSize, OnSetPointSize)
ON_COMMAND(ID_FORMAT_FONT, OnFormatFont)
ON_UPDATE_COMMAND_UI(ID_FORMAT_FONT, OnUpdateFormatFont)
ON_COMMAND(ID_RICH_AUTOCOLOR, OnAutoColor)
ON_UPDATE_COMMAND_UI(ID_RICH_AUTOCOLOR, OnUpdateAutoColor)
ON_NOTIFY(tx::ui::kColorSelectorExecute, ID_RICH_COLOR_SELECTOR, OnColorSelected)
END_MESSAGE_MAP()

ERichEditFormView::ERichEditFormView(UINT nIDTemplate) : ClipboardFormView(nIDTemplate, true) {}

void ERichEditFormView::DoDataExchange(CDataExchange*) {}

// The two arrays run in parallel: entry i of one belongs to entry i of the other, so always add to
// both. The page number is compared with the sheet's active index. The controls are not deleted
// here.
void ERichEditFormView::AddRichEditCtrl(CRichEditCtrl* pCtrl, int nPage) {
    richEdits.Add(pCtrl);
    richEditPages.Add(nPage);
}

// The choice goes from the surest to the vaguest: a lone edit wins wherever the focus is, then the
// edit focused now or last, then the first one on the sheet's active page. With edits on pages 0
// and 2, none focused yet and page 2 active, the second is returned.
CRichEditCtrl* ERichEditFormView::GetActiveRichEdit() {
    const int count = richEdits.GetSize();
    if (count == 0)
        return nullptr;
    if (count == 1)
        return richEdits[0];
    // The focus is remembered because choosing a font or size in a toolbar box takes it away from
    // the text being formatted.
    if (CWnd* focus = CWnd::GetFocus(); focus && focus->IsKindOf(RUNTIME_CLASS(CRichEditCtrl)))
        lastFocusedRichEdit = static_cast<CRichEditCtrl*>(focus);
    // The remembered pointer counts only if it is registered here, since the focused rich edit may
    // belong to another window. It is compared, not dereferenced.
    for (int i = 0; i < count; ++i)
        if (richEdits[i] == lastFocusedRichEdit && lastFocusedRichEdit)
            return lastFocusedRichEdit;
    if (pageSheet) {
        const int active = pageSheet->GetActiveIndex();
        for (int i = 0; i < count; ++i)
            if (richEditPages[i] == active)
                return richEdits[i];
    }
    return nullptr;
}

// The cast also gives null for a registered control that is a plain CRichEditCtrl, so callers must
// test the result even when the form has rich edits.
ERichEditCtrl* ERichEditFormView::ActiveEdit() {
    return dynamic_cast<ERichEditCtrl*>(GetActiveRichEdit());
}

void ERichEditFormView::PostModified() {
    // Posted, so the form handles it after the current formatting command has returned.
    PostMessage(kMsgFieldModified, 0, 0);
}

HBRUSH ERichEditFormView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    // Without a theme the system's own colours stay, and the inherited handler decides.
    if (!tx::ui::IsThemeActive())
        return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
    pDC->SetBkColor(GetSysColor(COLOR_WINDOW));
    backgroundBrush.Attach(GetStockObject(WHITE_BRUSH));
    return backgroundBrush.Detach();
}

void ERichEditFormView::OnFormatCommand(UINT nID) {
    // The command id is passed on unchanged and the edit carries it out itself.
    if (ERichEditCtrl* edit = ActiveEdit())
        edit->SendMessage(WM_COMMAND, nID);
}

void ERichEditFormView::OnUpdateEffect(CCmdUI* ui) {
    ERichEditCtrl* edit = ActiveEdit();
    if (!edit) {
        ui->Enable(FALSE);
        return;
    }
    // The last case needs no test, because the message map sends only bold, italic and underline
    // here.
    const DWORD bit = ui->m_nID == ID_RICH_BOLD     ? CFE_BOLD
                      : ui->m_nID == ID_RICH_ITALIC ? CFE_ITALIC
                                                    : CFE_UNDERLINE;
    edit->UpdateEffectCheck(ui, bit, bit);
}

void ERichEditFormView::OnUpdateAlignment(CCmdUI* ui) {
    ERichEditCtrl* edit = ActiveEdit();
    if (!edit) {
        ui->Enable(FALSE);
        return;
    }
    const WORD align = ui->m_nID == ID_RICH_LEFT    ? PFA_LEFT
                       : ui->m_nID == ID_RICH_RIGHT ? PFA_RIGHT
                                                    : PFA_CENTER;
    edit->UpdateAlignmentCheck(ui, align);
}

void ERichEditFormView::OnTextColor() {
    if (ERichEditCtrl* edit = ActiveEdit())
        edit->ApplyTextColor();
}

void ERichEditFormView::OnUpdateTextColor(CCmdUI* ui) {
    ui->Enable(ActiveEdit() != nullptr);
}

// The result points to the format the edit hands out by reference, so use it at once and don't
// keep it.
const CHARFORMAT* ERichEditFormView::EnableOnSelectionFormat(CCmdUI* ui) {
    ERichEditCtrl* edit = ActiveEdit();
    ui->Enable(edit != nullptr);
    return edit ? &edit->GetSelectionFormat() : nullptr;
}

void ERichEditFormView::OnUpdateFontBox(CCmdUI* ui) {
    if (const CHARFORMAT* format = EnableOnSelectionFormat(ui))
        ui->SetText((format->dwMask & CFM_FACE) ? format->szFaceName : "");
}

void ERichEditFormView::OnUpdateSizeBox(CCmdUI* ui) {
    const CHARFORMAT* format = EnableOnSelectionFormat(ui);
    if (!format)
        return;
    // Points, from the twentieths the format holds.
    char points[16] = "";
    if (format->dwMask & CFM_SIZE) {
        // Whole sizes are written without a decimal: 240 gives "12", while 210 leaves a remainder
        // of 10 and gives "10.5". If the size is not in the mask, the text stays empty and blanks
        // the box.
        if (format->yHeight % 20 == 0)
            std::snprintf(points, sizeof points, "%ld", long(format->yHeight / 20));
        else
            std::snprintf(points, sizeof points, "%.1f", double(format->yHeight) / 20);
    }
    ui->SetText(points);
}

void ERichEditFormView::OnFormatFont() {
    if (ERichEditCtrl* edit = ActiveEdit())
        edit->OnFormatFont();
}

void ERichEditFormView::OnColorSelected(NMHDR* header, LRESULT* result) {
    ERichEditCtrl* edit = ActiveEdit();
    if (!edit)
        return;
    const COLORREF color = reinterpret_cast<const tx::ui::ColorSelectorNotify*>(header)->color;
    // ApplyTextColor takes no colour argument, so the picked colour is stored in the edit before
    // OnTextColor calls it.
    edit->textColor = color;
    lastTextColor = color;
    OnTextColor();
    *result = 1;
}

void ERichEditFormView::OnAutoColor() {
    ERichEditCtrl* edit = ActiveEdit();
    if (!edit)
        return;
    CHARFORMAT cf;
    cf.dwMask = CFM_COLOR;
    // With CFM_COLOR in the mask, this effect makes the text follow the system's text colour
    // instead of a fixed one.
    cf.dwEffects = CFE_AUTOCOLOR;
    edit->SetSelectionCharFormat(cf);
    edit->textColor = GetSysColor(COLOR_BTNTEXT);
    lastTextColor = edit->textColor;
}

void ERichEditFormView::OnUpdateAutoColor(CCmdUI* ui) {
    if (ERichEditCtrl* edit = ActiveEdit())
        ui->SetCheck((edit->GetSelectionFormat().dwEffects & CFE_AUTOCOLOR) ? 1 : 0);
}

LRESULT ERichEditFormView::OnSetFaceName(WPARAM, LPARAM lParam) {
    // The sender's string is read through this pointer, so it must stay valid until the handler
    // returns. An empty name is ignored, as a blank font box would otherwise ask for a font with
    // no name.
    const char* name = reinterpret_cast<const char*>(lParam);
    ERichEditCtrl* edit = ActiveEdit();
    if (!edit || !name || !*name)
        return 0;
    CHARFORMAT cf;
    cf.dwMask = CFM_FACE;
    std::strncpy(cf.szFaceName, name, sizeof cf.szFaceName - 1);
    edit->ApplySelectionFormat(cf);
    PostModified();
    return 0;
}

LRESULT ERichEditFormView::OnSetPointSize(WPARAM wParam, LPARAM) {
    ERichEditCtrl* edit = ActiveEdit();
    if (!edit || wParam == 0)
        return 0;
    CHARFORMAT cf;
    cf.dwMask = CFM_SIZE;
    // wParam holds whole points and the format holds twentieths, so 12 becomes 240. Zero was
    // turned away above.
    cf.yHeight = LONG(wParam * 20);
    edit->ApplySelectionFormat(cf);
    PostModified();
    return 0;
}
