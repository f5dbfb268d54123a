// Amounts in French words: «mille deux cent trente-quatre euros et cinquante-six centimes».
#include "core/AmountInWords.h"

#include "core/AmountInWordsDetail.h"
#include "core/CaseTables.h"

using namespace tx::core::words;

namespace {

constexpr int kFeminine = 2;

constexpr const char* kFrenchUnits[20] = {"z\xE9ro", "un",    "deux",     "trois",    "quatre",
                                          "cinq",    "six",   "sept",     "huit",     "neuf",
                                          "dix",     "onze",  "douze",    "treize",   "quatorze",
                                          "quinze",  "seize", "dix-sept", "dix-huit", "dix-neuf"};
// Entries 7 and 9 serve the sub-languages that count by septante and nonante; FrenchBelowThousand
// steers the others to 6 and 8.
constexpr const char* kFrenchTens[10] = {
    "",          "dix",      "vingt",    "trente",       "quarante",
    "cinquante", "soixante", "septante", "quatre-vingt", "nonante"};
// By group index: 1 thousands, 2 millions, 3 milliards, 4 billions, 5 millions de milliards.
constexpr const char* kGroupPlural[6] = {"",          "mille",    "millions",
                                         "milliards", "billions", "millions de milliards"};
constexpr const char* kGroupSingular[6] = {"",         "mille",   "million",
                                           "milliard", "billion", "million de milliards"};

// Takes n from 0 to 19. Only 1 has a feminine, which also covers compounds ending in one, such as
// "vingt-et-une".
const char* Unit(int n, int gender) {
    return n == 1 && gender == kFeminine ? "une" : kFrenchUnits[n];
}

// "d'" before a plural unit that begins with a vowel or 'h', else "de ".
std::string OfUnit(const std::string& plural) {
    // Only the first character is compared, and only in lower case: "euros" gives " d'euros",
    // "francs" gives " de francs". The leading blank is part of the result, so callers add none.
    const bool elide =
        !plural.empty() && std::string_view("aehiouy").find(plural[0]) != std::string_view::npos;
    return elide ? " d'" + plural : " de " + plural;
}

// The main unit is money: the sub-unit is then read as cents even when not named.
bool IsCurrencyUnit(const std::string& plural) {
    if (plural.size() == 1)
        return plural[0] == '$' || plural[0] == '\x80' || plural[0] == '\xA3';
    const Chaine c(plural.c_str());
    return c.EqualsNoCase("euro") || c.EqualsNoCase("franc") || c.EqualsNoCase("dollar");
}

// Adapts the argument order to Language::whole; the form arrives as the gender.
Chaine FrenchWhole(double x, const Chaine& unit, int form, int sublanguage) {
    return FrenchWholeInWords(x, sublanguage, unit, form);
}

// Without a sub-unit name the cents follow after a blank, as in "douze $ cinquante"; with one they
// are joined by "et".
std::string FrenchJoinCents(const std::string& integer, const std::string& cents,
                            const std::string&, bool subEmpty) {
    return integer + (subEmpty ? " " : " et ") + cents;
}

} // namespace

// "cent" takes its s only when multiplied and last: 200 is "deux cents", 201 "deux cent un".
// invariable removes the s for a group standing before "mille". A result for 0 is empty, so
// callers skip zero groups or handle them first.
Chaine FrenchBelowThousand(int n, bool invariable, int sublanguage, int gender) {
    const int h = n / 100, d = n % 100;
    std::string text;
    if (h == 1)
        text = "cent";
    else if (h >= 2)
        text = std::string(kFrenchUnits[h]) + (!invariable && d == 0 ? " cents" : " cent");
    if (d == 0)
        return ToChaine(text);
    if (h != 0)
        text += ' ';
    if (d < 20)
        return ToChaine(text + Unit(d, gender));
    // Exactly 80 takes the s. 81 to 99, and an invariable 80, go on to the tens table, where the
    // word has none.
    if (d == 80 && !invariable)
        return ToChaine(text + "quatre-vingts");
    int t = d / 10;
    // These sub-languages count 70 to 79 from sixty and 90 to 99 from eighty. With t lowered by
    // one, the remainder below runs from 10 to 19: 75 is 60 + 15, "soixante-quinze", and 95 is 80
    // + 15, "quatre-vingt-quinze". The others keep t and say "septante-cinq".
    if (sublanguage == 1 || sublanguage == 6) {
        if (t == 7)
            t = 6;
        else if (t == 9)
            t = 8;
    }
    text += kFrenchTens[t];
    const int r = d - 10 * t;
    if (r == 0)
        return ToChaine(text);
    // "et" joins 1 and 11, except after eighty: "vingt-et-un" and "soixante-et-onze", but
    // "quatre-vingt-un" and "quatre-vingt-onze".
    text += (r == 1 || r == 11) && t != 8 ? "-et-" : "-";
    return ToChaine(text + Unit(r, gender));
}

