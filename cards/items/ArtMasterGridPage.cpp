/*
 * Builds the grid of a master-item page as a view over the variants held in the card's tree.
 * RebuildGrid is the centre: it empties the page's own item table, has GroupVariants turn the
 * selected node and the entry level into groups of variant indexes, fills one table row per group,
 * then adds the columns of the current set. A row's code is its index in m_groups, which ties the
 * table, the titles and the groups together. Edits travel back through OnCellModified, which
 * writes the value into the variants of the focused row and refills that row.
 */
#include "cards/items/ArtMasterGridPage.h"

#include "cards/items/CArtMasterView.h"
#include "cards/items/PageGridMsg.h"
#include "dictionary/rec/Article.h"
#include "dossier/GDataTable.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "tables/base/ChoiceList.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"

#include <QComboBox>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The rows are kept under their order in the grid as code: the grid lists them by code.
Chaine VariantRowKey(size_t row) {
    // Zero padding makes text order equal row order: row 2 is "000002" and sorts before "000010",
    // where plain "2" would sort after "10". This holds up to row 999999.
    char key[24];
    std::snprintf(key, sizeof key, "%06zu", row);
    return Chaine(key);
}

} // namespace

CArtMasterGestionGrille::CArtMasterGestionGrille(CArtMasterView& card, UINT templateId,
                                                 int columnSets)
    : RecordPage(card, templateId), m_card(card),
      m_rows(std::make_unique<GDataTable>(tx::rec::Article::kTable, nullptr, -1, 0, false)),
      m_msg(std::make_unique<tx::cards::items::PageGridMsg<CArtMasterGestionGrille>>(*this)),
      m_sets(size_t(columnSets)) {}

CArtMasterGestionGrille::~CArtMasterGestionGrille() = default;

void CArtMasterGestionGrille::DeclareColumn(uint32_t column, int set, const Chaine& header) {
    // The set index is not checked here. Headers are kept per column, not per set, so a column
    // declared in two sets has one heading, the last one given.
    m_sets[size_t(set)].push_back(column);
    if (!header.IsEmpty())
        m_headers[column] = header;
}

void CArtMasterGestionGrille::SelectColumnSet(int set) {
    m_set = std::clamp(set, 0, int(m_sets.size()) - 1);
    if (IsWindow())
        RebuildGrid();
}

BOOL CArtMasterGestionGrille::OnInitDialog() {
    RecordPage::OnInitDialog();
    m_grid.AttachData(m_rows.get());
    m_grid.AttachMsg(m_msg.get());
    m_grid.SetModeInsert(false);
    m_grid.CreateInPlace(this, kGridPlace);
    tx::windows::CreateInPlaceOf(m_entryLevel, *this, kEntryLevel);
    // Qt emits activated only when the user picks an entry, so refilling the combo from
    // RebuildGrid does not start another rebuild.
    if (auto* combo = qobject_cast<QComboBox*>(m_entryLevel.GetWidget()))
        QObject::connect(combo, &QComboBox::activated, combo, [this] { OnEntryLevelChanged(); });
    tx::windows::CreateInPlaceOf(m_selection, *this, kSelection);
    if (auto* combo = qobject_cast<QComboBox*>(m_selection.GetWidget()))
        QObject::connect(combo, &QComboBox::activated, combo, [this] { RebuildGrid(); });
    return TRUE;
}

// A heading given by DeclareColumn wins, then the page's own title for a side column, then the
// dictionary's header, or the variable's name when that header is empty.
Chaine CArtMasterGestionGrille::HeaderOf(uint32_t column) {
    if (auto header = m_headers.find(column); header != m_headers.end())
        return header->second;
    if (Chaine title; IsSideColumn(column, title))
        return title;
    const Field field = FieldOf(column);
    if (const DRubricTable* items = Dico().GetTable(tx::rec::Article::kTable))
        for (const auto& v : items->GetVariables())
            if (v->GetAccelerator() == field.variable)
                return v->GetHeader().IsEmpty() ? v->GetName() : v->GetHeader();
    return Chaine();
}

