// The occurrences a recurrence rule gives over a span of days, worked by hand: daily, every
// working day, weekly on two days and every other week, monthly on a day and on the last
// Friday or first working day, yearly on 29 February; ended by a date or a count; with an
// occurrence moved to another day and one deleted.
#include "platform/ui/calendar/Recurrence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace cal = tx::ui::calendar;
using cal::RecurrencePattern;

// One row is one rule: PatternOf turns it into a RecurrencePattern, Expanded lists as text what
// the rule gives between from and to, and the test compares that list with expected, order
// included. The rows that do not end by a count leave occurrences at 1.
struct ExpansionCase {
    const char* name;
    QDate first;
    // The first option picks the kind of rule and so what the other three mean: after
    // kRecurWeekly, 1 and 4 | 16 are the step in weeks and the mask of days; after kRecurYearly, 2
    // and 29 are the month and the day.
    int32_t options[4];
    int32_t endMethod;
    int32_t occurrences;
    // A null date leaves the pattern's own end alone, see PatternOf.
    QDate last;
    QDate from, to;
    std::vector<std::string> expected; // "yyyy-MM-dd HH:mm-HH:mm"
};

// Nothing is sorted here, so an expected list also fixes the order in which ExpandRecurrence gives
// its events. The end is written without its day, so an occurrence running past midnight would not
// show it.
std::vector<std::string> Expanded(const cal::Event& master, const RecurrencePattern& pattern,
                                  const QDate& from, const QDate& to) {
    std::vector<std::string> found;
    for (const cal::EventPtr& e : cal::ExpandRecurrence(master, pattern, from, to))
        found.push_back(
            (e->start.toString("yyyy-MM-dd HH:mm") + "-" + e->end.toString("HH:mm")).toStdString());
    return found;
}

RecurrencePattern PatternOf(const ExpansionCase& c) {
    RecurrencePattern pattern(nullptr, 7);
    // The day and the hour travel apart: patternStart holds the first day at midnight, startTime
    // the 09:00 at which an occurrence begins. With 90 minutes added, the rows expect 09:00-10:30.
    pattern.patternStart = QDateTime(c.first, QTime(0, 0));
    pattern.startTime = QDateTime(c.first, QTime(9, 0));
    pattern.durationMinutes = 90;
    std::copy(std::begin(c.options), std::end(c.options), pattern.options);
    pattern.endMethod = c.endMethod;
    pattern.occurrences = c.occurrences;
    if (c.last.isValid())
        pattern.patternEnd = QDateTime(c.last, QTime(0, 0));
    return pattern;
}

TEST(AgendaRecurrenceTest, TheRuleGivesTheOccurrencesWorkedByHand) {
    using P = RecurrencePattern;
    // Every other week on Monday, from Wednesday 4 March: that week counts as the first although
    // its Monday, the 2nd, is past, so the next one is skipped and the series opens on the 16th,
    // then the 30th. In the last row five daily occurrences run from 2 to 6 March; a span from the
    // 5th leaves two, not five.
    const ExpansionCase cases[] = {
        {"every two days, four times",
         QDate(2026, 3, 2),
         {cal::kRecurDaily, 2, 0, 0},
         P::kEndAfterOccurrences,
         4,
         {},
         QDate(2026, 3, 1),
         QDate(2026, 3, 31),
         {"2026-03-02 09:00-10:30", "2026-03-04 09:00-10:30", "2026-03-06 09:00-10:30",
          "2026-03-08 09:00-10:30"}},
        {"every working day, three times from a Friday",
         QDate(2026, 3, 6),
         {cal::kRecurDaily, 1, 1, 0},
         P::kEndAfterOccurrences,
         3,
         {},
         QDate(2026, 3, 1),
         QDate(2026, 3, 31),
         {"2026-03-06 09:00-10:30", "2026-03-09 09:00-10:30", "2026-03-10 09:00-10:30"}},
        {"weekly on Tuesday and Thursday until the 12th",
         QDate(2026, 3, 2),
         {cal::kRecurWeekly, 1, 4 | 16, 0},
         P::kEndByDate,
         1,
         QDate(2026, 3, 12),
         QDate(2026, 3, 1),
         QDate(2026, 3, 31),
         {"2026-03-03 09:00-10:30", "2026-03-05 09:00-10:30", "2026-03-10 09:00-10:30",
          "2026-03-12 09:00-10:30"}},
        {"every other week on Monday, from a Wednesday",
         QDate(2026, 3, 4),
         {cal::kRecurWeekly, 2, 2, 0},
         P::kNoEndDate,
         1,
         {},
         QDate(2026, 3, 1),
         QDate(2026, 4, 5),
         {"2026-03-16 09:00-10:30", "2026-03-30 09:00-10:30"}},
        {"the 31st of each month takes a shorter month's last day",
         QDate(2026, 1, 15),
         {cal::kRecurMonthly, 1, 31, 0},
         P::kEndByDate,
         1,
         QDate(2026, 4, 30),
         QDate(2026, 1, 1),
         QDate(2026, 12, 31),
         {"2026-01-31 09:00-10:30", "2026-02-28 09:00-10:30", "2026-03-31 09:00-10:30",
          "2026-04-30 09:00-10:30"}},
        {"the last Friday of the month, three times",
         QDate(2026, 1, 1),
         {cal::kRecurMonthNth, 1, cal::kWhichLast, 32},
         P::kEndAfterOccurrences,
         3,
         {},
         QDate(2026, 1, 1),
         QDate(2026, 12, 31),
         {"2026-01-30 09:00-10:30", "2026-02-27 09:00-10:30", "2026-03-27 09:00-10:30"}},
        {"the first working day of the month",
         QDate(2026, 2, 1),
         {cal::kRecurMonthNth, 1, 1, cal::kWorkDayMask},
         P::kNoEndDate,
         1,
         {},
         QDate(2026, 2, 1),
         QDate(2026, 4, 30),
         {"2026-02-02 09:00-10:30", "2026-03-02 09:00-10:30", "2026-04-01 09:00-10:30"}},
        {"yearly on 29 February",
         QDate(2024, 2, 29),
         {cal::kRecurYearly, 2, 29, 0},
         P::kNoEndDate,
         1,
         {},
         QDate(2024, 1, 1),
         QDate(2028, 12, 31),
         {"2024-02-29 09:00-10:30", "2025-02-28 09:00-10:30", "2026-02-28 09:00-10:30",
          "2027-02-28 09:00-10:30", "2028-02-29 09:00-10:30"}},
        {"yearly on the second Tuesday of November",
         QDate(2026, 1, 1),
         {cal::kRecurYearNth, 11, 2, 4},
         P::kEndAfterOccurrences,
         2,
         {},
         QDate(2026, 1, 1),
         QDate(2030, 12, 31),
         {"2026-11-10 09:00-10:30", "2027-11-09 09:00-10:30"}},
        {"a span inside the series shows only its days, the count kept from the start",
         QDate(2026, 3, 2),
         {cal::kRecurDaily, 1, 0, 0},
         P::kEndAfterOccurrences,
         5,
         {},
         QDate(2026, 3, 5),
         QDate(2026, 3, 20),
         {"2026-03-05 09:00-10:30", "2026-03-06 09:00-10:30"}},
    };
    for (const ExpansionCase& c : cases) {
        const RecurrencePattern pattern = PatternOf(c);
        // The master is given no start or end, so the hours compared can come from the pattern
        // alone.
        cal::Event master(nullptr, 3);
        master.recurrenceState = cal::kMaster;
        EXPECT_EQ(Expanded(master, pattern, c.from, c.to), c.expected) << c.name;
    }
}

