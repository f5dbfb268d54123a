// The pictures of the option trees: bitmap 27262 holds the check boxes and 27263 the radio
// buttons, four images of 16 by 16 each (off, on, off disabled, on disabled) on a background of
// RGB(192, 192, 192), the mask colour. When the program carries no picture of that id, the
// style draws them.
#pragma once

#include "platform/ui/UiTypes.h"

#include <QColor>
#include <QImage>

enum : UINT { IDB_OPTION_CHECKS = 27262, IDB_OPTION_RADIOS = 27263 };
inline constexpr int kOptionImageSize = 16;
inline const QColor kOptionMaskColour(192, 192, 192);

// The strip of bitmap `id`: its picture when the program has one, else, for 27262 and 27263,
// the style's drawing; a null image for any other unknown id.
QImage BitmapStrip(UINT id);
