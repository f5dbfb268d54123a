#include "platform/ui/grid/UGDelegate.h"

#include "platform/ui/Text.h"
#include "platform/ui/grid/UGModel.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace tx::ui {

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
        metrics.elidedText(FromCp1252(cell.text.c_str()), option.textElideMode, area.width());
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
