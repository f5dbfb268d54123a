// Internal to the grid kit: how the kit's table view draws its cells. A plain cell (text, its
// colours and font) is drawn straight from the model's cell: its background, then its text on
// one line, cut with an ellipsis when it does not fit, as the style would lay it out. The cells
// the style dresses (selected, current, alternate rows, check boxes and images) are left to it.
#pragma once

#include <QStyledItemDelegate>

namespace tx::ui {

class UGDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace tx::ui
