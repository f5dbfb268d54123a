// The editable grid's columns: each bound to a dictionary variable of the table (or an element
// of an array variable, or a value the handler supplies), with its heading, width, choices,
// decimals and flags, and the row selectors' width.
#include "windows/controls/EGrid.h"

#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "windows/controls/EGridColumn.h"

#include <QHeaderView>
#include <QTableWidget>
#include <memory>

// Keeps the grid's columns in one ordered vector, where a column's index is also its section in
// the Qt table. Callers name a column by its number, which ColumnIndex turns into that index, and
// the setters return false when it finds none. AddCol needs the table attached first, and the
// handler too for the columns it supplies. Changes to the set of columns or to a heading end in
// ShowHeadings, while those to how values are shown end in ShowAll.
int EGrid::ColumnIndex(uint32_t variable) const {
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i]->variable == variable)
            return int(i);
    return -1;
}

bool EGrid::AddCol(uint32_t variable, uint32_t flags) {
    const DRubricTable* rubric = m_table ? m_table->GetRubric() : nullptr;
    if (rubric == nullptr || rubric->GetDico() == nullptr || HasCol(variable))
        return false;
    // A number that is no variable of its own names an element of the array variable just
    // below it (the variable's number plus the element's index), unless the handler supplies
    // a column under it.
    const DVariable* found = nullptr;
    // Keeps the greatest variable number not above the one asked, whatever order the dictionary
    // lists them in. With variables 100 and 110, asking for 103 finds 100, and asking for 110
    // finds 110 itself.
    for (const auto& v : rubric->GetVariables())
        if (v->GetAccelerator() <= variable &&
            (found == nullptr || v->GetAccelerator() > found->GetAccelerator()))
            found = v.get();
    // An exact match in the dictionary wins: the handler is asked when the number is no variable's
    // own. Its column gets no binding to the record, which byHandler tells the other methods.
    if (Chaine title; (found == nullptr || found->GetAccelerator() != variable) &&
                      m_msg != nullptr && m_msg->IsTextCol(variable, title)) {
        auto added = std::make_unique<Column>();
        added->variable = variable;
        added->flags = flags;
        added->title = title;
        added->byHandler = true;
        m_columns.push_back(std::move(added));
        ShowHeadings();
        return true;
    }
    if (found == nullptr)
        return false;
    const uint32_t first = found->GetAccelerator();
    // The distance from the variable found is the element: 103 over 100 gives element 3, and an
    // exact match gives element 0. The number asked stays the column's identity.
    return AddCol(variable, first, int(variable - first), flags);
}

bool EGrid::AddCol(uint32_t column, uint32_t variable, int element, uint32_t flags) {
    const DRubricTable* rubric = m_table ? m_table->GetRubric() : nullptr;
    if (rubric == nullptr || rubric->GetDico() == nullptr || HasCol(column))
        return false;
    const DVariable* found = nullptr;
    for (const auto& v : rubric->GetVariables())
        if (v->GetAccelerator() == variable)
            found = v.get();
    auto added = std::make_unique<Column>();
    // The column joins the vector once its binding has succeeded; on failure the unique_ptr
    // discards it and the grid is unchanged.
    if (found == nullptr ||
        !added->value.BindVariable(*rubric->GetDico(), variable, m_table->GetBuffer(), element))
        return false;
    added->variable = column;
    added->flags = flags;
    // A variable without a header in the dictionary is headed by its name.
    added->title = found->GetHeader().IsEmpty() ? found->GetName() : found->GetHeader();
    m_columns.push_back(std::move(added));
    ShowHeadings();
    return true;
}

bool EGrid::SetColChoices(uint32_t variable, const ChoiceList& choices) {
    const int index = ColumnIndex(variable);
    if (index < 0)
        return false;
    // An empty list takes the column back to typed text, since having choices is judged by the
    // list not being empty.
    m_columns[size_t(index)]->choices = choices;
    ShowAll();
    return true;
}

bool EGrid::SetColDecimals(uint32_t variable, int decimals) {
    const int index = ColumnIndex(variable);
    if (index < 0)
        return false;
    m_columns[size_t(index)]->value.SetDecimals(decimals);
    ShowAll();
    return true;
}

