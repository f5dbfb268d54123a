// A saved filter's condition: clauses "variable operator value" of one table, joined by "and"
// and "or" ("and" binds first: the condition holds when one of its "or" groups holds whole).
// A clause reads its variable in the table's record buffer with the dictionary's type: texts
// (case ignored unless the clause asks otherwise), numbers, amounts (compared at the
// variable's precision) and dates. Values are kept in a form that does not depend on the
// language: numbers with a dot, dates as YYYYMMDD.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <vector>

class DRubricTable;
class DVariable;

enum class EConditionOp : int32_t {
    Equal = 1,
    Different,
    Less,
    Greater,
    Between, // both bounds included
    Contains,
    StartsWith,
    Empty,
};

struct SConditionClause {
    uint32_t variable = 0; // dictionary number of a variable of the table
    EConditionOp op = EConditionOp::Equal;
    Chaine value;
    Chaine value2; // upper bound of Between
    bool caseSensitive = false;
    bool orWithPrevious = false; // joined to the clause before by "or" rather than "and"
};

class CCondition {
public:
    explicit CCondition(const DRubricTable* rubric = nullptr) : m_rubric(rubric) {}

    const DRubricTable* GetRubric() const { return m_rubric; }
    void Add(const SConditionClause& clause);
    const std::vector<SConditionClause>& GetClauses() const { return m_clauses; }
    bool IsEmpty() const { return m_clauses.empty(); }

    // The clause's variable in the table, null when the table no longer has it.
    const DVariable* GetVariable(size_t clause) const { return m_variables.at(clause); }
    // True when every clause names a variable the table still has.
    bool HasAllVariables() const;

    // Whether the record in `buffer` (the table's record buffer) meets the condition; an empty
    // condition is met by every record, a clause over a missing variable by none.
    bool Evaluate(const unsigned char* buffer) const;

    // The operators that make sense for a variable of that type (texts: all of them).
    static std::vector<EConditionOp> OperatorsFor(const DVariable& variable);

private:
    const DRubricTable* m_rubric;
    std::vector<SConditionClause> m_clauses;
    std::vector<const DVariable*> m_variables;
};
