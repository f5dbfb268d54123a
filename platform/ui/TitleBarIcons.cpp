#include "platform/ui/TitleBarIcons.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>

#include <array>

namespace {

// The style the application had, with its title-bar icons kept after the first request. They
// are files of the style: neither the option nor the widget asking changes them.
class TitleBarIconStyle : public QProxyStyle {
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

private:
    mutable std::array<QIcon, SP_DockWidgetCloseButton - SP_TitleBarMenuButton + 1> m_icons;
};

} // namespace

namespace tx::ui {

void ShareTitleBarIcons() {
    QStyle* style = QApplication::style();
    // A style made by the program itself, not by name, stays as it is.
    if (style == nullptr || dynamic_cast<TitleBarIconStyle*>(style) != nullptr ||
        !QStyleFactory::keys().contains(style->name(), Qt::CaseInsensitive))
        return;
    // A new instance of the same style under the proxy: the application deletes the one it had.
    QApplication::setStyle(new TitleBarIconStyle(style->name()));
}

} // namespace tx::ui
