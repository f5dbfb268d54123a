/*
 * Turns a list's restriction, chosen order and search text into one key range on the table, then
 * has the grid reread its rows through that range. Init binds grid, table and settings, reads the
 * file's indexes and lets the subclass hooks set the restriction before LoadOrdre picks an order.
 * Changes of order or search text end in RefreshGrid, which calls SetSearchRange. An order that no
 * index serves goes to the indexer, and OnDone brings the answer back by rereading the indexes and
 * sorting by the new key. The count of m_prefixVariables is shared state throughout: it is also
 * the position of the segment being searched.
 */
#include "lists/browse/BrowseGridMethod.h"

#include "core/ResourceText.h"
#include "lists/browse/PrefixBounds.h"

#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridProperty.h"
#include "lists/grid/GridSettings.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "resources/StringIds.h"
#include "windows/bound/EControl.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

using tx::dico::FieldType;

namespace {

// The stored bytes of `text` as a value of `variable`; false when it is no such value.
bool ValueBytes(const DVariable& variable, const Chaine& text, std::string& bytes) {
    // The buffer has one zero byte more than the field; the copy at the end takes the element
    // width alone, so that byte never reaches a key.
    std::vector<unsigned char> buffer(variable.GetElementWidth() + 1, 0);
    EControl control;
    if (!control.Bind(int16_t(variable.GetTypeCode()), buffer.data(),
                      int(variable.GetElementWidth())))
        return false;
    // The control parses the text by the field's type and writes the result into the bound buffer.
    // `bytes` is assigned only after both the binding and the parsing succeed.
    control.SetText(text);
    if (!control.StringInValue())
        return false;
    control.StoreValue();
    bytes.assign(reinterpret_cast<const char*>(buffer.data()), variable.GetElementWidth());
    return true;
}

// Separates two kinds of search: for these types the value narrows the range to equal keys, while
// the other non-text types only move the starting record.
bool IsExactType(FieldType type) {
    return type == FieldType::Date || type == FieldType::Time || type == FieldType::Flag;
}

// One check serves all lists. Being a function-local static, it exists from the first call on,
// whatever the order of static initialisation; until one is installed it is an empty function,
// which RequestIndex tests before calling.
CBrowseGridMethod::RightCheck& InstalledRightCheck() {
    static CBrowseGridMethod::RightCheck check;
    return check;
}

constexpr uint32_t kIndexSegmentLength = kListSegmentLength;

// "The index chosen is not in the file yet; typing a value creates it."

} // namespace

void CBrowseGridMethod::SetRightCheck(RightCheck check) {
    InstalledRightCheck() = std::move(check);
}

// A null owner gives false, since dynamic_cast of a null pointer is null.
bool CBrowseGridMethod::OwnerIsDialog() const {
    return dynamic_cast<CDialog*>(m_pOwner) != nullptr;
}

// Nothing is reread here; the prefix counts from the next range that is set. Non-empty bytes must
// fill the segments exactly, or LeadsWithPrefix refuses the key.
void CBrowseGridMethod::SetPrefix(const std::string& bytes, std::vector<uint32_t> variables) {
    m_prefix = bytes;
    m_prefixVariables = std::move(variables);
}

CGridData* CBrowseGridMethod::Data() const {
    return m_pGrid != nullptr ? m_pGrid->GetGridData() : nullptr;
}

