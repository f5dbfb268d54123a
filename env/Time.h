// sTime: the four-byte time of day of records (hundredths, seconds, minutes, hours; 24:00:00.00
// only as the end of a day), with its validity rules, second arithmetic, the relative times,
// conversions from milliseconds, OLE times and system times, and the field-map exchange with
// the patterns.
#pragma once

#include "core/Chaine.h"
#include "env/DateFields.h"

#include <cstdint>

class DateFmt;

// A calendar time split into its parts (the layout of the system's time structure).
struct SystemTime {
    uint16_t wYear = 0;
    uint16_t wMonth = 0;
    uint16_t wDayOfWeek = 0; // 0 = Sunday
    uint16_t wDay = 0;
    uint16_t wHour = 0;
    uint16_t wMinute = 0;
    uint16_t wSecond = 0;
    uint16_t wMilliseconds = 0;
};

// The local clock now.
SystemTime LocalSystemTime();
// The UTC clock now.
SystemTime UtcSystemTime();

struct sTime {
    uint8_t hundredths = 0;
    uint8_t seconds = 0;
    uint8_t minutes = 0;
    uint8_t hours = 0;

    sTime() = default;
    // 0 gives midnight, 1 the local clock's time.
    explicit sTime(int flag);

    void Set(int h, int m, int s, int c) {
        hours = static_cast<uint8_t>(h), minutes = static_cast<uint8_t>(m),
        seconds = static_cast<uint8_t>(s), hundredths = static_cast<uint8_t>(c);
    }
    bool operator==(const sTime& o) const {
        return hundredths == o.hundredths && seconds == o.seconds && minutes == o.minutes &&
               hours == o.hours;
    }
    uint32_t OrderKey() const {
        return static_cast<uint32_t>(hours) << 24 | minutes << 16 | seconds << 8 | hundredths;
    }

    // Reads "H:M:S:C" components of one or two digits.
    void SetFromText(const char* text);
    // Today's local date at this time of day, as wall-clock seconds since 1970-01-01 00:00.
    int64_t ToSecondsSince1970() const;
    bool IsValid() const;
    void Normalize();
    // A negative count subtracts.
    void AddSeconds(int n);
    void SubtractSeconds(int n);
    void SetRelative(int code);
    bool SetMilliseconds(uint32_t ms);
    // The time of day of an OLE automation date, to the nearest millisecond.
    void FromOleTime(double date);

    bool ToFields(DateFieldMap& map) const;
    bool FromFields(const DateFieldMap& map);
    bool ToBasicFields(DateFieldMap& map) const { return ToFields(map); }
    bool FromBasicFields(const DateFieldMap& map) {
        FromFields(map);
        return true;
    }

    Chaine Format(const DateFmt& pattern) const;
    bool Parse(const Chaine& text, const DateFmt& pattern);
    bool ParseFree(const Chaine& text);
    bool ParseLocal(const Chaine& text);
    Chaine FormatWith(const DateFmt& pattern) const;
    bool ParseWith(const Chaine& text, const DateFmt& pattern);
    Chaine FormatStyle(int style) const;
    bool ParseFreeText(const Chaine& text);
    bool ParseStyle(const Chaine& text, int style);
};

static_assert(sizeof(sTime) == 4);

// Hundredths from milliseconds; true for a valid time of day up to 23:59:59.99.
bool SystemTimeToBtrTime(const SystemTime& st, sTime& out);
