// RTF in and out of the rich edit, and the selection-format helpers.
#include "windows/controls/AutoRichEditCtrl.h"

#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Text.h"

#include <QFontDatabase>
#include <QTextEdit>
#include <cstring>

IMPLEMENT_DYNAMIC(CAutoRichEditCtrl, CRichEditCtrl)

BEGIN_MESSAGE_MAP(CAutoRichEditCtrl, CRichEditCtrl)
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace {

// Hands out at most `cb` bytes from the front of the text and removes them.
DWORD TakeBlock(DWORD_PTR cookie, BYTE* buf, LONG cb, LONG* pcb) {
    // The cookie is the address of SetRTF's local copy, so each call shortens that string. With 10
    // bytes left and a `cb` of 4, successive calls hand out 4, 4, 2 and then 0 bytes.
    auto* text = reinterpret_cast<Chaine*>(cookie);
    const int n = std::min(int(cb), text->GetLength());
    // The copy goes by length rather than up to a terminator, and it must come before the text is
    // shortened, since that replaces the characters being read.
    std::memcpy(buf, text->c_str(), size_t(n));
    *text = Chaine(text->c_str() + n, text->GetLength() - n);
    *pcb = n;
    // Zero means no error and lets the stream go on; the end of the text is signalled by a count
    // of 0 in `*pcb`.
    return 0;
}

} // namespace

QWidget* CAutoRichEditCtrl::CreateWidget(QWidget* parent) {
    // The cast below is unchecked, so the base class has to go on making a QTextEdit or a class
    // derived from it.
    QWidget* w = CRichEditCtrl::CreateWidget(parent);
    // Tab and Enter stay in the control inside dialogs.
    static_cast<QTextEdit*>(w)->setTabChangesFocus(false);
    return w;
}

// The base class's answer is kept and the two flags are added to it, so that a dialog leaves Tab
// and the other keys to the control instead of using them for navigation.
UINT CAutoRichEditCtrl::OnGetDlgCode() {
    return UINT(Default()) | DLGC_WANTTAB | DLGC_WANTALLKEYS;
}

Chaine CAutoRichEditCtrl::GetRTF() {
    Chaine rtf;
    rtf.GetRichText(this);
    return rtf;
}

void CAutoRichEditCtrl::SetRTF(const Chaine& rtf) {
    // TakeBlock eats the text it is given, so the stream reads from a copy and the caller's string
    // stays whole. The copy must live until StreamIn returns.
    Chaine rest = rtf;
    EDITSTREAM es;
    es.dwCookie = DWORD_PTR(&rest);
    es.pfnCallback = TakeBlock;
    StreamIn(SF_RTF, es);
}

CHARFORMAT CAutoRichEditCtrl::GetCharFormat(DWORD mask) {
    CHARFORMAT cf;
    cf.dwMask = mask;
    GetSelectionCharFormat(cf);
    return cf;
}

void CAutoRichEditCtrl::SetCharStyle(DWORD mask, DWORD effect) {
    CHARFORMAT cf = GetCharFormat();
    // The query leaves in dwMask the attributes that are the same over the whole selection. If all
    // of it is bold, the bit is there and the XOR removes bold; if half of it is, the bit is
    // missing and the OR makes everything bold, so that a second call then removes it.
    if (cf.dwMask & mask)
        cf.dwEffects ^= effect;
    else
        cf.dwEffects |= effect;
    // Cut down to the toggled attribute; otherwise the face, size and colour read above would be
    // written over a selection that mixes several.
    cf.dwMask = mask;
    SetSelectionCharFormat(cf);
}

void CAutoRichEditCtrl::SetAlign(WORD alignment) {
    PARAFORMAT pf;
    pf.dwMask = PFM_ALIGNMENT;
    pf.wAlignment = alignment;
    SetParaFormat(pf);
}

PARAFORMAT CAutoRichEditCtrl::GetParaFormat() {
    PARAFORMAT pf;
    pf.dwMask = PFM_NUMBERING | PFM_ALIGNMENT;
    CRichEditCtrl::GetParaFormat(pf);
    return pf;
}

void CAutoRichEditCtrl::ToggleBullets() {
    PARAFORMAT pf = GetParaFormat();
    PARAFORMAT change;
    // A selection with bullets on some paragraphs loses PFM_NUMBERING in the query, so it takes
    // the other branch and gets bullets throughout.
    if ((pf.dwMask & PFM_NUMBERING) && pf.wNumbering == PFN_BULLET) {
        // Both indents are reset with the bullet, so the paragraphs go back to the margin.
        change.dwMask = PFM_NUMBERING | PFM_OFFSET | PFM_STARTINDENT;
        change.wNumbering = 0;
        change.dxStartIndent = 0;
        change.dxOffset = 0;
    } else {
        change.dwMask = PFM_NUMBERING;
        change.wNumbering = PFN_BULLET;
        if (pf.dxOffset == 0) {
            change.dwMask = PFM_NUMBERING | PFM_OFFSET | PFM_STARTINDENT;
            change.dxOffset = 4;
            change.dxStartIndent = pf.dxStartIndent;
        }
    }
    SetParaFormat(change);
}

void CAutoRichEditCtrl::SetFontName(const Chaine& name) {
    CHARFORMAT cf;
    cf.dwMask = CFM_FACE;
    std::strncpy(cf.szFaceName, name.c_str(), sizeof cf.szFaceName - 1);
    SetSelectionCharFormat(cf);
}

Chaine CAutoRichEditCtrl::GetFontName() {
    const CHARFORMAT cf = GetCharFormat();
    return Chaine(cf.szFaceName);
}

void CAutoRichEditCtrl::SetFontSize(int points) {
    CHARFORMAT cf;
    cf.dwMask = CFM_SIZE;
    // Heights are in twips, 20 to the point: 12 points are stored as 240.
    cf.yHeight = points * 20;
    SetSelectionCharFormat(cf);
}

int CAutoRichEditCtrl::GetFontSize() {
    // The division drops half points: a height of 210, 10.5 points, reads as 10.
    return GetCharFormat().yHeight / 20;
}

void CAutoRichEditCtrl::ChooseColor() {
    CHARFORMAT cf = GetCharFormat();
    CColorDialog dlg(cf.crTextColor, 0, this);
    // While this effect is set a rich edit ignores crTextColor, so it has to go for the colour to
    // show. CFM_COLOR covers both the effect and the colour.
    cf.dwEffects &= ~CFE_AUTOCOLOR;
    if (dlg.DoModal() == IDOK)
        cf.crTextColor = dlg.GetColor();
    cf.dwMask = CFM_COLOR;
    SetSelectionCharFormat(cf);
}

void CAutoRichEditCtrl::GetSystemFonts(PTableau<Chaine>& names) {
    for (const QString& family : QFontDatabase::families()) {
        // Fonts without scalable outlines are left out, as they exist in fixed sizes.
        if (!QFontDatabase::isScalable(family))
            continue;
        const std::string name = tx::ui::ToCp1252(family);
        names.Add(Chaine(name.data(), int(name.size())));
    }
}
