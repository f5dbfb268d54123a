/*
 * Supplies the grid's cells from a table read one page at a time. Entry i of m_aPositions is the
 * record position shown in row i, or kPlaceholder for a row in front whose record is not read yet.
 * OnHitBottom adds a page at the end, LoadPreviousPage one in front, and Reload rebuilds the list
 * around a record. For a cell, GetCell has ReadRow bring the record into the table's buffer, to
 * which the variable columns are bound, from the copy in m_kept if there is one. m_bufferPos names
 * the record in that buffer, and code that moves the table sets it to -1. SetData has to come
 * before AddVariableColumn, which needs the table.
 */
#include "lists/grid/GridData.h"

#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridSettings.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/LinkChain.h"

#include <algorithm>

using tx::dico::FieldType;

namespace {

// Reading linked records is of no use while positions are collected.
class NoLinks {
public:
    // SetReadLinks answers the former setting, which the destructor puts back on every way out of
    // the scope. The table must not be null and must outlive the object.
    explicit NoLinks(EDataTable* table) : m_table(table), m_old(table->SetReadLinks(false)) {}
    ~NoLinks() { m_table->SetReadLinks(m_old); }
    NoLinks(const NoLinks&) = delete;
    NoLinks& operator=(const NoLinks&) = delete;

private:
    EDataTable* m_table;
    bool m_old;
};

} // namespace

CGridData::CGridData() = default;
CGridData::~CGridData() {
    // When linked tables are held, the main table must still exist at this point, because its list
    // of links is edited.
    DropLinkedTables();
}

void CGridData::DropLinkedTables() {
    // The table may outlive the grid: it must not keep links to tables that go with it.
    if (m_pTable != nullptr && !m_linkedTables.empty()) {
        auto& links = m_pTable->Links();
        // Only links that lead to tables held here are erased, and links set up by others stay.
        // The comparison uses the tables' addresses, so m_linkedTables is emptied last.
        links.erase(std::remove_if(links.begin(), links.end(),
                                   [this](const EData::LinkDesc& l) {
                                       for (const auto& table : m_linkedTables)
                                           if (l.LinkedTable == table.get())
                                               return true;
                                       return false;
                                   }),
                    links.end());
        if (links.empty())
            m_pTable->SetReadLinks(false);
    }
    m_linkedTables.clear();
}

void CGridData::RemoveAllColumns() {
    // Columns reached through a link are bound to a linked table's buffer, so they go before the
    // tables do.
    m_aColumns.clear();
    DropLinkedTables();
}

unsigned char* CGridData::SetData(EDataTable* table) {
    // This runs while m_pTable is still the former table, whose links must be erased. Giving the
    // same table again keeps the linked tables and only forgets the rows.
    if (table != m_pTable)
        DropLinkedTables();
    m_pTable = table;
    m_kept.Clear();
    m_aPositions.clear();
    m_bEndReached = false;
    m_bufferPos = -1;
    if (table != nullptr)
        table->SetOrder(m_bForward);
    return table != nullptr ? table->GetBuffer() : nullptr;
}

bool CGridData::AddVariableColumn(uint32_t id, int width, int alignment) {
    return AddVariableColumn(id, std::vector<uint32_t>(), width, alignment);
}

// An empty chain means a field of the table itself. Otherwise the chain is followed and the field
// is looked up in the table it ends at. False means that no column was added: no table, a chain
// that leads nowhere, an unknown id, a type that is not shown or a field that could not be bound.
bool CGridData::AddVariableColumn(uint32_t id, const std::vector<uint32_t>& links, int width,
                                  int alignment) {
    if (m_pTable == nullptr || m_pTable->GetRubric() == nullptr)
        return false;
    EDataTable* table =
        links.empty() ? m_pTable : AddLinkAndSubLink(*m_pTable, links, m_linkedTables);
    if (table == nullptr || table->GetRubric() == nullptr)
        return false;
    for (const DVariable* variable : ColumnVariables(*table->GetRubric())) {
        if (variable->GetAccelerator() != id)
            continue;
        if (!IsShowable(*variable))
            return false;
        auto column = std::make_unique<CGridCol>(*variable, table->GetBuffer(), width, alignment);
        if (!column->IsBound())
            return false;
        // The first link of the chain starts from this table, so it is the one that LinkHeader can
        // find among the table's own links.
        if (!links.empty())
            column->SetLinks(links, LinkHeader(links.front()));
        m_aColumns.push_back(std::move(column));
        return true;
    }
    return false;
}

