#include "platform/ui/ProgramStyle.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <array>

namespace {

// The style the application had, with its title-bar icons kept after the first request (they
// are files of the style: neither the option nor the widget asking changes them) and scroll
// bars whose thumb stands out from their track.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (pixmap < SP_TitleBarMenuButton || pixmap > SP_DockWidgetCloseButton)
            return QProxyStyle::standardIcon(pixmap, option, widget);
        QIcon& icon = m_icons[size_t(pixmap - SP_TitleBarMenuButton)];
        if (icon.isNull())
            icon = QProxyStyle::standardIcon(pixmap, option, widget);
        return icon;
    }

    // Some styles shade the thumb lighter than the track: with a thumb that fills most of the
    // bar, the user reads the track's shorter part as the thumb, at the wrong end. The track
    // is drawn here in the light colour of fields and the thumb, with the arrows, in the
    // darker tone of the palette.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || bar == nullptr || !(bar->subControls & SC_ScrollBarGroove))
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        QStyleOptionSlider look(*bar);
        painter->fillRect(bar->rect, bar->palette.base());
        painter->save();
        painter->setPen(bar->palette.color(QPalette::Mid));
        painter->drawRect(bar->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        look.subControls &= ~SC_ScrollBarGroove;
        look.palette.setBrush(QPalette::Button, bar->palette.mid());
        QProxyStyle::drawComplexControl(control, &look, painter, widget);
    }

private:
    mutable std::array<QIcon, SP_DockWidgetCloseButton - SP_TitleBarMenuButton + 1> m_icons;
};

} // namespace

namespace tx::ui {

void InstallProgramStyle() {
    QStyle* style = QApplication::style();
    // A style made by the program itself, not by name, stays as it is.
    if (style == nullptr || dynamic_cast<ProgramStyle*>(style) != nullptr ||
        !QStyleFactory::keys().contains(style->name(), Qt::CaseInsensitive))
        return;
    // A new instance of the same style under the proxy: the application deletes the one it had.
    QApplication::setStyle(new ProgramStyle(style->name()));
}

} // namespace tx::ui
