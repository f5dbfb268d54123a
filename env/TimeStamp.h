// ETimeStamp: an instant as a signed 64-bit count of 100-nanosecond ticks since 1 January of
// year 1, 00:00 UTC (0 is no time; the instant 0001-01-01 00:00 built from its parts is 1).
// Differences are timestamps too (durations). The unit table sets, converts and splits
// durations; time zones turn calendar parts into instants and back.
#pragma once

#include "core/Chaine.h"
#include "core/Tableau.h"
#include "env/Date.h"
#include "env/DateFields.h"
#include "env/Time.h"

#include <cstdint>

class DateFmt;
class ETimeZone;

// The calendar parts of an instant.
struct ETimeStampParts {
    int16_t year = 0;
    int16_t month = 0;
    int16_t day = 0;
    int16_t hour = 0;
    int16_t minute = 0;
    int16_t second = 0;
    uint32_t nanoseconds = 0;
};

class ETimeStamp {
public:
    // Units of the table: 0 nanosecond (a hundredth of a tick), 1 tick, 2 millisecond,
    // 3 hundredth, 4 second, 5 minute, 6 hour, 7 day, 8 year of 365 days, 9 century of 36524 days.
    enum Unit {
        Nanosecond,
        Tick,
        Millisecond,
        Hundredth,
        Second,
        Minute,
        Hour,
        Day,
        Year,
        Century
    };
    static constexpr int64_t kTicksPerSecond = 10000000;
    static constexpr int64_t kTicksPerDay = 864000000000;

    ETimeStamp() = default;
    explicit ETimeStamp(int64_t ticks) : m_value(ticks) {}
    static ETimeStamp FromUnit(Unit unit, int64_t n) {
        return ETimeStamp(ConvertUnits(n, unit, Tick));
    }

    int64_t Value() const { return m_value; }
    bool IsNull() const { return m_value == 0; }
    void Clear() { m_value = 0; }

    ETimeStamp& operator+=(const ETimeStamp& d) { return m_value += d.m_value, *this; }
    ETimeStamp& operator-=(const ETimeStamp& d) { return m_value -= d.m_value, *this; }
    ETimeStamp operator+(const ETimeStamp& d) const { return ETimeStamp(m_value + d.m_value); }
    ETimeStamp operator-(const ETimeStamp& d) const { return ETimeStamp(m_value - d.m_value); }
    ETimeStamp Negate() const { return ETimeStamp(-m_value); }
    bool operator==(const ETimeStamp& o) const { return m_value == o.m_value; }
    // Comparisons take the value as unsigned.
    bool operator<(const ETimeStamp& o) const { return U() < o.U(); }
    bool operator<=(const ETimeStamp& o) const { return U() <= o.U(); }
    bool operator>(const ETimeStamp& o) const { return U() > o.U(); }
    bool operator>=(const ETimeStamp& o) const { return U() >= o.U(); }

    // ----- Units -----
    static int64_t TicksOf(Unit unit);
    void SetInUnit(Unit unit, int32_t n);
    void AddInUnit(Unit unit, int32_t n);
    void SetInUnitDouble(Unit unit, double x);
    double GetInUnit(Unit unit) const;
    int32_t RoundToUnit(Unit unit) const;
    static int64_t ConvertUnits(int64_t n, Unit from, Unit to);
    PTableau<int32_t> Split(Unit from, Unit to) const;
    // The same without allocating: writes up to 10 values and returns their count.
    int SplitTo(Unit from, Unit to, int64_t out[10]) const;

    // ----- Building -----
    bool Set(const ETimeStampParts& parts, const ETimeZone& zone);
    bool Set(int year, int month, int day, int hour, int minute, int second, int millisecond,
             const ETimeZone& zone);
    bool Set(const sDate& date, const sTime& time, const ETimeZone& zone);
    void SetDate(int year, int month, int day);
    void FromSystemTime(const SystemTime& st);
    // An OLE automation date taken as local time of the Local zone.
    void FromOleDateTime(double date);
    void FromVariantTime(double date, const ETimeZone& zone);
    void FromUnixTime(int64_t seconds);
    void SetRelative(int code);
    bool FromFields(const DateFieldMap& map);

    // ----- Reading -----
    ETimeStampParts ToParts(const ETimeZone& zone, bool withDate = true,
                            bool withTime = true) const;
    ETimeStampParts ToPartsUtc() const;
    sDate GetDate(const ETimeZone& zone) const;
    sTime GetTime(const ETimeZone& zone) const;
    SystemTime ToSystemTime(const ETimeZone& zone) const;
    double ToOleDateTime(const ETimeZone& zone) const;
    double ToVariantTime() const;
    double GetLocalDays() const;
    // Local wall-clock seconds since 1970 (64 bits).
    int64_t ToUnixTime() const;
    Chaine ToHex() const;
    bool ToFields(DateFieldMap& map, const ETimeZone& zone) const;

    // ----- Text -----
    Chaine Format(const DateFmt& pattern, const ETimeZone& zone) const;
    Chaine ToIsoText(const ETimeZone& zone) const;
    bool Parse(const Chaine& text, const DateFmt& pattern);
    bool ParseFree(const Chaine& text);
    bool ParseLocal(const Chaine& text);

    static ETimeStamp OleEpoch();
    static ETimeStamp UnixEpoch();

private:
    uint64_t U() const { return static_cast<uint64_t>(m_value); }
    int64_t m_value = 0;
};

static_assert(sizeof(ETimeStamp) == 8);