void CArtMasterGestionGrille::FillSelection() {
    if (!m_selection.GetSafeHwnd() || m_selectionSet == m_set)
        return;
    // Another set keeps the value chosen, or its place in the list (the same price of
    // another price list).
    const uint32_t kept = SelectedValue();
    // Both the value and its position are read before ResetContent clears them. With the third
    // entry chosen, a set lacking that value selects its own third entry, or its last if it is
    // shorter.
    int selected = std::max(m_selection.GetCurSel(), 0);
    m_selection.ResetContent();
    for (uint32_t column : m_sets[size_t(m_set)]) {
        const int entry = m_selection.AddString(HeaderOf(column).c_str());
        m_selection.SetItemData(entry, column);
        if (column == kept)
            selected = entry;
    }
    m_selection.SetCurSel(std::min(selected, m_selection.GetCount() - 1));
    m_selectionSet = m_set;
}

uint32_t CArtMasterGestionGrille::SelectedValue() const {
    const int entry = m_selection.GetSafeHwnd() ? m_selection.GetCurSel() : -1;
    return entry >= 0 ? uint32_t(m_selection.GetItemData(entry)) : 0;
}

bool CArtMasterGestionGrille::SelectValue(uint32_t column) {
    // The list may still hold another set's columns, so it is brought up to date before the
    // search.
    FillSelection();
    for (int entry = 0; entry < m_selection.GetCount(); ++entry)
        if (m_selection.GetItemData(entry) == column) {
            m_selection.SetCurSel(entry);
            RebuildGrid();
            return true;
        }
    return false;
}

void CArtMasterGestionGrille::OnEntryLevelChanged() {
    // Stored before the rebuild, because GroupVariants fills this combo again under the same
    // settings key.
    m_entryLevel.StoreSelection(m_card.Statistics().settingsKey);
    RebuildGrid();
}

BOOL CArtMasterGestionGrille::OnSetActive() {
    RebuildGrid();
    return RecordPage::OnSetActive();
}

CArtMasterGestionGrille::Span CArtMasterGestionGrille::SpanOf(uint32_t column) const {
    const DRubricTable* items = Dico().GetTable(tx::rec::Article::kTable);
    if (items == nullptr)
        return {};
    // An element column packs both numbers: variable 5, element 2 is 0x8000002A, which FieldOf
    // splits back into 5 and 2. A side column matches no variable and gets a span of width 0.
    const Field field = FieldOf(column);
    for (const auto& v : items->GetVariables())
        if (v->GetAccelerator() == field.variable && field.element < v->GetCount())
            return {v->GetElementOffset(field.element), v->GetElementWidth()};
    return {};
}

void CArtMasterGestionGrille::ClearRows() {
    // The current row is saved while m_groups still tells which variants it stands for; clearing
    // the groups first would leave the edit without a target.
    m_grid.SaveCurrent();
    // The first record is asked for again after each deletion; a failed deletion ends the loop,
    // which would otherwise meet the same record forever.
    for (int32_t pos = m_rows->GetFirst(); pos >= 0; pos = m_rows->GetFirst())
        if (!m_rows->DeleteOne(pos))
            break;
    m_groups.clear();
    m_titles.clear();
}

void CArtMasterGestionGrille::RebuildGrid() {
    if (!m_grid.GetSafeHwnd())
        return;
    ClearRows();
    GroupVariants();
    for (size_t row = 0; row < m_groups.size(); ++row) {
        FillRow(row, m_rows->GetBuffer());
        // FillRow copied the first variant's code too. The row key replaces it, since BufferRow
        // finds the row again from this code.
        tx::rec::Article(m_rows->GetBuffer()).SetCode(VariantRowKey(row).c_str());
        if (m_rows->Insert() < 0)
            break;
    }
    m_grid.RemoveAllCols();
    FillSelection();
    // Above a final item the grid shows the value chosen in "Sélection".
    const bool selecting = !m_final && m_selection.GetSafeHwnd() && m_selection.GetCount() > 0;
    m_selection.ShowWindow(selecting ? SW_SHOW : SW_HIDE);
    if (CWnd* label = GetDlgItem(int(kSelectionLabel)))
        label->ShowWindow(selecting ? SW_SHOW : SW_HIDE);
    for (uint32_t column : m_sets[size_t(m_set)]) {
        if (selecting && column != SelectedValue())
            continue;
        const Field field = FieldOf(column);
        // A column that is no field of the items is the page's own.
        if (!m_grid.AddCol(column, field.variable, field.element))
            m_grid.AddCol(column);
        if (ChoiceList choices; GetColumnChoices(column, choices))
            m_grid.SetColChoices(column, choices);
        if (auto header = m_headers.find(column); header != m_headers.end())
            m_grid.SetColTitle(column, header->second);
    }
    m_grid.Reset();
}

