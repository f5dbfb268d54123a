#include "platform/ui/grid/UGModel.h"

#include "platform/ui/Text.h"
#include "platform/ui/grid/UGDataSource.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace tx::ui {

namespace {

QColor ToColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

Qt::Alignment ToAlignment(int alignment) {
    if ((alignment & CUGCell::kCentre) == CUGCell::kCentre)
        return Qt::AlignCenter;
    if (alignment & CUGCell::kRight)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QVariant RoleOf(const CUGCell& cell, int role) {
    switch (role) {
    case Qt::DisplayRole:
        return cell.checkBox ? QVariant() : QVariant(FromCp1252(cell.text.c_str()));
    case Qt::ForegroundRole:
        return cell.hasTextColor ? QVariant(QBrush(ToColor(cell.textColor))) : QVariant();
    case Qt::BackgroundRole:
        return cell.hasBackColor ? QVariant(QBrush(ToColor(cell.backColor))) : QVariant();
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
        return QVariant::fromValue(ToAlignment(cell.alignment));
    case Qt::CheckStateRole:
        return cell.checkBox ? QVariant(cell.checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    default:
        return {};
    }
}

} // namespace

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
    return RoleOf(Cell(index.column(), index.row()), role);
}

QVariant UGModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (m_source == nullptr)
        return {};
    if (orientation == Qt::Horizontal)
        return RoleOf(Cell(section, -1), role);
    return section < m_rows ? RoleOf(Cell(-1, section), role) : QVariant();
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
    Forget();
    endResetModel();
}

void UGModel::RowsInserted(long row, long count) {
    if (count <= 0)
        return;
    beginInsertRows(QModelIndex(), int(row), int(row + count - 1));
    m_rows += count;
    Forget();
    endInsertRows();
}

void UGModel::Redraw() {
    Forget();
    if (m_rows > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(int(m_rows) - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() > 0 ? columnCount() - 1 : 0);
}

} // namespace tx::ui
