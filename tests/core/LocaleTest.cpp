// Locale values, the per-locale cache, the process's languages, and the standard and boolean
// words.
#include "core/LanguageInfos.h"
#include "core/Loc.h"
#include "core/LocaleData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable for the life of the object, so a test can also check how
    // the code behaves when the variable is not set.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        const char* old = std::getenv(name);
        m_had = old != nullptr;
        // The old text is copied before anything is written, because setenv and unsetenv may
        // invalidate the pointer getenv returned.
        if (m_had)
            m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that did not exist is removed again instead of being left as an empty string,
    // which getenv would report as present.
    ~ScopedEnv() { m_had ? setenv(m_name, m_old.c_str(), 1) : unsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* m_name;
    bool m_had = false;
    std::string m_old;
};

// Copies the text into a std::string so that EXPECT_EQ compares bytes, not pointers. The expected
// values are therefore Windows-1252 bytes, such as \xE9 for an e with an acute accent.
std::string S(const Chaine& c) {
    return c.c_str();
}

TEST(LocaleTest, TechnicalLocaleAndTables) {
    ELanguageInfos tech(0x07FF);
    EXPECT_EQ(S(tech.ShortDatePattern()), "yyyyMMdd");
    // The order number follows the short date pattern: 0 puts the month first (1033, M/d/yyyy), 1
    // the day (1036, dd/MM/yyyy) and 2 the year, as in yyyyMMdd here.
    EXPECT_EQ(tech.DateOrder(), 2);
    EXPECT_EQ(S(tech.MonthNames(false)[0]), "January");
    EXPECT_EQ(S(tech.GetLocaleInfo(LOCALE_IDAYLZERO)), "1");
    EXPECT_EQ(tech.TwoDigitYearMax(), 0); // the calendar has no value for it
    // An identifier without any data gives an empty text, not the English fallback that 1040 gets
    // for its month names below.
    EXPECT_EQ(S(ELanguageInfos(0x0BFF).GetLocaleInfo(LOCALE_SDECIMAL)), "");

    // The decimal identifiers are Windows ones: 1036 is 0x040C (French), 2055 is 0x0807 (Swiss
    // German) and 1033 is 0x0409 (United States).
    ELanguageInfos fr(1036), ch(2055), us(1033);
    // \xA0 is the no-break space of Windows-1252, not an ordinary blank.
    EXPECT_EQ(S(fr.ThousandsSeparator()), "\xA0");
    EXPECT_EQ(S(ch.ThousandsSeparator()), "'");
    EXPECT_EQ(S(ch.DecimalSeparator()), ".");
    // The last year of the hundred-year window for two-digit years: 29 reads as 2029 and 30 as
    // 1930.
    EXPECT_EQ(fr.TwoDigitYearMax(), 2029);
    EXPECT_EQ(fr.DateOrder(), 1);
    EXPECT_EQ(us.DateOrder(), 0);
    // Windows counts the days of the week from Monday as 0, so 6 is Sunday.
    EXPECT_EQ(us.FirstDayOfWeek(), 6);
    // In the Windows numbering, 2 means that week 1 is the first week with at least four days in
    // the new year.
    EXPECT_EQ(fr.FirstWeekOfYear(), 2);
    EXPECT_EQ(S(fr.CountryName()), "France");
    EXPECT_EQ(S(fr.NumberTexts().m_currencyUnit), "euro");
    EXPECT_EQ(S(fr.NumberTexts().m_subUnitName), "centime");
    EXPECT_EQ(S(ch.NumberTexts().m_currencyUnit), "Fr.");
    EXPECT_EQ(S(fr.ISOLanguageName()), "fr");
    // A bare language takes its main country; an unknown one answers in English.
    EXPECT_EQ(ELanguageInfos(0x0C).GetLCID(), 1036u);
    // The array of month names starts at 0, so index 2 is the third month. MonthIndex counts from
    // 1 instead.
    EXPECT_EQ(S(ELanguageInfos(1040).MonthNames(false)[2]), "March");
}

