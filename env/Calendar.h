// Proleptic Gregorian calendar arithmetic shared by dates, timestamps and time zones: leap
// years, month lengths, day numbers (days since 1 January of year 1, a Monday, which is day 0)
// and their inverse.
#pragma once

#include <cstdint>

namespace tx::env {

constexpr bool IsLeapYear(int y) {
    return y % 400 == 0 || (y % 4 == 0 && y % 100 != 0);
}

// Length of a month; a month outside 1-12 counts 31 days so arithmetic on invalid dates ends.
int DaysInMonth(int month, int year);

// Days of the months before month (1-12) in year.
int DaysBeforeMonth(int month, int year);

// Days of |y| whole years counted from year 1 (the days before year |y| + 1).
int64_t DaysOfYears(int64_t years);

// Day number of (year, month, day); day 0 is the day before the 1st; year 0 gives 0.
int64_t DayNumber(int year, int month, int day);

// Year and day of the year (1-based) of a day number; exact inverse of DayNumber.
void YearAndDayOfYear(int64_t n, int& year, int& dayOfYear);

// Month and day of a day of the year (walking the months of the year); false when the day of
// the year lies outside the year.
bool MonthAndDay(int year, int dayOfYear, int& month, int& day);

// 0 = Monday ... 6 = Sunday.
int WeekdayOfDayNumber(int64_t n);

} // namespace tx::env
