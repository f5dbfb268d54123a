// Icon and bitmap resources by id. A resource names a picture file of resources/ui, one of the
// style's standard pictures ("std:information", "std:warning"...) or an icon of the desktop icon
// theme the program ships with ("theme:document-new"), so windows load their icons by number as
// the program always did.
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
// Declares image resource `id` from its source ("std:<name>", "theme:<icon name>" or a file
// path).
void RegisterImageResource(UINT id, const char* source);
// The picture of command `id`: its image resource, else the first letter of its `name` drawn
// in a rounded square, so that no button is ever blank; greyed, it is faded.
QIcon CommandIcon(UINT id, const QString& name);
} // namespace tx::ui
