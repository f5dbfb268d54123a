// Recognising dates and times typed in free form, and refusing everything else without harm.
#include "env/DateFmt.h"
#include "env/DateText.h"
#include "env/TimeStamp.h"
#include "env/TimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

namespace {

std::string Guess(const char* text) {
    DateFmt fmt;
    if (!fmt.GuessFromText(Chaine(text)))
        return "<none>";
    return fmt.ToPattern().c_str();
}

// The process's format language is fixed when it is first used: these tests read French.
const int kFrenchGuesses = (setenv("LC_ALL", "fr_FR.UTF-8", 1), 0);

TEST(DateGuessTest, Layouts) {
    // Recognition is stricter than ParseFree: a lone "15" has no pattern here, yet is read below
    // as 15 hours. A time placed before the date is refused, and a numeric offset gives zz where Z
    // gives z.
    struct Case {
        const char* text;
        const char* pattern;
    } cases[] = {
        {"14h30", "HH'h'mm"},
        {"14:30:05.250", "HH':'mm':'ss'.'nnn"},
        {"2024-065", "yyyy'-'DDD"},
        {"2024-W10-2", "yyyy'-'ww'-'W"},
        {"20240305", "yyyyMMdd"},
        {"2024-03-05T14:30:00+01:00", "yyyy'-'MM'-'dd'T'HH':'mm':'sszz"},
        {"2024-03-05T14:30:00Z", "yyyy'-'MM'-'dd'T'HH':'mm':'ssz"},
        {"10:30 5/3/2024", "<none>"},
        {"12345", "<none>"},
        {"15", "<none>"},
        {"", "<none>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Guess(c.text), c.pattern) << c.text;
}

TEST(DateGuessTest, ReadsDates) {
    struct Case {
        const char* text;
        // Eight digits are tried against the calendar: 05032024 cannot be year first, as its month
        // would be 20, and 20240305 cannot be day first, as its month would be 24. Week 10 of 2024
        // starts on 4 March, so its day 2 is the 5th.
        sDate expected;
    } cases[] = {
        {"05032024", {5, 3, 2024}},          {"20240305", {5, 3, 2024}},
        {"311224", {31, 12, 2024}},          {"25/3/24", {25, 3, 2024}},
        {"2024-065", {5, 3, 2024}},          {"2024-W10-2", {5, 3, 2024}},
        {"mardi 5 mars 2024", {5, 3, 2024}}, {"le 5 mars 2024", {5, 3, 2024}},
        {"5 March 2024", {5, 3, 2024}},
    };
    for (const Case& c : cases) {
        sDate d;
        EXPECT_TRUE(d.ParseFree(Chaine(c.text))) << c.text;
        EXPECT_EQ(d, c.expected) << c.text;
    }
    sDate d(1, 1, 2000);
    // Empty text is a success that clears the date, so a caller who needs a date must also test
    // IsEmpty.
    EXPECT_TRUE(d.ParseFree(Chaine()));
    EXPECT_TRUE(d.IsEmpty());
    EXPECT_FALSE(d.ParseFree(Chaine("31/02/2024")));
    EXPECT_FALSE(d.ParseFree(Chaine("hello")));
    EXPECT_TRUE(IsDateText(Chaine("5/3/24")));
    EXPECT_FALSE(IsDateText(Chaine("maybe")));
}

TEST(DateGuessTest, ReadsTimesAndTimestamps) {
    struct Case {
        const char* text;
        int h, m, s;
    } cases[] = {{"14h30", 14, 30, 0}, {"3:15 PM", 15, 15, 0}, {"12:15 am", 0, 15, 0},
                 {"15", 15, 0, 0},     {" 7 ", 7, 0, 0},       {"23:59:59", 23, 59, 59}};
    for (const Case& c : cases) {
        sTime t;
        EXPECT_TRUE(t.ParseFree(Chaine(c.text))) << c.text;
        EXPECT_EQ(t.hours, c.h) << c.text;
        EXPECT_EQ(t.minutes, c.m) << c.text;
        EXPECT_EQ(t.seconds, c.s) << c.text;
    }
    sTime t;
    EXPECT_FALSE(t.ParseFree(Chaine("25:00")));
    // A lone number is an hour from 0 to 23; 24 is refused, not turned into midnight.
    EXPECT_FALSE(t.ParseFree(Chaine("24")));

    ETimeStamp expected;
    // The stamp stands for an instant: 14:30 at +01:00 and 13:30 UTC have to compare equal.
    expected.Set(2024, 3, 5, 13, 30, 0, 0, ETimeZone::UTC());
    for (const char* text :
         {"2024-03-05T14:30:00+01:00", "2024-03-05T13:30:00Z", "Tue Mar  5 13:30:00 2024 UTC"}) {
        ETimeStamp stamp;
        EXPECT_TRUE(stamp.ParseFree(Chaine(text))) << text;
        EXPECT_EQ(stamp, expected) << text;
    }
}

// The kind of value decides the order. As plain text "10" would come before "9", and "1/1/2024"
// before "31/12/2023"; read as numbers and dates they come after. A number against a word gives no
// common kind, and the number sorts first.
TEST(DateGuessTest, SmartComparison) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {{"10", "9", 1},
                 {"10", "abc", -1},
                 {"2,5", "2.5", 0},
                 {"5/3/2024", "4/3/2024", 1},
                 {"1/1/2024", "31/12/2023", 1},
                 {"9:30", "10:00", -1},
                 {"oui", "non", 1},
                 {"non", "oui", -1},
                 {"abc", "abd", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(CompareSmart(Chaine(c.a), Chaine(c.b)), c.expected) << c.a << " " << c.b;
}

// Whatever a user types, recognition ends with an answer and never harms memory.
TEST(DateGuessTest, SurvivesAnyInput) {
    const char* samples[] = {
        "",
        " ",
        "::::",
        "----",
        "++",
        "T",
        "Z",
        "W",
        "W9999999",
        "99999999999999999999",
        "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
        "12:12:12:12:12:12:12",
        "(((",
        "mars mars mars",
        "5/3/24 PM PM",
        "\xFF\xFE\x01",
        "0.0.0.0",
        "2024-13-45",
        "1e5",
        "24:00",
        "00000000",
        "12.34.56.789.0",
        "+99:99",
        "lundi",
        "AM 12",
        "3 PM",
        "1/2/3/4/5",
    };
    for (const char* s : samples) {
        sDate d;
        sTime t;
        ETimeStamp ts;
        // The results are ignored on purpose: many samples are refused, and what counts is that
        // each call returns.
        d.ParseFree(Chaine(s));
        t.ParseFree(Chaine(s));
        ts.ParseFree(Chaine(s));
    }
    // The fixed seed gives the same 3000 texts on each run, so a failure can be repeated.
    std::mt19937 rng(12345);
    const char alphabet[] = "0123456789 .,;:-+/()TZWhPMAmarsJanuary\x00\xE9";
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        int n = static_cast<int>(rng() % 24);
        // The alphabet holds a zero byte. Taking one off sizeof drops only the closing terminator,
        // so that zero byte can still be drawn.
        for (int k = 0; k < n; ++k)
            text += alphabet[rng() % (sizeof alphabet - 1)];
        // The length is passed because the text may contain a zero byte, where a plain C string
        // would end.
        Chaine c(text.data(), static_cast<int>(text.size()));
        sDate d;
        sTime t;
        ETimeStamp ts;
        bool ok = d.ParseFree(c);
        if (ok && !d.IsEmpty()) {
            EXPECT_TRUE(d.IsValid()) << text;
        }
        t.ParseFree(c);
        ts.ParseFree(c);
    }
}

} // namespace
