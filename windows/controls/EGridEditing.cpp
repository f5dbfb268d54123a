// Editing the editable grid's lines: a typed text checked and stored in the focused line's
// buffer, the line written, a new line started or inserted prepared, a line's changes given up,
// the selected lines deleted, the handler asked before and told after each step.
#include "windows/controls/EGrid.h"

#include "core/AppServices.h"
#include "core/Loc.h"
#include "core/Rounding.h"
#include "fields/ErBuffer.h"
#include "platform/engine/EDataTable.h"
#include "windows/controls/EGridColumn.h"

#include <algorithm>
#include <cstring>

// Turns typed text into a change to the focused line's record and carries that line through
// writing, insertion, cancelling and deletion. The table's buffer holds the record being edited,
// m_old its state before editing, and m_rows and m_views run in parallel, one entry per line. A
// change only marks the line m_modified; SaveCurrent writes it, and OnInsert calls SaveCurrent
// before it reuses the buffer. A new line has position -1 in m_rows and exists only in the grid
// until the table accepts it. The handler, when there is one, can refuse a change, a write or a
// deletion.
bool EGrid::SetCellText(uint32_t variable, const Chaine& text) {
    const int index = ColumnIndex(variable);
    if (m_table == nullptr || m_readOnly || index < 0)
        return false;
    // Without a focused line, typing starts one at the end, which gives the code below a buffer
    // and a row to work on.
    if (m_focus < 0 && !OnInsert(-1))
        return false;
    m_activeCol = variable;
    if (m_msg != nullptr && !m_msg->IsEditCol(variable)) {
        ShowRow(m_focus);
        return false;
    }
    Column& column = *m_columns[size_t(index)];
    if (column.byHandler && m_msg == nullptr)
        return false;
    // The whole record is kept, not just the typed field, so that a refusal also undoes whatever
    // else the handler changed in the buffer.
    const std::vector<unsigned char> before(m_table->GetBuffer(),
                                            m_table->GetBuffer() + m_table->GetSizeBuffer());
    // A handler's own column lives outside the buffer, so the copy above can't bring its text
    // back.
    const Chaine handlerBefore = column.byHandler ? m_msg->GetColText(variable, true) : Chaine();
    if (!(column.byHandler ? m_msg->SetColText(variable, text) : StoreTyped(column, text))) {
        ShowRow(m_focus);
        return false;
    }
    const bool wasModified = m_modified;
    m_modified = true;
    const bool accepted = m_msg == nullptr || m_msg->OnModifyControl(variable, text);
    if (!accepted) {
        std::memcpy(m_table->GetBuffer(), before.data(), before.size());
        if (column.byHandler)
            m_msg->SetColText(variable, handlerBefore);
        // A line that was unmodified before the refused text becomes so again, and SaveCurrent
        // won't write it.
        m_modified = wasModified;
    }
    ShowRow(m_focus);
    return accepted;
}

// Rounding comes before the range check, so the limits apply to the value that will be stored.
// StoreValue is reached only when both checks pass.
bool EGrid::StoreTyped(Column& column, const Chaine& text) {
    EControl& value = column.value;
    value.SetOrigin(m_table->GetBuffer());
    value.SetText(text);
    bool parsed = false;
    if (column.choices.Items().empty()) {
        // With a list of choices, the text must match an item exactly, and the item's number is
        // stored instead of the text.
        parsed = value.StringInValue();
    } else if (const int chosen = column.choices.FindStringExact(text); chosen >= 0) {
        value.GetValue()->SetInt64(column.choices.Items()[size_t(chosen)].data);
        parsed = true;
    }
    if (parsed && IsAmount(column))
        RoundAmount(value);
    if (!parsed || !value.IsInMinMax()) {
        TaskMessageBox(this, ELoc::Instance().ValidationMessage(parsed ? 1 : 0), kTaskOk, nullptr,
                       TaskIcon::Warning, 0);
        return false;
    }
    value.StoreValue();
    return true;
}

// Leaves integers and other types alone, as well as fields with a negative number of decimals.
void EGrid::RoundAmount(EControl& value) {
    ErBuffer& buffer = *value.GetValue();
    if (value.GetDecimals() < 0 || (buffer.Type() != kTypeDouble && buffer.Type() != kTypeFloat))
        return;
    double rounded = buffer.AsDouble();
    RoundDecimals(rounded, value.GetDecimals());
    buffer.SetDouble(rounded);
}

// True means that nothing is left to write, which includes an untouched new line. On false the
// line stays modified, so the write can be tried again.
bool EGrid::SaveCurrent() {
    if (m_table == nullptr || m_focus < 0 || !m_modified)
        return true;
    if (m_msg != nullptr && !m_msg->BeforeWriteLine())
        return false;
    const int32_t pos = m_newRow ? m_table->Insert() : m_table->Update(GetRowPosition(m_focus));
    if (pos < 0) {
        if (m_msg != nullptr)
            m_msg->WriteLineFailed();
        return false;
    }
    m_rows[size_t(m_focus)] = pos;
    m_newRow = m_modified = false;
    if (m_msg != nullptr)
        m_msg->AfterWriteLine();
    // The handler may have read other lines: the written one is read back as stored.
    LoadFocused();
    ShowRow(m_focus);
    return true;
}

