// Calendar dates: validity, arithmetic, weeks, Easter, holidays and conversions.
#include "env/Date.h"

#include "core/LanguageInfos.h"
#include "core/Loc.h"
#include "env/Calendar.h"

#include <algorithm>
#include <cmath>
#include <ctime>

using namespace tx::env;

namespace {

// Today's date on the local clock.
sDate LocalToday() {
    // Both callers need the local day rather than the UTC one, so the time goes through
    // localtime_r. It fills the local tm and so avoids the static buffer shared by plain
    // localtime.
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts months from 0 and years from 1900, hence the two offsets.
    return sDate(tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
}

// Steps of the month with the year wrapping.
void StepMonthForward(int& month, int& year) {
    if (++month > 12)
        month = 1, ++year;
}
void StepMonthBack(int& month, int& year) {
    if (--month < 1)
        month = 12, --year;
}

// First day of week 1 of year y: the last day on or before the rule's anchor (1, 7 or 4
// January) that falls on the first day of the week.
int64_t StartOfWeekOne(int y, const ELanguageInfos& locale) {
    int rule = locale.FirstWeekOfYear();
    // Rule 1 wants a full first week, and the week holding 7 January starts on 1 January at the
    // earliest. Rule 2 wants at least four days in the year, so its week holds 4 January.
    // Otherwise week 1 is the week of 1 January.
    int anchorDay = rule == 1 ? 7 : rule == 2 ? 4 : 1;
    int64_t anchor = DayNumber(y, 1, anchorDay);
    int first = locale.FirstDayOfWeek();
    // Adding 7 before the remainder keeps it from going negative when the week starts later than
    // the anchor's weekday. With rule 2 and Monday first, 4 January 2021 is a Monday and stays
    // put, while 4 January 2020 is a Saturday and goes back 5 days to 30 December 2019.
    return anchor - ((WeekdayOfDayNumber(anchor) - first + 7) % 7);
}

} // namespace

void sDate::Today() {
    *this = LocalToday();
}

bool sDate::IsValid() const {
    // The month test comes first so that the month length is asked for months 1 to 12. The null
    // date and partial dates fail here, as day, month and year must all be set.
    return month >= 1 && month <= 12 && day != 0 && year != 0 && day <= GetNbDaysOfMonth();
}

bool sDate::IsValidOrEmpty() const {
    if (IsEmpty())
        return true;
    // Stricter than IsValid on the year, which must lie within -9999 to 9999. A month date or a
    // year date is neither empty nor complete, so it is refused.
    return year != 0 && year >= -9999 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= GetNbDaysOfMonth();
}

bool sDate::IsBissextile() const {
    return IsLeapYear(year);
}

int sDate::GetNbDaysOfMonth() const {
    return DaysInMonth(month, year);
}

int sDate::GetDayOfYear() const {
    return DaysBeforeMonth(month, year) + day;
}

int sDate::GetDayOfWeek() const {
    return WeekdayOfDayNumber(GetDayNumber()) + 1;
}

void sDate::SetFirstOfMonth(int m, int y) {
    *this = sDate(1, m, y != 0 ? y : LocalToday().year);
}

void sDate::SetLastOfMonth(int m, int y) {
    *this = sDate(1, m, y != 0 ? y : LocalToday().year);
    // The date is first set to day 1 because the month length is worked out from the month and
    // year already stored.
    SetLastDayOfMonth();
}

bool sDate::SetDayOfYear(int y, int dayOfYear) {
    int m = 0, d = 0;
    MonthAndDay(y, dayOfYear, m, d);
    *this = sDate(d, m, y);
    if (IsEmpty())
        return true;
    // The constructor narrows to 8 and 16 bits, so a large value could wrap into a plausible date.
    // Comparing the wide values with the stored fields catches that.
    return y >= -9999 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= GetNbDaysOfMonth() &&
           d == day && m == month && y == year;
}

int64_t sDate::GetDayNumber() const {
    return DayNumber(year, month, day);
}

void sDate::SetDayNumber(int64_t n) {
    int y = 0, dayOfYear = 0, m = 0, d = 0;
    YearAndDayOfYear(n, y, dayOfYear);
    MonthAndDay(y, dayOfYear, m, d);
    *this = sDate(d, m, y);
}

int32_t sDate::DateEnJulien() const {
    if (IsEmpty())
        return 0;
    // The year is counted from March so that the leap day falls at its end: January and February
    // become months 10 and 11 of the year before. 1 January 2000 is thus month 10 of 1999.
    int64_t d = day, m = month, y = year;
    if (m > 2) {
        m -= 3;
    } else {
        m += 9;
        --y;
    }
    int64_t c = y / 100;
    int64_t ya = y - 100 * c;
    // The terms are the days of whole centuries, of years within the century and of months from
    // March, then the day and a fixed offset. For 1 January 2000: 693960 + 36159 + 306 + 1 +
    // 1721119 = 2451545.
    return static_cast<int32_t>((146097 * c) / 4 + (1461 * ya) / 4 + (153 * m + 2) / 5 + d +
                                1721119);
}

void sDate::JulienEnDate(int32_t julian) {
    // Zero stands for the null date in both directions, so an empty date survives the round trip.
    if (julian == 0) {
        SetNull();
        return;
    }
    // Undoes DateEnJulien by peeling off the century, the year, then the month counted from March.
    // 2451545 leaves 730426, which gives century 19, year 99, month 10 and day 1, turned below
    // into 1 January 2000.
    int64_t j = static_cast<int64_t>(julian) - 1721119;
    int64_t y = (4 * j - 1) / 146097;
    j = 4 * j - 1 - 146097 * y;
    int64_t d = j / 4;
    j = (4 * d + 3) / 1461;
    d = 4 * d + 3 - 1461 * j;
    d = (d + 4) / 4;
    int64_t m = (5 * d - 3) / 153;
    d = 5 * d - 3 - 153 * m;
    d = (d + 5) / 5;
    y = 100 * y + j;
    if (m < 10) {
        m += 3;
    } else {
        m -= 9;
        ++y;
    }
    *this = sDate(static_cast<int>(d), static_cast<int>(m), static_cast<int>(y));
}

void sDate::Add(int days, int months, int years) {
    int y = year + years;
    int m = month;
    for (int i = 0; i < months; ++i)
        StepMonthForward(m, y);
    for (int i = 0; i > months; --i)
        StepMonthBack(m, y);
    // Months and years move first, then the day is cut to the new month's length, and days are
    // added last. 31 January 2024 plus one month gives 29 February. A day of 0 stays 0, so month
    // and year dates keep their form.
    int d = day;
    if (d > DaysInMonth(m, y))
        d = DaysInMonth(m, y);
    if (days != 0) {
        int64_t dd = static_cast<int64_t>(d) + days;
        if (dd <= -400 * 366 || dd > 400 * 366) {
            // Far moves go through day numbers; the month walk below would take long.
            sDate start(1, m, y);
            start.SetDayNumber(start.GetDayNumber() + dd - 1);
            *this = start;
            return;
        }
        // dd is a day counted from the first of month m. Going back, the month steps first and its
        // own length is added: 1 March 2024 minus 1 day gives 0, then 29 in February.
        while (dd <= 0) {
            StepMonthBack(m, y);
            dd += DaysInMonth(m, y);
        }
        // Going forward, the current month's length is taken off before stepping. 31 January 2024
        // plus 30 days gives 61, then 30 in February, then 1 in March.
        while (dd > DaysInMonth(m, y)) {
            dd -= DaysInMonth(m, y);
            StepMonthForward(m, y);
        }
        d = static_cast<int>(dd);
    }
    *this = sDate(d, m, y);
}

void sDate::Increment() {
    if (day != 0)
        Add(1, 0, 0);
    else if (month != 0)
        Add(0, 1, 0);
    else
        Add(0, 0, 1);
}

void sDate::Decrement() {
    if (day != 0)
        Add(-1, 0, 0);
    else if (month != 0)
        Add(0, -1, 0);
    else
        Add(0, 0, -1);
}

int sDate::MonthsUntil(const sDate& other) const {
    if (other.OrderKey() <= OrderKey())
        return 0;
    sDate copy = *this;
    int n = 0;
    // A started month counts as a whole one: from 15 January to 16 February the copy passes 15
    // February and stops at 15 March, giving 2.
    while (copy.OrderKey() < other.OrderKey()) {
        copy.NextMonth();
        ++n;
    }
    return n;
}

int sDate::CountLeapDays(const sDate& other) const {
    int count = 0;
    for (int y = year; y <= other.year; ++y) {
        if (!IsLeapYear(y))
            continue;
        sDate leapDay(29, 2, y);
        // The start date is included and the end date is not, so adjoining periods don't count the
        // same 29 February twice.
        if (leapDay.OrderKey() >= OrderKey() && leapDay.OrderKey() < other.OrderKey())
            ++count;
    }
    return count;
}

void sDate::SetEaster(int y) {
    int c = y / 100;
    int g = y % 19;
    int e = (c - 15) / 2 - 11 * g;
    int f;
    if (c > 20) {
        f = e + 200 + (c <= 26 ? 1 : 0) + (c <= 38 ? 1 : 0);
        if (c == 21 || c == 24 || c == 25 || c == 33 || c == 36 || c == 37)
            --f;
    } else {
        f = e + 202;
    }
    // f can be negative, and C++ remainders keep the sign, so it is brought into 0 to 29. It then
    // counts the days from 21 March to the paschal full moon.
    f = ((f % 30) + 30) % 30;
    if (f == 29 || (f == 28 && g > 10))
        --f;
    *this = f <= 10 ? sDate(21 + f, 3, y) : sDate(f - 10, 4, y);
    // Easter is the Sunday strictly after the full moon, so a Sunday moves on a whole week. For
    // 2024, f is 4, giving Monday 25 March, and 6 more days lead to 31 March.
    Add(7 - (GetDayOfWeek() % 7), 0, 0);
}

void sDate::SetRelative(int code) {
    sDate today = LocalToday();
    // Codes above 9 keep the stored day and replace just the month and year, so the result may be
    // a day that the current month lacks.
    if (code > 9) {
        month = today.month;
        year = today.year;
        return;
    }
    *this = today;
    if (code >= 4)
        ApplyRelative(code);
    else if (code == 0)
        SetNull();
}

void sDate::ApplyRelative(int code) {
    switch (code) {
    case 0:
        SetNull();
        break;
    case 4:
        day = 1;
        break;
    case 5:
        SetLastDayOfMonth();
        break;
    case 6:
    case 7: {
        // The first day of the week on or before the date (Monday first: that week's Monday).
        int first = ELoc::Instance().Language().FirstDayOfWeek();
        int64_t n = GetDayNumber();
        n -= (WeekdayOfDayNumber(n) - first + 7) % 7;
        // From Wednesday 15 May 2024 with Monday first, n goes back 2 days to the 13th, and code 7
        // ends the week on the 19th.
        SetDayNumber(code == 6 ? n : n + 6);
        break;
    }
    case 8:
        day = 1, month = 1;
        break;
    case 9:
        day = 31, month = 12;
        break;
    default:
        break;
    }
}

bool sDate::SetWeek(int y, int week, int dayInWeek, const ELanguageInfos& locale) {
    // Week and day both count from 1, so week 1, day 1 is the start of week one itself, which may
    // lie in the previous December.
    SetDayNumber(StartOfWeekOne(y, locale) + 7 * static_cast<int64_t>(week - 1) + (dayInWeek - 1));
    return IsEmpty() || IsValidOrEmpty();
}

int sDate::GetNumWeek(int& dayInWeek, int& weekYear, const ELanguageInfos& locale) const {
    int64_t n = GetDayNumber();
    weekYear = year;
    int64_t start = StartOfWeekOne(year, locale);
    // Days before week 1 belong to the last week of the previous year. With rule 2 and Monday
    // first, 1 January 2021 lies 368 days after 30 December 2019, hence week 53 of 2020, day 5.
    if (n < start) {
        --weekYear;
        start = StartOfWeekOne(weekYear, locale);
    }
    dayInWeek = static_cast<int>((n - start) % 7 + 1);
    return static_cast<int>(1 + (n - start) / 7);
}

int sDate::GetNumWeek(int& dayInWeek, int& weekYear) const {
    return GetNumWeek(dayInWeek, weekYear, ELoc::Instance().Language());
}

PTableau<sDate> sDate::GetJoursFeries(int y) {
    sDate easter;
    easter.SetEaster(y);
    // Offsets 1, 39 and 50 are Easter Monday, Ascension and Whit Monday. For Easter on 31 March
    // 2024 they give 1 April, 9 May and 20 May.
    auto fromEaster = [&](int days) {
        sDate d = easter;
        d.Add(days, 0, 0);
        return d;
    };
    sDate list[12];
    int n = 0;
    list[n++] = sDate(1, 1, y);
    list[n++] = fromEaster(1);
    list[n++] = sDate(1, 5, y);
    list[n++] = sDate(8, 5, y);
    list[n++] = fromEaster(39);
    if (y < 2005 || y > 2007)
        list[n++] = fromEaster(50);
    list[n++] = sDate(14, 7, y);
    list[n++] = sDate(15, 8, y);
    list[n++] = sDate(1, 11, y);
    list[n++] = sDate(11, 11, y);
    list[n++] = sDate(25, 12, y);
    // IsJourFerie relies on this order to stop early. Duplicates are kept: in 2008 Ascension falls
    // on 1 May, so that date appears twice.
    std::sort(list, list + n);
    PTableau<sDate> result;
    for (int i = 0; i < n; ++i)
        result.Add(list[i]);
    return result;
}

bool sDate::IsJourFerie() const {
    PTableau<sDate> list = GetJoursFeries(year);
    // In a sorted list, the first holiday not before this date settles the answer.
    for (int i = 0; i < list.GetSize(); ++i)
        if (!(list[i] < *this))
            return list[i] == *this;
    return false;
}

namespace {
// OLE automation dates: day 0 is 30 December 1899; the supported range is years 100 to 9999.
constexpr double kOleMin = -657434.0;
constexpr double kOleMax = 2958465.99999999;
const int64_t kOleEpochDay = DayNumber(1899, 12, 30);
} // namespace

void sDate::FromOleDate(double date) {
    // Written as a negated range test so that NaN, which fails every comparison, also gives the
    // null date.
    if (!(date >= kOleMin && date <= kOleMax)) {
        SetNull();
        return;
    }
    // In a negative OLE date the fraction still counts forward from midnight, so the value is cut
    // towards zero: -1.25 is 29 December 1899 at 06:00, where rounding down would give the 28th.
    SetDayNumber(kOleEpochDay + static_cast<int64_t>(std::trunc(date)));
}

void sDate::FromOleDateOrInvalid(double date) {
    if (!(date >= kOleMin && date <= kOleMax)) {
        *this = sDate(255, 255, -1);
        return;
    }
    FromOleDate(date);
}

double sDate::ToOleDate() const {
    // Null and partial dates give 0, the same value as 30 December 1899, so a caller that must
    // tell them apart has to test IsValid first.
    if (!IsValid())
        return 0;
    return static_cast<double>(GetDayNumber() - kOleEpochDay);
}

bool sDate::ToFields(DateFieldMap& map) const {
    map.Fill(DTF_Day, day);
    map.Fill(DTF_Month, month);
    map.Fill(DTF_Year, year);
    if (map.Has(DTF_DayOfYear))
        map.Fill(DTF_DayOfYear, GetDayOfYear());
    if (map.Has(DTF_DayOfWeek))
        map.Fill(DTF_DayOfWeek, GetDayOfWeek());
    if (map.Has(DTF_Week)) {
        ELanguageInfos locale(map.Has(DTF_Locale) ? static_cast<uint32_t>(map.Get(DTF_Locale))
                                                  : static_cast<uint32_t>(-1));
        int dayInWeek = 0, weekYear = 0;
        map.Set(DTF_Week, GetNumWeek(dayInWeek, weekYear, locale));
        map.Fill(DTF_DayInWeek, dayInWeek);
        // This must follow the first fill of the year: beside a week number the pattern needs the
        // year that the week belongs to, for example 2020 for 1 January 2021 in week 53.
        map.Fill(DTF_Year, weekYear);
    }
    return true;
}

bool sDate::FromFields(const DateFieldMap& map) {
    if (map.Has(DTF_Month)) {
        *this = sDate(map.Get(DTF_Day), map.Get(DTF_Month), map.Get(DTF_Year));
        // The raw values are tested because the constructor keeps 8 bits, so day 260 would be
        // stored as 4. A pattern without a day stores day 0 and returns false, yet the month and
        // year remain set.
        return map.Get(DTF_Month) <= 12 && map.Get(DTF_Day) <= 31 && IsValidOrEmpty();
    }
    if (map.Has(DTF_Week)) {
        ELanguageInfos locale(map.Has(DTF_Locale) ? static_cast<uint32_t>(map.Get(DTF_Locale))
                                                  : static_cast<uint32_t>(-1));
        int dayInWeek = map.Has(DTF_DayInWeek) ? map.Get(DTF_DayInWeek) : 1;
        return SetWeek(map.Get(DTF_Year), map.Get(DTF_Week), dayInWeek, locale);
    }
    if (map.Has(DTF_DayOfYear))
        return SetDayOfYear(map.Get(DTF_Year), map.Get(DTF_DayOfYear));
    SetNull();
    return false;
}

bool sDate::ToBasicFields(DateFieldMap& map) const {
    map.Fill(DTF_Day, day);
    map.Fill(DTF_Month, month);
    map.Fill(DTF_Year, year);
    if (map.Has(DTF_DayOfWeek)) {
        int32_t j = DateEnJulien();
        // A Julian day number divisible by 7 is a Monday. 2451545 leaves 5, which gives 6, the
        // Saturday of 1 January 2000.
        map.Fill(DTF_DayOfWeek, ((j + 1) % 7 + 6) % 7 + 1);
    }
    return true;
}

bool sDate::FromBasicFields(const DateFieldMap& map) {
    if (!map.Has(DTF_Month)) {
        SetNull();
        return false;
    }
    *this = sDate(map.Get(DTF_Day), map.Get(DTF_Month), map.Get(DTF_Year));
    // Uses IsValid where FromFields uses IsValidOrEmpty, so fields that are all zero are refused
    // here.
    return map.Get(DTF_Month) <= 12 && map.Get(DTF_Day) <= 31 && IsValid();
}

int64_t sDate::ToSecondsSince1970() const {
    return (GetDayNumber() - DayNumber(1970, 1, 1)) * 86400;
}

void sDate::FromTimeT(int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // localtime_r returns null when the year does not fit in tm, and tm must not be used then.
    if (localtime_r(&t, &tm) == nullptr) {
        SetNull();
        return;
    }
    *this = sDate(tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
}
