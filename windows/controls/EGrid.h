// EGrid: the editable grid over one table. Each row is a record of the table's current key and
// range, in key order, under a last empty row where typing starts a new line; each column is a
// dictionary variable of the table. The focused line is edited in the table's own record
// buffer: a typed text is converted by the column's bound value (refused, with the program's
// validation message, when it is not a value of the field or does not fit it) and the line is
// written when the focus leaves it or SaveCurrent is called. The handler (EGridMsg) is asked
// before an insertion, before and after each write and after each deletion, and sees the keys
// pressed first. A key message (WM_KEYDOWN) of a moving key, sent or posted, moves the focus as
// the key would.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Wnd.h"
#include "windows/controls/EGridMsg.h"

#include <memory>
#include <vector>

class ChoiceList;
class EControl;
class EDataTable;
class QTableWidget;

namespace tx::windows {
class PopupCalculator;
}

class EGrid : public CWnd {
    DECLARE_DYNAMIC(EGrid)
public:
    // The focus of a grid without a focused line, and that of its last empty row.
    static constexpr int kNoRow = -1, kNewRow = -2;

    EGrid();
    ~EGrid() override;

    // Creates the grid in the place of `parent`'s control `place` (the grid's own id is the
    // place's plus one), filling it and following its size; false when there is no such place.
    bool CreateInPlace(CWnd* parent, UINT place);

    // The table whose records the rows show; its key range and current key are the caller's.
    void AttachData(EDataTable* table);
    EDataTable* GetData() const { return m_table; }
    void AttachMsg(EGridMsg* msg);
    // The leading bytes of a record that NewData leaves to the handler's key.
    void SetKeyLength(int length) { m_keyLength = length; }

    // ---- columns ----
    // Column flags: a whole-number column shown as a check box (checked for any value but 0).
    static constexpr uint32_t kColCheck = 0x1;

    // A column for the dictionary variable `variable` of the table, or for a value the handler
    // supplies under that number (EGridMsg::IsTextCol); false when neither has it or the
    // column exists.
    bool AddCol(uint32_t variable, uint32_t flags = 0);
    // A column identified by `column` for element `element` of the array variable `variable`
    // (for arrays whose neighbours' numbers follow theirs, where the array's number plus the
    // element's index names another variable); false as AddCol.
    bool AddCol(uint32_t column, uint32_t variable, int element, uint32_t flags = 0);
    // The column of `variable` holds one of `choices`: each cell shows the text of the choice
    // whose data is its value (nothing for another value) and is edited in a drop-down of the
    // choices, the one chosen storing its data.
    bool SetColChoices(uint32_t variable, const ChoiceList& choices);
    bool HasColChoices(uint32_t variable) const;
    // The most characters the field of the column of `variable` holds (0: no limit, a number or
    // a column the handler supplies): its editor takes no more, as a form's field takes none.
    int GetColMaxLength(uint32_t variable) const;
    // The decimals the numbers of the column of `variable` are shown with, instead of the
    // dictionary's.
    bool SetColDecimals(uint32_t variable, int decimals);
    // Another heading for the column of `variable` than the dictionary's.
    bool SetColTitle(uint32_t variable, const Chaine& title);
    // The heading of the column of `variable` (empty when there is none).
    Chaine GetColTitle(uint32_t variable) const;
    // The image resource shown beside the heading of `variable` (0: none), such as a sort mark.
    bool SetColHeadingImage(uint32_t variable, int image);
    int GetColHeadingImage(uint32_t variable) const;
    // The flags of an existing column (a layout read back knows none of them).
    bool SetColFlags(uint32_t variable, uint32_t flags);
    bool RemoveCol(uint32_t variable);
    void RemoveAllCols();
    bool HasCol(uint32_t variable) const { return ColumnIndex(variable) >= 0; }
    std::vector<uint32_t> GetColumns() const;
    // The width in pixels of the column of `variable` (0 when there is none).
    int GetColWidth(uint32_t variable) const;
    void SetColWidth(uint32_t variable, int width);
    // The width of the row selectors (where the rows' titles show): their contents' unless one
    // was set.
    int GetSelectorWidth() const;
    void SetSelectorWidth(int width);
    uint32_t GetActiveCol() const { return m_activeCol; }
    void SetActiveCol(uint32_t variable) { m_activeCol = variable; }

    // ---- rows ----
    // Reads the rows again from the table (the line being edited stays as it is).
    void Reset();
    int GetRowCount() const { return int(m_rows.size()); }
    // The focused row, kNoRow, or kNewRow while a new line is edited and not yet written.
    int GetFocus() const;
    // The user is on a written line: neither a new line nor the last empty row.
    bool IsOnWrittenLine() const;
    int GetFocusRow() const { return m_focus; }
    // The record position of a row; -1 for a new line not yet written.
    int32_t GetRowPosition(int row) const;
    Chaine GetCellText(int row, uint32_t variable) const;
    // Moves the focus to `row`, writing the line being edited first; false when that write
    // was refused (the focus stays).
    bool SetFocusLine(int row);
    // Ctrl+Page Up or Ctrl+Page Down (`key`): the focus to the first or the last line; false
    // for any other key, or without lines.
    bool MoveToEndOnCtrlPage(UINT key);