void CArtMasterGestionGrille::GroupVariants() {
    GGammeDataTreeCtrl& tree = m_card.Tree();
    const GammeCombinations* combinations = tree.GetCombinations();
    m_final = tree.IsFinalLevelSelected();
    m_entryLevel.Fill(tree, m_card.Statistics().settingsKey);
    if (combinations == nullptr)
        return;
    std::vector<int> ranges;
    GammeCombinations::Codes path;
    tree.SelectedPath(ranges, path);
    const std::vector<int> apart = m_entryLevel.SelectedRanges(tree);
    const std::vector<size_t> under = combinations->Under(ranges, path);
    // With all the shown ranges kept apart, each variant is its own row, in the order Under
    // returned them, and no values are merged.
    if (apart == tree.ShownRanges()) {
        for (size_t index : under) {
            m_groups.push_back({index});
            m_titles.push_back(m_card.VariantCode(combinations->CodesAt(index)));
        }
        return;
    }
    // The variants that share the values of the ranges kept apart make one row, titled by the
    // labels of those values ("*" for the row of every variant).
    std::map<std::vector<std::string>, std::vector<size_t>> groups;
    // Ranges count from 1, codes from 0. If range 2 is kept apart and three variants have S, M, S
    // there, the rows are M with the second variant and S with the first and third: the map sorts
    // by code, as text. With no range kept apart the key is empty and one row takes them all. A
    // group exists only once a variant joins it, so none is empty.
    for (size_t index : under) {
        std::vector<std::string> key;
        for (int range : apart)
            key.push_back(combinations->CodesAt(index)[size_t(range - 1)].c_str());
        groups[key].push_back(index);
    }
    for (auto& [key, members] : groups) {
        std::string title;
        for (size_t k = 0; k < key.size(); ++k) {
            const Chaine label = GammeValueLabel(apart[k], key[k].c_str());
            title += (k > 0 ? " - " : "") + std::string(label.IsEmpty() ? key[k] : label.c_str());
        }
        m_groups.push_back(std::move(members));
        m_titles.push_back(Chaine(key.empty() ? "*" : title.c_str()));
    }
}

Chaine CArtMasterGestionGrille::RowTitle(int row) const {
    return row >= 0 && size_t(row) < m_titles.size() ? m_titles[size_t(row)] : Chaine();
}

std::vector<size_t> CArtMasterGestionGrille::RowVariants(int row) const {
    return row >= 0 && size_t(row) < m_groups.size() ? m_groups[size_t(row)]
                                                     : std::vector<size_t>();
}

std::vector<unsigned char> CArtMasterGestionGrille::VariantRecord(size_t index) {
    // Needs a tree with combinations. The indexes come from m_groups, which GroupVariants leaves
    // empty when there are none.
    return m_card.Tree().GetCombinations()->Record(index);
}

void CArtMasterGestionGrille::StoreVariant(size_t index, const std::vector<unsigned char>& record) {
    m_card.Tree().GetCombinations()->Modify(index, record);
}

