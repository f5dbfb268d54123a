// The editable grid's rows and its focused line: attached to a table and a handler, the rows
// read in key order, the focus moved from line to line (the line left written first), and the
// rows the user selected. Columns, editing, drawing, cell tools and events have their own files.
#include "windows/controls/EGrid.h"

#include "platform/engine/EDataTable.h"
#include "windows/controls/EGridColumn.h"
#include "windows/controls/PopupCalculator.h"

#include <QItemSelection>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(EGrid, CWnd)

EGrid::EGrid() = default;
// The handler points back to the grid, so the pointer is cleared before the grid goes.
EGrid::~EGrid() {
    if (m_msg != nullptr)
        m_msg->m_grid = nullptr;
}

// Columns belong to the former table and have to be set again. A pending edit is dropped without
// being written, and no row is read until Reset.
void EGrid::AttachData(EDataTable* table) {
    m_table = table;
    m_columns.clear();
    m_rows.clear();
    m_views.clear();
    m_focus = kNoRow;
    m_newRow = m_modified = false;
}

void EGrid::AttachMsg(EGridMsg* msg) {
    m_msg = msg;
    if (msg != nullptr)
        msg->m_grid = this;
}

QTableWidget* EGrid::Table() const {
    return qobject_cast<QTableWidget*>(GetWidget());
}

bool EGrid::CreateInPlace(CWnd* parent, UINT place) {
    CWnd* zone = parent != nullptr ? parent->GetDlgItem(int(place)) : nullptr;
    if (zone == nullptr || !Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, parent, place + 1))
        return false;
    auto* layout = new QVBoxLayout(zone->GetWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout puts the grid inside the zone's widget and makes it fill it. The grid's own
    // identifier is place + 1.
    layout->addWidget(GetWidget());
    return true;
}

// Also -1 for a new line, which Reset enters in m_rows with that value because it has no record
// yet.
int32_t EGrid::GetRowPosition(int row) const {
    return row >= 0 && row < GetRowCount() ? m_rows[size_t(row)] : -1;
}

int EGrid::GetFocus() const {
    return m_newRow ? kNewRow : m_focus;
}

bool EGrid::IsOnWrittenLine() const {
    // The table's last empty row takes the current cell without moving the focused line.
    const QTableWidget* table = Table();
    return !m_newRow && m_focus >= 0 && (table == nullptr || table->currentRow() < GetRowCount());
}

// Moves the table to the row's record and so overwrites its buffer: an edit still held there has
// to be saved or copied first.
bool EGrid::ReadRow(int row, std::vector<unsigned char>& copy) {
    const int32_t pos = GetRowPosition(row);
    if (pos < 0 || m_table->RePos(pos) < 0)
        return false;
    copy.assign(m_table->GetBuffer(), m_table->GetBuffer() + m_table->GetSizeBuffer());
    return true;
}

void EGrid::Reset() {
    if (m_table == nullptr)
        return;
    // The line being edited lives in the buffer that the walk reads into.
    const std::vector<unsigned char> edited(m_table->GetBuffer(),
                                            m_table->GetBuffer() + m_table->GetSizeBuffer());
    const int32_t editedPos = m_newRow ? -1 : GetRowPosition(m_focus);
    std::vector<int32_t> rows;
    std::vector<RowView> views;
    for (int32_t pos = m_table->GetFirst(); pos >= 0; pos = m_table->GetNext()) {
        // The view is taken while the record is in the buffer, so drawing the row later needs no
        // second read.
        views.push_back(ViewOfBuffer(false));
        AskRowLook(views.back(), int(rows.size()));
        rows.push_back(pos);
    }
    int focus = kNoRow;
    if (m_newRow) {
        // The new line keeps its index, or goes last when fewer rows remain: index 5 with 3 rows
        // read becomes 3.
        focus = std::clamp(m_focus, 0, int(rows.size()));
        rows.insert(rows.begin() + focus, -1);
        views.insert(views.begin() + focus, RowView());
    } else if (editedPos >= 0) {
        const auto found = std::find(rows.begin(), rows.end(), editedPos);
        // When the focused record is no longer listed, the focus stays at the same index or takes
        // the last row: index 4 with 4 rows left gives 3.
        focus = found != rows.end() ? int(found - rows.begin())
                                    : std::min(m_focus, int(rows.size()) - 1);
    } else if (m_focus >= 0) {
        focus = std::min(m_focus, int(rows.size()) - 1);
    }
    m_rows = std::move(rows);
    m_views = std::move(views);
    // Needs the new m_rows already in place. It is false when the focused record has gone, so its
    // edit is not laid over the row that took its index.
    const bool sameLine = focus >= 0 && GetRowPosition(focus) == editedPos;
    m_focus = focus;
    if (m_newRow || (sameLine && m_modified)) {
        // RePos comes before the copy because it reads the stored record into the buffer; the
        // unsaved bytes then go back on top, with the table standing on the right record.
        if (editedPos >= 0)
            m_table->RePos(editedPos);
        std::memcpy(m_table->GetBuffer(), edited.data(), edited.size());
        // Fills the empty view inserted above, now that the buffer holds the new line's values
        // again.
        if (m_newRow)
            m_views[size_t(m_focus)] = ViewOfBuffer(true);
    } else {
        m_modified = false;
        LoadFocused();
    }
    ShowAll();
}

