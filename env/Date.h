// sDate: the program's four-byte calendar date (day, month, 16-bit year; all zero is no date),
// as stored in records. Validity rules, today and the relative dates, calendar arithmetic, day
// numbers and Julian day numbers, week numbers, Easter and the public holidays, conversions to
// OLE automation dates and Unix seconds, and the exchange with the field maps of the patterns.
#pragma once

#include "core/Chaine.h"
#include "core/Tableau.h"
#include "env/DateFields.h"

#include <cstdint>

class DateFmt;
class ELanguageInfos;

struct sDate {
    uint8_t day = 0;   // 1-31, 0 no day
    uint8_t month = 0; // 1-12, 0 no month
    int16_t year = 0;  // 0 no year

    sDate() = default;
    sDate(int d, int m, int y)
        : day(static_cast<uint8_t>(d)), month(static_cast<uint8_t>(m)),
          year(static_cast<int16_t>(y)) {}

    // ----- State -----
    void Today();
    void SetNull() { day = month = 0, year = 0; }
    bool IsEmpty() const { return day == 0 && month == 0 && year == 0; }
    bool IsValid() const;
    bool IsValidOrEmpty() const;
    bool IsBissextile() const;
    int GetNbDaysOfMonth() const;
    void SetLastDayOfMonth() { day = static_cast<uint8_t>(GetNbDaysOfMonth()); }
    int GetDayOfYear() const;
    // 1 = Monday ... 7 = Sunday.
    int GetDayOfWeek() const;
    bool IsSameDayOfWeek(const sDate& other) const {
        return GetDayOfWeek() == other.GetDayOfWeek();
    }
    bool IsSameYear(const sDate& other) const { return year == other.year; }
    bool IsSameMonth(const sDate& other) const {
        return month == other.month && year == other.year;
    }
    // A year of 0 takes the current year.
    void SetFirstOfMonth(int m, int y);
    void SetLastOfMonth(int m, int y);
    bool SetDayOfYear(int y, int dayOfYear);

    // ----- Order (year, month, day; the null date first, a partial date before its days) -----
    uint32_t OrderKey() const { return static_cast<uint32_t>(year) * 65536u + month * 256u + day; }
    int Compare(const sDate& other) const {
        return OrderKey() < other.OrderKey() ? -1 : OrderKey() > other.OrderKey() ? 1 : 0;
    }
    bool IsBetween(const sDate& low, const sDate& high) const {
        return Compare(low) >= 0 && Compare(high) <= 0;
    }
    bool operator==(const sDate& o) const {
        return day == o.day && month == o.month && year == o.year;
    }
    bool operator<(const sDate& o) const { return OrderKey() < o.OrderKey(); }
    bool operator<=(const sDate& o) const { return OrderKey() <= o.OrderKey(); }
    bool operator>(const sDate& o) const { return OrderKey() > o.OrderKey(); }
    bool operator>=(const sDate& o) const { return OrderKey() >= o.OrderKey(); }

    // ----- Day numbers (days since 1 January of year 1) and Julian day numbers -----
    int64_t GetDayNumber() const;
    void SetDayNumber(int64_t n);
    void AddDays(int64_t n) { SetDayNumber(GetDayNumber() + n); }
    int32_t DateEnJulien() const;
    void JulienEnDate(int32_t julian);
    int32_t DaysUntil(const sDate& other) const { return other.DateEnJulien() - DateEnJulien(); }

    // ----- Arithmetic -----
    void Add(int days, int months, int years);
    sDate& operator+=(int days) { return Add(days, 0, 0), *this; }
    sDate& operator-=(int days) { return Add(-days, 0, 0), *this; }
    void NextDay() { Add(1, 0, 0); }
    void PreviousDay() { Add(-1, 0, 0); }
    void NextMonth() { Add(0, 1, 0); }
    void PreviousMonth() { Add(0, -1, 0); }
    void NextYear() { Add(0, 0, 1); }
    void PreviousYear() { Add(0, 0, -1); }
    // One day, or one month of a month date (day 0), or one year of a year date.
    void Increment();
    void Decrement();
    int MonthsUntil(const sDate& other) const;
    int CountLeapDays(const sDate& other) const;
    void SetEaster(int y);

    // ----- Relative dates (codes 0-9 and above) -----
    void SetRelative(int code);
    void ApplyRelative(int code);

    // ----- Weeks, by the locale's first day of the week and first-week rule -----
    bool SetWeek(int y, int week, int dayInWeek, const ELanguageInfos& locale);
    // Week number; dayInWeek 1-7 and the year the week belongs to.
    int GetNumWeek(int& dayInWeek, int& weekYear, const ELanguageInfos& locale) const;
    int GetNumWeek(int& dayInWeek, int& weekYear) const;

    // ----- Holidays -----
    static PTableau<sDate> GetJoursFeries(int y);
    bool IsJourFerie() const;

    // ----- Conversions -----
    // OLE automation date (days since 30 December 1899). The first form gives the null date
    // for a value outside the supported range; the second gives 255/255/-1.
    void FromOleDate(double date);
    void FromOleDateOrInvalid(double date);
    double ToOleDate() const;
    bool ToFields(DateFieldMap& map) const;
    bool FromFields(const DateFieldMap& map);
    bool ToBasicFields(DateFieldMap& map) const;
    bool FromBasicFields(const DateFieldMap& map);
    // Seconds from 1 January 1970 to this date's midnight, in 64 bits.
    int64_t ToSecondsSince1970() const;
    // The local date of a Unix time (seconds since 1970 UTC) on this machine's clock.
    void FromTimeT(int64_t seconds);

    // ----- Text (through DateFmt patterns) -----
    Chaine Format(const DateFmt& pattern) const;
    bool Parse(const Chaine& text, const DateFmt& pattern);
    bool ParseFree(const Chaine& text);
    bool ParseLocal(const Chaine& text);
    Chaine FormatWith(const DateFmt& pattern) const;
    bool ParseWith(const Chaine& text, const DateFmt& pattern);
    bool ParseFreeText(const Chaine& text);
    Chaine DateToString(int style) const;
    Chaine FormatStyle(int style) const;
    bool ParseStyle(const Chaine& text, int style);
    Chaine ToText(bool longForm) const;
};

static_assert(sizeof(sDate) == 4);
