// The field map through which dates, times and timestamps meet their text patterns: a value is
// written by filling the map from the value and letting the pattern write each field; text is
// read into a map from which the value is built.
//
// The keys are few and fixed, so the map is a presence mask and a value per key: filling and
// reading it never allocates, which keeps fixed-width formatting free of allocations.
#pragma once

#include <cstdint>

enum DateTimeField : int32_t {
    DTF_Literal = 0,   // no field
    DTF_Day = 1,       // 1-31
    DTF_Month = 2,     // 1-12
    DTF_Year = 3,      // full year
    DTF_Week = 4,      // 1-53
    DTF_DayOfYear = 5, // 1-366
    DTF_DayOfWeek = 6, // by name, 1 = Monday ... 7 = Sunday
    DTF_DayInWeek = 7, // by number, 1-7 from the locale's first day
    DTF_Hour = 8,      // 0-23
    DTF_Hour12 = 9,    // 0-11
    DTF_Minute = 10,
    DTF_Second = 11,
    DTF_Fraction = 12, // nanoseconds
    DTF_AmPm = 13,     // 0 AM, 1 PM
    DTF_Zone = 14,     // identifier of the zone table
    DTF_Offset = 15,   // minutes, local minus UTC
    DTF_Locale = 16,   // locale of the pattern that read the text
};

constexpr int kDateTimeFieldCount = 17;

class DateFieldMap {
public:
    bool IsEmpty() const { return m_present == 0; }
    bool Has(DateTimeField key) const { return (m_present >> key) & 1u; }
    // The value of a key, 0 when absent.
    int32_t Get(DateTimeField key) const { return Has(key) ? m_values[key] : 0; }
    void Set(DateTimeField key, int32_t value) {
        m_present |= 1u << key;
        m_values[key] = value;
    }
    // Sets the value only when the key is present (the fill rule of the value types).
    void Fill(DateTimeField key, int32_t value) {
        if (Has(key))
            m_values[key] = value;
    }
    void Remove(DateTimeField key) { m_present &= ~(1u << key); }
    void Clear() { m_present = 0; }
    int Count() const { return __builtin_popcount(m_present); }

private:
    uint32_t m_present = 0;
    int32_t m_values[kDateTimeFieldCount] = {};
};
