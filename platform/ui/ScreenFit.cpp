// Sizing windows to their content within the screen (see ScreenFit.h).
#include "platform/ui/ScreenFit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tx::ui {

namespace {

// Room the window manager takes around a window: its borders and title bar.
constexpr int kFrameWidth = 16, kFrameHeight = 48;
// Room the title bar keeps beside the title for the window's icon, its buttons and its margins,
// in heights of the title's font.
constexpr int kTitleButtons = 8;

// The width the window's title bar needs to show the whole title, in a bold face a point larger
// than the window's, as window managers draw titles.
int TitleWidth(const QWidget* window) {
    const QString title = window->windowTitle();
    if (title.isEmpty())
        return 0;
    QFont font = window->font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 1);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + kTitleButtons * metrics.height();
}

} // namespace

QSize ScreenRoom(const QWidget* near) {
    const QWidget* top = near ? near->window() : nullptr;
    QScreen* screen = top && top->screen() ? top->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return screen->availableGeometry().size() - QSize(kFrameWidth, kFrameHeight);
}

void FitToScreen(QWidget* window) {
    if (!window)
        return;
    const QSize room = ScreenRoom(window->parentWidget() ? window->parentWidget() : window);
    const QSize wanted =
        window->size().expandedTo(window->sizeHint()).expandedTo(QSize(TitleWidth(window), 0));
    window->resize(wanted.boundedTo(room).expandedTo(window->minimumSize().boundedTo(room)));
}

} // namespace tx::ui