TEST(LocaleTest, ShortTimePatterns) {
    EXPECT_EQ(S(ELanguageInfos(1033).ShortTimeFormatText()), "h:m tt");
    EXPECT_EQ(S(ELanguageInfos(1036).ShortTimeFormatText()), "HH:mm");
    // The combined patterns join the date pattern and the time pattern with seconds by one blank;
    // they do not use the short time pattern checked above.
    EXPECT_EQ(S(ELanguageInfos(1036).LongDateTimePattern()), "dddd d MMMM yyyy HH:mm:ss");
    EXPECT_EQ(S(ELanguageInfos(1033).ShortDateTimePattern()), "M/d/yyyy h:mm:ss tt");
}

TEST(LocaleTest, SharedCaches) {
    // Makes the process's default locale French, so that LOCALE_USER_DEFAULT and 1036 name the
    // same locale and must give the same cache.
    ScopedEnv all("LC_ALL", "fr_FR.UTF-8");
    EXPECT_EQ(ELanguageInfos(1036).Cache(), ELanguageInfos(LOCALE_USER_DEFAULT).Cache());
    ELanguageInfos a(1036);
    ELanguageInfos b = a;
    // Changing the copy must move it to another cache and leave the original on its own; if both
    // still shared one, the comparison below would find them equal.
    EXPECT_TRUE(b.SetLCID(2055));
    EXPECT_NE(a.Cache(), b.Cache());
}

TEST(LocaleTest, NamesAndDateWords) {
    ELanguageInfos fr(1036);
    // Positions count from 1, which leaves 0 free for "not found". The flag chooses the
    // abbreviated names when true, and letter case is ignored, accented letters included.
    EXPECT_EQ(fr.MonthIndex(Chaine("JANVIER"), false), 1);
    EXPECT_EQ(fr.MonthIndex(Chaine("f\xC9VRIER"), false), 2);
    EXPECT_EQ(fr.MonthIndex(Chaine("lundi"), false), 0);
    // Days run from Monday as 1 to Sunday as 7, which differs from the 0 to 6 numbering of
    // FirstDayOfWeek.
    EXPECT_EQ(fr.DayIndex(Chaine("dim."), true), 7);
    EXPECT_TRUE(fr.IsDateWord(Chaine("Mars")));
    EXPECT_FALSE(fr.IsDateWord(Chaine("")));
    struct Case {
        const char* text;
        const char* word;
    } cases[] = {
        {"lundi 3", "lundi"}, {"lundis", ""},         {"LUNDI", "LUNDI"}, {"mardi 5 mars", "mardi"},
        {"mars2024", "mars"}, {"janv.2024", "janv."}, {"xyz9", ""},       {"", ""}};
    // The word must end where the letters end: "mars2024" gives "mars" because a digit follows,
    // while "lundis" gives nothing although it begins with a day name. The answer keeps the letter
    // case of the text, and an abbreviation keeps its dot.
    for (const Case& c : cases)
        EXPECT_EQ(S(fr.LeadingDateWord(Chaine(c.text))), c.word) << c.text;
    ELanguageInfos us(1033);
    // The morning and afternoon marks count as date words too, in lower case as well.
    EXPECT_EQ(S(us.LeadingDateWord(Chaine("pm"))), "pm");
    EXPECT_EQ(S(us.LeadingDateWord(Chaine("Tue Mar"))), "Tue");
}

