// Stock brushes, system colours and the theme switch.
#include "platform/ui/Gdi.h"

#include <QApplication>
#include <QPalette>

namespace {
// A brush handle is a pointer to its colour, so the stock brushes have static storage and their
// handles stay valid until the program ends.
const BrushObject kWhiteBrush{RGB(255, 255, 255)};
const BrushObject kBlackBrush{RGB(0, 0, 0)};
bool themeActive = false;

COLORREF ToColorRef(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}
} // namespace

HBRUSH GetStockObject(int stock) {
    // An index other than BLACK_BRUSH gives the white brush, never null.
    return stock == BLACK_BRUSH ? &kBlackBrush : &kWhiteBrush;
}

COLORREF GetSysColor(int index) {
    // Read afresh on each call, so a changed application palette shows at the next call.
    const QPalette pal = QApplication::palette();
    switch (index) {
    case COLOR_WINDOW:
        return ToColorRef(pal.color(QPalette::Base));
    case COLOR_WINDOWTEXT:
        return ToColorRef(pal.color(QPalette::Text));
    case COLOR_BTNFACE:
        return ToColorRef(pal.color(QPalette::Button));
    case COLOR_BTNTEXT:
        return ToColorRef(pal.color(QPalette::ButtonText));
    default:
        return ToColorRef(pal.color(QPalette::Window));
    }
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    m_own.color = color;
    // The handle points into this object: it must not be used after the CBrush is gone, even once
    // detached, and a later call recolours it for its holders.
    m_handle = &m_own;
    return TRUE;
}

HBRUSH CBrush::Detach() {
    HBRUSH h = m_handle;
    m_handle = nullptr;
    return h;
}

COLORREF CDC::SetBkColor(COLORREF color) {
    const COLORREF old = m_bkColor;
    m_bkColor = color;
    // Tells a white that was set from the default white.
    m_bkSet = TRUE;
    return old;
}

COLORREF CDC::SetTextColor(COLORREF color) {
    const COLORREF old = m_textColor;
    m_textColor = color;
    return old;
}

namespace tx::ui {
bool IsThemeActive() {
    return themeActive;
}
void SetThemeActive(bool active) {
    themeActive = active;
}
} // namespace tx::ui
