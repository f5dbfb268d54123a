// Date and time patterns: the pattern language, writing and reading items, the year window,
// the standard and predefined patterns and the text operations of the values.
#include "env/DateFmt.h"
#include "env/DateText.h"
#include "env/TimeStamp.h"
#include "env/TimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The process's format language is fixed when it is first used: these tests read French.
const int kFrenchProcess = (setenv("LC_ALL", "fr_FR.UTF-8", 1), 0);

// Windows language identifiers: 1036 is French (France) and 1033 English (United States).
constexpr int32_t kFrench = 1036;
constexpr int32_t kEnglish = 1033;

std::string S(const Chaine& c) {
    return c.c_str();
}

std::string Write(const char* pattern, int32_t locale, const sDate& date) {
    DateFmt fmt(Chaine(pattern), locale);
    return S(date.Format(fmt));
}

TEST(DateFmtTest, PatternItems) {
    // Each item carries the literal text that follows it, so three fields and two slashes make
    // three items, the last with an empty literal.
    DateFmt fmt(Chaine("dd/MM/yyyy"), kFrench);
    ASSERT_EQ(fmt.GetSize(), 3);
    EXPECT_EQ(fmt.GetItem(0).field, DTF_Day);
    EXPECT_EQ(fmt.GetItem(0).width, 2);
    EXPECT_EQ(fmt.GetItem(0).literal, Chaine("/"));
    EXPECT_EQ(fmt.GetItem(2).field, DTF_Year);
    EXPECT_EQ(fmt.GetItem(2).width, 4);
    EXPECT_TRUE(fmt.GetItem(2).literal.IsEmpty());
    // ToPattern quotes literals even where the source did not, so its result can differ from the
    // text parsed. Parsing that result again gives the same pattern.
    EXPECT_EQ(S(fmt.ToPattern()), "dd'/'MM'/'yyyy");
    DateFmt quoted(Chaine("'le' d MMMM yyyy 'l''an'"), kFrench);
    // Text before the first field has no item to follow, so it gets a literal item of its own. The
    // quoted word and the space after it are joined into one literal.
    EXPECT_EQ(quoted.GetItem(0).field, DTF_Literal);
    EXPECT_EQ(quoted.GetItem(0).literal, Chaine("le "));
    EXPECT_EQ(S(quoted.ToPattern()), "'le 'd MMMM yyyy' l''an'");
    DateFmt back(quoted.ToPattern(), kFrench);
    EXPECT_EQ(S(back.ToPattern()), S(quoted.ToPattern()));
    DateFmt empty;
    EXPECT_FALSE(empty.Parse(Chaine(), -1, true));
    // A quote left open runs to the end of the pattern instead of making it fail.
    DateFmt unclosed(Chaine("d 'rest"), kFrench);
    EXPECT_EQ(unclosed.GetItem(0).literal, Chaine(" rest"));
}