TEST(LocaleTest, NumbersThroughTheLocale) {
    ELanguageInfos fr(1036), ch(2055);
    double v = 0;
    EXPECT_TRUE(fr.ParseDouble(Chaine("12,5"), v));
    // 12.5 has an exact binary form, as do the other values parsed here, so plain equality is
    // enough.
    EXPECT_EQ(v, 12.5);
    // The whole text must be a number; a valid beginning followed by other characters is refused.
    EXPECT_FALSE(fr.ParseDouble(Chaine("12,5x"), v));
    // The literal is cut in two because a hexadecimal escape takes every hex digit that follows:
    // in one piece, the 234 would become part of \xA0.
    EXPECT_TRUE(fr.ParseDouble(Chaine("1\xA0"
                                      "234,5"),
                               v));
    EXPECT_EQ(v, 1234.5);
    EXPECT_TRUE(ch.ParseDouble(Chaine("1'234.5"), v));
    EXPECT_EQ(v, 1234.5);
    // FormatNumber writes no thousands separator here, whereas FormatAmount below groups the
    // digits.
    EXPECT_EQ(S(fr.FormatNumber(1234.5, 2, false)), "1234,50");
    // The double nearest to 2.675 lies slightly below it, so rounding the stored bits directly
    // would give 2.67.
    EXPECT_EQ(S(ch.FormatNumber(2.675, -2, false)), "2.68"); // currency digits
    EXPECT_EQ(S(fr.FormatInteger(-42)), "-42");
    ELanguageInfos us(1033);
    struct Case {
        // A reference, not a copy: the language objects must be declared before the table and live
        // as long as it does.
        const ELanguageInfos& language;
        double value;
        const char* text;
    } const amounts[] = {
        {fr, 1234.565,
         "1\xA0"
         "234,57"},
        {ch, -1234567.5, "-1'234'567.50"},
        {us, 999.5, "999.50"},
        {us, 1000, "1,000.00"},
        {fr, 0, "0,00"},
        {us, -12345678901.0, "-12,345,678,901.00"},
    };
    // Groups of three are counted from the right and the sign stays outside them: the eleven
    // digits of -12345678901 split into 12, 345, 678 and 901, while 999.50 gets no separator.
    for (const Case& c : amounts)
        EXPECT_EQ(S(c.language.FormatAmount(c.value, 2)), c.text) << c.value;
    int n = 0;
    // Blanks on both sides are accepted, but a decimal part is not, as the last check shows.
    EXPECT_TRUE(fr.ParseInteger(Chaine(" -17 "), n));
    EXPECT_EQ(n, -17);
    EXPECT_FALSE(fr.ParseInteger(Chaine("1.5"), n));
}

TEST(LocaleTest, StandardWords) {
    ELanguageInfos fr(1036), ch(2055), us(1033);
    EXPECT_EQ(S(fr.StandardWord(1)), "Annuler");
    // This literal is split for the same reason as the number above: the c after \xFC is a hex
    // digit.
    EXPECT_EQ(S(ch.StandardWord(1)), "R\xFC"
                                     "ckg\xE4ngig");
    // An index outside the list gives an empty text. 27 is also what IndexOfStandardWord returns
    // for an unknown word, so its answer can be passed back here without a check.
    EXPECT_EQ(S(fr.StandardWord(27)), "");
    EXPECT_EQ(S(fr.StandardWord(-1)), "");
    EXPECT_EQ(S(fr.YesNoWord(true)), "Oui");
    EXPECT_EQ(S(ch.YesNoWord(false)), "Nein");
    // Standard words are compared with their exact letter case, unlike the boolean words tested
    // below, where "VRAI" is accepted.
    EXPECT_FALSE(fr.IsStandardWord(Chaine("oui")));
    EXPECT_TRUE(fr.IsStandardWord(Chaine("Oui")));
    EXPECT_EQ(fr.IndexOfStandardWord(Chaine("Erreur")), 14);
    EXPECT_EQ(fr.IndexOfStandardWord(Chaine("nothing")), 27);
    EXPECT_EQ(S(fr.ValidationMessage(1)), "Valeur en dehors des limites");
    EXPECT_EQ(S(ch.ValidationMessage(0)), "Wert ung\xFCltig");
    EXPECT_EQ(S(fr.ValidationMessage(5)), "");
}

TEST(LocaleTest, BooleanWords) {
    ELanguageInfos fr(1036), ch(2055);
    struct Case {
        const char* text;
        int expected; // 1 true, 0 false, -1 not a boolean
    } cases[] = {{"oui", 1},    {"VRAI", 1}, {"o", 1},    {"1", 1},     {"yes", 1},
                 {"non", 0},    {"f", 0},    {"0", 0},    {"false", 0}, {" n ", 0},
                 {"maybe", -1}, {"", -1},    {"   ", -1}, {"y", 1},     {"t", 1}};
    // Under French the table accepts English words and initials as well as French ones. Blanks
    // around a word are ignored, but a text made only of blanks is no boolean.
    for (const Case& c : cases) {
        // Starts from the opposite of the expected answer, so that a ParseBool returning true
        // without writing the value is caught.
        bool value = c.expected != 1;
        bool ok = fr.ParseBool(Chaine(c.text), value);
        EXPECT_EQ(ok, c.expected >= 0) << c.text;
        if (ok) {
            EXPECT_EQ(value, c.expected == 1) << c.text;
        }
    }
    bool value = false;
    EXPECT_TRUE(ch.ParseBool(Chaine("ja"), value));
    EXPECT_TRUE(value);
    // The value is already true from "ja", so this proves only that the English initial is
    // accepted under German.
    EXPECT_TRUE(ch.ParseBool(Chaine("y"), value));
}

