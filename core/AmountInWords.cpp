// The frame shared by the three languages, the amount in figures of the other languages, the
// currency words and the entry points.
#include "core/AmountInWords.h"

#include "core/AmountInWordsDetail.h"
#include "core/Loc.h"
#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <span>

namespace tx::core::words {

// Cuts at the first ',': "euros,euro" gives plural "euros" and singular "euro". Without a comma,
// find returns npos, which as a length takes the whole string, so plural and singular are equal.
// An empty part leaves both empty, which the writers test through empty() before adding a blank
// and a unit.
UnitPart SplitUnit(const Chaine& part) {
    UnitPart u;
    const std::string s = ToString(part);
    const size_t comma = s.find(',');
    u.hasSingular = comma != std::string::npos;
    u.plural = s.substr(0, comma);
    u.singular = u.hasSingular ? s.substr(comma + 1) : s;
    return u;
}

// Fixed notation with no decimals never falls back to an exponent, so 1e21 comes out as a 1 and 21
// zeros. The writers rely on that: they cut this string into groups of three from its end, which
// also works for values no integer type can hold.
std::string WholeDigits(double x) {
    char text[400]; // the largest double has 309 digits
    return std::string(text,
                       std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, 0).ptr);
}

// Rounding comes first because all later steps depend on it: 1.999 at two decimals must have the
// integer part 2, and 0.004 must count as 0 in the modes that write nothing for it.
AmountParts SplitAmount(double value, int decimals, int mode, const Chaine& unitText) {
    AmountParts p;
    if (decimals >= 0)
        value = RoundToDecimals(value, decimals);
    // Nothing to write for 0 in the modes that skip it, nor for a value that is no number.
    if ((value == 0 && (mode == kWordsNonZero || mode == kWordsNonZeroOnly)) ||
        !std::isfinite(value)) {
        p.empty = true;
        return p;
    }
    p.main = unitText.BeforeChar(';');
    p.sub = unitText.AfterChar(';');
    // Tested after the rounding, so a small negative value that rounds to 0 gets no minus. From
    // here on both parts are 0 or more, as the whole-number writers require.
    if (value < 0) {
        p.negative = true;
        value = -value;
    }
    p.integer = TruncateToDecimals(value, 0);
    // The subtraction leaves binary noise (12.34 - 12 is slightly below 0.34). The digits are
    // therefore taken from a print at a fixed number of places further down, not from this value
    // directly.
    p.fraction = value - p.integer;
    const bool noSub = p.sub.IsEmpty();
    switch (mode) {
    case kWordsNonZero:
    case kWordsNonZeroOnly:
        // With a sub-unit, 0.50 can be written as its cents alone. Without one, the integer part
        // stays even at 0, so that the fraction has something to follow.
        p.writeInteger = p.integer > 0 || noSub;
        p.writeFraction = p.fraction > 0;
        break;
    case kWordsWithCents:
        p.writeInteger = p.integer > 0 || noSub;
        p.writeFraction = true;
        break;
    case kWordsCheque:
        p.writeInteger = true;
        p.writeFraction = p.fraction > 0;
        break;
    default:
        p.writeInteger = p.writeFraction = true;
        break;
    }
    if (p.writeFraction) {
        // A negative decimals prints ten places and lets the trimming below shorten them: 0.5
        // prints as 0.5000000000 and leaves "5". With 0 places the print has no point, and digits
        // stays empty.
        const int places = decimals < 0 ? 10 : decimals;
        char text[64];
        const char* end =
            std::to_chars(text, text + sizeof text, p.fraction, std::chars_format::fixed, places)
                .ptr;
        const std::string_view printed(text, static_cast<size_t>(end - text));
        const size_t point = printed.find('.');
        p.digits = point == std::string_view::npos ? "" : std::string(printed.substr(point + 1));
        // With a positive decimals the trailing zeros must stay: 12.5 at two decimals gives "50",
        // read as fifty cents, where a trimmed "5" would be read as five.
        if (decimals <= 0)
            while (!p.digits.empty() && p.digits.back() == '0')
                p.digits.pop_back();
    }
    return p;
}

