// Calendar arithmetic on day numbers.
#include "env/Calendar.h"

namespace tx::env {

namespace {
// Converts dates to day numbers and back by way of the day of the year. Year 0 does not exist: 31
// December of year -1 is day -1, and the next day, 1 January of year 1, is day 0.
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
} // namespace

int DaysInMonth(int month, int year) {
    if (month < 1 || month > 12)
        return 31;
    return month == 2 && IsLeapYear(year) ? 29 : kMonthDays[month - 1];
}

int DaysBeforeMonth(int month, int year) {
    int days = 0;
    for (int m = 1; m < month && m <= 12; ++m)
        days += DaysInMonth(m, year);
    return days;
}

int64_t DaysOfYears(int64_t y) {
    return 365 * y + y / 4 - y / 100 + y / 400;
}

int64_t DayNumber(int year, int month, int day) {
    if (year == 0)
        return 0;
    int64_t dayOfYear = DaysBeforeMonth(month, year) + day;
    if (year > 0)
        return DaysOfYears(year - 1) + dayOfYear - 1;
    return -DaysOfYears(-static_cast<int64_t>(year)) + dayOfYear - 1;
}

void YearAndDayOfYear(int64_t n, int& year, int& dayOfYear) {
    if (n >= 0) {
        int64_t q400 = n / 146097, r = n % 146097;
        int64_t q100 = r / 36524;
        // The last day of a 400-year cycle would give a fifth century. For n = 146096, q100 is cut
        // from 4 to 3 and q1 likewise, giving day 366 of year 400.
        if (q100 > 3)
            q100 = 3;
        r -= 36524 * q100;
        int64_t q4 = r / 1461;
        r %= 1461;
        int64_t q1 = r / 365;
        if (q1 > 3)
            q1 = 3;
        year = static_cast<int>(400 * q400 + 100 * q100 + 4 * q4 + q1 + 1);
        dayOfYear = static_cast<int>(r - 365 * q1 + 1);
        return;
    }
    // Year -k holds the days -DaysOfYears(k) to -DaysOfYears(k - 1) - 1.
    int64_t m = -n;
    // No year exceeds 366 days, so this estimate is never too high and the loop only has to climb.
    // For n = -366, k goes from 1 to 2: day 365 of year -2.
    int64_t k = m / 366;
    while (DaysOfYears(k) < m)
        ++k;
    year = static_cast<int>(-k);
    dayOfYear = static_cast<int>(DaysOfYears(k) - m + 1);
}

bool MonthAndDay(int year, int dayOfYear, int& month, int& day) {
    month = 1;
    while (month <= 12 && dayOfYear > DaysInMonth(month, year)) {
        dayOfYear -= DaysInMonth(month, year);
        ++month;
    }
    day = dayOfYear;
    return month <= 12 && dayOfYear >= 1;
}

int WeekdayOfDayNumber(int64_t n) {
    if (n >= 0)
        return static_cast<int>(n % 7);
    // The remainder of a negative number is zero or negative in C++, hence the shift: -1 gives 6,
    // a Sunday, and -7 gives 0, a Monday.
    return static_cast<int>(6 + (n + 1) % 7);
}

} // namespace tx::env
