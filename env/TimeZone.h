// ETimeZone: turns local calendar times into UTC instants and back. A zone is described as
// Windows describes one: a bias (UTC = local standard time + bias), a daylight bias added while
// daylight saving time is in force, and two yearly rules (n-th weekday of a month at a time).
// The transitions of each year are computed once into a per-year cache. Besides the built-in
// table of 32 abbreviations and the offsets read from texts, the Local zone follows the
// machine's own zone through the C library, for every year it knows.
#pragma once

#include "core/Chaine.h"
#include "env/DateFields.h"
#include "env/Time.h"
#include "env/TimeStamp.h"

#include <cstdint>
#include <mutex>

struct TimeZoneInformation {
    int32_t Bias = 0; // minutes
    int32_t StandardBias = 0;
    int32_t DaylightBias = 0;
    SystemTime StandardDate; // daylight saving ends (on the daylight clock); month 0: none
    SystemTime DaylightDate; // daylight saving starts (on the standard clock)
};

class ETimeZone {
public:
    // One year of one zone; all instants are local clock values.
    struct CacheYear {
        ETimeStamp start;
        ETimeStamp firstStandard;
        ETimeStamp firstDaylight;
        ETimeStamp secondStandard;
        ETimeStamp secondDaylight;
        ETimeStamp nextStart;
        bool daylightInside = false;
    };
    struct LocalTag {};
    static constexpr int kMaxCacheYears = 50;

    ETimeZone() = default;
    explicit ETimeZone(const TimeZoneInformation& info) { SetFromInformation(info); }
    explicit ETimeZone(LocalTag) { LoadLocal(); }
    explicit ETimeZone(int id) { SetFromId(id); }
    ETimeZone(const ETimeZone& other);
    ETimeZone& operator=(const ETimeZone& other);

    // The process's UTC and Local zones.
    static const ETimeZone& UTC();
    static const ETimeZone& Local();

    bool LoadLocal();
    bool SetFromId(int id);
    void SetFixed(ETimeStamp bias, const Chaine& name);
    void SetFromInformation(const TimeZoneInformation& info);

    int GetId() const { return m_id; }
    const Chaine& GetName() const { return m_name; }
    bool IsWithoutOffset() const { return m_bias.IsNull() && m_daylightBias.IsNull(); }
    bool HasDaylight() const {
        return m_local ? !m_daylightBias.IsNull() : m_standardDate.wMonth != 0;
    }
    ETimeStamp GetBias() const { return m_bias; }
    ETimeStamp GetDaylightBias() const { return m_daylightBias; }

    CacheYear GetCacheYear(ETimeStamp t) const;
    int CachedYears() const;
    // t on the standard clock.
    bool IsDaylightTime(ETimeStamp t) const;
    // UTC = local + this offset.
    ETimeStamp GetLocalToUtcOffset(ETimeStamp local) const;
    // Local = UTC + this offset.
    ETimeStamp GetUtcToLocalOffset(ETimeStamp utc) const;
    Chaine FormatOffset(ETimeStamp t) const;
    bool ParseOffset(const Chaine& text);

    void ToFields(DateFieldMap& map, ETimeStamp t) const;
    bool FromFields(const DateFieldMap& map);

    // The identifier of the first table row whose name text begins with, taken from text; 0.
    static int ReadZoneName(Chaine& text);
    // The same on a zero-terminated text; length receives the name's length.
    static int ZoneNameAt(const char* text, int& length);
    static int FindZoneName(const Chaine& text);
    // The name of a table identifier, nullptr when none.
    static const char* ZoneName(int id);

private:
    void ClearCache() const;
    CacheYear BuildYear(int year) const;
    // Offsets of the machine's zone, from the C library.
    ETimeStamp LocalUtcToLocal(ETimeStamp utc) const;
    ETimeStamp LocalLocalToUtc(ETimeStamp local) const;

    int32_t m_id = 0;
    Chaine m_name;
    ETimeStamp m_bias;
    ETimeStamp m_standardBias;
    ETimeStamp m_daylightBias;
    SystemTime m_standardDate;
    SystemTime m_daylightDate;
    bool m_local = false;
    // The year cache, sorted by the start of the following year; guarded by its lock so that
    // a shared zone converts on several threads.
    mutable std::mutex m_cacheLock;
    mutable CacheYear m_cache[kMaxCacheYears];
    mutable int m_cacheCount = 0;
};
