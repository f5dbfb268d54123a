// Font and colour dialogs over the toolkit's own, through the modal runner.
#include "platform/ui/CommonDialogs.h"

#include "platform/ui/ModalRunner.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstring>

// Lets the user choose a font or a colour in Qt's dialogs while callers keep working with LOGFONT,
// CHOOSEFONT and COLORREF values. Each DoModal describes itself in a request and hands the modal
// runner a function that converts the stored values to Qt's, shows the dialog and, once accepted,
// writes the choice back. Callers then read the members or getters after IDOK; a cancelled Qt
// dialog leaves the stored values as they were.
IMPLEMENT_DYNAMIC(CFontDialog, CDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CDialog)

int ScreenPixelsPerInchY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? int(std::lround(screen->logicalDotsPerInchY())) : 96;
}

CFontDialog::CFontDialog(const LOGFONT* plfInitial, DWORD dwFlags, void*, CWnd* pParentWnd)
    : CDialog(kTemplateId, pParentWnd) {
    m_cf.Flags = dwFlags;
    // The pointer leads to this object's own m_lf, so a caller reading through m_cf sees the same
    // font as one reading m_lf.
    m_cf.lpLogFont = &m_lf;
    if (plfInitial)
        m_lf = *plfInitial;
}

namespace {
CWnd* OwnerOf(CWnd* parent) {
    return parent ? parent : AfxGetMainWnd();
}
} // namespace

int CFontDialog::DoModal() {
    tx::ui::ModalRequest request;
    request.kind = tx::ui::ModalKind::Dialog;
    request.id = kTemplateId;
    request.window = this;
    const int result = tx::ui::RunModal(request, [this] {
        QFont initial;
        if (m_lf.lfFaceName[0])
            initial.setFamily(tx::ui::FromCp1252(m_lf.lfFaceName));
        // A height of 0 keeps Qt's default size. Otherwise the sign is dropped and pixels become
        // points: -16 at 96 pixels per inch gives 12 points.
        if (m_lf.lfHeight != 0)
            initial.setPointSizeF(std::abs(m_lf.lfHeight) * 72.0 / ScreenPixelsPerInchY());
        // The same threshold as IsBold. On the way back only 700 or 400 is stored, so an initial
        // 600 returns as 700.
        initial.setBold(m_lf.lfWeight >= 600);
        initial.setItalic(m_lf.lfItalic);
        initial.setUnderline(m_lf.lfUnderline);
        initial.setStrikeOut(m_lf.lfStrikeOut);
        bool ok = false;
        CWnd* owner = OwnerOf(m_pParentWnd);
        const QFont font = QFontDialog::getFont(&ok, initial, owner ? owner->GetWidget() : nullptr);
        if (!ok)
            return int(IDCANCEL);
        // Clearing the whole array and copying at most 31 bytes guarantees the closing NUL; a
        // longer family name is cut.
        std::memset(m_lf.lfFaceName, 0, sizeof m_lf.lfFaceName);
        std::strncpy(m_lf.lfFaceName, tx::ui::ToCp1252(font.family()).c_str(),
                     sizeof m_lf.lfFaceName - 1);
        m_lf.lfWeight = font.bold() ? 700 : 400;
        m_lf.lfItalic = font.italic();
        m_lf.lfUnderline = font.underline();
        m_lf.lfStrikeOut = font.strikeOut();
        // The size is returned twice: 12 points give 120 here and, at 96 pixels per inch, a height
        // of -16 below, negative as a character height.
        m_cf.iPointSize = int(std::lround(font.pointSizeF() * 10));
        m_lf.lfHeight = -LONG(std::lround(font.pointSizeF() * ScreenPixelsPerInchY() / 72.0));
        m_cf.Flags &= ~(CF_NOFACESEL | CF_NOSIZESEL | CF_NOSTYLESEL);
        return int(IDOK);
    });
    // The runner's answer may be another value; callers get IDOK or IDCANCEL only.
    return result == IDOK ? IDOK : IDCANCEL;
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD, CWnd* pParentWnd)
    : CDialog(kTemplateId, pParentWnd), m_color(clrInit) {}

int CColorDialog::DoModal() {
    tx::ui::ModalRequest request;
    request.kind = tx::ui::ModalKind::Dialog;
    request.id = kTemplateId;
    request.window = this;
    const int result = tx::ui::RunModal(request, [this] {
        CWnd* owner = OwnerOf(m_pParentWnd);
        const QColor c = QColorDialog::getColor(
            QColor(GetRValue(m_color), GetGValue(m_color), GetBValue(m_color)),
            owner ? owner->GetWidget() : nullptr);
        // Qt reports a cancelled dialog as an invalid colour; returning here keeps m_color.
        if (!c.isValid())
            return int(IDCANCEL);
        m_color = RGB(c.red(), c.green(), c.blue());
        return int(IDOK);
    });
    return result == IDOK ? IDOK : IDCANCEL;
}
