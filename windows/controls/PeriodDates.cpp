/*
 * Turns a named period into a start and an end date. Both dates are seeded first, then adjusted
 * for the entry, and finally moved to the first of their month in the monthly form. Today is
 * passed in, so the result depends on the arguments alone.
 */
#include "windows/controls/PeriodDates.h"

namespace tx::period {

// Walks back from today's month: in March 2024, month 5 gives 2023 and month 3 gives 2024. A month
// outside 1-12 matches nothing and gives today's year.
int YearOfRecentMonth(int month, const sDate& today) {
    sDate probe(1, today.month, today.year);
    for (int step = 0; step < 12; ++step, probe.PreviousMonth())
        if (probe.month == month)
            return probe.year;
    return today.year;
}

void ApplyEntry(Entry entry, int month, const sDate& today, const sDate& inventory, bool monthly,
                sDate& start, sDate& end) {
    if (entry == Entry::Custom) {
        if (!start.IsValid())
            start = today;
        if (!end.IsValid())
            end = today;
    } else {
        start = end = today;
    }
    switch (entry) {
    case Entry::All:
    case Entry::Today:
    case Entry::Custom:
        break;
    case Entry::Yesterday:
        start.AddDays(-1);
        end = start;
        break;
    case Entry::TwelveMonths:
        // The monthly form counts both end months: June 2024 less 11 gives July 2023, twelve
        // months in all.
        start.Add(0, monthly ? -11 : -12, 0);
        break;
    case Entry::CurrentYear:
        start = sDate(1, 1, today.year);
        end = sDate(31, 12, today.year);
        break;
    case Entry::Month: {
        const int year = YearOfRecentMonth(month, today);
        start.SetFirstOfMonth(month, year);
        end.SetLastOfMonth(month, year);
        break;
    }
    case Entry::LastInventory:
        start = inventory;
        if (end < start)
            end = start;
        break;
    }
    // Comes after the switch, so an end of 31 December also becomes 1 December.
    if (monthly) {
        start.day = 1;
        end.day = 1;
    }
}

} // namespace tx::period