TEST(AgendaRecurrenceTest, AMovedOccurrenceShowsOnItsNewDayAndADeletedOneNowhere) {
    // 2 March 2026 is a Monday and the mask 2 is Monday: the rule alone would give 2, 9, 16, 23
    // and 30 March. The spans stay null, as the test passes its own to Expanded.
    const ExpansionCase weekly{"",
                               QDate(2026, 3, 2),
                               {cal::kRecurWeekly, 1, 2, 0},
                               RecurrencePattern::kNoEndDate,
                               1,
                               {},
                               {},
                               {},
                               {}};
    RecurrencePattern pattern = PatternOf(weekly);
    // replacedStart must name the hour the rule gives, 09:00, for the exception to take that
    // occurrence's place; start is where it now stands. It lasts 3600 seconds, so the moved one
    // reads 14:00-15:00 and not the rule's 90 minutes.
    const auto exception = [](QDate was, QDateTime start, bool deleted) {
        auto e = std::make_shared<cal::Event>(nullptr, 40);
        e->recurrenceState = cal::kException;
        e->replacedStart = QDateTime(was, QTime(9, 0));
        e->replacedEnd = QDateTime(was, QTime(10, 30));
        e->start = start;
        e->end = start.addSecs(3600);
        e->deletedOccurrence = deleted;
        return e;
    };
    pattern.exceptions = {
        exception(QDate(2026, 3, 9), QDateTime(QDate(2026, 3, 11), QTime(14, 0)), false),
        exception(QDate(2026, 3, 16), QDateTime(QDate(2026, 3, 16), QTime(9, 0)), true)};
    cal::Event master(nullptr, 3);
    master.subject = "Point hebdomadaire";
    const auto month =
        cal::ExpandRecurrence(master, pattern, QDate(2026, 3, 1), QDate(2026, 3, 31));
    // The rule's remaining occurrences come first and the moved one after them, although 11 March
    // falls before the 23rd: the result is not in date order.
    EXPECT_EQ(Expanded(master, pattern, QDate(2026, 3, 1), QDate(2026, 3, 31)),
              (std::vector<std::string>{"2026-03-02 09:00-10:30", "2026-03-23 09:00-10:30",
                                        "2026-03-30 09:00-10:30", "2026-03-11 14:00-15:00"}));
    // The occurrences are unsaved copies of the master that know their place in the series.
    ASSERT_EQ(month.size(), 4u);
    EXPECT_EQ(month[0]->recurrenceState, cal::kOccurrence);
    // The master has number 3; its copies carry 0 until they are stored.
    EXPECT_EQ(month[0]->GetEventID(), 0u);
    EXPECT_EQ(month[0]->patternId, 7u);
    EXPECT_EQ(month[0]->subject, "Point hebdomadaire");
    // With the 9th and the 16th taken out, the second event is the one of 23 March.
    EXPECT_EQ(month[1]->replacedStart, QDateTime(QDate(2026, 3, 23), QTime(9, 0)));
    EXPECT_EQ(month[3]->recurrenceState, cal::kException);
    // The moved event lies outside this one-day span, yet its old place must stay empty.
    EXPECT_TRUE(Expanded(master, pattern, QDate(2026, 3, 9), QDate(2026, 3, 9)).empty());
    EXPECT_TRUE(Expanded(master, pattern, QDate(2026, 3, 16), QDate(2026, 3, 16)).empty());
    // The 11th is a Wednesday, which the rule does not give: the exception alone puts an event
    // there.
    EXPECT_EQ(Expanded(master, pattern, QDate(2026, 3, 11), QDate(2026, 3, 11)),
              std::vector<std::string>{"2026-03-11 14:00-15:00"});
}

} // namespace
