/*
 * Pins the exact text of amounts spelled out in words. The golden tables send a language, value,
 * decimals, mode and unit text through AmountInWords, and further tests call the functions below
 * it for numbers under a thousand, for scale words and for currency names. The pieces chain
 * together: CurrencyWords turns a symbol into unit names, AmountUnitText joins them into one unit
 * text, and AmountInWords picks the plural or singular from it. Comparisons are byte for byte, so
 * accented letters are written as Windows-1252 escapes.
 */
#include "core/AmountInWords.h"
#include "core/LanguageInfos.h"
#include "core/Loc.h"
#include "tests/core/LanguageIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace tx::test; // kItalian stands for any other language: figures

// One golden row. The lang value picks the spelling rules, and unit may be empty, in which case
// the number is written alone: 200 in French gives "deux cents".
struct WordsCase {
    uint16_t lang;
    double value;
    // The number of decimals written. With 2 and a unit text, 1234.56 yields 56 of the sub-unit;
    // with 2 and no unit, 3.05 reads its decimals digit by digit after "virgule".
    int decimals;
    // The mode changes the wording and the treatment of zero. In French with euros, 0 gives
    // "z\xE9ro euro" in mode 3 but an empty text in modes 1 and 4.
    int mode;
    const char* unit;
    const char* text; // Windows-1252
};

class AmountInWordsTest : public ::testing::TestWithParam<WordsCase> {};

// The two trailing zeros stay fixed for all rows, so a row varies only the five inputs of
// WordsCase. A failure prints the value, which is how to find the row in its table.
TEST_P(AmountInWordsTest, Golden) {
    const WordsCase& c = GetParam();
    EXPECT_STREQ(AmountInWords(c.lang, c.value, c.decimals, c.mode, Chaine(c.unit), 0, 0).c_str(),
                 c.text)
        << c.value;
}

// A semicolon separates the main unit from the sub-unit, and a comma separates plural from
// singular. The plural comes first: 80 takes "euros", while 1.01 takes "euro" and "centime".
constexpr const char* kEuros = "euros,euro;centimes,centime";
constexpr const char* kDollars = "dollars,dollar;cents,cent";

// French endings depend on what follows. "Quatre-vingts" and "cents" keep their s at the end of
// the number and lose it before another numeral, as 80 against 81 and 200 against 280 show. A
// round million or milliard needs "de" before the unit, shortened to "d'" before a vowel, while
// "mille" takes none. Zero uses the singular unit. The Belgian rows differ in 71 and 90.
INSTANTIATE_TEST_SUITE_P(
    French, AmountInWordsTest,
    ::testing::Values(
        WordsCase{kFrench, 1234.56, 2, 3, kEuros,
                  "mille deux cent trente-quatre euros et cinquante-six centimes"},
        WordsCase{kFrench, 1.01, 2, 3, kEuros, "un euro et un centime"},
        WordsCase{kFrench, 80, 2, 3, kEuros, "quatre-vingts euros"},
        WordsCase{kFrench, 81, 2, 3, kEuros, "quatre-vingt-un euros"},
        WordsCase{kFrench, 71, 2, 3, kEuros, "soixante-et-onze euros"},
        WordsCase{kFrench, 91, 2, 3, kEuros, "quatre-vingt-onze euros"},
        WordsCase{kFrench, 2000000, 2, 3, kEuros, "deux millions d'euros"},
        WordsCase{kFrench, -5, 2, 3, kEuros, "moins cinq euros"},
        WordsCase{kFrench, 0, 2, 3, kEuros, "z\xE9ro euro"},
        WordsCase{kFrench, 200, 0, 3, "", "deux cents"},
        WordsCase{kFrench, 280, 0, 3, "", "deux cent quatre-vingts"},
        WordsCase{kFrench, 200000, 2, 3, kEuros, "deux cent mille euros"},
        WordsCase{kFrench, 200001, 0, 3, "", "deux cent mille un"},
        WordsCase{kFrench, 1000000000, 0, 3, "dollars,dollar", "un milliard de dollars"},
        WordsCase{kFrench, 3000000000.0, 0, 3, "dollars,dollar", "trois milliards de dollars"},
        WordsCase{kFrench, 2000, 0, 3, kEuros, "deux mille euros"},
        WordsCase{kFrench, 3.05, 2, 3, "", "trois virgule z\xE9ro cinq"},
        WordsCase{kBelgian, 71, 0, 3, "", "septante-et-un"},
        WordsCase{kBelgian, 90, 0, 3, "", "nonante"}, WordsCase{kFrench, 0, 2, 1, kEuros, ""},
        WordsCase{kFrench, 0, 2, 4, kEuros, ""}));

