// The little of the drawing interface that windows hand each other: a device context that only
// carries the colours a control should be drawn with, brushes as colour holders, and the system
// colours of the current style.
#pragma once

#include "platform/ui/UiTypes.h"

struct BrushObject {
    COLORREF color;
};
using HBRUSH = const BrushObject*;

enum : int { WHITE_BRUSH = 0, BLACK_BRUSH = 4 };
enum : int { COLOR_WINDOW = 5, COLOR_WINDOWTEXT = 8, COLOR_BTNFACE = 15, COLOR_BTNTEXT = 18 };
enum : UINT { CTLCOLOR_EDIT = 1, CTLCOLOR_BTN = 3, CTLCOLOR_DLG = 4, CTLCOLOR_STATIC = 6 };

HBRUSH GetStockObject(int stock);
COLORREF GetSysColor(int index);

class CBrush {
public:
    CBrush() = default;
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;
    BOOL CreateSolidBrush(COLORREF color);
    void Attach(HBRUSH brush) { m_handle = brush; }
    HBRUSH Detach();
    HBRUSH GetSafeHandle() const { return m_handle; }
    operator HBRUSH() const { return m_handle; }

private:
    BrushObject m_own{};
    HBRUSH m_handle = nullptr;
};

// What a control is to be drawn with, as a parent's colour handler sets it.
class CDC {
public:
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    BOOL HasBkColor() const { return m_bkSet; }

private:
    COLORREF m_bkColor = 0xFFFFFF;
    COLORREF m_textColor = 0;
    BOOL m_bkSet = FALSE;
};

namespace tx::ui {
// Whether a visual theme (the program's styled look) is active; windows paint their control
// backgrounds white under a theme.
bool IsThemeActive();
void SetThemeActive(bool active);
} // namespace tx::ui