void CArtMasterGestionGrille::FillRow(size_t row, unsigned char* buffer) {
    // The row starts as a full copy of its first variant, so the group must not be empty. Then
    // each column of the current set whose bytes differ among the variants is zeroed: prices 10,
    // 10 and 12 show 0, while 10, 10 and 10 stay 10. Fields outside the set keep the first
    // variant's values.
    const std::vector<size_t>& members = m_groups[row];
    const std::vector<unsigned char> first = VariantRecord(members.front());
    std::memcpy(buffer, first.data(), std::min(first.size(), size_t(m_rows->GetSizeBuffer())));
    if (members.size() == 1)
        return;
    std::vector<std::vector<unsigned char>> records;
    for (size_t k = 1; k < members.size(); ++k)
        records.push_back(VariantRecord(members[k]));
    for (uint32_t column : m_sets[size_t(m_set)]) {
        const Span span = SpanOf(column);
        const bool shared = std::all_of(records.begin(), records.end(), [&](const auto& r) {
            // A record too short to hold the field counts as different.
            return r.size() >= span.offset + span.width &&
                   std::memcmp(r.data() + span.offset, first.data() + span.offset, span.width) == 0;
        });
        if (!shared)
            std::memset(buffer + span.offset, 0, span.width);
    }
}

bool CArtMasterGestionGrille::IsCellEditable(uint32_t column) {
    const int row = m_grid.GetFocusRow();
    if (row < 0 || size_t(row) >= m_groups.size() || m_readOnly.count(column) != 0)
        return false;
    return IsColumnEditable(column);
}

int CArtMasterGestionGrille::BufferRow() const {
    const std::string key(tx::rec::Article(m_rows->GetBuffer()).Code());
    char* end = nullptr;
    // Base 10 is stated because the keys have leading zeros: "000012" is row 12, not octal. A code
    // with other characters after the digits gives -1.
    const unsigned long row = std::strtoul(key.c_str(), &end, 10);
    return key.empty() || *end != '\0' || row >= m_groups.size() ? -1 : int(row);
}

Chaine CArtMasterGestionGrille::SideColumnText(uint32_t column) {
    const int row = BufferRow();
    return row < 0 ? Chaine() : SideText(column, m_groups[size_t(row)]);
}

bool CArtMasterGestionGrille::TakeSideColumnText(uint32_t column, const Chaine& text) {
    // Typed text belongs to the focused row, whereas SideColumnText reads the row in the buffer,
    // which can be another one.
    const int row = m_grid.GetFocusRow();
    return row >= 0 && size_t(row) < m_groups.size() &&
           GiveSideText(column, m_groups[size_t(row)], text);
}

bool CArtMasterGestionGrille::OnCellModified(uint32_t column) {
    const int row = m_grid.GetFocusRow();
    if (Chaine title; IsSideColumn(column, title)) {
        // The page gave the value to the row's variants as it was typed.
        m_card.SendMessage(tx::windows::kMsgFieldModified, kGridPlace, 0);
        return row >= 0;
    }
    const Span span = SpanOf(column);
    unsigned char* buffer = m_rows->GetBuffer();
    // A width of 0 means the column has no place in the item record, so there is nothing to store.
    if (row < 0 || size_t(row) >= m_groups.size() || span.width == 0 ||
        !IsValueAccepted(column, buffer))
        return false;
    const std::vector<unsigned char> value(buffer + span.offset, buffer + span.offset + span.width);
    for (size_t index : m_groups[size_t(row)]) {
        std::vector<unsigned char> record = VariantRecord(index);
        if (record.size() < span.offset + span.width)
            continue;
        std::memcpy(record.data() + span.offset, value.data(), span.width);
        // Dependent values are worked out on the copy before it is stored, so the variant receives
        // the typed value and its consequences together.
        RecomputeVariant(column, record.data());
        StoreVariant(index, record);
    }
    // The row shows what its variants hold now, the code of the row kept.
    const Chaine key(std::string(tx::rec::Article(buffer).Code()).c_str());
    FillRow(size_t(row), buffer);
    // FillRow has just put the first variant's code in the buffer; without the row key BufferRow
    // would no longer recognise the row.
    tx::rec::Article(buffer).SetCode(key.c_str());
    m_card.SendMessage(tx::windows::kMsgFieldModified, kGridPlace, 0);
    return true;
}
