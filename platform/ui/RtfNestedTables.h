// The tables an RTF reader meets inside a table cell, built as text tables of the document at
// the reader's cursor, one inside the other. Cell and row ends are kept pending until the next
// cell's content arrives, so a row's last cell mark opens no empty column and a table's last
// row mark no empty row. A text document's cost grows faster than its tables (each row or
// column added walks the whole table, each table added its siblings), so hostile input is kept
// in time proportional to its length by limits: columns stop at kMaxColumns, a table that
// reaches kMaxRows goes on as a new table, and a document holds at most kMaxTables tables and
// kMaxCells cells. What a limit refuses stays in the last cell reached, a paragraph per cell.
#pragma once

#include <QTextCursor>
#include <vector>

class QTextTable;

namespace tx::ui {

class RtfNestedTables {
public:
    static constexpr int kMaxColumns = 64;
    static constexpr int kMaxRows = 128;
    static constexpr int kMaxTables = 256;
    static constexpr int kMaxCells = 4096;

    explicit RtfNestedTables(QTextCursor& cursor) : m_cursor(cursor) {}

    // The tables open, the innermost last.
    size_t Depth() const { return m_open.size(); }
    // The limits leave room for another table.
    bool CanOpen() const { return m_tablesLeft > 0 && m_cellsLeft > 0; }
    // The innermost table's cell or row is ended and the cursor still in it.
    bool Pending() const {
        return !m_open.empty() && (m_open.back().cellEnded || m_open.back().rowEnded);
    }
    // A table of one cell at the cursor, inside the current cell of the innermost one; the
    // cursor goes into its cell. False, and nothing done, when the limits refuse it.
    bool Open();
    // Closes the innermost table; the cursor goes to the paragraph that follows it.
    void Close();
    // The innermost table's current cell, or row, is ended.
    void EndCell();
    void EndRow();
    // Moves the cursor into the cell that a pending cell or row end leads to. True when the
    // cursor moved into a fresh cell; false when it stayed (nothing pending, or a limit met).
    bool Advance();

private:
    struct Table {
        QTextTable* table = nullptr;
        int row = 0, column = 0;
        bool cellEnded = false, rowEnded = false;
    };
    void EnterCell(Table& t);
    // Takes `cells` from the document's allowance; false when it has not so many left.
    bool Spend(int cells);

    QTextCursor& m_cursor;
    std::vector<Table> m_open;
    int m_tablesLeft = kMaxTables;
    int m_cellsLeft = kMaxCells;
};

} // namespace tx::ui
