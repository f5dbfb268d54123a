// Agenda: the day index written with its event (and not at all when the event cannot be),
// filters on dates, times and users, durations and the event's third party.
#include "tables/parties/CCalendar.h"

#include "tests/support/PartiesFixture.h"
#include "tests/support/RefuseWrites.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using tx::dico::RecTime;

// Checks that events and their day rows, kept in a second table, stay in step: Insert and Update
// write the days an event covers, and RebuildIndexes writes them again from the events. NewEvent
// inserts an event and Days reads its day rows back by event number. The other tests look at what
// CalcExtensions derives (duration, third party) and at the filter that GetFirst and GetNext
// apply. Dates are given as day, month, year.
class CalendarTest : public PartiesTest {
protected:
    // Returns the result of Insert, negative on failure. The new record stays current in `events`,
    // which is how callers then read its IdEvenement or change and update it.
    int32_t NewEvent(CCalendarEvents& events, EDate start, EDate end, int32_t recurrence = 0) {
        events.InitBuffer();
        auto r = events.Rec();
        r.SetDateDebut(start);
        r.SetDateFin(end);
        r.SetEtatRecurrence(recurrence);
        return events.Insert();
    }

    std::vector<EDate> Days(int32_t id) {
        CCalendarIndexes indexes;
        indexes.SetCurKey(1);
        // The range is the 4 raw bytes of the event number, with no separate end bound; the tests
        // count on getting that event's days alone.
        indexes.SetKeyRange(1, &id, 4, nullptr, 0);
        std::vector<EDate> days;
        for (int32_t p = indexes.GetFirst(); p >= 0; p = indexes.GetNext())
            days.push_back(indexes.Rec().DateJour());
        // Sorted so that comparisons do not depend on the order in which the key returns the days.
        std::sort(days.begin(), days.end());
        return days;
    }
};

TEST_F(CalendarTest, DayIndexFollowsTheEvent) {
    CCalendarEvents events;
    const EDate mon(6, 4, 2026), tue(7, 4, 2026), wed(8, 4, 2026), thu(9, 4, 2026),
        fri(10, 4, 2026);
    ASSERT_GE(NewEvent(events, mon, wed), 0);
    const int32_t id = events.Rec().IdEvenement();
    EXPECT_EQ(Days(id), (std::vector<EDate>{mon, tue, wed}));
    // The new dates do not overlap the old ones, so a day left over from the first version would
    // show up in the list.
    events.Rec().SetDateDebut(thu);
    events.Rec().SetDateFin(fri);
    ASSERT_GE(events.Update(), 0);
    EXPECT_EQ(Days(id), (std::vector<EDate>{thu, fri}));

    ASSERT_GE(NewEvent(events, mon, wed, 1), 0);
    EXPECT_EQ(Days(events.Rec().IdEvenement()), (std::vector<EDate>{mon}))
        << "a repeating event's master has its start day only";
    // An end before the start is accepted by Insert but covers no day.
    ASSERT_GE(NewEvent(events, wed, mon), 0);
    EXPECT_TRUE(Days(events.Rec().IdEvenement()).empty());

    // This deletes the current event, the reversed one, which had no day rows. The 3 that remain
    // are Thursday and Friday of the first event and Monday of the repeating one.
    ASSERT_TRUE(events.DeleteOne());
    EXPECT_EQ(Count(24396), 3);
    GDataTable indexes(24396);
    // Each deletion empties the first position, so the loop starts again from GetFirst until it
    // returns a negative value.
    while (indexes.GetFirst() >= 0)
        indexes.DeleteOne();
    ASSERT_TRUE(events.RebuildIndexes());
    EXPECT_EQ(Count(24396), 3);
}

TEST_F(CalendarTest, EventIsNotWrittenWithoutItsIndex) {
    CCalendarIndexes indexes;
    // Only inserts into the day table are refused, and before any event exists. The event's own
    // row could still be written, so the zero count below shows that the failure of the index
    // undoes or prevents it.
    ASSERT_TRUE(RefuseWritesIn(indexes.GetPathFileName().c_str(), 24396, "INSERT"));
    CCalendarEvents events;
    EXPECT_LT(NewEvent(events, EDate(6, 4, 2026), EDate(7, 4, 2026)), 0);
    EXPECT_EQ(Count(15321), 0) << "no event without its day index";
}