// The width of an item sets its form: for 5 March 2024, y gives the last digit 4, and DDD gives
// the day of the year, 31 + 29 + 5 = 65, padded to 065.
TEST(DateFmtTest, WritesDates) {
    sDate d(5, 3, 2024);
    struct Case {
        const char* pattern;
        int32_t locale;
        const char* expected;
    } cases[] = {
        {"dd/MM/yyyy", kFrench, "05/03/2024"},
        {"'le' d MMMM yyyy", kFrench, "le 5 mars 2024"},
        {"dddd d MMM yy", kFrench, "mardi 5 mars 24"},
        {"ddd, MMMM d, yyyy", kEnglish, "Tue, March 5, 2024"},
        {"yyyy-DDD", kFrench, "2024-065"},
        {"y/M/d", kFrench, "4/3/5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Write(c.pattern, c.locale, d), c.expected) << c.pattern;
    // A yy item does not promise two digits: 1929 is written out in full, while 2028 is shortened
    // to 28.
    EXPECT_EQ(Write("dd/MM/yy", kFrench, sDate(1, 1, 1929)), "01/01/1929");
    EXPECT_EQ(Write("dd/MM/yy", kFrench, sDate(1, 1, 2028)), "01/01/28");
    EXPECT_EQ(Write("dd/MM/yyyy", kFrench, sDate()), "");
    DateFmt fmt(Chaine("dd/MM/yyyy"), kFrench);
    // With the year missing, the whole result is empty; no half-written date comes out.
    DateFieldMap partial;
    partial.Set(DTF_Day, 5);
    partial.Set(DTF_Month, 3);
    EXPECT_EQ(S(fmt.Write(partial)), "");
}

// Two-digit years fall in the window 1929 to 2028, so 28 is read as 2028 and 29 as 1929. Without
// separators, "532024" has to split into 5, 3 and 2024. Parse needs the whole text to match, so a
// trailing x makes it fail.
TEST(DateFmtTest, ReadsDates) {
    struct Case {
        const char* pattern;
        const char* text;
        bool ok;
        sDate expected;
    } cases[] = {
        {"dd/MM/yy", "01/01/30", true, {1, 1, 1930}},
        {"dd/MM/yy", "01/01/28", true, {1, 1, 2028}},
        {"dd/MM/yy", "01/01/29", true, {1, 1, 1929}},
        {"d/M/yyyy", "5/3/2024", true, {5, 3, 2024}},
        {"dMyyyy", "532024", true, {5, 3, 2024}},
        {"d MMMM yyyy", "5 MARS 2024", true, {5, 3, 2024}},
        {"dd/MM/yyyy", "05/03/2024x", false, {}},
        {"dd/MM/yyyy", "31/02/2024", false, {}},
        {"dd/MM/yyyy", "05-03-2024", false, {}},
        {"dd/MM/yyyy", "", false, {}},
    };
    for (const Case& c : cases) {
        sDate d(9, 9, 1999);
        EXPECT_EQ(d.Parse(Chaine(c.text), DateFmt(Chaine(c.pattern), kFrench)), c.ok) << c.text;
        // The date is compared only after a success; what a failed Parse leaves in it is not fixed
        // here.
        if (c.ok) {
            EXPECT_EQ(d, c.expected) << c.text;
        }
    }
    // A name item takes the shortest name the text begins with.
    DateFmt ddd(Chaine("ddd"), kEnglish);
    Chaine text("tuesday");
    DateFieldMap map;
    // Read takes what it matched off the front of the text and leaves the rest to the caller.
    // "tue" is enough for ddd, so "sday" remains. The map also receives the locale.
    EXPECT_TRUE(ddd.Read(text, map));
    EXPECT_EQ(map.Get(DTF_DayOfWeek), 2);
    EXPECT_EQ(text, Chaine("sday"));
    EXPECT_EQ(map.Get(DTF_Locale), kEnglish);
    // A failed read leaves the text and empties the map.
    Chaine bad("12:xx");
    DateFmt hm(Chaine("hh:mm"), kFrench);
    // The map still holds the weekday from the read above, and 12 matches before "xx" fails, so
    // both the old and the new fields have to be dropped.
    EXPECT_FALSE(hm.Read(bad, map));
    EXPECT_EQ(bad, Chaine("12:xx"));
    EXPECT_TRUE(map.IsEmpty());
}

TEST(DateFmtTest, TimesAndOffsets) {
    DateFmt frac(Chaine("hh:mm:ss.nnn"), kFrench);
    DateFieldMap map;
    Chaine text("12:30:45.5");
    ASSERT_TRUE(frac.Read(text, map));
    EXPECT_EQ(map.Get(DTF_Second), 45);
    // Fractions are kept in nanoseconds, and digits count from the decimal point: .5 is 500000000
    // even though the pattern has three places.
    EXPECT_EQ(map.Get(DTF_Fraction), 500000000);

    DateFmt zz(Chaine("zz"), kFrench);
    Chaine offset("-01:30");
    ASSERT_TRUE(zz.Read(offset, map));
    // Offsets are in minutes and the sign covers both parts: -(60 + 30) = -90.
    EXPECT_EQ(map.Get(DTF_Offset), -90);
    EXPECT_EQ(S(zz.Write(map)), "-01:30");
    DateFmt z(Chaine("z"), kFrench);
    struct Case {
        const char* text;
        // The last two digits are minutes and those before them hours, so "+130" is 60 + 30 = 90
        // and "45" is 45 minutes, not hours. The sign may be left out.
        int minutes;
    } basic[] = {{"+0130", 90}, {"-0130", -90}, {"0130", 90}, {"+130", 90}, {"45", 45}, {"Z", 0}};
    for (const Case& c : basic) {
        Chaine t(c.text);
        ASSERT_TRUE(z.Read(t, map)) << c.text;
        EXPECT_EQ(map.Get(DTF_Offset), c.minutes) << c.text;
    }

    // A 12-hour locale pattern writes and reads the hour on the 12-hour clock.
    DateFmt us(ELanguageInfos(kEnglish).TimePattern(), kEnglish);
    sTime t;
    t.Set(15, 0, 0, 0);
    EXPECT_EQ(S(t.Format(us)), "3:00:00 PM");
    // Midnight is the edge of the 12-hour clock: hour 0 is written as 12 AM and must come back as
    // 0, not 12.
    t.Set(0, 5, 0, 0);
    EXPECT_EQ(S(t.Format(us)), "12:05:00 AM");
    sTime back;
    EXPECT_TRUE(back.Parse(Chaine("3:00:00 PM"), us));
    EXPECT_EQ(back.hours, 15);
    EXPECT_TRUE(back.Parse(Chaine("12:05:00 am"), us));
    EXPECT_EQ(back.hours, 0);
    DateFmt fr(ELanguageInfos(kFrench).TimePattern(), kFrench);
    t.Set(15, 0, 0, 0);
    EXPECT_EQ(S(t.Format(fr)), "15:00:00");
}

TEST(DateFmtTest, StandardPatterns) {
    ETimeStamp t;
    ETimeZone plusOne;
    // The fixed value is what is added to local time to reach UTC, so its sign is the opposite of
    // the written offset: -60 minutes gives +01:00, and 14:07 becomes 13:07 UTC.
    plusOne.SetFixed(ETimeStamp::FromUnit(ETimeStamp::Minute, -60), Chaine());
    t.Set(2024, 3, 5, 14, 7, 9, 0, plusOne);
    DateFmt iso;
    iso.SetStandard(7);
    EXPECT_EQ(S(iso.ToPattern()), "yyyy'-'MM'-'dd'T'HH':'mm':'sszz");
    EXPECT_EQ(S(t.Format(iso, plusOne)), "2024-03-05T14:07:09+01:00");
    EXPECT_EQ(S(t.Format(iso, ETimeZone::UTC())), "2024-03-05T13:07:09Z");
    // Both texts name the same instant, so they must give equal stamps although their clock times
    // differ.
    for (const char* text : {"2024-03-05T14:07:09+01:00", "2024-03-05T13:07:09Z"}) {
        ETimeStamp back;
        EXPECT_TRUE(back.Parse(Chaine(text), iso)) << text;
        EXPECT_EQ(back, t) << text;
    }
    // Every row has to read back to the same instant. Row 6 carries no zone, so its text is taken
    // as UTC, and row 5 relies on the year window to turn 24 into 2024.
    struct Case {
        int n;
        const char* expected;
    } cases[] = {{4, "Tue, 05 Mar 2024 13:07:09 UTC"},
                 {5, "Tuesday, 05-Mar-24 13:07:09 UTC"},
                 {6, "Tue Mar  5  13:07:09 2024"},
                 {8, "20240305T130709Z"},
                 {9, "2024-03-05T13:07:09.000Z"}};
    ETimeZone utcRow(3);
    for (const Case& c : cases) {
        DateFmt fmt;
        fmt.SetStandard(c.n);
        EXPECT_EQ(S(t.Format(fmt, utcRow)), c.expected) << c.n;
        ETimeStamp back;
        EXPECT_TRUE(back.Parse(Chaine(c.expected), fmt)) << c.n;
        EXPECT_EQ(back, t) << c.n;
    }
}

TEST(DateFmtTest, PredefinedStylesAndLocaleTexts) {
    sDate d(5, 3, 2024);
    ELanguageInfos fr(kFrench);
    EXPECT_EQ(S(FormatDate(fr, d)), "05/03/2024");
    EXPECT_EQ(S(FormatDate(ELanguageInfos(2055), d)), "05.03.2024");
    EXPECT_EQ(S(FormatDate(ELanguageInfos(kEnglish), d)), "3/5/2024");
    sDate back;
    EXPECT_TRUE(ParseDate(fr, Chaine("05/03/2024"), back));
    EXPECT_EQ(back, d);
    // One object is reused, and each call replaces its items: style 11 leaves none, although style
    // 8 had just filled it.
    DateFmt style;
    style.SetPredefinedDate(5);
    EXPECT_EQ(S(d.FormatWith(style)), "20240305");
    style.SetPredefinedDate(8);
    EXPECT_EQ(S(style.ToPattern()), "yyyy'/'MM'/'dd");
    style.SetPredefinedDate(11);
    EXPECT_EQ(style.GetSize(), 0);
    style.SetPredefinedDate(12); // the month's name alone
    EXPECT_EQ(S(d.FormatWith(style)), "mars");
    EXPECT_TRUE(back.ParseStyle(Chaine("20240305"), 5));
    EXPECT_EQ(back, d);
    EXPECT_FALSE(back.ParseStyle(Chaine("20240305"), 0));
    DateFmt time;
    time.SetPredefinedTime(3);
    sTime t;
    t.Set(9, 5, 7, 0);
    EXPECT_EQ(S(t.FormatWith(time)), "09:05:07");
    EXPECT_EQ(S(t.FormatStyle(2)), "0905");

    // These style numbers are a separate set from those of SetPredefinedDate: 20240305 is style 8
    // here and style 5 there. Style 7 ends with a one-digit year, so "05034" is 05, 03 and 4.
    struct Text {
        int style;
        const char* expected;
    } texts[] = {{0, "05/03/24"}, {1, "05/03/2024"}, {2, "03/2024"},     {3, "03/2024"},
                 {4, "mars 24"},  {5, "mars 2024"},  {6, "050324"},      {7, "05034"},
                 {8, "20240305"}, {9, ""},           {229, "05/03/2024"}};
    for (const Text& c : texts)
        EXPECT_EQ(S(d.DateToString(c.style)), c.expected) << c.style;
    // The flag also changes the day's form: 5 with the weekday, 05 without it.
    EXPECT_EQ(S(d.ToText(true)), "mardi 5 mars 2024");
    EXPECT_EQ(S(d.ToText(false)), "05 mars 2024");
    EXPECT_TRUE(back.ParseLocal(Chaine("5/3/2024")));
    EXPECT_EQ(back, d);
}

} // namespace