bool CGridData::IsShowable(const DVariable& variable) {
    const FieldType type = variable.GetType();
    return type != FieldType::Blob && type != FieldType::Reserved && type != FieldType::Bytes;
}

// The table's own variables come first and the custom ones after, so a search by id meets its own
// first. The pointers belong to the dictionary table and are not to be deleted.
std::vector<const DVariable*> CGridData::ColumnVariables(const DRubricTable& table) {
    std::vector<const DVariable*> variables;
    for (const auto& variable : table.GetVariables())
        variables.push_back(variable.get());
    const std::vector<const DVariable*>& custom = table.GetCustomVariables();
    variables.insert(variables.end(), custom.begin(), custom.end());
    return variables;
}

Chaine CGridData::LinkHeader(uint32_t link) const {
    for (const auto& l : m_pTable->GetRubric()->GetLinks())
        if (l->GetAccelerator() == link)
            return l->GetHeader().IsEmpty() ? l->GetName() : l->GetHeader();
    return Chaine();
}

void CGridData::AddColumn(const Chaine& heading, int16_t type, void* value, int size, int decimals,
                          int width, int alignment) {
    m_aColumns.push_back(
        std::make_unique<CGridCol>(heading, type, value, size, decimals, width, alignment));
}

CGridCol* CGridData::GetColumn(int index) const {
    return index >= 0 && size_t(index) < m_aColumns.size() ? m_aColumns[size_t(index)].get()
                                                           : nullptr;
}

int CGridData::FindColumn(uint32_t id) const {
    for (size_t i = 0; i < m_aColumns.size(); ++i)
        if (m_aColumns[i]->GetId() == id)
            return int(i);
    return -1;
}

// A row out of range gives the same answer as a row not read yet, so callers need one test for "no
// record here".
int32_t CGridData::GetPosition(long row) const {
    return row >= 0 && size_t(row) < m_aPositions.size() ? m_aPositions[size_t(row)] : kPlaceholder;
}

// Rows already loaded keep their order until RefreshRows is forced. The direction is remembered,
// and SetData applies it to a table given later.
void CGridData::SetOrder(bool forward) {
    m_bForward = forward;
    if (m_pTable != nullptr)
        m_pTable->SetOrder(forward);
}

Chaine CGridData::GetColName(int col) const {
    const CGridCol* column = GetColumn(col);
    return column != nullptr ? column->GetHeading() : Chaine();
}

// ---- reading ------------------------------------------------------------------------------

void CGridData::ReadForward(bool fromFirst, int count, std::vector<int32_t>& out) {
    // When fromFirst is false the walk goes on after the table's current record, so the caller
    // must have placed the table there.
    m_bufferPos = -1;
    int32_t pos = fromFirst ? m_pTable->GetFirst() : m_pTable->GetNext();
    for (int read = 0; pos >= 0;) {
        KeepRow(pos);
        out.push_back(pos);
        // A full page returns without looking further. With a page of 3 and exactly 3 records, the
        // end is noticed only at the next call, which reads nothing and sets m_bEndReached.
        if (++read >= count)
            return;
        pos = m_pTable->GetNext();
    }
    m_bEndReached = true;
}

void CGridData::ReadBackward(bool fromLast, int count, std::vector<int32_t>& out) {
    // The records come out nearest first, that is in reverse of the display order, and callers
    // turn them round.
    m_bufferPos = -1;
    int32_t pos = fromLast ? m_pTable->GetLast() : m_pTable->GetPrevious();
    for (int read = 0; pos >= 0 && read < count; ++read) {
        KeepRow(pos);
        out.push_back(pos);
        // No step is made past the last record wanted: for a count of 2, GetPrevious is called
        // twice, not three times.
        if (read + 1 < count)
            pos = m_pTable->GetPrevious();
    }
}

