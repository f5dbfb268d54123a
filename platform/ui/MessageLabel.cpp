// The text of a message window.
#include "platform/ui/MessageLabel.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace tx::ui {

QLabel* NewMessageLabel(const QString& text, qreal scale) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->ensurePolished();
    if (scale != 1.0) {
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * scale);
        label->setFont(font);
    }
    const QFontMetrics metrics = label->fontMetrics();
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // A pixel more than the text: the wrap must not break a line that just fits.
    label->setMinimumWidth(std::min(widest + 1, kMessageLineWidth));
    return label;
}

} // namespace tx::ui
