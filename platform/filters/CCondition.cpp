// Evaluation of a saved filter's condition on a record buffer.
#include "platform/filters/CCondition.h"

#include "core/Decimal.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/dictionary/FieldRef.h"

#include <algorithm>

using tx::dico::FieldType;

namespace {

// The family of comparison a variable gets. None marks one that no clause can test: Add leaves it
// unresolved and OperatorsFor offers nothing for it, so the two must keep using the same
// classification.
enum class Kind { Text, Number, Date, None };

Kind KindOf(const DVariable& variable) {
    // A variable with several elements has no single value to compare, so it is ruled out whatever
    // its type.
    if (variable.GetCount() != 1)
        return Kind::None;
    switch (variable.GetType()) {
    case FieldType::Text:
        return Kind::Text;
    case FieldType::Byte:
    case FieldType::Flag:
    case FieldType::Short:
    case FieldType::UShort:
    case FieldType::Long:
    case FieldType::ULong:
    case FieldType::Int64:
    case FieldType::Float:
    case FieldType::Double:
        return Kind::Number;
    case FieldType::Date:
        return Kind::Date;
    default:
        return Kind::None;
    }
}

// -1, 0 or 1 as `a` orders before, with or after `b`.
template <typename T> int Order(const T& a, const T& b) {
    // Needs only operator<, so it serves both EDecimal64 and unsigned date keys, where a
    // subtraction would wrap instead of going negative.
    return a < b ? -1 : b < a ? 1 : 0;
}

// The comparison that the operator asks for, given how the field orders against each value.
bool Compared(EConditionOp op, int toValue, int toValue2) {
    switch (op) {
    case EConditionOp::Equal:
        return toValue == 0;
    case EConditionOp::Different:
        return toValue != 0;
    case EConditionOp::Less:
        return toValue < 0;
    case EConditionOp::Greater:
        return toValue > 0;
    case EConditionOp::Between:
        // Both bounds are included: 5 between 5 and 9 gives 0 and -1, which holds. Bounds in
        // reverse order match nothing: 7 between 9 and 5 already fails with -1.
        return toValue >= 0 && toValue2 <= 0;
    default:
        // Contains and StartsWith end here when set on a number or a date, and the clause is then
        // false.
        return false;
    }
}

Chaine TextAt(const DVariable& variable, const unsigned char* buffer) {
    return Chaine(reinterpret_cast<const char*>(buffer + variable.GetOffset()),
                  int(variable.GetWidth()), true);
}

bool TextClause(const SConditionClause& clause, const Chaine& field) {
    const bool noCase = !clause.caseSensitive;
    auto order = [&](const Chaine& value) {
        const int r = noCase ? field.CompareNoCase(value) : field.Compare(value);
        return r < 0 ? -1 : r > 0 ? 1 : 0;
    };
    switch (clause.op) {
    case EConditionOp::Contains:
        return field.Find(clause.value, noCase) >= 0;
    case EConditionOp::StartsWith:
        return noCase ? field.StartsWithNoCase(clause.value) : field.StartsWith(clause.value);
    case EConditionOp::Empty: {
        // A field holding only spaces counts as empty. The trimming is done on a copy because the
        // caller's field is const.
        Chaine trimmed = field;
        return trimmed.TrimRight(' ').IsEmpty();
    }
    default:
        return Compared(clause.op, order(clause.value),
                        clause.op == EConditionOp::Between ? order(clause.value2) : 0);
    }
}

// Decimals at which a floating variable is compared: those of its named precision; all the
// fixed-point value holds for the others.
int DecimalsOf(const DVariable& variable) {
    const FieldType type = variable.GetType();
    // Integer types get the full number of decimals, which makes Rounded leave them unchanged.
    if (type != FieldType::Double && type != FieldType::Float)
        return EDecimal64::kDecimals;
    const Chaine precision = variable.GetPrecisionName();
    const DDico* dico = variable.GetTable().GetDico();
    if (precision.IsEmpty() || dico == nullptr)
        return EDecimal64::kDecimals;
    const uint8_t decimals = dico->GetPrecision(precision.c_str());
    // A result of 255 is not used as a number of decimals; the dictionary's default precision
    // replaces it.
    return decimals == 255 ? dico->GetDefaultPrecision() : decimals;
}

EDecimal64 Rounded(EDecimal64 value, int decimals) {
    return decimals < EDecimal64::kDecimals ? value.Round(decimals) : value;
}

bool NumberClause(const SConditionClause& clause, const DVariable& variable,
                  const unsigned char* buffer) {
    FieldRef ref(const_cast<unsigned char*>(buffer) + variable.GetOffset(), variable.GetType());
    const int decimals = DecimalsOf(variable);
    // The field and the clause's values are rounded to the same decimals, so floating-point
    // residue does not break equality: with 2 decimals, a stored 1.999999 equals a typed 2.
    const EDecimal64 field = Rounded(EDecimal64(ref.Get()), decimals);
    // Tested after rounding, so with 2 decimals a stored 0.004 is empty too.
    if (clause.op == EConditionOp::Empty)
        return field.Raw() == 0;
    auto order = [&](const Chaine& text) {
        return Order(field, Rounded(EDecimal64(text.c_str()), decimals));
    };
    return Compared(clause.op, order(clause.value),
                    clause.op == EConditionOp::Between ? order(clause.value2) : 0);
}

// Dates as one number, year, month then day: the stored bytes (day, month, 16-bit year) or the
// value's YYYYMMDD.
uint32_t DateKey(const unsigned char* at) {
    const uint32_t year = uint32_t(at[2]) | uint32_t(at[3]) << 8;
    // Bytes 5, 3, 0xE8, 0x07 give year 2024 and the key 20240305. Numeric order is then date
    // order, and even year 65535 fits in 32 bits.
    return year * 10000u + uint32_t(at[1]) * 100u + at[0];
}

bool DateClause(const SConditionClause& clause, const DVariable& variable,
                const unsigned char* buffer) {
    const uint32_t field = DateKey(buffer + variable.GetOffset());
    // An empty date has key 0, so it also sorts before every real date and satisfies Less against
    // one.
    if (clause.op == EConditionOp::Empty)
        return field == 0;
    auto order = [&](const Chaine& text) { return Order(field, uint32_t(text.ToInt64())); };
    return Compared(clause.op, order(clause.value),
                    clause.op == EConditionOp::Between ? order(clause.value2) : 0);
}

bool ClauseHolds(const SConditionClause& clause, const DVariable* variable,
                 const unsigned char* buffer) {
    // An unresolved variable makes its clause false for every operator, Different included.
    if (variable == nullptr)
        return false;
    switch (KindOf(*variable)) {
    case Kind::Text:
        return TextClause(clause, TextAt(*variable, buffer));
    case Kind::Number:
        return NumberClause(clause, *variable, buffer);
    case Kind::Date:
        return DateClause(clause, *variable, buffer);
    default:
        return false;
    }
}

} // namespace

