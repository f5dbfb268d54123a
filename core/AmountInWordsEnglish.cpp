// Amounts in English words: «ten dollars and fifty cents», short or long scale.
#include "core/AmountInWords.h"

#include "core/AmountInWordsDetail.h"

using namespace tx::core::words;

namespace {

constexpr const char* kEnglishUnits[20] = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr const char* kEnglishTens[10] = {"",      "ten",   "twenty",  "thirty", "forty",
                                          "fifty", "sixty", "seventy", "eighty", "ninety"};
// Completed by "illion" or "illiard" and indexed by the prefix number from ScaleSuffix, which is
// at least 1 for the groups that need a scale word.
constexpr const char* kEnglishScalePrefixes[20] = {
    "",           "m",       "b",      "tr",      "quadr",   "quint",   "sext",
    "sept",       "oct",     "non",    "dec",     "undec",   "duodec",  "tredec",
    "quattordec", "quindec", "sexdec", "septdec", "octodec", "novemdec"};
constexpr int kMaxGroups = 39;

// The scale word of group s (2 or more), or nullptr beyond the scale. Sub-languages 2 and 4 use
// the long scale (million, milliard, billion, billiard ...).
const char* ScaleSuffix(int s, bool longScale, int& prefix) {
    if (longScale) {
        prefix = s / 2;
        return s <= 38 ? (s % 2 == 0 ? "illion" : "illiard") : nullptr;
    }
    prefix = s - 1;
    return s <= 20 ? "illion" : nullptr;
}

// Puts the arguments in the order Language::whole asks for; the form is dropped, as the English
// words do not vary with it.
Chaine EnglishWhole(double x, const Chaine& unit, int, int sublanguage) {
    return EnglishWholeInWords(sublanguage, x, unit);
}

// Looks at the digits because the cents text is not empty for 0. Digits "50" give "ten dollars and
// fifty cents", "00" gives "ten dollars only". WriteAmount comes here only when the mode writes
// the fraction, so a whole amount in cheque mode ends without "only".
std::string EnglishJoinCents(const std::string& integer, const std::string& cents,
                             const std::string& digits, bool) {
    return digits.find_first_not_of('0') != std::string::npos ? integer + " and " + cents
                                                              : integer + " only";
}

} // namespace

// 342 gives "three hundred and forty two". Numbers from 1 to 19 come from one table, so the tens
// table is read from twenty up.
Chaine EnglishBelowThousand(int n) {
    const int h = n / 100, r = n % 100;
    std::string text;
    if (h != 0)
        text = std::string(kEnglishUnits[h]) + " hundred" + (r != 0 ? " and " : "");
    if (r >= 1 && r < 20)
        text += kEnglishUnits[r];
    else if (r >= 20)
        text += std::string(kEnglishTens[r / 10]) +
                (r % 10 ? std::string(" ") + kEnglishUnits[r % 10] : "");
    return ToChaine(text);
}

Chaine EnglishWholeInWords(int sublanguage, double x, const Chaine& unitText) {
    const UnitPart unit = SplitUnit(unitText);
    // Handled apart because the loop below writes nothing for a zero group, and because 0 and 1
    // are the values that take the singular: "no dollar", "one dollar".
    if (x == 0 || x == 1) {
        std::string text = x == 0 ? "no" : "one";
        if (!unit.empty())
            text += ' ' + unit.singular;
        return ToChaine(text);
    }
    const bool longScale = sublanguage == 2 || sublanguage == 4;
    std::string digits = WholeDigits(x);
    std::string text;
    // Works from the last three digits upwards and puts each group in front of the text: 1234567
    // gives 567, then 234 with "thousand", then 1 with "million".
    for (int s = 0; !digits.empty() && s < kMaxGroups; ++s) {
        const size_t take = digits.size() < 3 ? digits.size() : 3;
        const int k = std::stoi(digits.substr(digits.size() - take));
        digits.erase(digits.size() - take);
        // A zero group must not leave its scale word behind: 1000005 is "one million five",
        // without a "thousand".
        if (k == 0)
            continue;
        std::string words = ToString(EnglishBelowThousand(k));
        if (s == 1) {
            words += " thousand";
        } else if (s >= 2) {
            int prefix = 0;
            const char* suffix = ScaleSuffix(s, longScale, prefix);
            if (!suffix) {
                // Beyond the scale words: the number in figures.
                text = WholeDigits(x);
                break;
            }
            words += std::string(" ") + kEnglishScalePrefixes[prefix] + suffix;
        }
        text = text.empty() ? words : words + " " + text;
    }
    if (!unit.empty())
        text += ' ' + unit.plural;
    return ToChaine(text);
}

// A unit text without sub-unit switches the fraction to decimals: 3.25 without units is "three dot
// twenty five", while 10.5 at two decimals with dollars and cents is "ten dollars and fifty
// cents".
Chaine EnglishAmountInWords(double value, int decimals, int mode, const Chaine& unitText, int formA,
                            int formB, int sublanguage) {
    const AmountParts parts = SplitAmount(value, decimals, mode, unitText);
    const Language english{"minus ", "zero",       " dot ",         parts.sub.IsEmpty(),
                           false,    EnglishWhole, EnglishJoinCents};
    return WriteAmount(english, parts, formA, formB, sublanguage);
}
