// The recurrence rule of a pattern and the occurrences it gives over a span of days.
#include "platform/ui/calendar/Recurrence.h"

#include <algorithm>
#include <cstdlib>

namespace tx::ui::calendar {

namespace {

// Decides on which days a pattern's rule falls and builds the events a series shows over a span of
// days. ExpandRecurrence walks day by day from the start of the pattern, asks RecurrenceFallsOn
// about each, skips occurrences an exception replaces, and finally adds the exceptions themselves.
// The meaning of the `options` entries depends on the first one, which selects the kind of rule.
int MonthsBetween(const QDate& from, const QDate& to) {
    return (to.year() - from.year()) * 12 + to.month() - from.month();
}

// An interval of 0 or less counts as 1, which also avoids a division by zero.
bool EveryNth(int64_t elapsed, int32_t interval) {
    return elapsed % std::max(1, interval) == 0;
}

// A day past the end of the month falls on its last day: 31 gives 30 in April.
QDate DayOfMonth(const QDate& inMonth, int32_t day) {
    return QDate(inMonth.year(), inMonth.month(), std::clamp(day, 1, inMonth.daysInMonth()));
}

// The `which`th day of the month of `inMonth` among the days of `mask` (kWhichLast: the last).
QDate NthDayOfMonth(const QDate& inMonth, int32_t which, int32_t mask) {
    QDate found;
    int32_t seen = 0;
    for (QDate day(inMonth.year(), inMonth.month(), 1); day.month() == inMonth.month();
         day = day.addDays(1))
        if ((DayMaskBit(day) & mask) != 0) {
            found = day;
            if (++seen == which)
                return day;
        }
    // A month with too few matching days gives a null date, which equals no valid day, so the rule
    // skips that month.
    return which == kWhichLast ? found : QDate();
}

QDate MondayOf(const QDate& day) {
    return day.addDays(1 - day.dayOfWeek());
}

// Whether the occurrence that the rule puts at `start` was replaced by an exception.
bool IsReplaced(const RecurrencePattern& pattern, const QDateTime& start) {
    return std::any_of(pattern.exceptions.begin(), pattern.exceptions.end(),
                       [&](const EventPtr& exception) {
                           // Deleted exceptions count as well; that is how a deleted occurrence
                           // disappears. Starts less than a minute apart are taken as the same.
                           return exception->replacedStart.isValid() &&
                                  std::abs(exception->replacedStart.secsTo(start)) < 60;
                       });
}

} // namespace

// Qt numbers Monday 1 to Sunday 7, so the remainder puts Sunday at bit 1, Monday at 2 and Saturday
// at 64, as in the control's work-week mask.
int32_t DayMaskBit(const QDate& day) {
    return 1 << (day.dayOfWeek() % 7);
}

bool RecurrenceFallsOn(const RecurrencePattern& pattern, const QDate& day) {
    const QDate first = pattern.patternStart.date();
    if (!first.isValid() || !day.isValid() || day < first)
        return false;
    const int32_t* o = pattern.options;
    switch (o[0]) {
    case kRecurDaily:
        return o[2] != 0 ? (DayMaskBit(day) & kWorkDayMask) != 0
                         : EveryNth(first.daysTo(day), o[1]);
    case kRecurWeekly:
        // Weeks are counted from Monday to Monday, not in spans of seven days from the start. With
        // an interval of 2 and a start on Wednesday, the next Monday is already in week 1 and is
        // skipped.
        return (DayMaskBit(day) & o[2]) != 0 &&
               EveryNth(MondayOf(first).daysTo(MondayOf(day)) / 7, o[1]);
    case kRecurMonthly:
        return EveryNth(MonthsBetween(first, day), o[1]) && day == DayOfMonth(day, o[2]);
    case kRecurMonthNth:
        return EveryNth(MonthsBetween(first, day), o[1]) && day == NthDayOfMonth(day, o[2], o[3]);
    case kRecurYearly:
        return day.month() == o[1] && day == DayOfMonth(day, o[2]);
    case kRecurYearNth:
        return day.month() == o[1] && day == NthDayOfMonth(day, o[2], o[3]);
    default:
        return false;
    }
}

Events ExpandRecurrence(const Event& master, const RecurrencePattern& pattern, const QDate& from,
                        const QDate& to) {
    Events found;
    const QDate first = pattern.patternStart.date();
    if (!first.isValid() || !from.isValid() || to < from)
        return found;
    const QDateTime spanStart(from, QTime(0, 0)), spanEnd(to.addDays(1), QTime(0, 0));
    const auto touchesSpan = [&](const QDateTime& start, const QDateTime& end) {
        // An event ending at the midnight that opens the span is outside it; the second test keeps
        // an event of no length that starts right then.
        return start < spanEnd && (end > spanStart || start >= spanStart);
    };
    const QTime at = pattern.startTime.isValid() ? pattern.startTime.time() : master.start.time();
    QDate last = to;
    if (pattern.endMethod == RecurrencePattern::kEndByDate && pattern.patternEnd.isValid())
        last = std::min(last, pattern.patternEnd.date());
    int32_t count = 0;
    // The walk starts at the pattern's first day, not at `from`, because earlier occurrences use
    // up the allowed count and one running past midnight may reach into the span.
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        if (!RecurrenceFallsOn(pattern, day))
            continue;
        if (pattern.endMethod == RecurrencePattern::kEndAfterOccurrences &&
            count >= pattern.occurrences)
            break;
        // Replaced occurrences and those before the span are counted too, so the series ends on
        // the same day whatever span is asked for.
        ++count;
        const QDateTime start(day, at);
        const QDateTime end = start.addSecs(60LL * pattern.durationMinutes);
        if (IsReplaced(pattern, start) || !touchesSpan(start, end))
            continue;
        EventPtr occurrence = master.Clone();
        // Number 0 makes a later ChangeEvent or DeleteEvent create a record instead of updating
        // the master's.
        occurrence->SetEventID(0);
        occurrence->recurrenceState = kOccurrence;
        occurrence->patternId = pattern.GetPatternID();
        occurrence->pattern = nullptr;
        // The replaced times keep the place the rule gave, so an occurrence moved later still
        // matches it in IsReplaced.
        occurrence->start = occurrence->replacedStart = start;
        occurrence->end = occurrence->replacedEnd = end;
        found.push_back(occurrence);
    }
    // Exceptions are placed by their own times, so one moved to another day shows there. They are
    // the pattern's shared objects, not copies.
    for (const EventPtr& exception : pattern.exceptions)
        if (!exception->deletedOccurrence && touchesSpan(exception->start, exception->end))
            found.push_back(exception);
    return found;
}

} // namespace tx::ui::calendar