void CCondition::Add(const SConditionClause& clause) {
    m_clauses.push_back(clause);
    // The variable is looked up once, here, and kept as a plain pointer into the rubric, which
    // must therefore outlive the condition. If several variables match, the last one is kept.
    const DVariable* found = nullptr;
    if (m_rubric != nullptr)
        for (const auto& variable : m_rubric->GetVariables())
            if (variable->GetAccelerator() == clause.variable && KindOf(*variable) != Kind::None)
                found = variable.get();
    // Pushed even when null, because Evaluate pairs clauses and variables by index.
    m_variables.push_back(found);
}

bool CCondition::HasAllVariables() const {
    return std::find(m_variables.begin(), m_variables.end(), nullptr) == m_variables.end();
}

bool CCondition::Evaluate(const unsigned char* buffer) const {
    if (m_clauses.empty())
        return true;
    // Clauses joined by "and" form a group, and the groups are joined by "or". For A and B or C,
    // with A true and B false, the group is false on reaching C, restarts as true and ends as the
    // value of C.
    bool group = true;
    for (size_t i = 0; i < m_clauses.size(); ++i) {
        // The flag of the first clause is ignored; otherwise the initial true would accept every
        // record before anything was tested.
        if (i > 0 && m_clauses[i].orWithPrevious) {
            if (group)
                return true;
            group = true;
        }
        group = group && ClauseHolds(m_clauses[i], m_variables[i], buffer);
    }
    return group;
}

std::vector<EConditionOp> CCondition::OperatorsFor(const DVariable& variable) {
    using Op = EConditionOp;
    switch (KindOf(variable)) {
    case Kind::Text:
        return {Op::Equal,   Op::Different, Op::Less,       Op::Greater,
                Op::Between, Op::Contains,  Op::StartsWith, Op::Empty};
    case Kind::Number:
    case Kind::Date:
        return {Op::Equal, Op::Different, Op::Less, Op::Greater, Op::Between, Op::Empty};
    default:
        return {};
    }
}
