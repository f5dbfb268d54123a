// The text of a message window: wrapped only where a line would be too wide to read at a glance.
#pragma once

#include <QString>

class QLabel;

namespace tx::ui {

// Widest a message's line runs before it wraps, in pixels.
constexpr int kMessageLineWidth = 420;

// A word-wrapped label for `text` whose lines no wider than kMessageLineWidth stay whole: a
// wrapped label alone lets its layout squeeze it, leaving a last word such as ":" on a line.
// `scale` enlarges the font (a heading).
QLabel* NewMessageLabel(const QString& text, qreal scale = 1.0);

} // namespace tx::ui