TEST(LocaleTest, InterfaceLanguage) {
    // There is one ELoc for the process and it remembers its language and country from step to
    // step, so the order of the steps below matters.
    ELoc& loc = ELoc::Instance();
    ScopedEnv langId("cdLangID", nullptr);
    ScopedEnv country("cdCountry", nullptr);
    ScopedEnv lang("LANG", nullptr);
    struct Case {
        const char* machine;
        uint16_t expected;
    } cases[] = {{"de_CH.UTF-8", 2055},
                 {"de_DE.UTF-8", 2055},
                 {"en_US.UTF-8", 1036},
                 {"fr_CH.UTF-8", 1036},
                 {"C", 1036}};
    for (const Case& c : cases) {
        ScopedEnv all("LC_ALL", c.machine);
        // InitLanguage reads this variable and can also rewrite it, as checked below; without the
        // removal, the result of one case could decide the next.
        unsetenv("cdLangID");
        loc.InitLanguage();
        EXPECT_EQ(loc.UILanguage(), c.expected) << c.machine;
    }
    {
        // The value is read as hexadecimal without a prefix: 807 is 8 * 256 + 7 = 2055.
        ScopedEnv hex("cdLangID", "807");
        loc.InitLanguage();
        EXPECT_EQ(loc.UILanguage(), 2055);
        EXPECT_EQ(S(loc.YesNoWord(true)), "Ja");
        setenv("cdLangID", "40c", 1);
        loc.InitLanguage();
        EXPECT_EQ(loc.UILanguage(), 1036);
        // The accepted value is written back in one fixed form, eight upper-case hexadecimal
        // digits.
        EXPECT_STREQ(std::getenv("cdLangID"), "0000040C");
        // Setting the current language again leaves the variable alone.
        setenv("cdLangID", "untouched", 1);
        EXPECT_TRUE(loc.SetLanguage(1036));
        EXPECT_STREQ(std::getenv("cdLangID"), "untouched");
    }
    // The identifier is both input and output. 1031 and 2055 share the primary language 7 in their
    // low ten bits, so the German of Germany becomes the Swiss one; 1033 has no match and must
    // stay as it was.
    uint16_t id = 1031;
    EXPECT_TRUE(loc.MatchResourceLanguage(id));
    EXPECT_EQ(id, 2055);
    id = 1033;
    EXPECT_FALSE(loc.MatchResourceLanguage(id));
    EXPECT_EQ(id, 1033);

    EXPECT_TRUE(loc.SetCountry(Chaine("FR")));
    EXPECT_STREQ(std::getenv("cdCountry"), "FR");
    // A value planted from outside shows whether the next call writes: the country is unchanged,
    // so the variable must be left alone.
    setenv("cdCountry", "changed", 1);
    EXPECT_TRUE(loc.SetCountry(Chaine("FR"))); // the kept country answers
    EXPECT_STREQ(std::getenv("cdCountry"), "changed");
    // An empty country removes the variable altogether; it does not store an empty value.
    EXPECT_TRUE(loc.SetCountry(Chaine()));
    EXPECT_EQ(std::getenv("cdCountry"), nullptr);
}

TEST(LocaleTest, YesNoTexts) {
    // Words every language accepts, whatever the process's format language is.
    EXPECT_TRUE(IsYesNoText(Chaine("no")));
    EXPECT_FALSE(IsYesText(Chaine("false")));
    EXPECT_TRUE(IsYesText(Chaine("yes")));
    EXPECT_FALSE(IsYesNoText(Chaine("peut-\xEAtre")));
    Chaine t;
    // Only a non-empty text is required, because the word itself depends on the format language of
    // the process.
    EXPECT_FALSE(SetYesNo(t, true).IsEmpty());
}

