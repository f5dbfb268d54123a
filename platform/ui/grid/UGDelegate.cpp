#include "platform/ui/grid/UGDelegate.h"

#include "platform/ui/Text.h"
#include "platform/ui/grid/UGModel.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace tx::ui {

namespace {

// `text` as it is drawn in `width`: cut with an ellipsis only when it may not fit. Measuring the
// whole text lays it out as drawing it does, again; a text of plain characters whose advances
// add up, with room left for the font's kerning, to less than the width fits as it stands.
QString Fitted(const QFontMetricsF& metrics, const QFont& font, const QString& text,
               Qt::TextElideMode mode, qreal width) {
    if (font.letterSpacing() == 0 && font.wordSpacing() == 0) {
        qreal advances = 0;
        bool plain = true;
        for (const QChar c : text) {
            if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
                plain = false;
                break;
            }
            advances += metrics.horizontalAdvance(c);
        }
        if (plain && advances * 1.1 + 1 <= width)
            return text;
    }
    return metrics.elidedText(text, mode, width);
}

} // namespace

void UGDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index) const {
    const auto* model = dynamic_cast<const UGModel*>(index.model());
    constexpr QStyle::State dressed = QStyle::State_Selected | QStyle::State_HasFocus;
    const bool alternate = option.features & QStyleOptionViewItem::Alternate;
    if (model == nullptr || (option.state & dressed) || alternate) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const CUGCell& cell = model->ShownCell(index);
    if (cell.checkBox || cell.image != 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    if (cell.hasBackColor)
        painter->fillRect(option.rect, UGModel::Colour(cell.backColor));
    if (cell.text.IsEmpty())
        return;
    QFont font = option.font;
    if (cell.font != nullptr)
        font = cell.font->resolve(option.font);
    else if (cell.fontWeight >= 600)
        font.setBold(true);
    const QWidget* widget = option.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // The margins the style leaves on each side of an item's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = option.rect.adjusted(margin, 0, -margin, 0);
    const QFontMetricsF metrics(font);
    const QString text =
        Fitted(metrics, font, FromCp1252(cell.text.c_str()), option.textElideMode, area.width());
    // The line is placed as the style places its text layout: centred on whole pixels.
    const int height = qRound(metrics.height());
    const QRectF line(area.left(), area.top() + (area.height() - height) / 2, area.width(), height);
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Normal
                                                                               : QPalette::Inactive;
    painter->save();
    painter->setFont(font);
    painter->setPen(cell.hasTextColor ? UGModel::Colour(cell.textColor)
                                      : option.palette.color(group, QPalette::Text));
    const Qt::Alignment across = UGModel::Alignment(cell.alignment) & Qt::AlignHorizontal_Mask;
    painter->drawText(line, int(across | Qt::AlignTop | Qt::TextSingleLine), text);
    painter->restore();
}

} // namespace tx::ui
