// Timestamps: units, building from calendar parts in a zone, reading parts back, conversions.
#include "env/TimeStamp.h"

#include "core/HexDigits.h"
#include "core/NumberText.h"
#include "env/Calendar.h"
#include "env/TimeZone.h"

#include <cmath>

using namespace tx::env;

namespace {

constexpr int64_t kTicks[10] = {
    -100,      1,           10000,        100000,          10000000,
    600000000, 36000000000, 864000000000, 315360000000000, 31556736000000000};

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The calendar parts of a date and a time of day; the fraction of a second is the caller's.
ETimeStampParts PartsOf(const sDate& date, const sTime& time) {
    ETimeStampParts p;
    p.year = date.year;
    p.month = date.month;
    p.day = date.day;
    p.hour = time.hours;
    p.minute = time.minutes;
    p.second = time.seconds;
    return p;
}

} // namespace

int64_t ETimeStamp::TicksOf(Unit unit) {
    return kTicks[unit];
}

void ETimeStamp::SetInUnit(Unit unit, int32_t n) {
    m_value = unit == Nanosecond ? n / 100 : n * kTicks[unit];
}

void ETimeStamp::AddInUnit(Unit unit, int32_t n) {
    m_value += unit == Nanosecond ? n / 100 : n * kTicks[unit];
}

void ETimeStamp::SetInUnitDouble(Unit unit, double x) {
    double v = unit == Nanosecond ? x / 100 : x * static_cast<double>(kTicks[unit]);
    // Out-of-range values saturate instead of converting with undefined behaviour.
    if (!(v > -9.2e18 && v < 9.2e18))
        v = v != v ? 0 : (v < 0 ? -9.2e18 : 9.2e18);
    m_value = static_cast<int64_t>(v);
}

double ETimeStamp::GetInUnit(Unit unit) const {
    return unit == Nanosecond ? static_cast<double>(m_value) * 100
                              : static_cast<double>(m_value) / static_cast<double>(kTicks[unit]);
}

int32_t ETimeStamp::RoundToUnit(Unit unit) const {
    return RoundToInteger(RoundToDecimals(GetInUnit(unit), 2));
}

int64_t ETimeStamp::ConvertUnits(int64_t n, Unit from, Unit to) {
    // In hundredths of a tick, so the nanosecond is a whole unit too.
    auto scale = [](Unit u) { return u == Nanosecond ? int64_t{1} : kTicks[u] * 100; };
    int64_t a = scale(from), b = scale(to);
    return a >= b ? n * (a / b) : n / (b / a);
}

int ETimeStamp::SplitTo(Unit from, Unit to, int64_t out[10]) const {
    bool negative = m_value < 0;
    uint64_t v = negative ? 0 - static_cast<uint64_t>(m_value) : static_cast<uint64_t>(m_value);
    int lowest = std::max(static_cast<int>(to), static_cast<int>(Second));
    int n = 0;
    for (int i = from; i >= lowest; --i) {
        auto t = static_cast<uint64_t>(kTicks[i]);
        out[n++] = static_cast<int64_t>(v / t);
        v %= t;
    }
    if (to < lowest) {
        if (to == Nanosecond)
            out[n++] = static_cast<int64_t>(v * 100);
        else
            out[n++] = static_cast<int64_t>((v + kTicks[to] / 2) / kTicks[to]);
    }
    if (negative && n > 0)
        out[0] = -out[0];
    return n;
}

PTableau<int32_t> ETimeStamp::Split(Unit from, Unit to) const {
    int64_t parts[10];
    int n = SplitTo(from, to, parts);
    PTableau<int32_t> result;
    for (int i = 0; i < n; ++i)
        result.Add(static_cast<int32_t>(parts[i]));
    return result;
}

bool ETimeStamp::Set(const ETimeStampParts& p, const ETimeZone& zone) {
    bool origin = p.year == 1 && p.month == 1 && p.day == 1 && p.hour == 0 && p.minute == 0 &&
                  p.second == 0 && p.nanoseconds == 0;
    int64_t v = origin ? 1 : 0;
    v += DayNumber(p.year, p.month, p.day) * kTicksPerDay;
    v += p.hour * kTicks[Hour] + p.minute * kTicks[Minute] + p.second * kTicks[Second];
    v += p.nanoseconds / 100;
    m_value = v;
    if (zone.IsWithoutOffset() || m_value == 0)
        return true;
    m_value += zone.GetLocalToUtcOffset(*this).Value();
    return true;
}

