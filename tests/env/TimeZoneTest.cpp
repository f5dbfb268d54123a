// Time zones: the table's rules through the year cache, offsets and their texts, the machine's
// zone through the C library.
#include "env/TimeZone.h"
#include "env/TimeStamp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Instants are built in UTC so that an expected local time depends only on the zone under test.
ETimeStamp Utc(int y, int mo, int d, int h, int mi) {
    ETimeStamp t;
    t.Set(y, mo, d, h, mi, 0, 0, ETimeZone::UTC());
    return t;
}

// The date and its blank take 11 characters, so substr(11) on the result leaves just "HH:MM".
std::string LocalText(ETimeStamp t, const ETimeZone& zone) {
    ETimeStampParts p = t.ToParts(zone);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", p.year, p.month, p.day, p.hour,
                  p.minute);
    return buf;
}

TEST(TimeZoneTest, NorthernRules) {
    ETimeZone ect(9);
    // Any instant of the year selects its entry. `daylightInside` is true when daylight time lies
    // within the calendar year, and false in the south, where it runs across New Year.
    ETimeZone::CacheYear c = ect.GetCacheYear(Utc(2024, 6, 1, 0, 0));
    EXPECT_TRUE(c.daylightInside);
    // The limits are kept as clock readings, not as UTC instants, so they are printed through UTC
    // to show them unshifted. Each change has two readings: 02:00 standard is 03:00 daylight.
    EXPECT_EQ(LocalText(c.firstStandard, ETimeZone::UTC()), "2024-03-31 02:00");
    EXPECT_EQ(LocalText(c.firstDaylight, ETimeZone::UTC()), "2024-03-31 03:00");
    EXPECT_EQ(LocalText(c.secondDaylight, ETimeZone::UTC()), "2024-10-27 03:00");
    EXPECT_EQ(LocalText(c.secondStandard, ETimeZone::UTC()), "2024-10-27 02:00");
    EXPECT_EQ(LocalText(Utc(2024, 7, 1, 12, 0), ect), "2024-07-01 14:00");
    EXPECT_EQ(LocalText(Utc(2024, 1, 15, 12, 0), ect), "2024-01-15 13:00");
    ETimeStamp gap;
    // 02:30 less the standard hour gives 01:30 UTC.
    gap.Set(2024, 3, 31, 2, 30, 0, 0, ect); // does not exist: standard offset
    EXPECT_EQ(LocalText(gap, ETimeZone::UTC()), "2024-03-31 01:30");
    ETimeStamp twice;
    // Daylight time is two hours ahead, so the first of the two 02:30 is meant: 00:30 UTC.
    twice.Set(2024, 10, 27, 2, 30, 0, 0, ect); // occurs twice: daylight time
    EXPECT_EQ(LocalText(twice, ETimeZone::UTC()), "2024-10-27 00:30");
    EXPECT_EQ(ect.FormatOffset(Utc(2024, 7, 1, 0, 0)), Chaine("+02:00"));
}

