// What a command bar's colour selector tells when the user picks a colour: a WM_NOTIFY whose
// header holds the selector's command id and the code kColorSelectorExecute, followed by the
// colour picked.
#pragma once

#include "platform/ui/UiTypes.h"

namespace tx::ui {

constexpr UINT kColorSelectorExecute = 100;

struct ColorSelectorNotify {
    NMHDR hdr;
    COLORREF color = 0;
};

} // namespace tx::ui
