// What the user reads and types of a saved filter's clauses: values in the language's own
// forms (decimal mark, short dates) turned into the condition's stored form and back, the
// operators' names and one line of text per clause.
#pragma once

#include "core/Chaine.h"
#include "platform/filters/CCondition.h"

class DVariable;
class ELanguageInfos;

namespace tx::filters {

// The stored form of a value typed for `variable`; false when it is not a value of its type.
bool StoredValue(const DVariable& variable, const Chaine& typed, const ELanguageInfos& language,
                 Chaine& stored);
// The typed form of a stored value.
Chaine ShownValue(const DVariable& variable, const Chaine& stored, const ELanguageInfos& language);
Chaine OperatorName(EConditionOp op);
// The variable's name as the user knows it: its header, else its dictionary name.
Chaine VariableName(const DVariable& variable);
// "[et|ou] <variable> <operator> <value> [et <value2>]" for clause `index`.
Chaine ClauseText(const CCondition& condition, size_t index, const ELanguageInfos& language);

} // namespace tx::filters
