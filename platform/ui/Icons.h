// Icon and bitmap resources by id. A resource names either a picture file of resources/ui or one
// of the style's standard pictures ("std:information", "std:warning"...), so windows load their
// icons by number as the program always did.
#pragma once

#include "platform/ui/UiTypes.h"

#include <QIcon>

struct IconObject {
    QIcon icon;
};
using HICON = IconObject*;

// A new icon handle for resource `id` (a blank icon when the resource is unknown); the caller
// releases it with DestroyIcon.
HICON LoadIcon(UINT id);
BOOL DestroyIcon(HICON icon);

namespace tx::ui {
// The picture of image resource `id`; null when unknown.
QIcon ImageResource(UINT id);
// True when resource `id` is an icon (a standard picture, or an .ico or .svg file) rather
// than a bitmap.
bool IsIconResource(UINT id);
// Declares image resource `id` from its source ("std:<name>" or a file path).
void RegisterImageResource(UINT id, const char* source);
} // namespace tx::ui
