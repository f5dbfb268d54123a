// Amounts in German words: «einundzwanzig Euro und fünfzig Cent».
#include "core/AmountInWords.h"

#include "core/AmountInWordsDetail.h"

using namespace tx::core::words;

namespace {

// Entry 1 is the form used inside compounds ("einundzwanzig"); a one that ends the number comes
// from One instead.
constexpr const char* kGermanUnits[20] = {
    "null",     "ein",         "zwei",     "drei",     "vier",     "f\xFCnf",  "sechs",
    "sieben",   "acht",        "neun",     "zehn",     "elf",      "zw\xF6lf", "dreizehn",
    "vierzehn", "f\xFCnfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
// The first two entries stay empty because numbers below 20 come whole from kGermanUnits.
constexpr const char* kGermanTens[10] = {"",           "",        "zwanzig", "dreissig", "vierzig",
                                         "f\xFCnfzig", "sechzig", "siebzig", "achtzig",  "neunzig"};
// The word for a standalone one, by grammatical form.
constexpr const char* kOne[4] = {"eins", "ein", "eine", "eins"};
constexpr const char* kGermanScalePrefixes[11] = {"",     "M",    "B",   "Tr",  "Quadr", "Quint",
                                                  "Sext", "Sept", "Okt", "Non", "Dez"};
constexpr int kMaxScaleGroup = 20;

// A form outside the table falls back to "eins" rather than reading past its end.
const char* One(int form) {
    return form >= 0 && form < 4 ? kOne[form] : kOne[0];
}

// Adapts the argument order to Language::whole.
Chaine GermanWhole(double x, const Chaine& unit, int form, int sublanguage) {
    return GermanWholeInWords(x, sublanguage, unit, form);
}

std::string GermanJoinCents(const std::string& integer, const std::string& cents,
                            const std::string&, bool) {
    return integer + " und " + cents;
}

} // namespace

// Writes one unbroken word with the units before the tens: 121 is "hunderteinundzwanzig". form
// only matters when the last two digits are 01: 101 is "hunderteins" with form 0, "hundertein"
// with 1 and "hunderteine" with 2.
Chaine GermanBelowThousand(int n, int form) {
    const int h = n / 100, r = n % 100;
    std::string text;
    if (h == 1)
        text = "hundert";
    else if (h >= 2)
        text = std::string(kGermanUnits[h]) + "hundert";
    if (r == 1)
        text += One(form);
    else if (r >= 2 && r < 20)
        text += kGermanUnits[r];
    else if (r >= 20)
        text += (r % 10 ? std::string(kGermanUnits[r % 10]) + "und" : std::string()) +
                kGermanTens[r / 10];
    return ToChaine(text);
}

Chaine GermanWholeInWords(double x, int, const Chaine& unitText, int form) {
    const UnitPart unit = SplitUnit(unitText);
    // Zero must leave here, since the loop would give an empty text for it. These two values also
    // take the singular of the unit; all others take the plural at the end.
    if (x == 0 || x == 1) {
        // One before a unit is the article's "ein" ("ein Euro"), unless a form asks otherwise.
        std::string text = x == 0 ? "null" : unit.empty() ? "eins" : form == 0 ? "ein" : One(form);
        if (!unit.empty())
            text += ' ' + unit.singular;
        return ToChaine(text);
    }
    std::string digits = WholeDigits(x);
    std::string text;
    // Groups are taken from the right. Below a million all is glued into one word, while each
    // higher group stands apart: 1234 is "tausendzweihundertvierunddreissig", 2500000 is "zwei
    // Millionen fünfhunderttausend".
    for (int i = 0; !digits.empty(); ++i) {
        const size_t take = digits.size() < 3 ? digits.size() : 3;
        const int g = std::stoi(digits.substr(digits.size() - take));
        digits.erase(digits.size() - take);
        if (i == 0) {
            // The caller's form applies to this last group alone; the higher ones use the form
            // their scale word asks for.
            text = ToString(GermanBelowThousand(g, form));
        } else if (i == 1) {
            // "tausend" takes the bare "ein" (hunderteintausend); "Million" takes "eine".
            if (g != 0)
                text = (g > 1 ? ToString(GermanBelowThousand(g, 1)) : std::string()) + "tausend" +
                       text;
        } else if (g != 0) {
            // Keeps i / 2 within the eleven prefixes: group 20 uses index 10, the last one.
            if (i > kMaxScaleGroup) {
                // Beyond the scale words: the number in figures.
                text = WholeDigits(x);
                break;
            }
            // Two groups share a prefix, the even one ending in "illion" and the odd one in
            // "illiarde": groups 2 and 3 are Million and Milliarde.
            const std::string prefix = kGermanScalePrefixes[i / 2];
            // A group of exactly 1 takes the singular noun, "eine Million". Larger ones take the
            // plural, with form 2 for a final one: 101000000 is "hunderteine Millionen".
            const std::string words = g == 1
                                          ? "eine " + prefix + (i % 2 == 0 ? "illion" : "illiarde")
                                          : ToString(GermanBelowThousand(g, 2)) + " " + prefix +
                                                (i % 2 == 0 ? "illionen" : "illiarden");
            text = text.empty() ? words : words + " " + text;
        }
    }
    if (!unit.empty())
        text += ' ' + unit.plural;
    return ToChaine(text);
}

// With "Euro,Euro;Cent,Cent", 1.01 at two decimals gives "ein Euro und ein Cent". Without a
// sub-unit the fraction is read after "Komma": 3.25 without units is "drei Komma fünfundzwanzig".
Chaine GermanAmountInWords(double value, int decimals, int mode, const Chaine& unitText, int formA,
                           int formB, int sublanguage) {
    const AmountParts parts = SplitAmount(value, decimals, mode, unitText);
    const Language german{"minus ", "null",      " Komma ",      parts.sub.IsEmpty(),
                          true,     GermanWhole, GermanJoinCents};
    return WriteAmount(german, parts, formA, formB, sublanguage);
}