bool CBrowseGridMethod::Init(CGridCtrl* grid, CGridSettings* settings,
                             const std::vector<uint32_t>& columns, const std::vector<int>& widths) {
    // The controller's own data source goes in before the test below, because a grid without any
    // source is refused.
    if (grid != nullptr)
        if (CGridData* own = ProvideGridData())
            grid->SetGridData(own);
    if (grid == nullptr || grid->GetGridData() == nullptr || m_pTable == nullptr ||
        m_pTable->GetRubric() == nullptr)
        return false;
    m_pGrid = grid;
    m_pSettings = settings;
    // An indexer left from an earlier Init was made for the table of that time; RequestIndex drops
    // it at the next request.
    m_resetIndexer = true;
    if (m_pWarning != nullptr) {
        m_pWarning->ShowWindow(SW_HIDE);
        m_pWarning->SetWindowText(tx::core::ResourceText(tx::res::ids::kIndexMissingText).c_str());
    }
    ReadIndexes();
    CGridData* data = grid->GetGridData();
    data->SetData(m_pTable);
    // Columns are emptied first, so a second Init does not add them twice.
    data->RemoveAllColumns();
    int added = 0;
    if (settings != nullptr) {
        settings->Load(*grid);
        added = settings->LoadColumns(*grid);
    }
    // The default columns serve only when the settings supplied none. `widths` may be shorter than
    // `columns`: the remaining columns get 0.
    if (added == 0)
        for (size_t i = 0; i < columns.size(); ++i)
            data->AddVariableColumn(columns[i], i < widths.size() ? widths[i] : 0);
    grid->OnSetup();
    grid->ApplyColumnWidths();
    // Set before the hooks below, so that a controller testing IsSortAttached no longer ignores
    // the starting selection of the combo. The restriction must then be complete before LoadOrdre,
    // since the keys offered depend on it.
    m_sortAttached = true;
    BuildPrefix();
    SelectAnother();
    LoadOrdre();
    // Without an order the rows still follow the restriction.
    if (m_sortKey < 0)
        RefreshGrid(true);
    InitContextMenu();
    return true;
}

bool CBrowseGridMethod::AcceptSortKey(const EIxIndex&) const {
    return true;
}

// A failed read leaves an empty set, so no order is offered at all rather than orders from an
// earlier read.
void CBrowseGridMethod::ReadIndexes() {
    if (m_pTable == nullptr || !EIxBtrvFile(*m_pTable).Read(m_indexes))
        m_indexes.Clear();
}

// The answer points into m_indexes and must not be kept across ReadIndexes, which refills that
// set.
const EIxIndex* CBrowseGridMethod::SortIndex(int key) const {
    for (const EIxIndex& index : m_indexes.Indexes())
        if (index.KeyNumber() == key)
            return &index;
    return nullptr;
}

// Reads the file again instead of looking in m_indexes, so an index built since the last
// ReadIndexes counts too.
bool CBrowseGridMethod::IndexExistsInFile(const EIxIndex& index) const {
    EIxIndexSet present;
    return m_pTable != nullptr && EIxBtrvFile(*m_pTable).Read(present) &&
           present.ExistsStrongerThan(index) != nullptr;
}

// The segment after the prefix is found by counting: with two prefix variables, a key of three
// segments answers 2 and a key of two answers -1. Whether the key really begins with the prefix is
// LeadsWithPrefix's question.
int CBrowseGridMethod::SearchSegment(const EIxIndex& key) const {
    const size_t count = m_prefixVariables.size();
    return count < size_t(key.Count()) ? int(count) : -1;
}

// Keys keep the order of the file's index set; callers take the first as the default order.
std::vector<int> CBrowseGridMethod::GetSortKeys() const {
    std::vector<int> keys;
    for (const EIxIndex& key : m_indexes.Indexes()) {
        if (SearchSegment(key) < 0 || !AcceptSortKey(key))
            continue;
        if (LeadsWithPrefix(key))
            keys.push_back(key.KeyNumber());
    }
    return keys;
}

bool CBrowseGridMethod::LeadsWithPrefix(const EIxIndex& key) const {
    if (m_prefixVariables.size() > size_t(key.Count()))
        return false;
    uint32_t covered = 0;
    for (size_t s = 0; s < m_prefixVariables.size(); ++s) {
        if (key.Segments()[s].variable->GetAccelerator() != m_prefixVariables[s])
            return false;
        covered += key.Segments()[s].length;
    }
    // Prefix bytes must end where the prefix segments end. With 6 bytes for two segments, a key
    // holding 2 and 3 bytes of them covers 5 and is refused, as the sixth byte would fall into the
    // searched segment. Without bytes there is no length to compare: SetFixedSegments supplies the
    // values.
    return m_prefix.empty() || covered == m_prefix.size();
}

// Uses the variable's name when its header is empty. An unknown key, or one with no segment after
// the prefix, gives an empty title.
Chaine CBrowseGridMethod::GetSortTitle(int number) const {
    const EIxIndex* key = SortIndex(number);
    const int segment = key != nullptr ? SearchSegment(*key) : -1;
    if (segment < 0)
        return Chaine();
    const DVariable* variable = key->Segments()[size_t(segment)].variable;
    return variable->GetHeader().IsEmpty() ? variable->GetName() : variable->GetHeader();
}

