// One cell as the grid kit draws it: the text, its colours, its font (or only a weight) and
// alignment, an image before the text, and whether it shows a check box. A data source fills it
// when the kit asks for a cell.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/UiTypes.h"

#include <memory>

class QFont;

struct CUGCell {
    // Alignment flags: left is 0.
    static constexpr int kRight = 0x2;
    static constexpr int kCentre = 0x24;
    // Extended style: the sort arrow of a heading, pointing up or down.
    static constexpr int kSortUp = 16;
    static constexpr int kSortDown = 32;

    // The kit's data types: how an in-memory sort compares the cell.
    static constexpr int kText = 1;
    static constexpr int kNumber = 2;
    static constexpr int kBoolean = 3;
    static constexpr int kDateTime = 4;
    static constexpr int kCurrency = 5;

    Chaine text;
    int dataType = kText;
    double number = 0; // the value of a number, boolean or currency cell
    bool hasTextColor = false;
    COLORREF textColor = 0;
    bool hasBackColor = false;
    COLORREF backColor = 0xFFFFFF;
    int fontWeight = 0;                // 0: the grid's font
    std::shared_ptr<const QFont> font; // when set, drawn in place of the weight
    int alignment = 0;
    int extendedStyle = 0;
    bool checkBox = false;
    bool checked = false;
    UINT image = 0; // an image resource drawn before the text; 0 for none

    void SetTextColor(COLORREF c) {
        textColor = c;
        hasTextColor = true;
    }
    void SetBackColor(COLORREF c) {
        backColor = c;
        hasBackColor = true;
    }
};