bool CGridData::HasPrevious(int32_t pos) {
    // This moves the table, so whoever goes on reading must place it again.
    m_bufferPos = -1;
    return m_pTable->RePos(pos) >= 0 && m_pTable->GetPrevious() >= 0;
}

bool CGridData::SeekLastLoaded() {
    m_bufferPos = -1;
    for (size_t i = m_aPositions.size(); i-- > 0;) {
        // Placeholders stand only in front of real rows, so meeting one ends the search.
        if (m_aPositions[i] == kPlaceholder)
            break;
        if (m_pTable->RePos(m_aPositions[i]) >= 0) {
            // Rows behind the record found have lost theirs and are cut off: with 7, 9, 12 loaded
            // and 12 deleted, the list becomes 7, 9 and reading goes on after 9. When nothing is
            // found, the list is left as it was.
            m_aPositions.resize(i + 1);
            return true;
        }
    }
    return false;
}

long CGridData::OnHitBottom() {
    if (m_aColumns.empty() || m_pTable == nullptr || m_bEndReached)
        return 0;
    NoLinks noLinks(m_pTable);
    std::vector<int32_t> page;
    // A list that is empty or holds only placeholders has no record to go on from and is read from
    // the first one.
    const bool hasReal = std::any_of(m_aPositions.begin(), m_aPositions.end(),
                                     [](int32_t p) { return p != kPlaceholder; });
    if (hasReal && SeekLastLoaded()) {
        ReadForward(false, m_nPageSize, page);
    } else {
        // Every loaded record went away: the list starts again from the first record.
        m_aPositions.clear();
        ReadForward(true, m_nPageSize, page);
    }
    m_aPositions.insert(m_aPositions.end(), page.begin(), page.end());
    return long(page.size());
}

bool CGridData::CanHitBottom() const {
    return !m_bEndReached && m_pTable != nullptr && !m_aColumns.empty();
}

bool CGridData::LoadPreviousPage() {
    // Changing the kit's rows below may bring it back here for cells. While the flag is set, a
    // nested call returns at once and GetCell posts no new request.
    if (m_bLoadingPrevious || m_pTable == nullptr || m_aColumns.empty())
        return false;
    m_bLoadingPrevious = true;
    // The destructor clears the flag on each of the returns that follow.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_bLoadingPrevious};

    const auto firstReal = std::find_if(m_aPositions.begin(), m_aPositions.end(),
                                        [](int32_t p) { return p != kPlaceholder; });
    if (firstReal == m_aPositions.end())
        return false;
    const size_t placeholders = size_t(firstReal - m_aPositions.begin());
    // The first loaded record that still exists is where the reading goes back from.
    size_t from = placeholders;
    m_bufferPos = -1;
    // A successful RePos also leaves the table on that record, which is where ReadBackward starts.
    while (from < m_aPositions.size() && m_pTable->RePos(m_aPositions[from]) < 0)
        ++from;
    if (from == m_aPositions.size())
        return false;

    std::vector<int32_t> before;
    {
        NoLinks noLinks(m_pTable);
        ReadBackward(false, m_nPageSize, before);
    }
    std::reverse(before.begin(), before.end());
    // A short page means that the first record was reached, so no placeholder is needed any more.
    // A full page keeps them all, as there may be more in front.
    const size_t keep = before.size() < size_t(m_nPageSize) ? 0 : placeholders;
    std::vector<int32_t> rows(keep, kPlaceholder);
    rows.insert(rows.end(), before.begin(), before.end());
    // Rows of records deleted since they were read, in front of `from`, go.
    rows.insert(rows.end(), m_aPositions.begin() + long(from), m_aPositions.end());
    m_aPositions.swap(rows);
    SetKitRows();
    // The grid goes to the last of the new rows, just above the row that used to be first. With a
    // page size of 30 and 5 placeholders, a full page gives 5 + 30 - 1 = 34, and a page of 12
    // gives 0 + 12 - 1 = 11.
    const long current = long(keep + before.size()) - 1;
    if (m_pGridCtrl != nullptr && current >= 0)
        m_pGridCtrl->GotoRow(current);
    return !before.empty() || keep != placeholders;
}

