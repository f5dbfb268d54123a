// Times of day and timestamps: validity, second arithmetic, units, splitting, parts in a zone.
#include "env/TimeStamp.h"
#include "env/TimeZone.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The last argument is in hundredths of a second. Out-of-range parts can be passed, which lets the
// tests build invalid times.
sTime T(int h, int m, int s, int c = 0) {
    sTime t;
    t.Set(h, m, s, c);
    return t;
}

TEST(TimeTest, ValidityAndConversions) {
    // 24:00:00 is accepted as the end of a day, but nothing after it.
    EXPECT_TRUE(T(24, 0, 0).IsValid());
    EXPECT_FALSE(T(24, 0, 1).IsValid());
    EXPECT_FALSE(T(12, 60, 0).IsValid());
    sTime t;
    EXPECT_TRUE(t.SetMilliseconds(86400000));
    EXPECT_EQ(t, T(24, 0, 0));
    // 10 ms past 24:00:00 is one hundredth, the smallest step an sTime holds, and is already
    // refused.
    EXPECT_FALSE(t.SetMilliseconds(86400010));
    SystemTime st;
    st.wHour = 23, st.wMinute = 59, st.wSecond = 59, st.wMilliseconds = 999;
    EXPECT_TRUE(SystemTimeToBtrTime(st, t));
    // 999 ms becomes 99 hundredths: the rest is cut, since rounding up would reach the next
    // second.
    EXPECT_EQ(t, T(23, 59, 59, 99));
    // The conversion has to round here; cutting would give 14:29:59.99. The whole days, 45356,
    // play no part in the time.
    t.FromOleTime(45356.0 + 14.5 / 24); // 14:30 lies just below its millisecond in binary
    EXPECT_EQ(t, T(14, 30, 0));
    // Parts need no leading zero, and the fourth is in hundredths. Missing parts count as 0, so an
    // empty text gives midnight rather than keeping the former time.
    t.SetFromText("9:5:30:7");
    EXPECT_EQ(t, T(9, 5, 30, 7));
    t.SetFromText("12:34");
    EXPECT_EQ(t, T(12, 34, 0));
    t.SetFromText("");
    EXPECT_EQ(t, T(0, 0, 0));
}

// Times wrap at midnight in both directions and a full day, 86400 s, changes nothing. Each case is
// also undone, so 10:00:30 less 45 s gives 9:59:45 and then returns to 10:00:30.
TEST(TimeTest, SecondArithmetic) {
    struct Case {
        sTime from;
        int seconds;
        sTime expected;
    } cases[] = {{T(23, 59, 59), 1, T(0, 0, 0)},
                 {T(10, 0, 0), 3661, T(11, 1, 1)},
                 {T(0, 0, 0), -1, T(23, 59, 59)},
                 {T(10, 0, 30), -45, T(9, 59, 45)},
                 {T(12, 0, 0), 86400, T(12, 0, 0)}};
    for (const Case& c : cases) {
        sTime t = c.from;
        t.AddSeconds(c.seconds);
        EXPECT_EQ(t, c.expected) << c.seconds;
        t.SubtractSeconds(c.seconds);
        EXPECT_EQ(t, c.from) << c.seconds;
    }
}

TEST(TimeTest, FieldMaps) {
    // An `ampm` of 1 adds 12 hours, but hour 12 first counts as 0: 12 with 0 gives 0, 12 with 1
    // gives 12, and 3 with 1 gives 15.
    struct Case {
        int hour12, ampm;
        int expected;
    } cases[] = {{3, 1, 15}, {11, 0, 11}, {12, 0, 0}, {12, 1, 12}};
    for (const Case& c : cases) {
        DateFieldMap map;
        map.Set(DTF_Hour12, c.hour12);
        map.Set(DTF_AmPm, c.ampm);
        sTime t;
        EXPECT_TRUE(t.FromFields(map));
        EXPECT_EQ(t.hours, c.expected) << c.hour12;
    }
    DateFieldMap map;
    map.Set(DTF_Hour, 3);
    map.Set(DTF_AmPm, 1);
    sTime t;
    EXPECT_TRUE(t.FromFields(map)); // "3:00:00 PM" read through a 24-hour item is 15:00
    EXPECT_EQ(t.hours, 15);
}