TEST(LocaleTest, EnumeratedFormats) {
    struct Case {
        uint32_t lcid;
        const char* yearMonth; // the first of each kind is the locale's current pattern
        const char* longDate;
        const char* shortDate;
        const char* time;
        int dates; // count of the three date kinds together
        int times;
    };
    const Case cases[] = {
        {1036, "MMMM yyyy", "dddd d MMMM yyyy", "dd/MM/yyyy", "HH:mm:ss", 9, 3},
        {4108, "MMMM yyyy", "dddd, d MMMM yyyy", "dd.MM.yyyy", "HH:mm:ss", 9, 3},
        {2060, "MMMM yyyy", "dddd d MMMM yyyy", "dd-MM-yy", "HH:mm:ss", 10, 4},
        {1031, "MMMM yyyy", "dddd, d. MMMM yyyy", "dd.MM.yyyy", "HH:mm:ss", 9, 2},
        {2055, "MMMM yyyy", "dddd, d. MMMM yyyy", "dd.MM.yyyy", "HH:mm:ss", 9, 2},
        {1033, "MMMM, yyyy", "dddd, MMMM dd, yyyy", "M/d/yyyy", "h:mm:ss tt", 13, 4},
        {2057, "MMMM yyyy", "dd MMMM yyyy", "dd/MM/yyyy", "HH:mm:ss", 10, 4},
        {1040, "MMMM, yyyy", "dddd, MMMM dd, yyyy", "M/d/yyyy", "h:mm:ss tt", 13, 4},
    };
    for (const Case& c : cases) {
        // Adds the locale to each failure message, since most of the checks in the loop do not
        // print it themselves.
        SCOPED_TRACE(c.lcid);
        ELanguageInfos info(c.lcid);
        PTableau<Chaine> all = info.EnumDateFormats(true, true, true);
        // The count is asserted before the array is indexed. A failure here ends the whole test,
        // so the locales after it are not checked.
        ASSERT_EQ(all.GetSize(), c.dates);
        EXPECT_EQ(S(all[0]), c.yearMonth);
        // Index 1 is already a long date, so each locale in the table has exactly one year-month
        // format.
        EXPECT_EQ(S(all[1]), c.longDate);
        EXPECT_EQ(S(info.EnumDateFormats(false, false, true)[0]), c.shortDate);
        EXPECT_EQ(S(info.EnumDateFormats(false, true, false)[0]), c.longDate);
        PTableau<Chaine> times = info.EnumTimeFormats();
        ASSERT_EQ(times.GetSize(), c.times);
        EXPECT_EQ(S(times[0]), c.time);
        // The current patterns are the ones the locale reports as its values.
        if (c.lcid != 1040) {
            // The row of 1040 holds the same patterns as that of 1033, and it is left out of this
            // comparison.
            EXPECT_EQ(S(info.GetLocaleInfo(LOCALE_SSHORTDATE)), c.shortDate);
            EXPECT_EQ(S(info.GetLocaleInfo(LOCALE_SLONGDATE)), c.longDate);
            EXPECT_EQ(S(info.GetLocaleInfo(LOCALE_STIMEFORMAT)), c.time);
            EXPECT_EQ(S(info.GetLocaleInfo(LOCALE_SYEARMONTH)), c.yearMonth);
        }
    }
    // The order of the kinds is year-month, long, short, whatever flags are given.
    PTableau<Chaine> ys = ELanguageInfos(1036).EnumDateFormats(true, false, true);
    // One year-month format and five short dates make 6; the total of 9 for 1036 thus leaves three
    // long dates.
    ASSERT_EQ(ys.GetSize(), 6);
    EXPECT_EQ(S(ys[0]), "MMMM yyyy");
    EXPECT_EQ(S(ys[1]), "dd/MM/yyyy");
    EXPECT_EQ(S(ys[5]), "yyyy-MM-dd");
    EXPECT_TRUE(ELanguageInfos(1036).EnumDateFormats(false, false, false).IsEmpty());
    // The technical locale is no Windows locale: it offers nothing.
    EXPECT_TRUE(ELanguageInfos(0x07FF).EnumDateFormats(true, true, true).IsEmpty());
    EXPECT_TRUE(ELanguageInfos(0x07FF).EnumTimeFormats().IsEmpty());
}

} // namespace