long CGridData::FindRow(int32_t pos, bool goTo) {
    // Without this test the search would match the first row not read yet.
    if (pos == kPlaceholder)
        return -1;
    const auto it = std::find(m_aPositions.begin(), m_aPositions.end(), pos);
    if (it == m_aPositions.end())
        return -1;
    const long row = long(it - m_aPositions.begin());
    if (goTo && m_pGridCtrl != nullptr) {
        // The kit must know of the row before it is told to go there.
        if (m_pGridCtrl->GetNumberRows() != GetRowsLoaded())
            SetKitRows();
        m_pGridCtrl->GotoRow(row);
    }
    return row;
}

void CGridData::RemoveRows(std::vector<long> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Erasing from the back keeps the remaining numbers valid: rows 4, 2, 2 become 2, 4, and 4
    // goes before 2. Numbers out of range are skipped, and the records themselves are not touched.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (*it >= 0 && size_t(*it) < m_aPositions.size())
            m_aPositions.erase(m_aPositions.begin() + *it);
    if (m_pGridCtrl != nullptr)
        m_pGridCtrl->ClearSelection();
    SetKitRows();
}

// Answers the row of `pos`, or -1 when it has none. With kPlaceholder the rows are read from the
// first record, but only if none are loaded or `force` is set.
long CGridData::RefreshRows(int32_t pos, bool force) {
    if (m_pTable == nullptr || m_aColumns.empty())
        return -1;
    // A refresh shows the records as the store now has them, whoever changed them.
    if (force) {
        m_kept.Clear();
        m_bufferPos = -1;
    }
    if (pos != kPlaceholder) {
        const long row = FindRow(pos, false);
        // A loaded record needs no new list. After a forced call the copies are gone, so ReadRow
        // fetches the records again as cells are asked for.
        if (row >= 0)
            return row;
        m_bufferPos = -1;
        // A record that the walks skip is no row of this list.
        if (m_pTable->RePos(pos) < 0 || !m_pTable->IsInRange() || !m_pTable->IsInFilter())
            return -1;
        // A record added just before a shown one joins the rows at its place.
        const int32_t next = m_pTable->GetNext();
        const long nextRow = next >= 0 ? FindRow(next, false) : -1;
        if (nextRow >= 0) {
            m_aPositions.insert(m_aPositions.begin() + nextRow, pos);
            if (m_pGridCtrl != nullptr) {
                m_pGridCtrl->InsertRows(nextRow, 1);
                m_pGridCtrl->GotoRow(nextRow);
            }
            return nextRow;
        }
    } else if (!m_aPositions.empty() && !force) {
        return -1;
    }
    Reload(pos);
    if (pos == kPlaceholder) {
        if (m_pGridCtrl != nullptr && !m_aPositions.empty())
            m_pGridCtrl->GotoRow(0);
        return m_aPositions.empty() ? -1 : 0;
    }
    return FindRow(pos, true);
}

void CGridData::Reload(int32_t pos) {
    m_aPositions.clear();
    m_bEndReached = false;
    NoLinks noLinks(m_pTable);
    std::vector<int32_t> page;
    bool fromFirst = true;
    if (pos != kPlaceholder) {
        std::vector<int32_t> before;
        // A third of the page goes before the record. With a page size of 30, that is 10 rows in
        // front, the record itself and up to 19 after it. If fewer than 10 precede it, the page
        // starts at the first record, which still takes `pos` in.
        if (m_pTable->RePos(pos) >= 0)
            ReadBackward(false, m_nPageSize / 3, before);
        if (before.size() == size_t(m_nPageSize / 3)) {
            fromFirst = false;
            page.assign(before.rbegin(), before.rend());
            page.push_back(pos);
            // The walk back has moved the table, and the walk forward must start from `pos`.
            m_pTable->RePos(pos);
            ReadForward(false, m_nPageSize - int(page.size()), page);
        }
    }
    if (fromFirst)
        ReadForward(true, m_nPageSize, page);
    if (!fromFirst && m_bEndReached && page.size() < size_t(m_nPageSize)) {
        // Near the end: the last page, so that the page is full.
        std::vector<int32_t> last;
        ReadBackward(true, m_nPageSize, last);
        page.assign(last.rbegin(), last.rend());
    }
    // Placeholders go in front only if a record really precedes the page. Scrolling up to one
    // makes GetCell ask for the page before.
    if (!fromFirst && !page.empty() && HasPrevious(page.front()))
        m_aPositions.assign(kPlaceholders, kPlaceholder);
    m_aPositions.insert(m_aPositions.end(), page.begin(), page.end());
    SetKitRows();
}

