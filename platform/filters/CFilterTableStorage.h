// The user's saved filters of every table, as the list windows, search panels and option pages
// offer them. A saved filter is a record of the saved-filters table whose key text is the
// table's data file name, whose two key numbers are 0 and whose first text is the filter's
// name; each clause of its condition is a record of its own, keyed by the table's name, the
// filter's number and the clause's rank (1, 2, ...): variable number, operator, "or" and
// case flags in the numbers, the value in the second text, the upper bound in the zone.
// Without a table the storage is empty.
#pragma once

#include "core/Chaine.h"
#include "platform/filters/CCondition.h"
#include "platform/filters/CFilterTable.h"

#include <cstdint>
#include <memory>
#include <vector>

class CFilterTableStorage {
public:
    struct SFilterName {
        int32_t id = 0;
        Chaine name;
    };

    explicit CFilterTableStorage(CFilterTable* table) : m_table(table) {}

    bool IsOpen() const { return m_table != nullptr; }
    // The key text of a table's filters: its data file name.
    static Chaine TableName(const DRubricTable& rubric);

    // The filter at `position` (0, 1, ...) among the filters of `tableName`, in the order of
    // the key text; false (name and id untouched) past the last one or without a table.
    bool EnumFilters(int position, const char* tableName, Chaine& name, int32_t& id);
    // Every filter of `tableName`, in the same order.
    std::vector<SFilterName> ListFilters(const char* tableName);

    // The condition of filter `id` of `tableName`, its variables found in `rubric`; null when
    // the table has no such filter.
    std::unique_ptr<CCondition> LoadFilter(const char* tableName, int32_t id,
                                           const DRubricTable* rubric);
    // Writes the filter `id` (0: a new one) with its name and condition; the filter's number,
    // 0 when it could not be written.
    int32_t SaveFilter(const char* tableName, int32_t id, const Chaine& name,
                       const CCondition& condition);
    bool RenameFilter(const char* tableName, int32_t id, const Chaine& name);
    // A copy of filter `id` under `name`: the copy's number, 0 on failure.
    int32_t DuplicateFilter(const char* tableName, int32_t id, const Chaine& name);
    bool DeleteFilter(const char* tableName, int32_t id);

    // The longest value a clause keeps.
    static constexpr int kValueLength = 63;

private:
    // Reads the header of filter `id` of `tableName` (locked when asked).
    bool ReadHeader(const char* tableName, int32_t id, bool lock);
    void ClearRecord();
    bool WriteClause(const char* tableName, int32_t id, int32_t rank,
                     const SConditionClause& clause);
    bool DeleteClauses(const char* tableName, int32_t id);

    CFilterTable* m_table;
};