bool ETimeStamp::Set(int year, int month, int day, int hour, int minute, int second,
                     int millisecond, const ETimeZone& zone) {
    ETimeStampParts p;
    p.year = static_cast<int16_t>(year);
    p.month = static_cast<int16_t>(month);
    p.day = static_cast<int16_t>(day);
    p.hour = static_cast<int16_t>(hour);
    p.minute = static_cast<int16_t>(minute);
    p.second = static_cast<int16_t>(second);
    p.nanoseconds = static_cast<uint32_t>(millisecond) * 1000000u;
    return Set(p, zone);
}

bool ETimeStamp::Set(const sDate& date, const sTime& time, const ETimeZone& zone) {
    ETimeStampParts p = PartsOf(date, time);
    p.nanoseconds = time.hundredths * 10000000u;
    return Set(p, zone);
}

void ETimeStamp::SetDate(int year, int month, int day) {
    Set(year, month, day, 0, 0, 0, 0, ETimeZone::UTC());
}

void ETimeStamp::FromSystemTime(const SystemTime& st) {
    Set(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds,
        ETimeZone::Local());
}

void ETimeStamp::FromOleDateTime(double date) {
    if (!(date >= -657434.0 && date < 2958466.0))
        return;
    sDate d;
    d.FromOleDate(date);
    double fraction = std::fabs(date - std::trunc(date));
    auto ms = static_cast<int64_t>(std::llround(fraction * 86400000.0));
    ETimeStampParts p;
    p.year = d.year;
    p.month = d.month;
    p.day = d.day;
    p.hour = static_cast<int16_t>(ms / 3600000);
    p.minute = static_cast<int16_t>(ms / 60000 % 60);
    p.second = static_cast<int16_t>(ms / 1000 % 60);
    p.nanoseconds = static_cast<uint32_t>(ms % 1000) * 1000000u;
    if (p.hour == 24) {
        // Rounded up to the next midnight.
        d.AddDays(1);
        p.year = d.year, p.month = d.month, p.day = d.day, p.hour = 0;
    }
    Set(p, ETimeZone::Local());
}

void ETimeStamp::FromVariantTime(double date, const ETimeZone& zone) {
    SetInUnitDouble(Day, date);
    m_value += OleEpoch().m_value;
    if (!zone.IsWithoutOffset() && m_value != 0)
        m_value += zone.GetBias().m_value;
}

void ETimeStamp::FromUnixTime(int64_t seconds) {
    m_value = UnixEpoch().m_value + seconds * kTicksPerSecond;
}

void ETimeStamp::SetRelative(int code) {
    if (code == 0) {
        Clear();
        return;
    }
    if (code == 1) {
        SystemTime st = UtcSystemTime();
        Set(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds,
            ETimeZone::UTC());
        return;
    }
    sDate d;
    d.SetRelative(code);
    sTime t;
    t.SetRelative(code);
    Set(d, t, ETimeZone::Local());
}

bool ETimeStamp::FromFields(const DateFieldMap& map) {
    if (map.IsEmpty()) {
        Clear();
        return false;
    }
    ETimeZone zone(ETimeZone::Local());
    if (!zone.FromFields(map)) {
        Clear();
        return false;
    }
    sDate d;
    sTime t;
    bool ok = d.FromFields(map);
    ok = t.FromFields(map) && ok;
    ETimeStampParts p = PartsOf(d, t);
    int32_t fraction = map.Get(DTF_Fraction);
    p.nanoseconds = fraction > 0 ? static_cast<uint32_t>(fraction) : 0;
    Set(p, zone);
    return ok;
}

ETimeStampParts ETimeStamp::ToParts(const ETimeZone& zone, bool withDate, bool withTime) const {
    int64_t v = m_value;
    if (!zone.IsWithoutOffset())
        v += zone.GetUtcToLocalOffset(*this).m_value;
    ETimeStampParts p;
    int64_t days = FloorDiv(v, kTicksPerDay);
    int64_t rest = v - days * kTicksPerDay;
    if (withDate) {
        sDate d;
        d.SetDayNumber(days);
        p.year = d.year;
        p.month = d.month;
        p.day = d.day;
    }
    if (withTime) {
        p.hour = static_cast<int16_t>(rest / kTicks[Hour]);
        p.minute = static_cast<int16_t>(rest / kTicks[Minute] % 60);
        p.second = static_cast<int16_t>(rest / kTicksPerSecond % 60);
        p.nanoseconds = static_cast<uint32_t>(rest % kTicksPerSecond * 100);
    }
    return p;
}

