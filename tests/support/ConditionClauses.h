// The clauses of a saved filter's condition, as the tests write them.
#pragma once

#include "platform/filters/CCondition.h"

namespace tx::test {

// "variable op value" (and `value2`, the upper bound of Between), joined to the clause before
// by "and".
inline SConditionClause Clause(uint32_t variable, EConditionOp op, const char* value = "",
                               const char* value2 = "", bool caseSensitive = false) {
    SConditionClause clause;
    clause.variable = variable;
    clause.op = op;
    clause.value = value;
    clause.value2 = value2;
    clause.caseSensitive = caseSensitive;
    return clause;
}

// The clause joined to the one before by "or".
inline SConditionClause Or(SConditionClause clause) {
    clause.orWithPrevious = true;
    return clause;
}

} // namespace tx::test