void CGridData::SetKitRows() {
    m_bufferPos = -1;
    if (m_pGridCtrl != nullptr)
        m_pGridCtrl->SetNumberRows(GetRowsLoaded());
}

// ---- cells --------------------------------------------------------------------------------

bool CGridData::ReadRow(long row) {
    const int32_t pos = GetPosition(row);
    if (pos == kPlaceholder)
        return false;
    // Without a kept copy a write came since the row was read: the buffer may be stale too.
    const unsigned char* kept = m_kept.Find(pos);
    // All three must hold before the buffer is used as it stands: a copy is still kept, this
    // object last read that record, and nobody else has moved the table since. The cells of one
    // row thus share a single read.
    if (kept != nullptr && m_bufferPos == pos && m_pTable->GetCurrent() == pos)
        return true;
    // With a copy the table is placed using the kept bytes, otherwise the record is read and then
    // kept for the next time. A negative result means the record is gone, and the caller gets
    // false.
    m_bufferPos = kept != nullptr ? m_pTable->RePosKept(pos, kept) : m_pTable->RePos(pos);
    if (m_bufferPos >= 0 && kept == nullptr)
        KeepRow(pos);
    return m_bufferPos >= 0;
}

void CGridData::KeepRow(int32_t pos) {
    // The table must be standing on `pos`, since whatever its buffer holds is filed under that
    // position.
    m_kept.Keep(pos, m_pTable->GetBuffer(), size_t(m_pTable->GetSizeBuffer()));
}

// ReadRow must have succeeded for this row first, because the highlight conditions test the record
// the table stands on.
void CGridData::GetCellColors(int col, long row, CUGCell& cell) {
    if (m_pGridCtrl == nullptr)
        return;
    const bool sortColumn =
        m_nSortVariable != 0 && m_aColumns[size_t(col)]->GetId() == m_nSortVariable;
    // Row 0 takes style 3 and row 1 style 2, or 6 and 5 in the sort column.
    const int type = sortColumn ? (row % 2 == 0 ? 6 : 5) : (row % 2 == 0 ? 3 : 2);
    const sLineStyle* style = &m_pGridCtrl->GetStyle(type);
    int32_t bestOrder = INT32_MAX;
    const sHighlightStyle* best = nullptr;
    for (const auto& [filterId, condition] : m_mapConditions) {
        const sHighlightStyle* highlight = m_pGridCtrl->FindHighlightStyle(filterId);
        // The lowest order wins, so of two highlights met with orders 2 and 0 the second is drawn.
        // The condition is tested last and so runs only for a highlight that could still win.
        if (highlight != nullptr && highlight->order < bestOrder && condition(*m_pTable)) {
            bestOrder = highlight->order;
            best = highlight;
        }
    }
    if (best != nullptr) {
        style = &best->style;
        cell.font = m_pGridCtrl->FindHighlightFont(best->filterId);
    }
    cell.SetTextColor(style->textColor);
    cell.SetBackColor(style->backColor);
    // Ordinary styles pass on only their weight. A full font is set on the cell just for a
    // highlight.
    cell.fontWeight = style->font.lfWeight;
}

void CGridData::DropFilters() {
    // The conditions came from the filters object, so both are forgotten together. The highlight
    // styles stay in the control.
    m_pFilters = nullptr;
    m_mapConditions.clear();
}

