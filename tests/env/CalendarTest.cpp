// Calendar dates: validity, order, day numbers, arithmetic, weeks, Easter and holidays.
#include "core/LanguageInfos.h"
#include "env/Date.h"

#include <gtest/gtest.h>

namespace {

// Checks sDate against fixed calendar facts, mostly through tables of cases run in a loop.
// Conversions that have an inverse are run both ways, so a day number, Julian day or week must
// lead back to its start. Partly filled dates, with a zero day or month, and the all-zero empty
// date are values with rules of their own here. The tests share no state and can run in any order.
TEST(CalendarTest, Validity) {
    struct Case {
        sDate date;
        bool valid;
        // Not simply "valid or empty": year 10000 passes IsValid but is refused by IsValidOrEmpty.
        bool validOrEmpty;
    } cases[] = {
        {{29, 2, 2000}, true, true},   {{29, 2, 2024}, true, true},   {{29, 2, 1900}, false, false},
        {{29, 2, 2023}, false, false}, {{0, 0, 0}, false, true},      {{1, 1, 10000}, true, false},
        {{31, 4, 2024}, false, false}, {{1, 13, 2024}, false, false}, {{0, 3, 2024}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.IsValid(), c.valid) << int(c.date.day) << "/" << int(c.date.month);
        EXPECT_EQ(c.date.IsValidOrEmpty(), c.validOrEmpty) << int(c.date.day);
    }
    // A zero day or month sorts before the real dates of its period, and the empty date before 1
    // January of year 1.
    EXPECT_LT(sDate(0, 0, 2024), sDate(1, 1, 2024));
    EXPECT_LT(sDate(), sDate(1, 1, 1));
    EXPECT_TRUE(sDate(5, 3, 2024).IsBetween(sDate(1, 3, 2024), sDate(5, 3, 2024)));
}

TEST(CalendarTest, DayNumbersAndJulianDays) {
    EXPECT_EQ(sDate(1, 1, 1).GetDayNumber(), 0);
    // Weekdays count from Monday as 1. Day number 0 is a Monday, and 738885 is a multiple of 7, so
    // 1 January 2024 is one too.
    EXPECT_EQ(sDate(1, 1, 1).GetDayOfWeek(), 1);
    EXPECT_EQ(sDate(1, 1, 2024).GetDayNumber(), 738885);
    EXPECT_EQ(sDate(1, 1, 2024).GetDayOfWeek(), 1);
    EXPECT_EQ(sDate(1, 1, 2000).DateEnJulien(), 2451545);
    EXPECT_EQ(sDate().DateEnJulien(), 0);
    // Starts from a filled date, so that Julian day 0 has to clear it.
    sDate d(5, 5, 5);
    d.JulienEnDate(0);
    EXPECT_TRUE(d.IsEmpty());
    // Day numbers and Julian day numbers invert, across leap years and cycles, before year 1 too.
    for (int64_t n : {0L, 1L, 58L, 59L, 365L, 1460L, 1461L, 36524L, 146096L, 146097L, 738885L, -1L,
                      -365L, -366L, -1461L, -146097L}) {
        // The values sit on the edges: 58 and 59 are 28 February and 1 March of year 1, 1460 ends
        // the first four-year group, and 146096 ends the first 400-year cycle.
        sDate x;
        x.SetDayNumber(n);
        EXPECT_TRUE(x.IsValid()) << n;
        EXPECT_EQ(x.GetDayNumber(), n) << n;
    }
    for (int j = 2400000; j < 2470000; j += 997) {
        sDate x;
        x.JulienEnDate(j);
        EXPECT_EQ(x.DateEnJulien(), j);
    }
    EXPECT_EQ(sDate(1, 1, 2024).DaysUntil(sDate(1, 1, 2025)), 366);
}

// A month or year step that lands on a missing day falls back to the month's last day: 31 January
// plus one month is 29 February in 2024 and 28 February in 2023.
TEST(CalendarTest, Arithmetic) {
    struct Case {
        sDate from;
        int days, months, years;
        sDate expected;
    } cases[] = {
        {{31, 1, 2023}, 0, 1, 0, {28, 2, 2023}},  {{31, 1, 2024}, 0, 1, 0, {29, 2, 2024}},
        {{1, 3, 2024}, -1, 0, 0, {29, 2, 2024}},  {{29, 2, 2024}, 0, 0, 1, {28, 2, 2025}},
        {{1, 1, 2023}, 400, 0, 0, {5, 2, 2024}},  {{5, 2, 2024}, -400, 0, 0, {1, 1, 2023}},
        {{15, 12, 2023}, 0, 1, 0, {15, 1, 2024}}, {{15, 1, 2024}, 0, -1, 0, {15, 12, 2023}},
        {{1, 1, 2000}, 3652425, 0, 0, {}},
    };
    // Fills the ninth row, so the index must follow if rows are added before it. 3652425 days are
    // 25 cycles of 146097, or 10000 years, which takes the result past year 9999.
    cases[8].expected.SetDayNumber(sDate(1, 1, 2000).GetDayNumber() + 3652425);
    for (const Case& c : cases) {
        sDate d = c.from;
        d.Add(c.days, c.months, c.years);
        EXPECT_EQ(d, c.expected) << int(c.from.day) << "/" << int(c.from.month) << " + " << c.days;
    }
    // Increment steps the smallest part that is filled: the month when the day is zero, the year
    // when the month is zero too.
    sDate month(0, 12, 2023);
    month.Increment();
    EXPECT_EQ(month, sDate(0, 1, 2024));
    sDate year(0, 0, 2023);
    year.Increment();
    EXPECT_EQ(year, sDate(0, 0, 2024));
    // Only month and year count, so 31 January to 1 March is two months. A target in the past
    // gives 0, not a negative number.
    EXPECT_EQ(sDate(31, 1, 2024).MonthsUntil(sDate(1, 3, 2024)), 2);
    EXPECT_EQ(sDate(1, 3, 2024).MonthsUntil(sDate(1, 1, 2024)), 0);
    EXPECT_EQ(sDate(1, 1, 2000).CountLeapDays(sDate(1, 1, 2025)), 7);
    EXPECT_EQ(sDate(29, 2, 2024).CountLeapDays(sDate(29, 2, 2024)), 0);
    sDate null;
    null.Add(1, 0, 0); // arithmetic on the null date runs on its numbers and ends
    EXPECT_EQ(null.day, 1);
}

TEST(CalendarTest, EasterAndHolidays) {
    struct Case {
        int year;
        sDate easter;
    } cases[] = {
        {2024, {31, 3, 2024}}, {2025, {20, 4, 2025}}, {2000, {23, 4, 2000}}, {2019, {21, 4, 2019}}};
    for (const Case& c : cases) {
        sDate d;
        d.SetEaster(c.year);
        EXPECT_EQ(d, c.easter) << c.year;
    }
    PTableau<sDate> h2024 = sDate::GetJoursFeries(2024);
    // Stops the test before the indexed reads if the list is short. The length depends on the
    // year, so it must not be taken as fixed.
    ASSERT_EQ(h2024.GetSize(), 11);
    EXPECT_EQ(h2024[3], sDate(8, 5, 2024));
    EXPECT_EQ(h2024[4], sDate(9, 5, 2024)); // Ascension after 8 May
    EXPECT_EQ(sDate::GetJoursFeries(2006).GetSize(), 10);
    EXPECT_TRUE(sDate(14, 7, 2024).IsJourFerie());
    EXPECT_TRUE(sDate(20, 5, 2024).IsJourFerie()); // Whit Monday
    EXPECT_FALSE(sDate(15, 7, 2024).IsJourFerie());
}

TEST(CalendarTest, WeeksAndRelativeDates) {
    ELanguageInfos fr(1036); // Monday first, four-day rule
    struct Case {
        sDate date;
        // The year is the one the week belongs to: 1 January 2021 falls in week 53 of 2020. At the
        // other end, 29 December 2025 stays in week 53 of 2025, where ISO 8601 would give week 1
        // of 2026.
        int week, day, year;
    } cases[] = {{{1, 1, 2024}, 1, 1, 2024},
                 {{1, 1, 2021}, 53, 5, 2020},
                 {{29, 12, 2025}, 53, 1, 2025},
                 {{5, 3, 2024}, 10, 2, 2024}};
    for (const Case& c : cases) {
        int day = 0, year = 0;
        EXPECT_EQ(c.date.GetNumWeek(day, year, fr), c.week);
        EXPECT_EQ(day, c.day);
        EXPECT_EQ(year, c.year);
        sDate back;
        // SetWeek needs the week's year returned by GetNumWeek, not the year of the date.
        EXPECT_TRUE(back.SetWeek(year, c.week, day, fr));
        EXPECT_EQ(back, c.date);
    }
    ELanguageInfos us(1033); // Sunday first, week of 1 January
    int day = 0, year = 0;
    EXPECT_EQ(sDate(1, 1, 2024).GetNumWeek(day, year, us), 1);
    EXPECT_EQ(day, 2);

    struct Relative {
        int code;
        sDate expected;
    } relative[] = {{0, {}},           {2, {14, 2, 2024}}, {4, {1, 2, 2024}}, {5, {29, 2, 2024}},
                    {8, {1, 1, 2024}}, {9, {31, 12, 2024}}};
    for (const Relative& r : relative) {
        sDate d(14, 2, 2024);
        d.ApplyRelative(r.code);
        EXPECT_EQ(d, r.expected) << r.code;
    }
    sDate d;
    d.SetDayOfYear(2024, 60);
    EXPECT_EQ(d, sDate(29, 2, 2024));
    EXPECT_FALSE(d.SetDayOfYear(2023, 366));
}

TEST(CalendarTest, Conversions) {
    sDate d;
    d.FromOleDate(45356.75); // 5 March 2024, 18:00
    EXPECT_EQ(d, sDate(5, 3, 2024));
    EXPECT_EQ(sDate(5, 3, 2024).ToOleDate(), 45356);
    // The whole part is cut toward zero: -1.5 is day -1, 29 December 1899, with the fraction
    // giving the time. Rounding down would give the 28th.
    d.FromOleDate(-1.5);
    EXPECT_EQ(d, sDate(29, 12, 1899));
    d.FromOleDate(1e9);
    EXPECT_TRUE(d.IsEmpty());
    d.FromOleDateOrInvalid(1e9);
    EXPECT_EQ(d, sDate(255, 255, -1));
    EXPECT_EQ(sDate(1, 1, 1970).ToSecondsSince1970(), 0);
    EXPECT_EQ(sDate(1, 1, 2100).ToSecondsSince1970(), 4102444800LL); // beyond 32 bits

    DateFieldMap map;
    // ToBasicFields fills only fields the map already holds, so these zeros act as requests and
    // the year, not requested, stays absent.
    map.Set(DTF_Day, 0);
    map.Set(DTF_Month, 0);
    map.Set(DTF_DayOfWeek, 0);
    sDate(5, 3, 2024).ToBasicFields(map);
    EXPECT_EQ(map.Get(DTF_DayOfWeek), 2);
    EXPECT_FALSE(map.Has(DTF_Year));
    sDate back;
    EXPECT_FALSE(back.FromBasicFields(DateFieldMap()));
}

} // namespace
