// A saved filter of the customers, as the filter list writes one: named `name`, keeping the
// customers whose code compares to `value` by `op`. Its number; 0 when it was not written.
#pragma once

#include "platform/filters/CCondition.h"
#include "platform/filters/CFilterTableStorage.h"
#include "tables/base/EFilters.h"
#include "tables/parties/CClient.h"

namespace tx::test {

inline int32_t SaveCustomerFilter(const char* name, EConditionOp op, const char* value) {
    constexpr uint32_t kCustomerCode = 1196;
    EFilters filters;
    CFilterTableStorage storage(&filters);
    CClient customers;
    CCondition condition(customers.GetRubric());
    SConditionClause clause;
    clause.variable = kCustomerCode;
    clause.op = op;
    clause.value = value;
    condition.Add(clause);
    return storage.SaveFilter(CFilterTableStorage::TableName(*customers.GetRubric()).c_str(), 0,
                              name, condition);
}

} // namespace tx::test
