// Sizing windows to their content within the screen (see ScreenFit.h).
#include "platform/ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tx::ui {

namespace {

// Room the window manager takes around a window: its borders and title bar.
constexpr int kFrameWidth = 16, kFrameHeight = 48;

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
    const QSize wanted = window->size().expandedTo(window->sizeHint());
    window->resize(wanted.boundedTo(room).expandedTo(window->minimumSize().boundedTo(room)));
}

} // namespace tx::ui