// The same value reads differently by variant: 1000000000 is "one billion" for kEnglish and "one
// milliard" for kBritish. "And" joins the hundreds to the rest, so 115 has it and 200 does not.
// Mode 2 closes a whole amount with "only", and 0.5 in mode 1 leaves out the whole part entirely.
INSTANTIATE_TEST_SUITE_P(
    English, AmountInWordsTest,
    ::testing::Values(WordsCase{kEnglish, 10.50, 2, 3, kDollars, "ten dollars and fifty cents"},
                      WordsCase{kEnglish, 10, 2, 2, kDollars, "ten dollars only"},
                      WordsCase{kEnglish, 1000000, 2, 3, kDollars, "one million dollars"},
                      WordsCase{kBritish, 1000000000, 2, 3, kDollars, "one milliard dollars"},
                      WordsCase{kEnglish, 1000000000, 2, 3, kDollars, "one billion dollars"},
                      WordsCase{kEnglish, 115, 0, 3, "", "one hundred and fifteen"},
                      WordsCase{kEnglish, 200, 0, 3, "", "two hundred"},
                      WordsCase{kEnglish, 342, 0, 3, "", "three hundred and forty two"},
                      WordsCase{kEnglish, 0.5, 2, 1, kDollars, "fifty cents"},
                      WordsCase{kEnglish, -2.05, 2, 3, "", "minus two dot zero five"},
                      WordsCase{kEnglish, 0, 2, 4, kDollars, ""}));

// A unit text without commas gives one form for both numbers, so "Euro;Cent" never changes its
// ending here. Numbers below a million are one word, while "Million" is a separate noun with its
// own article and plural. A final one is "eins" in 1 and 101.
INSTANTIATE_TEST_SUITE_P(
    German, AmountInWordsTest,
    ::testing::Values(WordsCase{kGerman, 21.50, 2, 3, "Euro;Cent",
                                "einundzwanzig Euro und f\xFCnfzig Cent"},
                      WordsCase{kGerman, 1000000, 2, 3, "Euro;Cent", "eine Million Euro"},
                      WordsCase{kGerman, 2000000, 2, 3, "Euro;Cent", "zwei Millionen Euro"},
                      WordsCase{kGerman, 101, 2, 3, "Euro;Cent", "hunderteins Euro"},
                      WordsCase{kGerman, 16, 2, 3, "Euro;Cent", "sechzehn Euro"},
                      WordsCase{kGerman, 2300, 0, 3, "", "zweitausenddreihundert"},
                      WordsCase{kGerman, 1012, 0, 3, "", "tausendzw\xF6lf"},
                      WordsCase{kGerman, 1, 0, 3, "", "eins"},
                      WordsCase{kGerman, 0, 2, 1, "Euro;Cent", ""}));

// For a language without word rules the amount is written in digits. The sub-unit follows a comma
// with no blank and is padded to the decimals asked for: 12.5 gives 50 and 1.05 gives 05. Mode 1
// still leaves zero empty.
INSTANTIATE_TEST_SUITE_P(
    Figures, AmountInWordsTest,
    ::testing::Values(WordsCase{kItalian, 12.5, 2, 3, kEuros, "12 euros,50 centimes"},
                      WordsCase{kItalian, 1.05, 2, 3, kEuros, "1 euro,05 centime"},
                      WordsCase{kItalian, -3, 2, 3, kEuros, "-3 euros"},
                      WordsCase{kItalian, 0, 2, 1, kEuros, ""}));

