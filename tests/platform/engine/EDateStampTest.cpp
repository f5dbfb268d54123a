// Record dates and times to timestamps and back in the local zone, here Central European Time
// so that the offsets and the summer change are known.
#include "platform/engine/EDateStamp.h"

#include "env/TimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// Converts fixed dates and times both ways and compares them with hand-worked UTC values, so the
// zone must be set before a test runs; this constant's initializer does it during static
// initialization, and its own value 0 is unused. In the POSIX zone string the sign is reversed:
// CET-1 lies one hour ahead of UTC, and CEST, two hours ahead, runs from the last Sunday of March
// to the last Sunday of October.
const int kCentralEurope = (setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1), tzset(), 0);

// The last argument counts hundredths of a second: 99 comes back as 990000000 nanoseconds.
sTime Time(int h, int m, int s, int c) {
    sTime t;
    t.Set(h, m, s, c);
    return t;
}

TEST(EDateStamp, LocalDateAndTimeToInstant) {
    struct Case {
        EDate date;
        sTime time;
        ETimeStampParts utc; // year, month, day, hour, minute, second, nanoseconds
    };
    // July takes off two hours (14:00 gives 12:00), winter one, so 00:30 on 15 January falls on
    // the 14th in UTC.
    const Case cases[] = {
        {EDate(1, 7, 2024), Time(14, 0, 0, 0), {2024, 7, 1, 12, 0, 0, 0}},
        {EDate(15, 1, 2024), Time(0, 30, 0, 0), {2024, 1, 14, 23, 30, 0, 0}},
        {EDate(31, 12, 2023), Time(23, 59, 59, 99), {2023, 12, 31, 22, 59, 59, 990000000}},
        {EDate(29, 2, 2024), Time(12, 5, 7, 42), {2024, 2, 29, 11, 5, 7, 420000000}},
    };
    for (const Case& c : cases) {
        ETimeStamp stamp = TimeStampFromDateTime(c.date, c.time);
        ETimeStampParts p = stamp.ToPartsUtc();
        EXPECT_EQ(p.year, c.utc.year);
        EXPECT_EQ(p.month, c.utc.month);
        EXPECT_EQ(p.day, c.utc.day);
        EXPECT_EQ(p.hour, c.utc.hour);
        EXPECT_EQ(p.minute, c.utc.minute);
        EXPECT_EQ(p.second, c.utc.second);
        EXPECT_EQ(p.nanoseconds, c.utc.nanoseconds);
        // Back to the same local date and time of day.
        EXPECT_EQ(DateFromTimeStamp(stamp), c.date);
        EXPECT_EQ(stamp.GetTime(ETimeZone::Local()), c.time);
    }
}

TEST(EDateStamp, InstantToLocalDate) {
    ETimeStamp lateUtc;
    // 23:00 UTC plus one winter hour is exactly local midnight, which already belongs to the 5th.
    lateUtc.Set(2024, 3, 4, 23, 0, 0, 0, ETimeZone::UTC());
    EXPECT_EQ(DateFromTimeStamp(lateUtc), EDate(5, 3, 2024));
    ETimeStamp summer;
    // With the two summer hours, 21:59 UTC is 23:59 the same day and 22:00 UTC starts the next.
    summer.Set(2024, 8, 10, 21, 59, 0, 0, ETimeZone::UTC());
    EXPECT_EQ(DateFromTimeStamp(summer), EDate(10, 8, 2024));
    summer.Set(2024, 8, 10, 22, 0, 0, 0, ETimeZone::UTC());
    EXPECT_EQ(DateFromTimeStamp(summer), EDate(11, 8, 2024));
}

TEST(EDateStamp, NoDateNoInstant) {
    EXPECT_TRUE(TimeStampFromDateTime(EDate(), Time(10, 0, 0, 0)).IsNull());
    EXPECT_TRUE(TimeStampFromDateTime(EDate(30, 2, 2024), Time(10, 0, 0, 0)).IsNull());
    // Hour 24, minute 60 and hundredth 100 are each one past the largest value allowed.
    EXPECT_TRUE(TimeStampFromDateTime(EDate(1, 1, 2024), Time(24, 0, 0, 0)).IsNull());
    EXPECT_TRUE(TimeStampFromDateTime(EDate(1, 1, 2024), Time(10, 60, 0, 0)).IsNull());
    EXPECT_TRUE(TimeStampFromDateTime(EDate(1, 1, 2024), Time(10, 0, 0, 100)).IsNull());
    EXPECT_FALSE(TimeStampFromDateTime(EDate(1, 1, 2024), sTime()).IsNull());
    EXPECT_TRUE(DateFromTimeStamp(ETimeStamp()).IsNull());
}

} // namespace
