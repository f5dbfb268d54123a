// The Chaine forms of the amounts in words: each replaces the text with the matching writer of
// AmountInWords.h in the format language of the process.
#include "core/AmountInWords.h"
#include "core/Chaine.h"

Chaine& Chaine::SetAmountInWords(double value, const Chaine& unit, const Chaine& subUnit,
                                 int decimals, bool cheque) {
    return *this = AmountInWordsText(value, unit, subUnit, decimals, cheque);
}

Chaine& Chaine::SetWordsWithUnit(double value, const Chaine& unitText) {
    return *this = WordsWithUnit(value, unitText);
}

Chaine& Chaine::SetWords(double value) {
    return *this = Words(value);
}

Chaine& Chaine::SetWordsDecimals(double value, int decimals) {
    return *this = WordsDecimals(value, decimals);
}
