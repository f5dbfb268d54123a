// A stored font description (face, pixel height, weight, italic, underline, strike-out) made
// into a drawable font. Fields left empty keep the base font's.
#pragma once

#include "platform/ui/CommonDialogs.h"

#include <QFont>

namespace tx::ui {

QFont FontFromLogFont(const LOGFONT& lf, QFont base = QFont());

} // namespace tx::ui