// SetSortKey passes this id to the grid's data as the sorted column. SetSearchRange does not use
// it: it works from the segment position.
uint32_t CBrowseGridMethod::GetSearchVariable() const {
    const EIxIndex* key = SortIndex(m_sortKey);
    const int segment = key != nullptr ? SearchSegment(*key) : -1;
    if (segment < 0)
        return 0;
    const uint32_t id = key->Segments()[size_t(segment)].variable->GetAccelerator();
    // A document's prefix is searched with its number: the number is the column searched.
    if ((id == 17412 || id == 18653) && size_t(segment) + 1 < key->Segments().size()) {
        const uint32_t next = key->Segments()[size_t(segment) + 1].variable->GetAccelerator();
        if (next == 17413 || next == 18654)
            return next;
    }
    return id;
}

bool CBrowseGridMethod::SetSortKey(int key) {
    const std::vector<int> keys = GetSortKeys();
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        return false;
    m_sortKey = key;
    // Remembered so that RequestIndex can later tell the order's own segments from the prefix it
    // was chosen under, even when the prefix has changed since.
    m_sortPrefixCount = m_prefixVariables.size();
    m_pTable->SetCurKey(key);
    if (CGridData* data = Data())
        data->SetSortVariable(GetSearchVariable());
    RefreshGrid(true);
    return true;
}

bool CBrowseGridMethod::IsPrefixVariable(uint32_t id) const {
    return std::find(m_prefixVariables.begin(), m_prefixVariables.end(), id) !=
           m_prefixVariables.end();
}

bool CBrowseGridMethod::AddSortVariable(uint32_t id) {
    if (IsPrefixVariable(id))
        return false;
    for (int key : GetSortKeys()) {
        const EIxIndex* k = SortIndex(key);
        // SearchSegment cannot be -1 here, because GetSortKeys has already left out keys without a
        // segment after the prefix.
        if (k->Segments()[size_t(SearchSegment(*k))].variable->GetAccelerator() == id)
            return SetSortKey(key);
    }
    EIxIndex wanted;
    if (m_pTable == nullptr || m_pTable->GetRubric() == nullptr || !PrefixIndex(wanted))
        return false;
    const EIxSegment column = EIxSegment::Build(*m_pTable->GetRubric(), id, 0, kIndexSegmentLength);
    if (column.variable == nullptr)
        return false;
    wanted.Add(column);
    return RequestIndex(wanted);
}

// Copies the segments from the first key offered rather than building them from the dictionary, so
// they have the lengths the file uses. An empty prefix succeeds with an empty index; a prefix that
// no offered key begins with fails.
bool CBrowseGridMethod::PrefixIndex(EIxIndex& prefix) const {
    prefix = EIxIndex();
    if (m_prefixVariables.empty())
        return true;
    const std::vector<int> keys = GetSortKeys();
    if (keys.empty())
        return false;
    const EIxIndex* key = SortIndex(keys.front());
    for (size_t s = 0; s < m_prefixVariables.size(); ++s)
        prefix.Add(key->Segments()[s]);
    return true;
}

bool CBrowseGridMethod::RequestIndex(const EIxIndex& wanted) {
    if (m_pTable == nullptr || wanted.Count() == 0)
        return false;
    if (m_resetIndexer) {
        m_indexer.reset();
        m_resetIndexer = false;
    }
    if (m_indexer == nullptr)
        m_indexer = std::make_unique<EIxIndexer>(this, *m_pTable);
    // Must be set before the indexer delivers: OnDone compares the answer with it and ignores an
    // answer when nothing is pending.
    m_requested = wanted;
    // The right is asked for only when the index would have to be built; an index already in the
    // file may be used by anyone.
    if (!IndexExistsInFile(wanted)) {
        const RightCheck& check = InstalledRightCheck();
        if (!check || !check(kCreateIndexRight, m_pOwner))
            return false;
    }
    m_lastRequested = wanted.Encode();
    m_indexer->Get(wanted);
    // A dialog hears the answer at its timer's next tick; a list window at once, as the
    // application's idle time would give it.
    if (OwnerIsDialog())
        m_pOwner->SetTimer(kIndexTimer, 100);
    else
        m_indexer->Deliver();
    return true;
}

// The comparison works because OnDone changes m_sortKey during Deliver. An answer that ends in
// OnError leaves the key as it was, hence false.
bool CBrowseGridMethod::OnIndexTimer() {
    const int before = m_sortKey;
    if (m_indexer == nullptr || !m_indexer->Deliver())
        return false;
    return m_sortKey != before;
}