void CGridData::LoadHighlights(IGridFilters* filters) {
    // Null keeps the filters given earlier, so the conditions can be loaded again without them.
    if (filters != nullptr)
        m_pFilters = filters;
    if (m_pGridCtrl != nullptr && m_pGridCtrl->GetSettings() != nullptr) {
        CGridSettings& settings = *m_pGridCtrl->GetSettings();
        settings.ClearHighlights();
        int32_t order = 0;
        // Each highlight is copied, so renumbering changes only what is saved. If the second of
        // three is disabled, the other two are saved with orders 0 and 1.
        for (sHighlightStyle highlight : m_pGridCtrl->GetHighlightStyles())
            if (highlight.enabled != 0) {
                highlight.order = order++;
                settings.SaveHighlight(highlight);
            }
    }
    // Cleared before the test below, so that without filters or a table no earlier condition
    // remains in use.
    m_mapConditions.clear();
    if (m_pFilters == nullptr || m_pTable == nullptr)
        return;
    // A condition is kept for every filter that yields one, whether or not it has a highlight yet.
    // GetCellColors pairs the two by filter id.
    for (const IGridFilters::Filter& filter : GetFilterNames())
        if (IGridFilters::Condition condition = m_pFilters->LoadCondition(*m_pTable, filter.id))
            m_mapConditions.emplace_back(filter.id, std::move(condition));
}

std::vector<IGridFilters::Filter> CGridData::GetFilterNames() const {
    if (m_pFilters == nullptr || m_pTable == nullptr)
        return {};
    return m_pFilters->GetFilterNames(*m_pTable);
}

void CGridData::GetCell(int col, long row, CUGCell& cell) {
    // A negative column stands for the row selectors and a negative row for the headings. The
    // corner, where both are negative, is left as the kit gave it.
    if (col < 0) {
        if (row >= 0 && m_pGridCtrl != nullptr) {
            cell.SetTextColor(m_pGridCtrl->GetStyle(1).textColor);
            cell.SetBackColor(m_pGridCtrl->GetStyle(1).backColor);
        }
        return;
    }
    const CGridCol* column = GetColumn(col);
    if (column == nullptr)
        return;
    if (row < 0) {
        cell.text = GetColumnHeading(col);
        cell.alignment = column->GetAlignment();
        // With a sort variable only its column shows an arrow, following the reading direction.
        // Without one, each column shows the key icon it was given, if any.
        if (m_pTable != nullptr && column->GetId() == m_nSortVariable && m_nSortVariable != 0)
            cell.extendedStyle = m_bForward ? CUGCell::kSortUp : CUGCell::kSortDown;
        else if (m_nSortVariable == 0 && column->GetKeyIcon() == kKeyIconUp)
            cell.extendedStyle = CUGCell::kSortUp;
        else if (m_nSortVariable == 0 && column->GetKeyIcon() == kKeyIconDown)
            cell.extendedStyle = CUGCell::kSortDown;
        if (m_pGridCtrl != nullptr) {
            cell.SetTextColor(m_pGridCtrl->GetStyle(0).textColor);
            cell.SetBackColor(m_pGridCtrl->GetStyle(0).backColor);
        }
        return;
    }
    if (m_pTable == nullptr || size_t(row) >= m_aPositions.size())
        return;
    if (m_aPositions[size_t(row)] == kPlaceholder) {
        // The rows in front are read once the view has finished asking for cells.
        if (m_pGridCtrl != nullptr && !m_bLoadingPrevious && !m_previousPending) {
            m_previousPending = true;
            m_pGridCtrl->PostTask([this] {
                // Reset before the loading, so that placeholders still in view afterwards can ask
                // for the next page.
                m_previousPending = false;
                LoadPreviousPage();
            });
        }
        return;
    }
    // A record that can no longer be read leaves the cell without text or colours from here.
    if (!ReadRow(row))
        return;
    GetCellColors(col, row, cell);
    cell.alignment = column->GetAlignment();
    if (column->IsCheckBox()) {
        cell.checkBox = true;
        const auto* field = static_cast<const unsigned char*>(column->GetField());
        // The first byte of the field decides, and anything but 0 is a tick. The box is centred
        // whatever the column's alignment, and no text is set.
        cell.checked = field != nullptr && *field != 0;
        cell.alignment = CUGCell::kCentre;
        return;
    }
    cell.text = GetCellText(col);
}