TEST_F(CalendarTest, DurationsAndThirdParty) {
    CClient clients;
    NewClient(clients, "C1", "", "");
    clients.Rec().SetsCliRaisonSoc("Boulangerie Martin");
    clients.Update();
    CCalendarEvents events;
    events.LireTiers = true;
    // RecTime lists the hour last, so {0, 0, 30, 10} is 10:30. The rows give 9:00 to 10:30 as 90
    // minutes, 23:00 to 1:00 the next day as 120, 0 for a repeating event, and -90 when the end
    // comes before the start: the result is not clamped.
    struct Case {
        EDate start, end;
        RecTime from, to;
        int32_t recurrence;
        int32_t minutes;
    } cases[] = {
        {EDate(6, 4, 2026), EDate(6, 4, 2026), {0, 0, 0, 9}, {0, 0, 30, 10}, 0, 90},
        {EDate(6, 4, 2026), EDate(7, 4, 2026), {0, 0, 0, 23}, {0, 0, 0, 1}, 0, 120},
        {EDate(6, 4, 2026), EDate(6, 4, 2026), {0, 0, 0, 9}, {0, 0, 30, 10}, 2, 0},
        {EDate(6, 4, 2026), EDate(6, 4, 2026), {0, 0, 30, 10}, {0, 0, 0, 9}, 0, -90},
    };
    for (const Case& c : cases) {
        events.InitBuffer();
        auto r = events.Rec();
        r.SetDateDebut(c.start);
        r.SetDateFin(c.end);
        r.SetHeureDebut(c.from);
        r.SetHeureFin(c.to);
        r.SetEtatRecurrence(c.recurrence);
        r.SetCodeTiers("C1");
        events.CalcExtensions();
        EXPECT_EQ(r.Duree(), c.minutes);
        EXPECT_EQ(r.NomTiers(), "Boulangerie Martin");
        EXPECT_EQ(r.LibelleTiers(), "Clients");
    }
}

TEST_F(CalendarTest, Filter) {
    CCalendarEvents events;
    struct Row {
        int day;
        RecTime from;
        const char* user;
    } rows[] = {{6, {0, 0, 0, 0}, "ANNE"}, {7, {0, 0, 0, 14}, "BRUNO"}, {8, {0, 0, 0, 8}, "ANNE"}};
    for (const Row& row : rows) {
        events.InitBuffer();
        events.Rec().SetDateDebut(EDate(row.day, 4, 2026));
        events.Rec().SetDateFin(EDate(row.day, 4, 2026));
        events.Rec().SetHeureDebut(row.from);
        events.Rec().SetCodeUtilisateur(row.user);
        ASSERT_GE(events.Insert(), 0);
    }
    // Points the table at the given filter and walks it from the start, so each call gives the
    // days that pass that filter alone.
    auto passed = [&](const FiltreEvenements& f) {
        events.Filtre = &f;
        std::vector<int> days;
        for (int32_t p = events.GetFirst(); p >= 0; p = events.GetNext())
            days.push_back(events.Rec().DateDebut().day);
        return days;
    };
    FiltreEvenements none;
    EXPECT_EQ(passed(none), (std::vector<int>{6, 7, 8})) << "midnight is no bound";
    // Between 7:00 and 12:00 only the 8:00 event remains: midnight is now below the lower bound
    // and 14:00 above the upper one.
    FiltreEvenements morning;
    morning.heureDebutMin = RecTime{0, 0, 0, 7};
    morning.heureDebutMax = RecTime{0, 0, 0, 12};
    EXPECT_EQ(passed(morning), (std::vector<int>{8}));
    // The user bounds keep days 6 and 8, then the start date bound removes day 6, so both
    // conditions must hold together.
    FiltreEvenements anne;
    std::strcpy(anne.utilisateurMin, "ANNE");
    std::strcpy(anne.utilisateurMax, "ANNE");
    anne.debutMin = EDate(7, 4, 2026);
    EXPECT_EQ(passed(anne), (std::vector<int>{8}));
}

} // namespace