void CBrowseGridMethod::OnDone(const EIxIndex& built) {
    if (m_pOwner != nullptr && OwnerIsDialog())
        m_pOwner->KillTimer(kIndexTimer);
    // Drops an answer that comes when no request is pending, that is too weak for the latest
    // request, or that has no key number to walk.
    if (m_requested.Count() == 0 || !built.IsStrongerThan(m_requested) || built.KeyNumber() < 0)
        return;
    // Cleared first, so a repeated answer does not reorder the list. The indexes must be reread
    // before SetSortKey, which accepts only keys it finds in m_indexes.
    m_requested = EIxIndex();
    ReadIndexes();
    SetSortKey(built.KeyNumber());
}

void CBrowseGridMethod::OnError(const EIxIndex&, int) {
    // The list stays in the order it had.
    if (m_pOwner != nullptr && OwnerIsDialog())
        m_pOwner->KillTimer(kIndexTimer);
    m_requested = EIxIndex();
}

// The direction is also kept here because the number search and SaveOrdre need it. LoadOrdre calls
// this before SetSortKey, so the refresh there already uses the saved direction.
void CBrowseGridMethod::SetAscending(bool ascending) {
    m_ascending = ascending;
    if (CGridData* data = Data())
        data->SetOrder(ascending);
    else if (m_pTable != nullptr)
        m_pTable->SetOrder(ascending);
}

void CBrowseGridMethod::SetSearchText(const Chaine& text) {
    m_search = text;
    RefreshGrid(true);
}

// Borrows the search text and the table's range. Only a number search answers a position directly;
// otherwise the first record of the temporary range is taken. The last SetSearchRange puts the
// list's own range back, without rereading the grid's rows.
int32_t CBrowseGridMethod::FindFirst(const Chaine& text) {
    if (m_pTable == nullptr)
        return -1;
    const Chaine kept = m_search;
    m_search = text;
    int32_t pos = SetSearchRange();
    if (pos < 0 && m_pTable->GetFirst() >= 0)
        pos = m_pTable->GetCurrent();
    m_search = kept;
    SetSearchRange();
    return pos;
}

int32_t CBrowseGridMethod::SetSearchRange() {
    const EIxIndex* key = m_pTable != nullptr ? SortIndex(m_sortKey) : nullptr;
    if (key == nullptr) {
        // No order serves the restriction yet.
        if (m_pTable != nullptr && !m_prefixVariables.empty() && !m_indexes.Indexes().empty()) {
            ApplyNoRecord(m_indexes.Indexes().front());
            ShowIndexWarning(true);
        }
        return -1;
    }
    // An order that does not begin with the restriction cannot show it: nothing is listed
    // rather than records the restriction leaves out.
    if (!LeadsWithPrefix(*key)) {
        ApplyNoRecord(*key);
        ShowIndexWarning(true);
        return -1;
    }
    ShowIndexWarning(false);
    const int segment = SearchSegment(*key);
    std::string low, high;
    FixedBounds(*key, low, high);
    // Without search text the restriction alone sets the range; both bounds are empty when there
    // is no restriction, and ApplyRange then lifts the range.
    if (segment < 0 || m_search.IsEmpty()) {
        ApplyRange(low, high);
        return -1;
    }
    const EIxSegment& part = key->Segments()[size_t(segment)];
    const DVariable& variable = *part.variable;
    if (variable.GetType() == FieldType::Text) {
        // A prefix of the typed text; the text is cut to what the key holds of the field.
        // A field kept in capitals (a code) is searched in capitals, whatever the case typed.
        Chaine text = m_search;
        if (variable.GetOption(tx::dico::kOptionUpperCase))
            text.MakeUpper();
        // A 21-byte field in a 10-byte segment takes 10 typed characters; a 9-byte field held
        // whole takes 8, since its last byte is left out.
        const size_t room = std::min<size_t>(part.length, variable.GetElementWidth() - 1);
        const std::string typed(text.c_str(), std::min<size_t>(size_t(text.GetLength()), room));
        ApplyRange(low + typed, high + typed);
        return -1;
    }
    std::string bytes;
    // Text that is no value of the field, such as a half-typed date, leaves the restricted list
    // whole instead of emptying it.
    if (!ValueBytes(variable, m_search, bytes)) {
        ApplyRange(low, high);
        return -1;
    }
    bytes.resize(std::min<size_t>(bytes.size(), part.length));
    if (IsExactType(variable.GetType())) {
        ApplyRange(low + bytes, high + bytes);
        return -1;
    }
    // Numbers: the list stays whole and shows the first record from the value on.
    ApplyRange(low, high);
    // The start lies on the side the walk comes from. With keys 90 and 120 and the value 100, an
    // ascending list starts at 120 and a descending one at 90.
    const std::string from = (m_ascending ? low : high) + bytes;
    const int32_t pos = m_ascending
                            ? m_pTable->GetGreaterEqual(m_sortKey, from.data(), int(from.size()))
                            : m_pTable->GetLessEqual(m_sortKey, from.data(), int(from.size()));
    // The nearest key may belong to another prefix value, outside the range just set; that counts
    // as not found.
    return pos >= 0 && m_pTable->IsInRange() ? pos : -1;
}