// A group before "mille"/"tausend" against one before "millions"/"Millionen".
TEST(AmountInWords, GroupsAgreeWithTheScaleWordAfterThem) {
    // The pairs differ only in the scale word. "Mille" is a numeral, so "cent" and "quatre-vingt"
    // before it lose their s, while "millions" is a noun and keeps it. In German a final one is
    // "ein" before "tausend" and "eine" before "Millionen": 101000 gives "hunderteintausend" and
    // 101000000 gives "hunderteine Millionen".
    const struct {
        double value;
        const char* french;
        const char* german;
    } cases[] = {
        {200000, "deux cent mille", "zweihunderttausend"},
        {600000, "six cent mille", "sechshunderttausend"},
        {80000, "quatre-vingt mille", "achtzigtausend"},
        {200000001, "deux cents millions un", "zweihundert Millionen eins"},
        {80000001, "quatre-vingts millions un", "achtzig Millionen eins"},
        {101000, "cent un mille", "hunderteintausend"},
        {201000, "deux cent un mille", "zweihunderteintausend"},
        {101000000, "cent un millions", "hunderteine Millionen"},
    };
    // No unit and no decimals are passed, so a mismatch can come only from the number words.
    for (const auto& c : cases) {
        EXPECT_STREQ(AmountInWords(kFrench, c.value, 0, 3, Chaine(), 0, 0).c_str(), c.french)
            << c.value;
        EXPECT_STREQ(AmountInWords(kGerman, c.value, 0, 3, Chaine(), 0, 0).c_str(), c.german)
            << c.value;
    }
}