TEST(TimeStampTest, UnitsAndSplit) {
    // A tick is 100 ns, so a day has 86400 x 10,000,000 ticks.
    EXPECT_EQ(ETimeStamp::TicksOf(ETimeStamp::Day), 864000000000);
    // Going to a larger unit cuts the remainder: 1500 ms is 1 s.
    EXPECT_EQ(ETimeStamp::ConvertUnits(1500, ETimeStamp::Millisecond, ETimeStamp::Second), 1);
    EXPECT_EQ(ETimeStamp::ConvertUnits(2, ETimeStamp::Second, ETimeStamp::Millisecond), 2000);
    EXPECT_EQ(ETimeStamp::ConvertUnits(1, ETimeStamp::Millisecond, ETimeStamp::Nanosecond),
              1000000);
    ETimeStamp d;
    d.SetInUnit(ETimeStamp::Minute, -90);
    // Only the first part carries the sign: -90 minutes is -1 hour and 30 minutes, not -30.
    PTableau<int32_t> parts = d.Split(ETimeStamp::Hour, ETimeStamp::Minute);
    ASSERT_EQ(parts.GetSize(), 2);
    EXPECT_EQ(parts[0], -1);
    EXPECT_EQ(parts[1], 30);
    // 1550 ns is 15.5 ticks, and the half tick is dropped.
    d.SetInUnit(ETimeStamp::Nanosecond, 1550);
    EXPECT_EQ(d.Value(), 15);
    ETimeStamp ms;
    ms.SetInUnit(ETimeStamp::Millisecond, 1234);
    // 1234 ms is 1 s and 23 hundredths; the last 4 ms are lost.
    PTableau<int32_t> fine = ms.Split(ETimeStamp::Second, ETimeStamp::Hundredth);
    EXPECT_EQ(fine[0], 1);
    EXPECT_EQ(fine[1], 23);
    // The bytes are written lowest first, so 1 starts with "01".
    EXPECT_EQ(ETimeStamp(1).ToHex(), Chaine("0100000000000000"));
    EXPECT_EQ(ETimeStamp(-1).ToHex(), Chaine("FFFFFFFFFFFFFFFF"));
    EXPECT_LT(ETimeStamp(5), ETimeStamp(-1)); // compared unsigned
    ETimeStamp h;
    h.SetInUnitDouble(ETimeStamp::Hour, 1.5);
    EXPECT_EQ(h.RoundToUnit(ETimeStamp::Minute), 90);
}

TEST(TimeStampTest, PartsAndEpochs) {
    const ETimeZone& utc = ETimeZone::UTC();
    ETimeStamp t;
    t.Set(2024, 1, 1, 0, 0, 0, 0, utc);
    // 738885 is the number of days from 1 January of year 1 to 1 January 2024: 2023 x 365 plus 490
    // leap days.
    EXPECT_EQ(t.Value(), 738885LL * 864000000000LL);
    // By the same count this instant would be 0 ticks, but Set gives 1. A default ETimeStamp still
    // reads as the same day.
    t.Set(1, 1, 1, 0, 0, 0, 0, utc);
    EXPECT_EQ(t.Value(), 1);
    ETimeStampParts p = ETimeStamp().ToPartsUtc();
    EXPECT_EQ(p.year, 1);
    EXPECT_EQ(p.month, 1);
    EXPECT_EQ(p.day, 1);
    t.FromUnixTime(86400);
    p = t.ToPartsUtc();
    EXPECT_EQ(p.year, 1970);
    EXPECT_EQ(p.day, 2);
    EXPECT_EQ(p.hour, 0);
    t.FromUnixTime(4102444800LL); // 2100, beyond 32-bit seconds
    EXPECT_EQ(t.ToPartsUtc().year, 2100);
    // The last number is in milliseconds: 250 reads back as 250,000,000 ns in the parts, 25
    // hundredths in an sTime and 250 in a SystemTime.
    t.Set(2024, 3, 5, 14, 7, 9, 250, utc);
    p = t.ToPartsUtc();
    EXPECT_EQ(p.hour, 14);
    EXPECT_EQ(p.second, 9);
    EXPECT_EQ(p.nanoseconds, 250000000u);
    EXPECT_EQ(t.GetDate(utc), sDate(5, 3, 2024));
    EXPECT_EQ(t.GetTime(utc), T(14, 7, 9, 25));
    SystemTime st = t.ToSystemTime(utc);
    EXPECT_EQ(st.wDayOfWeek, 2); // Tuesday
    EXPECT_EQ(st.wMilliseconds, 250);
    ETimeStamp sum = t;
    ETimeStamp hour;
    hour.SetInUnit(ETimeStamp::Hour, 1);
    sum += hour;
    EXPECT_EQ((sum - t).Value(), hour.Value());
}

} // namespace