// Joins the pieces in a fixed order: minus, integer part with the main unit, then the fraction in
// one of two readings. The language supplies the words through its function pointers; formA goes
// to the integer part and formB to the fraction.
Chaine WriteAmount(const Language& language, const AmountParts& parts, int formA, int formB,
                   int sublanguage) {
    if (parts.empty)
        return Chaine();
    std::string text = parts.negative ? language.minus : "";
    const std::string integer =
        parts.writeInteger ? ToString(language.whole(parts.integer, parts.main, formA, sublanguage))
                           : std::string();
    if (!parts.writeFraction)
        return ToChaine(text + integer);
    const std::string& d = parts.digits;
    if (language.decimalReading) {
        std::string words;
        size_t i = 0;
        // Leading zeros are spoken one by one, since they would vanish in the number read after
        // them: "05" gives the word for zero and then five, while "25" is read at once as
        // twenty-five.
        for (; i < d.size() && d[i] == '0'; ++i)
            AddWord(words, language.zero);
        if (i < d.size())
            AddWord(words, ToString(language.whole(ParseDecimal(d.c_str() + i, nullptr), Chaine(),
                                                   formB, sublanguage)));
        else if (language.zeroWhenNoDigits)
            AddWord(words, language.zero);
        return ToChaine(text + integer + language.decimalWord + words);
    }
    // As cents the digits form one whole number, so "05" is simply 5 with the sub-unit.
    const std::string cents =
        ToString(language.whole(ParseDecimal(d.c_str(), nullptr), parts.sub, formB, sublanguage));
    // Empty when the mode left the integer part out; the cents then stand alone, without a joining
    // word. Otherwise joinCents also gets the raw digits, from which a language can tell that the
    // cents are zero.
    if (integer.empty())
        return ToChaine(text + cents);
    return ToChaine(text + language.joinCents(integer, cents, d, parts.sub.IsEmpty()));
}

} // namespace tx::core::words

using namespace tx::core::words;

namespace {

// Windows-1252 bytes, written as escapes so that the encoding of the source file cannot change
// them.
constexpr char kEuroSign = '\x80';
constexpr char kPoundSign = '\xA3';

// The words of one currency symbol in a language; empty sub-unit texts for a unit without one.
struct CurrencyNames {
    char symbol;
    const char* unit;
    const char* subUnit;
    const char* subSymbol;
};

// The words of a one-character symbol found in table; any other symbol is its own unit word,
// without sub-unit.
void NamesFromTable(std::span<const CurrencyNames> table, const Chaine& symbol, Chaine& subSymbol,
                    Chaine& unitWord, Chaine& subUnitWord) {
    // The results get their defaults before the search, so each way out leaves all three set:
    // "CHF" gives the unit word "CHF" and two empty texts. As subSymbol and subUnitWord are
    // emptied before symbol is read, neither may be the same object as symbol.
    subSymbol.Empty();
    subUnitWord.Empty();
    unitWord = symbol;
    if (symbol.GetLength() != 1)
        return;
    for (const CurrencyNames& names : table) {
        if (names.symbol == symbol.GetAt(0)) {
            unitWord = names.unit;
            subUnitWord = names.subUnit;
            subSymbol = names.subSymbol;
            return;
        }
    }
}

} // namespace

Chaine AmountInWords(uint16_t langId, double value, int decimals, int mode, const Chaine& unitText,
                     int formA, int formB) {
    // A Windows language identifier packs both values: 0x080C gives primary language 12 (0x080C &
    // 0x3FF) and sub-language 2 (0x080C >> 10), hence French with septante and nonante.
    const int sublanguage = langId >> 10;
    switch (langId & 0x3FF) {
    case 12:
        return FrenchAmountInWords(value, decimals, mode, unitText, formA, formB, sublanguage);
    case 9:
        return EnglishAmountInWords(value, decimals, mode, unitText, formA, formB, sublanguage);
    case 7:
        return GermanAmountInWords(value, decimals, mode, unitText, formA, formB, sublanguage);
    default:
        return DigitsAmount(value, decimals, mode, unitText);
    }
}

// Uses the same split as the languages in words, so rounding, modes and empty results agree with
// theirs. Each unit follows its own figures: 2.5 at two decimals with
// "euros,euro;centimes,centime" gives "2 euros,50 centimes". The forms and the sub-language have
// no effect on figures.
Chaine DigitsAmount(double value, int decimals, int mode, const Chaine& unitText) {
    const AmountParts p = SplitAmount(value, decimals, mode, unitText);
    if (p.empty)
        return Chaine();
    std::string text = p.negative ? "-" : "";
    const UnitPart main = SplitUnit(p.main), sub = SplitUnit(p.sub);
    const bool one = p.integer <= 1;
    if (p.writeInteger) {
        text += ToString(FormatNumber(p.integer, 0, 32, ".", false));
        if (!main.empty())
            text += ' ' + (one && main.hasSingular ? main.singular : main.plural);
    }
    if (p.writeFraction) {
        text += ',' + p.digits;
        if (!sub.empty())
            text += ' ' + (one && sub.hasSingular ? sub.singular : sub.plural);
    }
    return ToChaine(text);
}

