/*
 * Turns a line style into the font and palette of a Qt widget, and lets the standard dialogs
 * change a style. A cancelled dialog leaves the caller's style or colour as it was, since results
 * are copied back only after IDOK.
 */
#include "lists/grid/StyleSample.h"

#include "platform/ui/LogFont.h"
#include "platform/ui/Wnd.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace tx::lists {

namespace {
QColor ToQColor(COLORREF color) {
    // COLORREF keeps red in the low byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}
} // namespace

void ShowStyleSample(CWnd& sample, const sLineStyle& style) {
    QWidget* widget = sample.GetWidget();
    if (widget == nullptr)
        return;
    widget->setFont(tx::ui::FontFromLogFont(style.font, widget->font()));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(style.textColor));
    palette.setColor(QPalette::Window, ToQColor(style.backColor));
    // Without this Qt would not paint the Window colour behind a plain child widget.
    widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}

bool ChooseStyleFont(sLineStyle& style, CWnd* parent) {
    CFontDialog dialog(&style.font, CF_EFFECTS | CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, nullptr,
                       parent);
    dialog.m_cf.rgbColors = style.textColor;
    if (dialog.DoModal() != IDOK)
        return false;
    style.font = dialog.m_lf;
    style.textColor = dialog.GetColor();
    return true;
}

bool ChooseStyleColor(COLORREF& color, CWnd* parent) {
    CColorDialog dialog(color, 0, parent);
    if (dialog.DoModal() != IDOK)
        return false;
    color = dialog.GetColor();
    return true;
}

} // namespace tx::lists
