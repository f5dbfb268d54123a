// Text of a bound value and the reverse, in a given language: amounts with the locale's
// separators and grouping, whole numbers, dates and times in the locale's short patterns, and
// every other type through its buffer's own text.
#pragma once

#include "core/Chaine.h"

#include <string>

class ELanguageInfos;
class ErBuffer;

namespace tx::bound {

// decimals -2 takes the locale's currency digits (amount types only).
Chaine TextOfValue(const ErBuffer& value, const ELanguageInfos& language, int decimals);
// False, value unchanged, when text is not a value of the buffer's type or does not fit it.
bool ParseValue(const Chaine& text, ErBuffer& value, const ELanguageInfos& language);
// True for the types whose text is an amount (floating, decimal, currency).
bool IsAmountType(int type);
bool IsIntegerType(int type);
// The number as "[-]digits[.digits]": blanks and the locale's thousands mark dropped, the
// locale's decimal mark (or a '.' that is not the thousands mark) made '.'. False for any other
// character, a misplaced sign, two decimal marks or no digit.
bool CanonicalNumber(const Chaine& text, const ELanguageInfos& language, std::string& out);

} // namespace tx::bound
