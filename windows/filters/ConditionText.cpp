// Texts of saved filters' clauses.
#include "windows/filters/ConditionText.h"

#include "core/LanguageInfos.h"
#include "core/ResourceText.h"
#include "env/Date.h"
#include "env/DateText.h"
#include "platform/dictionary/DRubricTable.h"
#include "resources/StringIds.h"
#include "windows/bound/BoundText.h"

#include <iterator>

namespace ids = tx::res::ids;
using tx::dico::FieldType;

namespace tx::filters {

namespace {

// Converts clause values between what the user types and what a condition stores, and words
// clauses for display. StoredValue and ShownValue are a pair: texts pass unchanged, dates are
// stored as eight digits in year, month, day order, and numbers with a point as decimal mark,
// whatever the language. ClauseText builds its line from ShownValue, OperatorName and
// VariableName, so a change to a stored form has to be made in both directions.
bool IsDate(const DVariable& variable) {
    return variable.GetType() == FieldType::Date;
}
bool IsText(const DVariable& variable) {
    return variable.GetType() == FieldType::Text;
}

} // namespace

bool StoredValue(const DVariable& variable, const Chaine& typed, const ELanguageInfos& language,
                 Chaine& stored) {
    if (IsText(variable)) {
        // Not trimmed: leading and trailing spaces can be part of the text to look for.
        stored = typed;
        return true;
    }
    Chaine trimmed(typed);
    trimmed.TrimLeft(' ');
    trimmed.TrimRight(' ');
    if (IsDate(variable)) {
        sDate date;
        if (trimmed.IsEmpty() || !ParseDate(language, trimmed, date) || !date.IsValid())
            return false;
        // Zero padding keeps the width fixed: 5 March 2024 becomes "20240305", which ShownValue
        // takes apart by position.
        stored.Format("%04d%02d%02d", int(date.year), int(date.month), int(date.day));
        return true;
    }
    std::string number;
    if (!tx::bound::CanonicalNumber(trimmed, language, number))
        return false;
    stored = number.c_str();
    return true;
}

Chaine ShownValue(const DVariable& variable, const Chaine& stored, const ELanguageInfos& language) {
    // An empty date has to stop here, or it would be read as the number 0 and split into day 0,
    // month 0, year 0.
    if (IsText(variable) || stored.IsEmpty())
        return stored;
    if (IsDate(variable)) {
        const int64_t n = stored.ToInt64();
        // Day, month, year: 20240305 gives 5 from the last two digits, 3 from the middle two and
        // 2024 from the rest.
        return FormatDate(language, sDate(int(n % 100), int(n / 100 % 100), int(n / 10000)));
    }
    Chaine shown(stored);
    const Chaine& mark = language.DecimalSeparator();
    // With a comma as decimal mark, "1.5" shows as "1,5". A language without a mark keeps the
    // point.
    if (!mark.IsEmpty())
        shown.Replace('.', mark.GetAt(0));
    return shown;
}

Chaine OperatorName(EConditionOp op) {
    // Indexed by distance from Equal, so the names must follow the order of EConditionOp. A value
    // outside the table gives an empty text.
    static constexpr uint32_t kNames[] = {ids::kFilterOpEqual,      ids::kFilterOpDifferent,
                                          ids::kFilterOpLess,       ids::kFilterOpGreater,
                                          ids::kFilterOpBetween,    ids::kFilterOpContains,
                                          ids::kFilterOpStartsWith, ids::kFilterOpEmpty};
    const int index = int(op) - int(EConditionOp::Equal);
    return index >= 0 && index < int(std::size(kNames)) ? tx::core::ResourceText(kNames[index])
                                                        : Chaine();
}

Chaine VariableName(const DVariable& variable) {
    return variable.GetHeader().IsEmpty() ? variable.GetName() : variable.GetHeader();
}

Chaine ClauseText(const CCondition& condition, size_t index, const ELanguageInfos& language) {
    // at() throws std::out_of_range when there is no clause at this index.
    const SConditionClause& clause = condition.GetClauses().at(index);
    const DVariable* variable = condition.GetVariable(index);
    Chaine text;
    if (index > 0)
        text = Chaine(tx::core::ResourceText(clause.orWithPrevious ? ids::kFilterOr
                                                                   : ids::kFilterAnd)) +
               " ";
    Chaine name;
    if (variable != nullptr)
        name = VariableName(*variable);
    else
        name.Format("#%u", clause.variable);
    // A clause whose variable is unknown shows its number, such as "#17", and ends after the
    // operator, since ShownValue needs the variable's type.
    text += name + " " + OperatorName(clause.op);
    if (clause.op == EConditionOp::Empty || variable == nullptr)
        return text;
    text += " \"" + ShownValue(*variable, clause.value, language) + "\"";
    if (clause.op == EConditionOp::Between)
        text += " " + Chaine(tx::core::ResourceText(ids::kFilterAnd)) + " \"" +
                ShownValue(*variable, clause.value2, language) + "\"";
    if (clause.caseSensitive && IsText(*variable))
        text += " " + Chaine(tx::core::ResourceText(ids::kFilterCaseSensitive));
    return text;
}

} // namespace tx::filters
