// The tools a cell of the editable grid opens: the drop-down of its choices, the handler's list
// of a looked-up cell, the calculator of an amount; and which cells may be edited at all.
#include "windows/controls/EGrid.h"

#include "platform/engine/EDataTable.h"
#include "windows/controls/EGridColumn.h"
#include "windows/controls/PopupCalculator.h"

#include <QTableWidget>
#include <memory>

// Decides which tool edits a cell and opens that tool. HasLookup is the test the others build on:
// capitals need it, and a cell that has it is not an amount. OpenList and OpenCalculator first
// make sure there is a line to type in, starting one through OnInsert when the focus is under the
// lines. The Post forms queue the same calls on the grid's widget.
bool EGrid::HasLookup(uint32_t variable) const {
    return m_msg != nullptr && !m_readOnly && m_msg->HasLookup(variable);
}

bool EGrid::IsUpperCaseCol(uint32_t variable) const {
    return HasLookup(variable) && m_msg->IsUpperCaseCol(variable);
}

bool EGrid::IsCellEditable(int row, uint32_t variable) const {
    if (m_readOnly)
        return false;
    return m_msg == nullptr || row != m_focus || m_msg->IsEditCol(variable);
}

// True means that the cell is a looked-up one, not that a list was shown: a refused insertion also
// ends in true.
bool EGrid::OpenList(uint32_t variable, const Chaine& text) {
    if (!HasLookup(variable))
        return false;
    // From the empty row under the lines the list is for a new line.
    if (Table() != nullptr && Table()->currentRow() >= GetRowCount() && !OnInsert(-1))
        return true;
    m_msg->OnOpenList(variable, text);
    return true;
}

void EGrid::PostOpenList(uint32_t variable, const Chaine& text) {
    // The text is captured by value because the editor it came from may be gone when the call
    // runs. With the widget as context, Qt drops the call if the widget is destroyed first.
    QMetaObject::invokeMethod(
        GetWidget(), [this, variable, text] { OpenList(variable, text); }, Qt::QueuedConnection);
}

bool EGrid::IsAmountCol(uint32_t variable) const {
    const int index = ColumnIndex(variable);
    return !m_readOnly && index >= 0 && IsAmount(*m_columns[size_t(index)]) && !HasLookup(variable);
}

bool EGrid::OpenCalculator(uint32_t variable, const Chaine& text) {
    QTableWidget* table = Table();
    if (!IsAmountCol(variable) || m_table == nullptr || table == nullptr)
        return false;
    if (m_focus < 0 && !OnInsert(-1))
        return true;
    // What was typed counts first: a text refused drops nothing.
    if (text != GetCellText(table->currentRow(), variable) && !SetCellText(variable, text))
        return true;
    const int index = ColumnIndex(variable);
    EControl& value = m_columns[size_t(index)]->value;
    // The calculator starts from the value in the record buffer, read after the typed text was
    // stored there.
    value.SetOrigin(m_table->GetBuffer());
    value.ValueInString();
    const int decimals = value.GetDecimals() >= 0 ? value.GetDecimals() : 2;
    const QRect cell = table->visualRect(table->model()->index(table->currentRow(), index));
    // Assigning destroys a calculator dropped earlier, so the grid owns one at a time.
    m_calculator = std::make_unique<tx::windows::PopupCalculator>(
        *table->viewport(), value.GetValue()->AsDouble(),
        [this, variable, decimals](double result) {
            SetCellText(variable, tx::windows::TypedAmount(result, decimals));
        },
        &cell);
    return true;
}

void EGrid::PostOpenCalculator(uint32_t variable, const Chaine& text) {
    QMetaObject::invokeMethod(
        GetWidget(), [this, variable, text] { OpenCalculator(variable, text); },
        Qt::QueuedConnection);
}

tx::windows::PopupCalculator* EGrid::GetCalculator() const {
    return m_calculator && m_calculator->IsShown() ? m_calculator.get() : nullptr;
}

bool EGrid::GetDropDownList(uint32_t variable, ChoiceList& list) const {
    const int index = ColumnIndex(variable);
    if (m_readOnly || index < 0)
        return false;
    // The column's own choices win; the handler is asked when there are none.
    if (!m_columns[size_t(index)]->choices.Items().empty()) {
        list = m_columns[size_t(index)]->choices;
        return true;
    }
    return m_msg != nullptr && m_msg->GetDropDownList(variable, list);
}
