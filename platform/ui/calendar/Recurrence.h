// The rule of a recurrence pattern and its expansion into occurrences. The pattern's four
// options hold the rule: the recurrence type, then three values whose meaning depends on it.
//   daily          interval in days, weekdays-only flag (every Monday to Friday, no interval)
//   weekly         interval in weeks (weeks start on Monday), day mask
//   monthly        interval in months, day of the month (a shorter month takes its last day)
//   monthly, nth   interval in months, which (1 first ... 4 fourth, 5 last), day mask
//   yearly         month, day of the month
//   yearly, nth    month, which, day mask
// A day mask has bit 1 for Sunday, 2 Monday ... 64 Saturday; "the nth day" of a month counts
// the days whose bit is in the mask (127: any day, 62: working days, 65: weekend days).
#pragma once

#include "platform/ui/calendar/CalendarEvent.h"

#include <QDate>

namespace tx::ui::calendar {

enum RecurrenceType : int32_t {
    kRecurDaily = 1,
    kRecurWeekly = 2,
    kRecurMonthly = 3,
    kRecurMonthNth = 4,
    kRecurYearly = 5,
    kRecurYearNth = 6,
};

enum RecurrenceWhich : int32_t { kWhichLast = 5 };

constexpr int32_t kAnyDayMask = 127, kWorkDayMask = 62, kWeekendDayMask = 65;

// The bit of `day` in a day mask.
int32_t DayMaskBit(const QDate& day);

// Whether the pattern's rule puts an occurrence on `day` (the pattern's end not considered).
bool RecurrenceFallsOn(const RecurrencePattern& pattern, const QDate& day);

// The occurrences of the master `master` over the days `from` to `to` (both included): each
// one the rule gives and that touches those days, as an unsaved event (number 0) in state
// occurrence that names its place in the series (replaced start and end); an exception of the
// pattern takes its occurrence's place, wherever it was moved, and a deleted one leaves a hole.
Events ExpandRecurrence(const Event& master, const RecurrencePattern& pattern, const QDate& from,
                        const QDate& to);

} // namespace tx::ui::calendar