bool EGrid::OnInsert(int row) {
    if (m_table == nullptr || m_readOnly || !m_insertAllowed || !SaveCurrent())
        return false;
    // An untouched new row given up here moves the rows below it up.
    const int dropped = m_newRow ? m_focus : GetRowCount();
    DropNewRow();
    // Computed after DropNewRow, because the number of rows may just have changed. A row out of
    // range means the end.
    const int at = row < 0 || row > GetRowCount() ? GetRowCount() : row;
    std::vector<unsigned char> previous, next;
    const bool hasPrevious = at > 0 && ReadRow(at - 1, previous);
    const bool hasNext = at < GetRowCount() && ReadRow(at, next);
    m_table->InitBuffer();
    m_old.assign(m_table->GetBuffer(), m_table->GetBuffer() + m_table->GetSizeBuffer());
    // A new line has no earlier state, so its old record is all zeros.
    std::fill(m_old.begin(), m_old.end(), 0);
    if (m_msg != nullptr)
        m_msg->BeforeInsertLine(hasPrevious ? previous.data() : nullptr,
                                hasNext ? next.data() : nullptr);
    m_rows.insert(m_rows.begin() + at, -1);
    m_views.insert(m_views.begin() + at, RowView());
    m_focus = at;
    m_newRow = true;
    m_modified = false;
    // Redraws from the first row that moved: with an untouched new line dropped at 3 and the
    // insertion at 7, from row 3.
    ShowFrom(std::min(dropped, at));
    return true;
}

int EGrid::NewData(int row, const unsigned char* line) {
    if (!OnInsert(row))
        return -1;
    // The key prepared during OnInsert is kept and only the rest is copied: with a key of 8 bytes,
    // copying starts at byte 8. `line` must be as long as the table's buffer.
    const size_t key = size_t(std::max(0, m_keyLength));
    std::memcpy(m_table->GetBuffer() + key, line + key, size_t(m_table->GetSizeBuffer()) - key);
    m_modified = true;
    if (!SaveCurrent()) {
        OnCancel();
        return -1;
    }
    return m_focus;
}

int EGrid::NewDatas(int row, const std::vector<std::vector<unsigned char>>& lines) {
    int inserted = 0;
    for (const std::vector<unsigned char>& line : lines) {
        const int at = NewData(row, line.data());
        if (at < 0)
            continue;
        ++inserted;
        // The next line goes under this one, which keeps the given order. A line that fails is
        // skipped without moving the place.
        row = at + 1;
    }
    return inserted;
}

void EGrid::DropNewRow() {
    if (!m_newRow)
        return;
    m_rows.erase(m_rows.begin() + m_focus);
    m_views.erase(m_views.begin() + m_focus);
    m_newRow = m_modified = false;
    // Dropping the last of 5 rows moves the focus from 4 to 3; dropping the sole row gives -1, no
    // focus.
    m_focus = std::min(m_focus, GetRowCount() - 1);
    LoadFocused();
}

void EGrid::OnCancel() {
    if (m_table == nullptr || m_focus < 0)
        return;
    // Taken first, since DropNewRow moves the focus and the handler is told which row was
    // cancelled.
    const int row = m_focus;
    if (m_newRow) {
        DropNewRow();
    } else {
        if (m_modified)
            std::memcpy(m_table->GetBuffer(), m_old.data(), m_old.size());
        m_modified = false;
    }
    if (m_msg != nullptr)
        m_msg->OnCancel(row);
    ShowAll();
}

bool EGrid::OnDelete() {
    if (m_table == nullptr || m_readOnly || m_focus < 0)
        return false;
    if (m_newRow) {
        OnCancel();
        return true;
    }
    std::vector<int> rows = GetSelectedRows();
    // Highest row first: erasing row 5 before row 2 leaves the index 2 still valid.
    std::sort(rows.rbegin(), rows.rend());
    bool deleted = false;
    for (int row : rows) {
        std::vector<unsigned char> line;
        if (!ReadRow(row, line) || (m_msg != nullptr && !m_msg->BeforeDeleteLine()) ||
            !m_table->DeleteOne(m_rows[size_t(row)]))
            continue;
        m_rows.erase(m_rows.begin() + row);
        m_views.erase(m_views.begin() + row);
        deleted = true;
        // The handler reads the deleted line from the buffer.
        std::memcpy(m_table->GetBuffer(), line.data(), line.size());
        if (m_msg != nullptr)
            m_msg->AfterDeleteLine();
    }
    // Changes pending on the focused line are discarded, not written, and the buffer is loaded
    // again for the row that now has the focus.
    m_modified = false;
    m_focus = std::min(m_focus, GetRowCount() - 1);
    LoadFocused();
    ShowAll();
    return deleted;
}