void EGrid::LoadFocused() {
    // m_old is the record as stored, and all zeros for a new line, without focus, or when the read
    // fails. ReadRow also leaves the focused record in the table's buffer.
    m_old.assign(size_t(m_table->GetSizeBuffer()), 0);
    if (m_focus < 0 || m_newRow)
        return;
    std::vector<unsigned char> copy;
    if (ReadRow(m_focus, copy))
        m_old = copy;
}

bool EGrid::MoveToEndOnCtrlPage(UINT key) {
    // GetKeyState is negative while the key is down, so zero or more means Ctrl is not pressed.
    if ((key != VK_PRIOR && key != VK_NEXT) || GetKeyState(VK_CONTROL) >= 0 || GetRowCount() == 0)
        return false;
    SetFocusLine(key == VK_PRIOR ? 0 : GetRowCount() - 1);
    return true;
}

bool EGrid::SetFocusLine(int row) {
    if (m_table == nullptr || row == m_focus || row < 0 || row >= GetRowCount())
        return row == m_focus;
    // Saved before anything moves, since LoadFocused overwrites the buffer holding the edit. A
    // refused save leaves the focus where it was.
    if (!SaveCurrent())
        return false;
    // A new line left without a value was never written.
    DropNewRow();
    // Dropping the new line can shorten the list: with 4 rows and a target of 3, 3 rows remain and
    // the target becomes 2.
    if (row >= GetRowCount())
        row = GetRowCount() - 1;
    m_focus = row;
    LoadFocused();
    if (m_msg != nullptr)
        m_msg->OnSetFocusLine(row, m_activeCol);
    if (QTableWidget* table = Table()) {
        // Blocked so that the table does not report this change of cell as a move by the user.
        const QSignalBlocker block(table);
        table->setCurrentCell(row, std::max(0, ColumnIndex(m_activeCol)));
    }
    return true;
}

Chaine EGrid::GetCellText(int row, uint32_t variable) const {
    const int column = ColumnIndex(variable);
    if (column < 0 || row < 0 || row >= GetRowCount())
        return Chaine();
    // The focused line is read from the buffer, unsaved changes included; the others come from the
    // views kept by Reset.
    if (row == m_focus)
        return ViewOfBuffer(true).texts[size_t(column)];
    const std::vector<Chaine>& texts = m_views[size_t(row)].texts;
    return size_t(column) < texts.size() ? texts[size_t(column)] : Chaine();
}

std::vector<int> EGrid::GetSelectedRows() const {
    std::vector<int> rows;
    if (QTableWidget* table = Table())
        for (const QModelIndex& index : table->selectionModel()->selectedRows())
            if (index.row() < GetRowCount() && m_rows[size_t(index.row())] >= 0)
                rows.push_back(index.row());
    // With no row selected, the focused line stands for the selection unless it is new.
    if (rows.empty() && m_focus >= 0 && !m_newRow)
        rows.push_back(m_focus);
    return rows;
}

void EGrid::SetSelectedRows(const std::vector<int>& rows) {
    QTableWidget* table = Table();
    if (table == nullptr)
        return;
    const QSignalBlocker block(table);
    // Selected together: selecting row after row would keep the last one only.
    QItemSelection selection;
    for (int row : rows)
        selection.select(table->model()->index(row, 0),
                         table->model()->index(row, std::max(0, table->columnCount() - 1)));
    // Replaces the former selection, so an empty list of rows clears it.
    table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect |
                                                   QItemSelectionModel::Rows);
}