    // ---- editing ----
    // The user's typing in a cell of the focused line (on no line: a new line at the end).
    // False when the cell may not be edited or the text is refused; the cell then keeps its
    // last good value.
    bool SetCellText(uint32_t variable, const Chaine& text);
    // The choices of the cell of `variable` on the focused line: the column's own, else those
    // the handler offers (another text may then be typed); false when that cell is typed as
    // text.
    bool GetDropDownList(uint32_t variable, ChoiceList& list) const;
    // Opens the handler's list for the cell of `variable` on the focused line, `text` typed in
    // it so far; false when that cell has no list.
    bool OpenList(uint32_t variable, const Chaine& text);
    // The same, once the event under way is over (the cell's editing ends first).
    void PostOpenList(uint32_t variable, const Chaine& text);
    // Whether the cell of `variable` is looked up in a list (never in a read-only grid).
    bool HasLookup(uint32_t variable) const;
    // Whether the looked-up cell of `variable` is typed in capitals.
    bool IsUpperCaseCol(uint32_t variable) const;
    // Whether the cell of `variable` on `row` opens an editor: never in a read-only grid, and on
    // the focused line only where the handler lets the column be edited.
    bool IsCellEditable(int row, uint32_t variable) const;
    // Whether the cells of `variable` hold an amount (a field of the amount precision that is
    // neither looked up nor chosen): typed to the cent, their editor's button and F4 drop the
    // calculator (never in a read-only grid).
    bool IsAmountCol(uint32_t variable) const;
    // Drops the calculator under the cell of `variable` on the focused line (on no line: a new
    // one), from `text` typed in it; its result is typed into the cell. False when the cell
    // holds no amount.
    bool OpenCalculator(uint32_t variable, const Chaine& text);
    // The same, once the event under way is over (the cell's editing ends first).
    void PostOpenCalculator(uint32_t variable, const Chaine& text);
    // The calculator dropped now, nullptr when none is shown.
    tx::windows::PopupCalculator* GetCalculator() const;
    // Writes the line being edited; true when there was nothing to write.
    bool SaveCurrent();
    // Starts a new line before `row` (-1: at the end), writing the line being edited first.
    bool OnInsert(int row = -1);
    // Inserts the prepared record `line` before `row` (-1: at the end) as a written line; its
    // row, or -1 when the handler or the table refused it.
    int NewData(int row, const unsigned char* line);
    // Inserts the prepared records one after the other from `row` (-1: at the end); the
    // number inserted, those refused being left out.
    int NewDatas(int row, const std::vector<std::vector<unsigned char>>& lines);
    // Deletes the selected rows, or the focused one; a new line is cancelled.
    bool OnDelete();
    // Gives up the changes of the line being edited (a new line disappears).
    void OnCancel();
    // The line being edited as it was before editing (all zero for a new line).
    const unsigned char* GetOldBufferLine() const { return m_old.data(); }
    bool IsLineModified() const { return m_modified; }
    void SetModifyLine(bool modified) { m_modified = modified; }
    // The focused line's buffer shown again (after a handler changed it).
    void RedrawLine();
    // The height of the rows whose handler gives none, and of the empty row under the lines.
    void SetDefaultRowHeight(int height);
    // Lets the user drag the heading's lower edge; the height settled on is reported to the
    // handler as the empty row's (kNewRow).
    void EnableHeadingResize();
    // The height row `row` is shown with.
    int GetRowHeight(int row) const;
    // Rows selected by the user (at least the focused one when it is a written line).
    std::vector<int> GetSelectedRows() const;
    void SetSelectedRows(const std::vector<int>& rows);
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool IsReadOnly() const { return m_readOnly; }
    // Without insertion the grid has no last empty row and typing never starts a new line.
    void SetModeInsert(bool allowed) { m_insertAllowed = allowed; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct Column;
    QTableWidget* Table() const;
    int ColumnIndex(uint32_t variable) const;
    void LoadFocused();
    // What a row shows: its cells' texts and its selector's image.
    struct RowView {
        std::vector<Chaine> texts;
        int image = 0;
        // 0: the grid's default height.
        int height = 0;
    };
    // The image and height the handler gives row `row`, whose record is in the table's buffer.
    void AskRowLook(RowView& view, int row) const;
    // The row of the record in the table's buffer; `edited` when it is the line being edited.
    RowView ViewOfBuffer(bool edited) const;
    // The text typed into a record field's column stored in the buffer; false, after the
    // program's validation message, when it is no value of the field or does not fit it.
    bool StoreTyped(Column& column, const Chaine& text);
    // The text of the choice of a choices column's value.
    static Chaine ChoiceText(const Column& column);
    // A record field of the amount precision, typed as text: kept to its decimals, as money.
    static constexpr const char* kAmountPrecision = "Montant";
    static bool IsAmount(const Column& column);
    static void RoundAmount(EControl& value);
    void ShowRow(int row);
    void ShowAll();
    // Draws the rows from `first` on; those above are drawn already and have not moved.
    void ShowFrom(int first);
    void ShowHeadings();
    void OnCellEdited(int row, int column);
    void OnCurrentCell(int row, int column);
    void DropNewRow();
    // Reads row `row`'s record into `copy`; false when it cannot be read.
    bool ReadRow(int row, std::vector<unsigned char>& copy);

    EDataTable* m_table = nullptr;
    EGridMsg* m_msg = nullptr;
    std::vector<std::unique_ptr<Column>> m_columns;
    uint32_t m_activeCol = 0;
    // Record positions in key order; -1 for the new line being edited.
    std::vector<int32_t> m_rows;
    std::vector<RowView> m_views;
    int m_focus = kNoRow;
    bool m_newRow = false;
    bool m_modified = false;
    bool m_readOnly = false;
    bool m_insertAllowed = true;
    int m_keyLength = 0;
    int m_selectorWidth = 0;
    std::vector<unsigned char> m_old;
    std::unique_ptr<tx::windows::PopupCalculator> m_calculator;
};
