// Internal to the grid kit: the item model the kit's table view shows. It keeps the kit's own
// row count (the rows the view knows), asks the data source for one cell at a time and keeps
// the last cell it was given, since the view asks each role of a cell in turn.
#pragma once

#include "platform/ui/grid/UGCell.h"

#include <QAbstractTableModel>
#include <QColor>

#include <functional>
#include <vector>

class CUGDataSource;

namespace tx::ui {

class UGModel : public QAbstractTableModel {
public:
    explicit UGModel(QObject* parent) : QAbstractTableModel(parent) {}

    void SetSource(CUGDataSource* source);
    CUGDataSource* Source() const { return m_source; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Rows may be dragged out of the view once SetRowDrag is on.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void SetRowDrag(bool on) { m_rowDrag = on; }
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // Rows and columns as the source now holds them, shown again from scratch.
    void Reset(long rows);
    // The source put `count` rows in front of row `row`.
    void RowsInserted(long row, long count);
    // The source's cells changed; rows and columns stay.
    void Redraw();
    // Forget the cell kept from the last request (the source's record moved).
    void Forget() { m_cachedRow = -2; }

    // The source row shown at place `row` once the kit sorted the rows, and back; without a
    // sort the two are the same. Reset and RowsInserted drop the sort.
    long SourceRow(long row) const;
    long ShownRow(long sourceRow) const;
    // Shows the rows in the order `less` gives (rows equal to it keep their order).
    void Sort(const std::function<bool(long, long)>& less);

    // The cell the view shows at `index` (kept until another one is asked for).
    const CUGCell& ShownCell(const QModelIndex& index) const {
        return Cell(index.column(), SourceRow(index.row()));
    }
    // The colour of a COLORREF and the alignment of a cell, as the view's roles give them.
    static QColor Colour(COLORREF c);
    static Qt::Alignment Alignment(int alignment);

private:
    const CUGCell& Cell(int col, long row) const;

    CUGDataSource* m_source = nullptr;
    bool m_rowDrag = false;
    long m_rows = 0;
    std::vector<long> m_order; // source row of each place; empty: unsorted
    mutable long m_cachedRow = -2;
    mutable int m_cachedCol = -2;
    mutable CUGCell m_cached;
};

} // namespace tx::ui