void CBrowseGridMethod::ApplyRange(const std::string& low, const std::string& high) {
    // Lifting the range still selects m_sortKey, so the table keeps walking the chosen order.
    if (low.empty() && high.empty()) {
        m_pTable->SetKeyRange(m_sortKey, nullptr, 0, nullptr, 0);
        m_pTable->SetCurKey(m_sortKey);
    } else if (high == low) {
        m_pTable->SetKeyRange(m_sortKey, low.data(), int(low.size()), nullptr, 0);
    } else {
        m_pTable->SetKeyRange(m_sortKey, low.data(), int(low.size()), high.data(),
                              int(high.size()));
    }
}

void CBrowseGridMethod::ApplyNoRecord(const EIxIndex& key) {
    // The lowest and highest images of the first segment, in the key's order: from the
    // highest up to the lowest holds no key.
    const tx::engine::KeySpec spec = key.ToKeySpec();
    const uint32_t width = spec.segments.empty() ? 0 : spec.segments.front().width;
    std::string zeros(width, '\0'), ones(width, '\xFF');
    auto encoded = [&](const std::string& image) {
        return tx::engine::EncodeKeyImage(
            spec, reinterpret_cast<const unsigned char*>(image.data()), width);
    };
    // After this, `zeros` holds whichever image sorts last, whatever its name says. For an
    // ascending unsigned one-byte segment 00 encodes below FF, so they are swapped and the range
    // runs from FF to 00; where the key's order is already reversed they stay.
    if (encoded(zeros) < encoded(ones))
        std::swap(zeros, ones);
    m_pTable->SetKeyRange(key.KeyNumber(), zeros.data(), int(width), ones.data(), int(width));
}

bool CBrowseGridMethod::FixedBounds(const EIxIndex& key, std::string& low, std::string& high) {
    low.clear();
    high.clear();
    // Both bounds are left empty, which ApplyRange takes as no range at all.
    if (m_prefixVariables.empty())
        return false;
    CPrefixBounds bounds(key, int(m_prefixVariables.size()));
    if (!m_prefix.empty())
        bounds.SetBytes(m_prefix);
    SetFixedSegments(bounds);
    low = bounds.Low();
    high = bounds.High();
    return true;
}

// Warning and grid take each other's place. When either has no window nothing is switched, and the
// list simply shows no rows.
void CBrowseGridMethod::ShowIndexWarning(bool missing) {
    if (m_pWarning == nullptr || m_pGrid == nullptr || m_pWarning->GetSafeHwnd() == nullptr ||
        m_pGrid->GetSafeHwnd() == nullptr)
        return;
    m_pWarning->ShowWindow(missing ? SW_SHOW : SW_HIDE);
    m_pGrid->ShowWindow(missing ? SW_HIDE : SW_SHOW);
}

void CBrowseGridMethod::RefreshGrid(bool fromStart) {
    CGridData* data = Data();
    if (data == nullptr)
        return;
    // Only the latest request is kept: if a refresh from the start is followed by one that keeps
    // the current row, the second decides.
    if (m_readsDeferred) {
        m_readPending = true;
        m_pendingFromStart = fromStart;
        return;
    }
    // The current row's position is taken before SetSearchRange puts a new range on the table. A
    // position found by a number search then wins over it, and -1 for both means the first record.
    const int32_t current = fromStart ? -1 : data->GetPosition(m_pGrid->GetCurrentRow());
    const int32_t first = SetSearchRange();
    data->RefreshRows(first >= 0 ? first : current, true);
}