void FrenchCurrencyWords(const Chaine& symbol, Chaine& subSymbol, Chaine& unitWord,
                         Chaine& subUnitWord) {
    static constexpr CurrencyNames kFrench[] = {{kEuroSign, "euro", "centime", "c"},
                                                {'$', "dollar", "cent", "c"},
                                                {'F', "franc", "centime", "c"},
                                                {kPoundSign, "livre", "", ""}};
    NamesFromTable(kFrench, symbol, subSymbol, unitWord, subUnitWord);
}

void EnglishCurrencyWords(const Chaine& symbol, Chaine& subSymbol, Chaine& unitWord,
                          Chaine& subUnitWord) {
    // "pence,penny" carries its own comma, so AmountUnitText passes it on unchanged; "pound" has
    // none and becomes "pounds,pound" there.
    static constexpr CurrencyNames kEnglish[] = {{kEuroSign, "euro", "cent", "c"},
                                                 {'$', "dollar", "cent", "c"},
                                                 {kPoundSign, "pound", "pence,penny", "p"}};
    NamesFromTable(kEnglish, symbol, subSymbol, unitWord, subUnitWord);
}

void GermanCurrencyWords(const Chaine& symbol, Chaine& subSymbol, Chaine& unitWord,
                         Chaine& subUnitWord) {
    // German units are nouns, capitalised, and take no plural ending after a number.
    static constexpr CurrencyNames kGerman[] = {{kEuroSign, "Euro,Euro", "Cent,Cent", "c"},
                                                {'$', "Dollar,Dollar", "Cent,Cent", "c"}};
    NamesFromTable(kGerman, symbol, subSymbol, unitWord, subUnitWord);
}

void CurrencyWords(uint16_t langId, const Chaine& symbol, Chaine& subSymbol, Chaine& unitWord,
                   Chaine& subUnitWord) {
    switch (langId & 0x3FF) {
    case 12:
        FrenchCurrencyWords(symbol, subSymbol, unitWord, subUnitWord);
        break;
    case 9:
        EnglishCurrencyWords(symbol, subSymbol, unitWord, subUnitWord);
        break;
    case 7:
        GermanCurrencyWords(symbol, subSymbol, unitWord, subUnitWord);
        break;
    default:
        // The empty table still matters: the call resets the three results and makes the symbol
        // its own unit word.
        NamesFromTable({}, symbol, subSymbol, unitWord, subUnitWord);
        break;
    }
}

Chaine AmountUnitText(const Chaine& unit, const Chaine& subUnit) {
    auto withPlural = [](const Chaine& word) {
        // Must come before the automatic plural: a word that already holds its plural and singular
        // would otherwise be doubled and get a stray s.
        if (word.ContainsChar(','))
            return word;
        return word.GetLength() > 1 ? word + "s," + word : word + "," + word;
    };
    if (unit.IsEmpty())
        return Chaine();
    Chaine text = withPlural(unit);
    if (!subUnit.IsEmpty())
        text += ";" + withPlural(subUnit);
    return text;
}

// With cheque, zero cents are left out: 12 euros in French is "douze euros", against "douze euros
// et zéro centime" without it. The language is read at each call, so a change of the process's
// language shows in the next text.
Chaine AmountInWordsText(double value, const Chaine& unit, const Chaine& subUnit, int decimals,
                         bool cheque) {
    return AmountInWords(ELoc::Instance().Language().LangId(), value, decimals,
                         cheque ? kWordsCheque : kWordsAll, AmountUnitText(unit, subUnit), 0, 0);
}

// The 0 for decimals rounds the value before it is split, so 2.6 is read as 3.
Chaine WordsWithUnit(double value, const Chaine& unitText) {
    return AmountInWords(ELoc::Instance().Language().LangId(), value, 0, kWordsAll, unitText, 0, 0);
}

Chaine Words(double value) {
    return WordsWithUnit(value, Chaine());
}

// The cheque mode drops a fraction that is 0 after rounding, so 3.00 is read as 3 alone. With no
// unit text the fraction is read as decimals: 3.05 at two decimals gives "trois virgule zéro cinq"
// in French.
Chaine WordsDecimals(double value, int decimals) {
    return AmountInWords(ELoc::Instance().Language().LangId(), value, decimals, kWordsCheque,
                         Chaine(), 0, 0);
}
