/*
 * Keeps one editable row of quantity and date per warehouse in a scratch table, and turns the rows
 * given a quantity into stock entries. The constructor derives the table's three fields from
 * dictionary variables and calls Reset, which fills the rows from the program's warehouse list.
 * The grid made by ShowIn edits that same table, and Rows() reads it back for both the titles and
 * EnterStock. When the table could not be made, Table() is null and the methods that need it do
 * nothing or return an empty list.
 */
#include "cards/items/InitialQuantityRows.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Depot.h"
#include "documents/CLigne.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/RangeRows.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/GridLayoutStore.h"

#include <cstring>
#include <string>

namespace tx::cards::items {

namespace {

// The width of the rows' titles (the warehouses' names) until the user keeps another.
constexpr int kWarehouseTitleWidth = 140;

// The number of the dictionary variable `name` of table `table`; 0 when there is none.
uint32_t VariableNumber(const char* table, const char* name) {
    const DDico* dico = ESchema::Current() ? ESchema::Current()->GetDico() : nullptr;
    const DVariable* variable =
        dico ? dico->FindVariable(std::string(table) + "." + name) : nullptr;
    return variable ? variable->GetAccelerator() : 0;
}

// Searches the table's own variables by number; the pointer returned belongs to the table's
// structure and must not be kept beyond it.
const DVariable* FieldOf(const EDataTable& table, uint32_t number) {
    for (const auto& v : table.GetRubric()->GetVariables())
        if (v->GetAccelerator() == number)
            return v.get();
    return nullptr;
}

} // namespace

InitialQuantityRows::InitialQuantityRows() {
    // The warehouse's code keys the rows; the quantity and the date are the item's own kinds
    // of value.
    const uint32_t code = VariableNumber(tx::rec::Depot::kName, "Code");
    const uint32_t quantity = VariableNumber(tx::rec::Article::kName, "QteStockInitial");
    const uint32_t date = VariableNumber(tx::rec::Article::kName, "DateCreation");
    // One missing variable is enough to give up: the table is then not created and the field
    // numbers stay 0.
    if (code == 0 || quantity == 0 || date == 0)
        return;
    m_scratch.AddSource(code, true);
    m_scratch.AddSource(quantity, false);
    m_scratch.AddSource(date, false);
    if (!m_scratch.Create())
        return;
    EFieldSet& fields = Table()->Fields();
    // The scratch table numbers its fields itself. From here on the members hold those numbers,
    // not the dictionary's, and FieldOf and the grid's columns depend on that.
    m_code = m_scratch.GetTempField(code, fields).Variable().GetAccelerator();
    m_quantity = m_scratch.GetTempField(quantity, fields).Variable().GetAccelerator();
    m_date = m_scratch.GetTempField(date, fields).Variable().GetAccelerator();
    Reset();
}

void InitialQuantityRows::Reset() {
    EDataTable* table = Table();
    if (table == nullptr)
        return;
    // The old rows go first, otherwise a second Reset would add the warehouses to those already
    // there.
    DeleteRangeRows(*table);
    m_titles.clear();
    const DVariable* code = FieldOf(*table, m_code);
    const DVariable* quantity = FieldOf(*table, m_quantity);
    const DVariable* date = FieldOf(*table, m_date);
    // Taken once before the loop, so that all rows carry the same day.
    EDate today;
    today.Today();
    const auto& warehouses = AppTables::Get().ListeDepots;
    // Entry 0 of the list gets no row; the title search below starts at 1 as well.
    for (size_t i = 1; i < warehouses.size(); ++i) {
        table->InitBuffer();
        unsigned char* row = table->GetBuffer();
        // At most the width less one byte is copied, which leaves the last byte for the terminator
        // Rows() relies on: a field 10 wide takes 9 characters.
        std::strncpy(reinterpret_cast<char*>(row + code->GetElementOffset(0)),
                     warehouses[i].code.c_str(), code->GetElementWidth() - 1);
        const float zero = 0;
        // The value is copied as bytes because a field's offset in the row buffer need not suit a
        // float's alignment.
        std::memcpy(row + quantity->GetElementOffset(0), &zero, sizeof zero);
        today.ToBytes(row + date->GetElementOffset(0));
        // A failed insertion ends the filling; the rows already inserted stay and still get their
        // titles below.
        if (table->Insert() < 0)
            break;
    }
    // Each row is titled with its warehouse's name, in the order the table gives the rows.
    for (const Row& row : Rows()) {
        // The code serves as the title when the warehouse has no name.
        Chaine title = row.warehouse;
        for (size_t i = 1; i < warehouses.size(); ++i)
            if (warehouses[i].code == row.warehouse && !warehouses[i].libelle.IsEmpty())
                title = warehouses[i].libelle;
        // Index i of m_titles must match row i of Rows(), since Title() finds a name by row number
        // alone.
        m_titles.push_back(title);
    }
}

// Returns copies read at the time of the call: changing them does not change the table, and later
// edits in the grid need a new call.
std::vector<InitialQuantityRows::Row> InitialQuantityRows::Rows() const {
    std::vector<Row> rows;
    EDataTable* table = Table();
    if (table == nullptr)
        return rows;
    const DVariable* code = FieldOf(*table, m_code);
    const DVariable* quantity = FieldOf(*table, m_quantity);
    const DVariable* date = FieldOf(*table, m_date);
    for (const auto& record : RangeRows(*table)) {
        Row row;
        row.warehouse = reinterpret_cast<const char*>(record.data() + code->GetElementOffset(0));
        std::memcpy(&row.quantity, record.data() + quantity->GetElementOffset(0),
                    sizeof row.quantity);
        row.date = EDate::FromBytes(record.data() + date->GetElementOffset(0));
        rows.push_back(row);
    }
    return rows;
}

Chaine InitialQuantityRows::Title(int row) const {
    return row >= 0 && size_t(row) < m_titles.size() ? m_titles[size_t(row)] : Chaine();
}

// Call this after the constructor has made the table; without one, the place-holder is left as it
// is.
void InitialQuantityRows::ShowIn(EGrid& grid, CWnd& parent, UINT place, EGridMsg& msg,
                                 const Chaine& layout) {
    if (Table() == nullptr)
        return;
    tx::windows::CreateInPlaceOf(grid, parent, place);
    grid.AttachMsg(&msg);
    grid.AttachData(Table());
    // No lines may be added by hand, because the rows stand for the warehouse list.
    grid.SetModeInsert(false);
    // Only quantity and date become columns; the warehouse appears through the row titles instead.
    grid.AddCol(m_quantity, m_quantity, 0);
    grid.AddCol(m_date, m_date, 0);
    grid.SetColTitle(m_date, tx::core::ResourceText(tx::res::ids::kDateInitiale));
    // The scratch table's fields are new each time: the layout keeps widths, not fields.
    IGridLayoutStore* store = tx::windows::GetGridLayoutStore();
    // The widths come in the order SaveLayout writes them: titles, quantity, date. Kept widths of
    // 150, 80 and 90 give titles of 150, a quantity column of 80 and a date column of 90.
    const std::vector<int> widths =
        store != nullptr ? store->ReadColumnWidths(layout) : std::vector<int>();
    grid.SetSelectorWidth(widths.empty() ? kWarehouseTitleWidth : widths[0]);
    // A shorter list leaves the remaining columns at their own width, and anything after the third
    // value is ignored.
    for (size_t c = 1; c < widths.size() && c <= 2; ++c)
        grid.SetColWidth(c == 1 ? m_quantity : m_date, widths[c]);
    grid.Reset();
}

void InitialQuantityRows::SaveLayout(const EGrid& grid, const Chaine& layout) const {
    IGridLayoutStore* store = tx::windows::GetGridLayoutStore();
    // Nothing is kept for a grid that was not made or that shows another table, as its widths
    // would overwrite the good ones.
    if (store != nullptr && grid.IsWindow() && grid.GetData() == Table())
        store->SaveColumnWidths(layout, {grid.GetSelectorWidth(), grid.GetColWidth(m_quantity),
                                         grid.GetColWidth(m_date)});
}

void InitialQuantityRows::EnterStock(CWnd* parent, const unsigned char* item) const {
    // Works on a copy so that the caller's record keeps its own initial quantity; `item` must
    // point to at least kBufferLength bytes.
    std::vector<unsigned char> entered(item, item + tx::rec::Article::kBufferLength);
    CLigne lines;
    for (const Row& row : Rows()) {
        if (row.quantity == 0)
            continue;
        // The one copy serves all rows: each turn overwrites the quantity of the one before, so it
        // has to be set before the entry is made.
        tx::rec::Article(entered.data()).SetQteStockInitial(row.quantity);
        lines.InitBuffer();
        lines.NumeroteEntreeStock(
            sEntreeStock{parent, entered.data(), row.date, row.warehouse.c_str(), false, nullptr});
    }
}

} // namespace tx::cards::items
