// Saved filters as the filter list writes them: named `name`, keeping the records whose
// variable compares to `value` by `op`. Their number; 0 when it was not written.
#pragma once

#include "platform/engine/EDataTable.h"
#include "platform/filters/CCondition.h"
#include "platform/filters/CFilterTableStorage.h"
#include "tables/base/EFilters.h"
#include "tables/parties/CClient.h"
#include "tests/support/ConditionClauses.h"

namespace tx::test {

// A filter of `table` over its variable numbered `variable`.
inline int32_t SaveTableFilter(const EDataTable& table, uint32_t variable, const char* name,
                               EConditionOp op, const char* value) {
    EFilters filters;
    CFilterTableStorage storage(&filters);
    CCondition condition(table.GetRubric());
    condition.Add(Clause(variable, op, value));
    return storage.SaveFilter(CFilterTableStorage::TableName(*table.GetRubric()).c_str(), 0, name,
                              condition);
}

// A filter of the customers over their code.
inline int32_t SaveCustomerFilter(const char* name, EConditionOp op, const char* value) {
    constexpr uint32_t kCustomerCode = 1196;
    return SaveTableFilter(CClient(), kCustomerCode, name, op, value);
}

} // namespace tx::test
