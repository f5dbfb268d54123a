#include "platform/ui/grid/UGModel.h"

#include "platform/ui/Icons.h"
#include "platform/ui/Text.h"
#include "platform/ui/grid/UGDataSource.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <algorithm>

namespace tx::ui {

namespace {

QVariant RoleOf(const CUGCell& cell, int role) {
    switch (role) {
    case Qt::DisplayRole:
        return cell.checkBox ? QVariant() : QVariant(FromCp1252(cell.text.c_str()));
    case Qt::ForegroundRole:
        return cell.hasTextColor ? QVariant(QBrush(UGModel::Colour(cell.textColor))) : QVariant();
    case Qt::BackgroundRole:
        return cell.hasBackColor ? QVariant(QBrush(UGModel::Colour(cell.backColor))) : QVariant();
    case Qt::FontRole: {
        // One bold font for every bold cell: a font made per cell costs more than the cell.
        static const QFont bold = [] {
            QFont font;
            font.setBold(true);
            return font;
        }();
        if (cell.font != nullptr)
            return QVariant(*cell.font);
        return cell.fontWeight >= 600 ? QVariant(bold) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(UGModel::Alignment(cell.alignment));
    case Qt::DecorationRole:
        return cell.image != 0 ? QVariant(ImageResource(cell.image)) : QVariant();
    case Qt::CheckStateRole:
        return cell.checkBox ? QVariant(cell.checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    default:
        return {};
    }
}

} // namespace

QColor UGModel::Colour(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

Qt::Alignment UGModel::Alignment(int alignment) {
    if ((alignment & CUGCell::kCentre) == CUGCell::kCentre)
        return Qt::AlignCenter;
    if (alignment & CUGCell::kRight)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void UGModel::SetSource(CUGDataSource* source) {
    beginResetModel();
    m_source = source;
    m_rows = source != nullptr ? source->GetRowsLoaded() : 0;
    Forget();
    endResetModel();
}

int UGModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows);
}

int UGModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || m_source == nullptr ? 0 : m_source->GetNumCols();
}

const CUGCell& UGModel::Cell(int col, long row) const {
    if (row != m_cachedRow || col != m_cachedCol) {
        m_cached = CUGCell();
        m_source->GetCell(col, row, m_cached);
        m_cachedRow = row;
        m_cachedCol = col;
    }
    return m_cached;
}

QVariant UGModel::data(const QModelIndex& index, int role) const {
    if (m_source == nullptr || !index.isValid() || index.row() >= m_rows)
        return {};
    return RoleOf(Cell(index.column(), SourceRow(index.row())), role);
}

Qt::ItemFlags UGModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    return m_rowDrag && index.isValid() ? base | Qt::ItemIsDragEnabled : base;
}

QVariant UGModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (m_source == nullptr)
        return {};
    if (orientation == Qt::Horizontal)
        return RoleOf(Cell(section, -1), role);
    return section < m_rows ? RoleOf(Cell(-1, SourceRow(section)), role) : QVariant();
}

bool UGModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_source != nullptr && m_source->CanHitBottom();
}

void UGModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    const long found = m_source->OnHitBottom();
    const long now = m_source->GetRowsLoaded();
    if (now != m_rows + found) {
        // The source dropped rows while it paged (records deleted meanwhile).
        Reset(now);
        return;
    }
    if (found > 0)
        RowsInserted(m_rows, found);
}

void UGModel::Reset(long rows) {
    beginResetModel();
    m_rows = rows;
    m_order.clear();
    Forget();
    endResetModel();
}

void UGModel::RowsInserted(long row, long count) {
    if (count <= 0)
        return;
    if (!m_order.empty()) {
        Reset(m_rows + count);
        return;
    }
    beginInsertRows(QModelIndex(), int(row), int(row + count - 1));
    m_rows += count;
    Forget();
    endInsertRows();
}

long UGModel::SourceRow(long row) const {
    return row >= 0 && size_t(row) < m_order.size() ? m_order[size_t(row)] : row;
}

long UGModel::ShownRow(long sourceRow) const {
    const auto at = std::find(m_order.begin(), m_order.end(), sourceRow);
    return at == m_order.end() ? sourceRow : long(at - m_order.begin());
}

void UGModel::Sort(const std::function<bool(long, long)>& less) {
    emit layoutAboutToBeChanged();
    std::vector<long> order(static_cast<size_t>(m_rows));
    for (long row = 0; row < m_rows; ++row)
        order[size_t(row)] = row;
    std::stable_sort(order.begin(), order.end(), less);
    m_order = std::move(order);
    Forget();
    emit layoutChanged();
}

void UGModel::Redraw() {
    Forget();
    if (m_rows > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(int(m_rows) - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() > 0 ? columnCount() - 1 : 0);
}

} // namespace tx::ui
