// The editors of the editable grid's cells, and the filter through which the grid and its
// editors see the keys pressed first.
#pragma once

#include "platform/ui/UiTypes.h"

#include <QObject>
#include <functional>

class EGrid;
class QStyledItemDelegate;

namespace tx::windows {

// Shows the keys pressed on a widget to `handler` first; true from it takes the key.
class GridKeyFilter final : public QObject {
public:
    GridKeyFilter(std::function<bool(UINT)> handler, QObject* parent)
        : QObject(parent), m_handler(std::move(handler)) {}

    bool eventFilter(QObject*, QEvent* event) override;

private:
    std::function<bool(UINT)> m_handler;
};

// The editor of each cell of `grid`: a drop-down of the choices its handler offers, a text edit
// whose button (or F4) opens the list of a looked-up cell or drops an amount's calculator, else a
// plain text edit; nothing for a cell the line does not let be edited.
QStyledItemDelegate* NewGridCellEditors(EGrid& grid, QObject* parent);

} // namespace tx::windows
