// The dates of a named period: today, yesterday, the last twelve months, the current year, one
// of the last twelve months, custom dates or the last inventory. The month form (monthly
// statistics) puts every date on the first of its month.
#pragma once

#include "env/Date.h"

namespace tx::period {

enum class Entry { All, Today, Yesterday, TwelveMonths, CurrentYear, Month, Custom, LastInventory };

// The year of the most recent `month` (1-12) among today's month and the eleven before it.
int YearOfRecentMonth(int month, const sDate& today);

// Sets start and end for the entry. `month` is the month of a Month entry; Custom keeps the
// dates, an invalid one becoming today; All gives today for both until the host's table gives
// its own dates; LastInventory starts at `inventory` and raises an end
// that is earlier to it.
void ApplyEntry(Entry entry, int month, const sDate& today, const sDate& inventory, bool monthly,
                sDate& start, sDate& end);

} // namespace tx::period
