/*
 * Offers the saved filters of a table in a combo, turns the chosen entry into a condition, and
 * merges two conditions into one. The filter's number travels as the combo's item data: Fill
 * writes it and Chosen reads it back to load the filter. One storage object serves listing,
 * loading and editing, so a combo has to be filled again to show what Edit changed.
 */
#include "print/framework/PrintFilters.h"

#include "core/ResourceText.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/filters/CCondition.h"
#include "platform/filters/CFilterTableStorage.h"
#include "print/framework/PrintDefaultPage.h"
#include "resources/StringIds.h"
#include "tables/base/EFilters.h"
#include "windows/controls/IconCombo.h"
#include "windows/filters/FilterListDlg.h"

namespace tx::print {

namespace ids = tx::res::ids;

namespace {

// The condition's "or" groups, each a run of clauses joined by "and".
std::vector<std::vector<SConditionClause>> OrGroups(const CCondition& condition) {
    std::vector<std::vector<SConditionClause>> groups;
    for (const SConditionClause& clause : condition.GetClauses()) {
        // The first clause opens a group whatever its flag. "A and B or C" gives {A, B} and {C}.
        if (groups.empty() || clause.orWithPrevious)
            groups.emplace_back();
        groups.back().push_back(clause);
    }
    return groups;
}

} // namespace

PrintFilters::PrintFilters() : m_table(std::make_unique<EFilters>()) {
    // The storage borrows the table, which therefore has to outlive it: m_table is declared first
    // and so destroyed last. A table that did not open is passed as null.
    m_storage = std::make_unique<CFilterTableStorage>(m_table->IsOpen() ? m_table.get() : nullptr);
}

// Defined here because the header only forward-declares the two owned types, and their deletion
// needs the full ones.
PrintFilters::~PrintFilters() = default;

void PrintFilters::Fill(CIconCombo& combo, const DRubricTable* table) {
    // Read before ResetContent, which drops the selection.
    const int kept = combo.GetCurSel();
    combo.ResetContent();
    const Chaine none = tx::core::ResourceText(ids::kEtatAucun);
    combo.SetItemData(combo.AddString(none.c_str(), kIconFilter), 0);
    if (table != nullptr && m_storage->IsOpen())
        for (const auto& filter : m_storage->ListFilters(CFilterTableStorage::TableName(*table))) {
            const int item = combo.AddString(filter.name.c_str(), kIconFilter);
            if (item < 0)
                break;
            combo.SetItemData(item, DWORD_PTR(filter.id));
        }
    combo.SetCurSel(kept >= 0 && kept < combo.GetCount() ? kept : 0);
    combo.FitDroppedWidth();
}

std::shared_ptr<const CCondition> PrintFilters::Chosen(const CIconCombo& combo,
                                                       const DRubricTable* table) {
    const int selected = combo.GetCurSel();
    const auto id = selected >= 0 ? int32_t(combo.GetItemData(selected)) : 0;
    // Catches an empty selection, the "none" entry with its data 0, and a missing table before the
    // storage is asked.
    if (id <= 0 || table == nullptr)
        return nullptr;
    return m_storage->LoadFilter(CFilterTableStorage::TableName(*table), id, table);
}

void PrintFilters::Edit(const DRubricTable& table, CWnd* parent) {
    CFilterListDlgBase dialog(&table, m_storage.get(), parent);
    Chaine title;
    title.FormatRes(ids::kFilterListTitle, table.GetHeader().c_str());
    dialog.SetTitle(title);
    dialog.DoModal();
}

std::shared_ptr<const CCondition> BothConditions(std::shared_ptr<const CCondition> a,
                                                 std::shared_ptr<const CCondition> b) {
    if (a == nullptr || a->IsEmpty())
        return b;
    // Testing for the same object avoids pairing a condition's groups with themselves, which would
    // add clauses without changing the result.
    if (b == nullptr || b->IsEmpty() || a == b)
        return a;
    auto both = std::make_shared<CCondition>(a->GetRubric());
    bool first = true;
    // "A or B" with "C or D" becomes "A and C or A and D or B and C or B and D"; two groups
    // against three give six.
    for (const auto& left : OrGroups(*a))
        for (const auto& right : OrGroups(*b)) {
            bool opening = true;
            for (const auto* group : {&left, &right})
                for (SConditionClause clause : *group) {
                    // The stored flag is replaced on a copy: only the first clause of a pair of
                    // groups says "or", and not in the very first pair. The right group's first
                    // clause thus joins the left group by "and".
                    clause.orWithPrevious = opening && !first;
                    opening = false;
                    both->Add(clause);
                }
            first = false;
        }
    return both;
}

} // namespace tx::print
