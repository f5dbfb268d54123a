#include "windows/controls/OptionImages.h"

#include "platform/ui/Icons.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Off, on, off disabled, on disabled: the style's check box or radio button.
QImage DrawnStrip(bool radio) {
    QImage strip(4 * kOptionImageSize, kOptionImageSize, QImage::Format_RGB32);
    strip.fill(kOptionMaskColour);
    if (!qApp)
        return strip;
    QPainter painter(&strip);
    QStyle* style = QApplication::style();
    for (int i = 0; i < 4; ++i) {
        QStyleOptionButton option;
        // A margin of the mask colour around each box, as the program's pictures have.
        option.rect =
            QRect(i * kOptionImageSize + 2, 2, kOptionImageSize - 4, kOptionImageSize - 4);
        option.state = (i % 2 == 1 ? QStyle::State_On : QStyle::State_Off) |
                       (i < 2 ? QStyle::State_Enabled : QStyle::State_None);
        style->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox,
                             &option, &painter);
    }
    return strip;
}

} // namespace

QImage BitmapStrip(UINT id) {
    const QIcon picture = tx::ui::ImageResource(id);
    if (!picture.isNull()) {
        const QList<QSize> sizes = picture.availableSizes();
        if (!sizes.isEmpty())
            return picture.pixmap(sizes.front()).toImage();
    }
    if (id == IDB_OPTION_CHECKS || id == IDB_OPTION_RADIOS)
        return DrawnStrip(id == IDB_OPTION_RADIOS);
    return {};
}