// Calls the functions of each language directly, so that a wrong entry in a word list shows up
// without the unit and mode rules around it.
TEST(AmountInWords, WordListsOfEveryLanguage) {
    const char* french[] = {"un",    "deux",     "trois",    "quatre",   "cinq",
                            "six",   "sept",     "huit",     "neuf",     "dix",
                            "onze",  "douze",    "treize",   "quatorze", "quinze",
                            "seize", "dix-sept", "dix-huit", "dix-neuf"};
    const char* english[] = {"one",     "two",       "three",    "four",     "five",
                             "six",     "seven",     "eight",    "nine",     "ten",
                             "eleven",  "twelve",    "thirteen", "fourteen", "fifteen",
                             "sixteen", "seventeen", "eighteen", "nineteen"};
    const char* german[] = {"eins",     "zwei",     "drei",     "vier",     "f\xFCnf",
                            "sechs",    "sieben",   "acht",     "neun",     "zehn",
                            "elf",      "zw\xF6lf", "dreizehn", "vierzehn", "f\xFCnfzehn",
                            "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
    // Zero is left out because the lists start at one: n is found at index n - 1, so 19 reads the
    // last entry, index 18.
    for (int n = 1; n < 20; ++n) {
        EXPECT_STREQ(FrenchBelowThousand(n, false, 1, 0).c_str(), french[n - 1]);
        EXPECT_STREQ(EnglishBelowThousand(n).c_str(), english[n - 1]);
        EXPECT_STREQ(GermanBelowThousand(n, 0).c_str(), german[n - 1]);
    }
    // With 2 as last argument a final one becomes feminine, alone or inside a compound such as 21.
    EXPECT_STREQ(FrenchBelowThousand(1, false, 1, 2).c_str(), "une");
    EXPECT_STREQ(FrenchBelowThousand(21, false, 1, 2).c_str(), "vingt-et-une");

    const char* frenchTens[] = {"vingt",    "trente",       "quarante",        "cinquante",
                                "soixante", "soixante-dix", "quatre-vingt-dix"};
    const char* belgianTens[] = {"vingt",    "trente",   "quarante",        "cinquante",
                                 "soixante", "septante", "quatre-vingt-dix"};
    const char* englishTens[] = {"twenty", "thirty",  "forty",  "fifty",
                                 "sixty",  "seventy", "eighty", "ninety"};
    const char* germanTens[] = {"zwanzig", "dreissig", "vierzig", "f\xFCnfzig",
                                "sechzig", "siebzig",  "achtzig", "neunzig"};
    // Values 2 to 7 of t stand for 20 to 70 and read entries 0 to 5. The step t == 8 is special:
    // the first check uses it for 90, whose word sits at index 6, and the second uses it for 80 in
    // the variant chosen by a third argument of 2.
    for (int t = 2; t <= 8; ++t) {
        EXPECT_STREQ(FrenchBelowThousand(t == 8 ? 90 : t * 10, true, 1, 0).c_str(),
                     frenchTens[t - 2]);
        EXPECT_STREQ(FrenchBelowThousand(t == 8 ? 80 : t * 10, true, 2, 0).c_str(),
                     t == 8 ? "quatre-vingt" : belgianTens[t - 2]);
    }
    // The same variant says "nonante" for 90, where a third argument of 1 gives
    // "quatre-vingt-dix".
    EXPECT_STREQ(FrenchBelowThousand(90, true, 2, 0).c_str(), "nonante");
    // English and German have a plain word for each ten, so t runs to 9 and 90 reads index 7.
    for (int t = 2; t <= 9; ++t) {
        EXPECT_STREQ(EnglishBelowThousand(t * 10).c_str(), englishTens[t - 2]);
        EXPECT_STREQ(GermanBelowThousand(t * 10, 0).c_str(), germanTens[t - 2]);
    }

    // Steps of a thousand from 10^6 to 10^15. French counts on the long scale, so 10^12 is "un
    // billion", and 10^15 is built from two scale words. Each of them takes "d'" before "euros".
    const char* frenchGroups[] = {"un million d'euros", "un milliard d'euros", "un billion d'euros",
                                  "un million de milliards d'euros"};
    double x = 1e6;
    for (const char* g : frenchGroups) {
        EXPECT_STREQ(FrenchWholeInWords(x, 1, Chaine("euros,euro"), 0).c_str(), g);
        x *= 1000;
    }
    // Powers of ten are exact doubles up to 10^22.
    const char* shortScale[] = {"million",     "billion",     "trillion",
                                "quadrillion", "quintillion", "sextillion"};
    // x has to go back to a million, since the loop before left it multiplied by a thousand four
    // times.
    x = 1e6;
    for (const char* word : shortScale) {
        EXPECT_STREQ(EnglishWholeInWords(1, x, Chaine()).c_str(),
                     (std::string("one ") + word).c_str());
        x *= 1000;
    }
    // A first argument of 2 selects the long scale, where a new -illion comes only every second
    // step: 10^18 is "trillion" here and "quintillion" in the short scale.
    const char* longScale[] = {"million", "milliard", "billion", "billiard", "trillion"};
    x = 1e6;
    for (const char* word : longScale) {
        EXPECT_STREQ(EnglishWholeInWords(2, x, Chaine()).c_str(),
                     (std::string("one ") + word).c_str());
        x *= 1000;
    }
    // German scale nouns are feminine, so one of them takes "eine" and not the "ein" used before
    // "tausend".
    const char* germanScale[] = {"eine Million", "eine Milliarde", "eine Billion", "eine Billiarde",
                                 "eine Trillion"};
    x = 1e6;
    for (const char* word : germanScale) {
        EXPECT_STREQ(GermanWholeInWords(x, 1, Chaine(), 0).c_str(), word);
        x *= 1000;
    }
    // More than one needs the plural noun, "Milliarden" instead of "Milliarde".
    EXPECT_STREQ(GermanWholeInWords(3e9, 1, Chaine(), 0).c_str(), "drei Milliarden");
    // A zero whole part is "no" followed by the singular, which is the word after the comma.
    EXPECT_STREQ(EnglishWholeInWords(1, 0, Chaine("dollars,dollar")).c_str(), "no dollar");
}

// Symbols are Windows-1252 bytes: \x80 is the euro sign and \xA3 the pound sign. A symbol without
// words in the given language comes back unchanged as the unit, with empty sub-unit and
// sub-symbol, as CHF does in French and F in English.
TEST(AmountInWords, CurrencyWords) {
    struct {
        uint16_t lang;
        const char* symbol;
        // A name may hold a plural and singular of its own. "pence,penny" is irregular and
        // "Euro,Euro" does not change, so AmountUnitText must not add an s to them.
        const char* unit;
        const char* subUnit;
        const char* subSymbol;
    } cases[] = {{kFrench, "\x80", "euro", "centime", "c"},
                 {kFrench, "$", "dollar", "cent", "c"},
                 {kFrench, "F", "franc", "centime", "c"},
                 {kFrench, "\xA3", "livre", "", ""},
                 {kEnglish, "\x80", "euro", "cent", "c"},
                 {kEnglish, "$", "dollar", "cent", "c"},
                 {kEnglish, "F", "F", "", ""},
                 {kEnglish, "\xA3", "pound", "pence,penny", "p"},
                 {kGerman, "\x80", "Euro,Euro", "Cent,Cent", "c"},
                 {kGerman, "$", "Dollar,Dollar", "Cent,Cent", "c"},
                 {kGerman, "\xA3", "\xA3", "", ""},
                 {kFrench, "CHF", "CHF", "", ""},
                 {kItalian, "\x80", "\x80", "", ""}};
    for (const auto& c : cases) {
        // The sub-unit texts start as "x" so that a call which leaves them untouched fails the
        // rows that expect them empty.
        Chaine subSymbol("x"), unit, subUnit("x");
        CurrencyWords(c.lang, Chaine(c.symbol), subSymbol, unit, subUnit);
        EXPECT_STREQ(unit.c_str(), c.unit) << c.symbol;
        EXPECT_STREQ(subUnit.c_str(), c.subUnit) << c.symbol;
        EXPECT_STREQ(subSymbol.c_str(), c.subSymbol) << c.symbol;
    }
}

// A cheque's words as the program makes them: the units of the currency symbol, then the amount.
TEST(AmountInWords, ChequeWordsFromTheCurrencySymbol) {
    struct {
        uint16_t lang;
        const char* symbol;
        double value;
        const char* words;
    } cases[] = {{kGerman, "\x80", 2.50, "zwei Euro und f\xFCnfzig Cent"},
                 {kGerman, "\x80", 1.01, "ein Euro und ein Cent"},
                 {kGerman, "\x80", 21.01, "einundzwanzig Euro und ein Cent"},
                 {kEnglish, "\xA3", 10.50, "ten pounds and fifty pence"},
                 {kEnglish, "\xA3", 1.01, "one pound and one penny"},
                 {kEnglish, "$", 2.50, "two dollars and fifty cents"},
                 {kFrench, "\x80", 2.50, "deux euros et cinquante centimes"}};
    for (const auto& c : cases) {
        // The three steps must run in this order: the symbol gives the names, the names give the
        // unit text, and the unit text gives the words. For the pound sign and 1.01 that is
        // "pound" and "pence,penny", then "one pound and one penny".
        Chaine subSymbol, unit, subUnit;
        CurrencyWords(c.lang, Chaine(c.symbol), subSymbol, unit, subUnit);
        const Chaine words =
            AmountInWords(c.lang, c.value, 2, kWordsCheque, AmountUnitText(unit, subUnit), 0, 0);
        EXPECT_STREQ(words.c_str(), c.words) << c.value;
    }
}

// Infinity and NaN have no words and give an empty text in every language tested, the digit form
// included. A finite 1e300 lies far beyond the scale words, and here it only has to return
// something.
TEST(AmountInWords, NoNumberNoWordsAndHugeValuesStayBounded) {
    for (uint16_t lang : {kFrench, kEnglish, kGerman, kItalian}) {
        EXPECT_TRUE(AmountInWords(lang, 1.0 / 0.0, 2, 0, Chaine(kEuros), 0, 0).IsEmpty());
        EXPECT_TRUE(AmountInWords(lang, std::nan(""), 2, 0, Chaine(kEuros), 0, 0).IsEmpty());
        EXPECT_FALSE(AmountInWords(lang, 1e300, 2, 0, Chaine(kEuros), 0, 0).IsEmpty());
    }
}

// A plain name gets its plural by adding s, a bare symbol is repeated for both forms, and a name
// that already holds a comma is kept as it is. Without a main unit the result is empty, even when
// a sub-unit is given.
TEST(AmountInWords, UnitTexts) {
    EXPECT_STREQ(AmountUnitText(Chaine("euro"), Chaine("centime")).c_str(),
                 "euros,euro;centimes,centime");
    EXPECT_STREQ(AmountUnitText(Chaine("$"), Chaine("c")).c_str(), "$,$;c,c");
    EXPECT_STREQ(AmountUnitText(Chaine("livres,livre"), Chaine()).c_str(), "livres,livre");
    EXPECT_STREQ(AmountUnitText(Chaine(), Chaine("cent")).c_str(), "");
}

// The member forms write in the format language of the process, or of their locale, with the
// mode and unit text of each form.
TEST(AmountInWords, MemberForms) {
    // Read from the process, so the expectations hold whatever format language the tests run
    // under.
    const uint16_t lang = ELoc::Instance().Language().LangId();
    auto expected = [lang](double value, int decimals, int mode, const char* unit) {
        return std::string(AmountInWords(lang, value, decimals, mode, Chaine(unit), 0, 0).c_str());
    };
    Chaine text("old");
    // The last argument chooses the mode: true writes as mode 3 and false as mode 0. The old
    // content is replaced, not extended.
    EXPECT_EQ(text.SetAmountInWords(21, Chaine("euro"), Chaine("centime"), 2, true).c_str(),
              expected(21, 2, 3, kEuros));
    EXPECT_EQ(text.SetAmountInWords(21, Chaine("euro"), Chaine("centime"), 2, false).c_str(),
              expected(21, 2, 0, kEuros));
    // Shows that the two modes really differ for 21; if they agreed, the two checks above could
    // not tell which one was used.
    EXPECT_NE(expected(21, 2, 3, kEuros), expected(21, 2, 0, kEuros));
    EXPECT_EQ(text.SetAmountInWords(7.5, Chaine("$"), Chaine(), 2, true).c_str(),
              expected(7.5, 2, 3, "$,$"));
    // This form passes no decimals, so 2.5 is written under the same rounding as a direct call
    // with 0 decimals.
    EXPECT_EQ(text.SetWordsWithUnit(2.5, Chaine("euros,euro")).c_str(),
              expected(2.5, 0, 0, "euros,euro"));
    EXPECT_EQ(text.SetWords(71).c_str(), expected(71, 0, 0, ""));
    // Mode 3 is used here, where SetWords uses mode 0. The second call covers a whole value with
    // decimals asked for.
    EXPECT_EQ(text.SetWordsDecimals(3.25, 2).c_str(), expected(3.25, 2, 3, ""));
    EXPECT_EQ(text.SetWordsDecimals(3, 2).c_str(), expected(3, 2, 3, ""));

    // The member of ELanguageInfos uses the language it was built with, not that of the process.
    // Italian has no word rules and must match DigitsAmount.
    EXPECT_STREQ(ELanguageInfos(kEnglish).AmountInWords(12, 0, 3, Chaine(kDollars), 0, 0).c_str(),
                 AmountInWords(kEnglish, 12, 0, 3, Chaine(kDollars), 0, 0).c_str());
    EXPECT_STREQ(ELanguageInfos(kBelgian).AmountInWords(71, 0, 3, Chaine(), 0, 0).c_str(),
                 "septante-et-un");
    EXPECT_STREQ(ELanguageInfos(kGerman).AmountInWords(21, 0, 3, Chaine(), 0, 0).c_str(),
                 AmountInWords(kGerman, 21, 0, 3, Chaine(), 0, 0).c_str());
    EXPECT_STREQ(ELanguageInfos(kItalian).AmountInWords(5, 0, 0, Chaine(), 0, 0).c_str(),
                 DigitsAmount(5, 0, 0, Chaine()).c_str());
}

} // namespace