bool EGrid::SetColTitle(uint32_t variable, const Chaine& title) {
    const int index = ColumnIndex(variable);
    if (index < 0)
        return false;
    m_columns[size_t(index)]->title = title;
    ShowHeadings();
    return true;
}

Chaine EGrid::GetColTitle(uint32_t variable) const {
    const int index = ColumnIndex(variable);
    return index < 0 ? Chaine() : m_columns[size_t(index)]->title;
}

bool EGrid::SetColHeadingImage(uint32_t variable, int image) {
    const int index = ColumnIndex(variable);
    if (index < 0)
        return false;
    // Setting the same image again does not redraw the headings.
    if (m_columns[size_t(index)]->headingImage != image) {
        m_columns[size_t(index)]->headingImage = image;
        ShowHeadings();
    }
    return true;
}

int EGrid::GetColHeadingImage(uint32_t variable) const {
    const int index = ColumnIndex(variable);
    return index < 0 ? 0 : m_columns[size_t(index)]->headingImage;
}

bool EGrid::SetColFlags(uint32_t variable, uint32_t flags) {
    const int index = ColumnIndex(variable);
    if (index < 0)
        return false;
    // Replaces the whole set of flags: a flag left out of the new value is cleared.
    m_columns[size_t(index)]->flags = flags;
    ShowAll();
    return true;
}

bool EGrid::RemoveCol(uint32_t variable) {
    const int index = ColumnIndex(variable);
    if (index < 0)
        return false;
    // The columns after the erased one move down by one, so an index obtained before this call
    // must not be used after it.
    m_columns.erase(m_columns.begin() + index);
    ShowHeadings();
    return true;
}

void EGrid::RemoveAllCols() {
    m_columns.clear();
    ShowHeadings();
}

// The numbers come in display order; the cell editors rely on this to turn a Qt column index back
// into a variable.
std::vector<uint32_t> EGrid::GetColumns() const {
    std::vector<uint32_t> variables;
    for (const auto& column : m_columns)
        variables.push_back(column->variable);
    return variables;
}

int EGrid::GetColWidth(uint32_t variable) const {
    const int index = ColumnIndex(variable);
    QTableWidget* table = Table();
    return index >= 0 && table != nullptr ? table->columnWidth(index) : 0;
}

void EGrid::SetColWidth(uint32_t variable, int width) {
    const int index = ColumnIndex(variable);
    if (QTableWidget* table = Table(); index >= 0 && table != nullptr && width > 0)
        table->setColumnWidth(index, width);
}

int EGrid::GetSelectorWidth() const {
    QTableWidget* table = Table();
    if (table == nullptr)
        return 0;
    // A width set by the caller wins, and 0 in m_selectorWidth means none was set, so the header's
    // own size hint answers.
    return m_selectorWidth > 0 ? m_selectorWidth : table->verticalHeader()->sizeHint().width();
}

void EGrid::SetSelectorWidth(int width) {
    QTableWidget* table = Table();
    if (table == nullptr || width <= 0)
        return;
    m_selectorWidth = width;
    table->verticalHeader()->setFixedWidth(width);
}

Chaine EGrid::ChoiceText(const Column& column) {
    // The comparison is between whole numbers, any fraction of the value being dropped, and the
    // first choice with equal data gives the text.
    const int64_t value = int64_t(column.value.GetValue()->AsDouble());
    for (const ChoiceList::Item& choice : column.choices.Items())
        if (choice.data == value)
            return choice.text;
    return Chaine();
}

bool EGrid::IsAmount(const Column& column) {
    const DVariable* bound = column.value.GetBoundVariable();
    // A column with choices is not an amount even when its field has that precision, so it keeps
    // its drop-down instead of the calculator.
    return !column.byHandler && column.choices.Items().empty() && bound != nullptr &&
           bound->GetPrecisionName() == kAmountPrecision;
}

bool EGrid::HasColChoices(uint32_t variable) const {
    const int index = ColumnIndex(variable);
    return index >= 0 && !m_columns[size_t(index)]->choices.Items().empty();
}

int EGrid::GetColMaxLength(uint32_t variable) const {
    const int index = ColumnIndex(variable);
    // A handler's column has no bound field to take a length from, so it reports no limit.
    if (index < 0 || m_columns[size_t(index)]->byHandler)
        return 0;
    return m_columns[size_t(index)]->value.GetMaxTextLength();
}
