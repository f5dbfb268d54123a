#include "lists/grid/StyleSample.h"

#include "platform/ui/Text.h"
#include "platform/ui/Wnd.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>
#include <cstdlib>

namespace tx::lists {

namespace {
QColor ToQColor(COLORREF color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}
} // namespace

void ShowStyleSample(CWnd& sample, const sLineStyle& style) {
    QWidget* widget = sample.GetWidget();
    if (widget == nullptr)
        return;
    QFont font = widget->font();
    if (style.font.lfFaceName[0] != 0)
        font.setFamily(tx::ui::FromCp1252(style.font.lfFaceName));
    if (style.font.lfHeight != 0)
        font.setPixelSize(std::abs(style.font.lfHeight));
    font.setBold(style.font.lfWeight >= 600);
    font.setItalic(style.font.lfItalic != 0);
    font.setUnderline(style.font.lfUnderline != 0);
    font.setStrikeOut(style.font.lfStrikeOut != 0);
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(style.textColor));
    palette.setColor(QPalette::Window, ToQColor(style.backColor));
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
