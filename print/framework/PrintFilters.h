// The saved filters the print dialogs and pages offer: the user's filters of the report's
// table, listed in a combo after "Aucun", loaded as the condition the report reads through,
// and edited in the filter list dialog.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <memory>

class CCondition;
class CFilterTableStorage;
class CIconCombo;
class CWnd;
class DRubricTable;
class EFilters;

namespace tx::print {

class PrintFilters {
public:
    PrintFilters();
    ~PrintFilters();

    // "Aucun" (item data 0), then each saved filter of `table` with its number as item data;
    // the entry that was selected stays selected, else "Aucun".
    void Fill(CIconCombo& combo, const DRubricTable* table);
    // The condition of the combo's chosen filter; null for "Aucun" or no table.
    std::shared_ptr<const CCondition> Chosen(const CIconCombo& combo, const DRubricTable* table);
    // The filter list dialog of `table`, titled after it.
    void Edit(const DRubricTable& table, CWnd* parent);

private:
    std::unique_ptr<EFilters> m_table;
    std::unique_ptr<CFilterTableStorage> m_storage;
};

// The condition that holds where both hold (either may be null: the other alone). Each "or"
// group of the one is joined by "and" to each of the other's, as a saved condition knows no
// brackets.
std::shared_ptr<const CCondition> BothConditions(std::shared_ptr<const CCondition> a,
                                                 std::shared_ptr<const CCondition> b);

} // namespace tx::print