// Deferrals do not nest: a single call with false ends them, however many calls with true came
// before.
void CBrowseGridMethod::DeferReads(bool defer) {
    m_readsDeferred = defer;
    if (defer || !m_readPending)
        return;
    // Cleared before the refresh, so ending the deferral again does not read the rows twice.
    m_readPending = false;
    RefreshGrid(m_pendingFromStart);
}

void CBrowseGridMethod::LoadOrdre() {
    int key = -1;
    if (m_pSettings != nullptr && !m_pSettings->GetKeyPath().IsEmpty()) {
        SetAscending(ERegValue(m_pSettings->Key(), "Ordre").Get(1) != 0);
        const Chaine saved = ERegValue(m_pSettings->Key(), "DynKey").Get("");
        key = SavedSortKey(std::string(saved.c_str()));
    } else {
        SetAscending(true);
    }
    const std::vector<int> keys = GetSortKeys();
    // Covers a missing saved order as well as one that the present restriction no longer offers.
    // With no key offered, no order is set and Init refreshes the list itself.
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        key = keys.empty() ? -1 : keys.front();
    if (key >= 0)
        SetSortKey(key);
}

int CBrowseGridMethod::SavedSortKey(const std::string& saved) const {
    EIxIndex order, prefix;
    if (saved.empty() || m_pTable == nullptr || m_pTable->GetRubric() == nullptr)
        return -1;
    // A list saved by a key number (an older layout) keeps it.
    if (!order.Decode(saved, *m_pTable->GetRubric()))
        return std::atoi(saved.c_str());
    if (!PrefixIndex(prefix))
        return -1;
    // The saved order is put behind today's prefix, less the segments the prefix already has. A
    // saved date and number under a kind prefix become kind, date, number, and the first offered
    // key at least that strong is taken.
    EIxIndex wanted = prefix;
    const EIxIndex rest = order.GetSegmentsNotIn(prefix);
    for (const EIxSegment& segment : rest.Segments())
        wanted.Add(segment);
    for (int key : GetSortKeys())
        if (SortIndex(key)->IsStrongerThan(wanted))
            return key;
    return -1;
}

// Leaving the prefix out lets the order be found again under another restriction. Without a
// current order nothing is written, so the saved one stays.
void CBrowseGridMethod::SaveOrdre() {
    const EIxIndex* current = SortIndex(m_sortKey);
    if (m_pSettings == nullptr || m_pSettings->GetKeyPath().IsEmpty() || current == nullptr)
        return;
    EIxIndex prefix;
    const std::string order =
        PrefixIndex(prefix) ? current->GetSegmentsNotIn(prefix).Encode() : current->Encode();
    ERegValue(m_pSettings->Key(), "Ordre").Set(int32_t(m_ascending ? 1 : 0));
    ERegValue(m_pSettings->Key(), "DynKey").Set(Chaine(order.c_str()));
}

void CBrowseGridMethod::ShowProperties(CGridSettings* settings,
                                       const std::vector<uint32_t>* variables,
                                       const std::vector<uint32_t>* tables, CWnd* parent) {
    if (m_pGrid == nullptr || settings == nullptr)
        return;
    // Columns are rebuilt when the grid control and its data disagree on their number, before the
    // layout is saved and the sheet opens on it.
    if (Data() != nullptr && Data()->GetNumCols() != m_pGrid->GetNumberCols())
        m_pGrid->ResetColumns();
    settings->SaveColumns(*m_pGrid);
    CGridProperty sheet(*settings, *m_pGrid, true, parent);
    if (variables != nullptr)
        sheet.SetVariableList(*variables);
    if (tables != nullptr)
        sheet.SetTableList(*tables);
    sheet.DoModal();
}

// --- restriction and another combo ---

void CBrowseGridMethod::SetAnother(UINT labelId, UINT tipId) {
    m_anotherLabelId = labelId;
    m_anotherTipId = tipId;
    m_another = true;
}

void CBrowseGridMethod::SelectAnother() {
    SelectAnotherEntry(0);
}

bool CBrowseGridMethod::SelectAnotherEntry(int index) {
    if (m_pAnother == nullptr || index < 0 || index >= m_pAnother->GetCount())
        return false;
    m_pAnother->SetCurSel(index);
    // Called even when the entry was already selected, so a subclass can rely on it to set up its
    // restriction during Init.
    OnSelchangeAnother();
    return true;
}