Chaine FrenchWholeInWords(double x, int sublanguage, const Chaine& unitText, int gender) {
    const UnitPart unit = SplitUnit(unitText);
    // 0 and 1 take the singular unit, "zéro euro" and "un euro". Zero has to leave here, as the
    // loop skips zero groups and would give an empty text.
    if (x < 2) {
        std::string text = x < 1 ? kFrenchUnits[0] : Unit(1, gender);
        if (!unit.empty())
            text += ' ' + unit.singular;
        return ToChaine(text);
    }
    std::string digits = WholeDigits(x);
    std::string r, s;
    for (int n = 0; !digits.empty(); ++n) {
        // The group names end at index 5, so the counter starts again at 0 on the seventh group,
        // which keeps the table lookups in range. r is never empty after this step, so the unit
        // has been placed by then and the higher groups only go in front.
        if (n > 5) {
            s = s.empty() ? "billiards" : s + " de billiards";
            if (r.empty())
                r = s + (unit.empty() ? "" : OfUnit(unit.plural));
            else
                r = s + " " + r;
            n = 0;
        }
        const size_t take = digits.size() < 3 ? digits.size() : 3;
        const int g = std::stoi(digits.substr(digits.size() - take));
        digits.erase(digits.size() - take);
        if (g == 0)
            continue;
        std::string t;
        // One thousand is "mille" without "un", whereas the higher groups are nouns and need it:
        // "un million".
        if (g == 1 && n == 1)
            t = "mille";
        else if (g == 1 && n >= 2)
            t = std::string("un ") + kGroupSingular[n];
        else
            // "mille" is a numeral, so "cent" and "vingt" stay bare before it ("deux cent
            // mille"); "millions" is a noun, so they keep their plural ("deux cents millions").
            t = ToString(FrenchBelowThousand(g, n == 1, sublanguage, 0)) +
                (n >= 1 ? std::string(" ") + kGroupPlural[n] : "");
        // The lowest group that is not zero places the unit, once; the higher ones are only put in
        // front. If that group is a million or more, the unit needs "de": 1000000 is "un million
        // d'euros", but 1000200 is "un million deux cents euros".
        if (!r.empty())
            r = t + " " + r;
        else if (unit.empty())
            r = t;
        else if (n >= 2 || !s.empty())
            r = t + OfUnit(unit.plural);
        else
            r = t + " " + unit.plural;
    }
    return ToChaine(r);
}

Chaine FrenchAmountInWords(double value, int decimals, int mode, const Chaine& unitText, int formA,
                           int formB, int sublanguage) {
    const AmountParts parts = SplitAmount(value, decimals, mode, unitText);
    // Decimals are read only when there is neither a sub-unit nor a currency as main unit: 3.5 at
    // one decimal with "kg" gives "trois kg virgule cinq".
    const bool decimalReading =
        parts.sub.IsEmpty() && !IsCurrencyUnit(SplitUnit(parts.main).plural);
    const Language french{"moins ", "z\xE9ro",   " virgule ",    decimalReading,
                          true,     FrenchWhole, FrenchJoinCents};
    return WriteAmount(french, parts, formA, formB, sublanguage);
}
