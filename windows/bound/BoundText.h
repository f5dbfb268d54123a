// Text of a bound value and the reverse, in a given language: amounts with the locale's
// separators and grouping, whole numbers, dates and times in the locale's short patterns, and
// every other type through its buffer's own text.
#pragma once

#include "core/Chaine.h"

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

} // namespace tx::bound