bool CBrowseGridMethod::SelectAnotherData(intptr_t data) {
    if (m_pAnother == nullptr)
        return false;
    for (int i = 0; i < m_pAnother->GetCount(); ++i)
        if (intptr_t(m_pAnother->GetItemData(i)) == data)
            return SelectAnotherEntry(i);
    return false;
}

intptr_t CBrowseGridMethod::AnotherData(intptr_t none) const {
    const int selected = m_pAnother != nullptr ? m_pAnother->GetCurSel() : -1;
    return selected >= 0 ? intptr_t(m_pAnother->GetItemData(selected)) : none;
}

Chaine CBrowseGridMethod::GetListName() const {
    return m_pSettings != nullptr ? m_pSettings->GetKeyPath() : Chaine();
}

bool CBrowseGridMethod::HasGridWindow() const {
    return m_pGrid != nullptr && m_pGrid->GetSafeHwnd() != nullptr;
}

// The bytes go with the variables: segments added afterwards have no bytes from SetPrefix, and
// their values come from SetFixedSegments.
void CBrowseGridMethod::ClearPrefix() {
    m_prefix.clear();
    m_prefixVariables.clear();
}

// A trial segment shows whether the table has the variable; if not, the prefix stays unchanged.
// The order of the calls is the order of the segments, so it must match the keys meant to serve
// the list.
bool CBrowseGridMethod::AddPrefixSegment(uint32_t variableId) {
    if (m_pTable == nullptr || m_pTable->GetRubric() == nullptr ||
        EIxSegment::Build(*m_pTable->GetRubric(), variableId, 0, kIndexSegmentLength).variable ==
            nullptr)
        return false;
    m_prefixVariables.push_back(variableId);
    return true;
}

bool CBrowseGridMethod::AddPrefixSegment(const char* variableName) {
    const uint32_t id = VariableId(variableName);
    return id != 0 && AddPrefixSegment(id);
}

uint32_t CBrowseGridMethod::VariableId(const char* name) const {
    const DVariable* variable = m_pTable != nullptr && m_pTable->GetRubric() != nullptr
                                    ? m_pTable->GetRubric()->FindVariable(name)
                                    : nullptr;
    return variable != nullptr ? variable->GetAccelerator() : 0;
}

// Stores the choice only; the next RequestIndex without an argument acts on it.
void CBrowseGridMethod::ApplyPrefix(bool firstOnly) {
    m_prefixFirstOnly = firstOnly;
}

// Carries the present order over to a changed prefix. An order of kind, date, number chosen under
// the prefix kind, with the prefix now kind and customer, asks for kind, customer, date, number;
// with m_prefixFirstOnly it stops after date.
bool CBrowseGridMethod::RequestIndex() {
    if (m_pTable == nullptr || m_pTable->GetRubric() == nullptr)
        return false;
    const DRubricTable& rubric = *m_pTable->GetRubric();
    EIxIndex wanted;
    for (uint32_t id : m_prefixVariables)
        wanted.Add(EIxSegment::Build(rubric, id, 0, kIndexSegmentLength));
    // The order listed now (before any, the table's first key) goes on after the prefix
    // (only its searched segment when the prefix asks so).
    const EIxIndex* current = CurrentIndex();
    if (current == nullptr && !m_indexes.Indexes().empty())
        current = &m_indexes.Indexes().front();
    if (current != nullptr) {
        // What followed the prefix the order was chosen under.
        const int after = current == CurrentIndex() ? int(m_sortPrefixCount) : 0;
        const EIxIndex rest = current->FromPos(after).GetSegmentsNotIn(wanted);
        for (int i = 0; i < rest.Count() && !(m_prefixFirstOnly && i > 0); ++i)
            wanted.Add(rest.Segments()[size_t(i)]);
    }
    const std::vector<int> keys = GetSortKeys();
    for (int key : keys)
        if (SortIndex(key)->IsStrongerThan(wanted))
            return SetSortKey(key);
    // Nothing follows the prefix, so there is no order worth building: the first offered key
    // serves, and without one the answer is false.
    if (wanted.Count() == int(m_prefixVariables.size()))
        return !keys.empty() && SetSortKey(keys.front());
    return RequestIndex(wanted);
}
