// Tables nested in table cells (see RtfNestedTables.h).
#include "platform/ui/RtfNestedTables.h"

#include <QTextTable>
#include <QTextTableFormat>
#include <utility>

namespace tx::ui {

// Keeps a stack of open tables and works on the reader's own cursor, so a move made here changes
// where the reader writes next. EndCell and EndRow only set flags on the innermost table; Advance
// later turns them into a new column, row or table. Growth is paid for through Spend before the
// document is touched, so a refusal leaves the document and the cursor as they were.
bool RtfNestedTables::Open() {
    if (!CanOpen())
        return false;
    Spend(1);
    --m_tablesLeft;
    QTextTableFormat format;
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorder(1);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    Table t;
    t.table = m_cursor.insertTable(1, 1, format);
    m_open.push_back(t);
    EnterCell(m_open.back());
    return true;
}

void RtfNestedTables::Close() {
    if (m_open.empty())
        return;
    // Read before the pop, while the table can still be reached: one past its last inside position
    // lies the paragraph after it.
    const int after = m_open.back().table->lastPosition() + 1;
    m_open.pop_back();
    m_cursor.setPosition(after);
}

void RtfNestedTables::EndCell() {
    if (!m_open.empty())
        m_open.back().cellEnded = true;
}

void RtfNestedTables::EndRow() {
    if (m_open.empty())
        return;
    m_open.back().cellEnded = false;
    m_open.back().rowEnded = true;
}

bool RtfNestedTables::Advance() {
    if (m_open.empty())
        return false;
    Table& t = m_open.back();
    // Both flags are cleared even when a limit then refuses the move, so the next content goes on
    // in the same cell.
    const bool rowEnded = std::exchange(t.rowEnded, false);
    const bool cellEnded = std::exchange(t.cellEnded, false);
    if (rowEnded) {
        if (t.row + 1 < kMaxRows) {
            // A row costs one cell per column: in a table of 3 columns it takes 3 from
            // m_cellsLeft.
            if (!Spend(t.table->columns()))
                return false;
            t.table->appendRows(1);
            ++t.row;
            t.column = 0;
        } else {
            // The table goes on as a new one after it.
            if (!CanOpen())
                return false;
            // CanOpen had to be asked first, because a closed table is not opened again. Close
            // also ends the life of `t`, so nothing may use it from here on.
            Close();
            return Open();
        }
    } else if (cellEnded) {
        if (t.column + 1 >= kMaxColumns)
            return false;
        // A later row walks through the columns that exist at no cost; only a row longer than
        // those before it adds one.
        if (t.column + 1 >= t.table->columns()) {
            if (!Spend(t.table->rows()))
                return false;
            t.table->appendColumns(1);
        }
        ++t.column;
    } else {
        return false;
    }
    EnterCell(t);
    return true;
}

bool RtfNestedTables::Spend(int cells) {
    if (cells > m_cellsLeft)
        return false;
    m_cellsLeft -= cells;
    return true;
}

void RtfNestedTables::EnterCell(Table& t) {
    m_cursor = t.table->cellAt(t.row, t.column).firstCursorPosition();
}

} // namespace tx::ui