TEST(TimeZoneTest, SouthernRulesAndOffsets) {
    ETimeZone aet(21);
    EXPECT_FALSE(aet.GetCacheYear(Utc(2024, 6, 1, 0, 0)).daylightInside);
    EXPECT_EQ(LocalText(Utc(2024, 1, 15, 12, 0), aet), "2024-01-15 23:00");
    EXPECT_EQ(LocalText(Utc(2024, 7, 1, 12, 0), aet), "2024-07-01 22:00");
    // 16:30 plus 11 hours is 03:30 the next day, so daylight time already applies; standard time
    // would give 02:30.
    EXPECT_EQ(LocalText(Utc(2024, 10, 26, 16, 30), aet), "2024-10-27 03:30");
    EXPECT_EQ(ETimeZone(23).FormatOffset(Utc(2024, 1, 15, 0, 0)), Chaine("+13:00"));
    EXPECT_EQ(ETimeZone(30).FormatOffset(Utc(2024, 1, 15, 0, 0)), Chaine("-03:30"));
    EXPECT_EQ(ETimeZone(3).FormatOffset(Utc(2024, 1, 15, 0, 0)), Chaine("Z"));
    ETimeZone fixed;
    // The bias is what is added to local time to reach UTC, so a positive one prints with a minus
    // sign: 30 minutes gives "-00:30", and "-03:30" reads back as 210.
    fixed.SetFixed(ETimeStamp::FromUnit(ETimeStamp::Minute, 30), Chaine());
    EXPECT_EQ(fixed.FormatOffset(Utc(2024, 1, 15, 0, 0)), Chaine("-00:30"));

    ETimeZone z;
    EXPECT_TRUE(z.ParseOffset(Chaine("-03:30")));
    EXPECT_EQ(z.GetBias().Value(), ETimeStamp::FromUnit(ETimeStamp::Minute, 210).Value());
    EXPECT_TRUE(z.ParseOffset(Chaine("z")));
    EXPECT_TRUE(z.GetBias().IsNull());
    // Digits without a sign are refused.
    EXPECT_FALSE(z.ParseOffset(Chaine("0130")));

    ETimeZone keep(9);
    // A refused id must leave the zone as it was, hence the name checked next.
    EXPECT_FALSE(keep.SetFromId(1)); // the Local zone has no table row
    EXPECT_EQ(keep.GetName(), Chaine("ECT"));
    Chaine text("GMT+1");
    // The name read is removed from the text, leaving the offset for the caller.
    EXPECT_EQ(ETimeZone::ReadZoneName(text), 2);
    EXPECT_EQ(text, Chaine("+1"));
    EXPECT_EQ(ETimeZone::FindZoneName(Chaine("IST")), 25);
    // The whole text has to match, not just its start; 0 means not found.
    EXPECT_EQ(ETimeZone::FindZoneName(Chaine("ISTX")), 0);
}

TEST(TimeZoneTest, YearCacheStaysCorrectWhenFull) {
    ETimeZone ect(9);
    // Sixty years are asked for while the cache holds at most kMaxCacheYears, so the offsets must
    // stay right for years asked after it is full.
    for (int y = 1950; y < 2010; ++y)
        EXPECT_EQ(LocalText(Utc(y, 7, 1, 12, 0), ect).substr(11), "14:00") << y;
    EXPECT_EQ(ect.CachedYears(), ETimeZone::kMaxCacheYears);
    EXPECT_EQ(LocalText(Utc(2030, 1, 1, 12, 0), ect).substr(11), "13:00");
    ETimeZone copy = ect;
    EXPECT_EQ(copy.CachedYears(), ETimeZone::kMaxCacheYears);
}

TEST(TimeZoneTest, MachineZone) {
    const char* old = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the pointer getenv returned.
    std::string saved = old ? old : "";
    // POSIX counts offsets westward, so CET-1 is one hour ahead of UTC. Daylight time runs from
    // the last Sunday of March, at the default 02:00, to the last Sunday of October at 03:00.
    // tzset makes the C library read it.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    ETimeZone local{ETimeZone::LocalTag{}};
    EXPECT_EQ(local.GetId(), 1);
    EXPECT_EQ(local.GetBias().Value(), ETimeStamp::FromUnit(ETimeStamp::Minute, -60).Value());
    EXPECT_TRUE(local.HasDaylight());
    EXPECT_EQ(LocalText(Utc(2024, 7, 1, 12, 0), local), "2024-07-01 14:00");
    // 2060 lies beyond the range of 32-bit time values, and its winter offset must still be right.
    EXPECT_EQ(LocalText(Utc(2060, 1, 1, 12, 0), local), "2060-01-01 13:00");
    ETimeStamp gap, twice;
    gap.Set(2024, 3, 31, 2, 30, 0, 0, local);
    EXPECT_EQ(LocalText(gap, ETimeZone::UTC()), "2024-03-31 01:30");
    twice.Set(2024, 10, 27, 2, 30, 0, 0, local);
    EXPECT_EQ(LocalText(twice, ETimeZone::UTC()), "2024-10-27 00:30");
    sDate d;
    // The date depends on the machine's zone, so this check has to come before TZ is restored.
    d.FromTimeT(1709593200); // 2024-03-04 23:00 UTC is already 5 March in this zone
    EXPECT_EQ(d, sDate(5, 3, 2024));
    // A variable that was not set is removed again, since an empty TZ is not the same as none. The
    // checks above are all EXPECT, so a failing one still reaches this line.
    old ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
    tzset();
}

} // namespace