ETimeStampParts ETimeStamp::ToPartsUtc() const {
    return ToParts(ETimeZone::UTC());
}

sDate ETimeStamp::GetDate(const ETimeZone& zone) const {
    ETimeStampParts p = ToParts(zone, true, false);
    return sDate(p.day, p.month, p.year);
}

sTime ETimeStamp::GetTime(const ETimeZone& zone) const {
    ETimeStampParts p = ToParts(zone, false, true);
    sTime t;
    t.Set(p.hour, p.minute, p.second, static_cast<int>(p.nanoseconds / 10000000));
    return t;
}

SystemTime ETimeStamp::ToSystemTime(const ETimeZone& zone) const {
    ETimeStampParts p = ToParts(zone);
    SystemTime st;
    st.wYear = static_cast<uint16_t>(p.year);
    st.wMonth = static_cast<uint16_t>(p.month);
    st.wDay = static_cast<uint16_t>(p.day);
    st.wHour = static_cast<uint16_t>(p.hour);
    st.wMinute = static_cast<uint16_t>(p.minute);
    st.wSecond = static_cast<uint16_t>(p.second);
    st.wMilliseconds = static_cast<uint16_t>(p.nanoseconds / 1000000);
    st.wDayOfWeek = static_cast<uint16_t>(sDate(p.day, p.month, p.year).GetDayOfWeek() % 7);
    return st;
}

double ETimeStamp::ToOleDateTime(const ETimeZone& zone) const {
    ETimeStampParts p = ToParts(zone);
    sDate d(p.day, p.month, p.year);
    if (!d.IsValid() || d.year < 100)
        return 0;
    double days = d.ToOleDate();
    double time = (p.hour * 3600.0 + p.minute * 60.0 + p.second) / 86400.0;
    // Before the OLE epoch the time of day still counts forward from the day.
    return days < 0 ? days - time : days + time;
}

double ETimeStamp::ToVariantTime() const {
    ETimeStamp v(m_value - ETimeZone::Local().GetBias().m_value - OleEpoch().m_value);
    return v.GetInUnit(Day);
}

double ETimeStamp::GetLocalDays() const {
    ETimeStamp v(m_value + ETimeZone::Local().GetUtcToLocalOffset(*this).m_value);
    return v.GetInUnit(Day);
}

int64_t ETimeStamp::ToUnixTime() const {
    int64_t v =
        m_value + ETimeZone::Local().GetUtcToLocalOffset(*this).m_value - UnixEpoch().m_value;
    // Rounded to the nearest second, halves away from zero.
    int64_t half = kTicksPerSecond / 2;
    return v >= 0 ? (v + half) / kTicksPerSecond : -((-v + half) / kTicksPerSecond);
}

Chaine ETimeStamp::ToHex() const {
    char buf[16];
    auto u = static_cast<uint64_t>(m_value);
    for (int i = 0; i < 8; ++i) {
        auto byte = static_cast<unsigned>((u >> (8 * i)) & 0xFF);
        buf[2 * i] = tx::core::HexDigitChar(byte >> 4, true);
        buf[2 * i + 1] = tx::core::HexDigitChar(byte, true);
    }
    return Chaine(buf, 16);
}

bool ETimeStamp::ToFields(DateFieldMap& map, const ETimeZone& zone) const {
    ETimeStampParts p = ToParts(zone);
    sDate d(p.day, p.month, p.year);
    sTime t;
    t.Set(p.hour, p.minute, p.second, 0);
    if (t.ToFields(map) && d.ToFields(map))
        zone.ToFields(map, *this);
    map.Fill(DTF_Fraction, static_cast<int32_t>(p.nanoseconds));
    return true;
}

ETimeStamp ETimeStamp::OleEpoch() {
    static const ETimeStamp epoch(DayNumber(1899, 12, 30) * kTicksPerDay);
    return epoch;
}

ETimeStamp ETimeStamp::UnixEpoch() {
    static const ETimeStamp epoch(DayNumber(1970, 1, 1) * kTicksPerDay);
    return epoch;
}
