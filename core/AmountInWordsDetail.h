// Internal pieces shared by the writers of amounts in words.
#pragma once

#include "core/Chaine.h"

#include <string>
#include <string_view>

namespace tx::core::words {

// The plural and singular of one part of a unit text ("euros,euro"; without ',' both are it).
struct UnitPart {
    std::string plural;
    std::string singular;
    bool hasSingular = false;
    bool empty() const { return plural.empty() && singular.empty(); }
};
UnitPart SplitUnit(const Chaine& part);

// The decimal digits of a whole number, most significant first ("0" for 0).
std::string WholeDigits(double x);

// The request after the steps every language shares: the value rounded, its sign, the two
// parts of the unit text, the integer part and the fraction's digits.
struct AmountParts {
    bool empty = false; // nothing to write (value 0 in modes 1 and 4)
    bool negative = false;
    double integer = 0;  // the integer part, cut toward zero
    double fraction = 0; // what remains
    Chaine main, sub;    // the two parts of the unit text
    bool writeInteger = false;
    bool writeFraction = false;
    std::string digits; // the fraction's digits, when written
};
AmountParts SplitAmount(double value, int decimals, int mode, const Chaine& unitText);

inline Chaine ToChaine(const std::string& s) {
    return Chaine(s.data(), static_cast<int>(s.size()));
}
inline std::string ToString(const Chaine& c) {
    return std::string(c.c_str(), static_cast<size_t>(c.GetLength()));
}

// Appends a word after a blank (no blank in front of the first word).
inline void AddWord(std::string& text, std::string_view word) {
    if (!text.empty())
        text += ' ';
    text += word;
}

// The common frame of the three languages: the integer part in words with the main unit, then
// the fraction read as decimals (after decimalWord) or as cents with the sub-unit.
struct Language {
    const char* minus;       // "moins "
    const char* zero;        // "zéro"
    const char* decimalWord; // " virgule "
    bool decimalReading;     // read the fraction as decimals rather than cents
    bool zeroWhenNoDigits;   // the decimal reading writes the word for 0 when no digit is left
    Chaine (*whole)(double x, const Chaine& unit, int form, int sublanguage);
    std::string (*joinCents)(const std::string& integer, const std::string& cents,
                             const std::string& digits, bool subEmpty);
};
Chaine WriteAmount(const Language& language, const AmountParts& parts, int formA, int formB,
                   int sublanguage);

} // namespace tx::core::words
