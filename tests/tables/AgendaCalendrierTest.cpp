// Calls and appointments of the action history kept in step with the agenda's own events.
#include "tables/parties/AgendaCalendrier.h"
#include "tables/parties/CCalendar.h"

#include "tests/support/HistActionFixture.h"
#include "tests/support/RefuseWrites.h"

#include <string>
#include <vector>

namespace {

using tx::dico::RecTime;

// Checks that storing, changing or deleting an action through CHistAction does the same to its
// event in the agenda. SetUp puts the fixture's own AgendaCalendrier behind
// AgendaHistorique::Get(), which is how the history reaches it. Rendezvous() only fills the
// action's buffer, so a test can still alter fields before Insert(); AgendaEvent() starts from the
// other side and stores an event directly. Events() then reads back what is stored, and View()
// gives the fields of one record.
class AgendaCalendrierTest : public HistActionTest {
protected:
    void SetUp() override {
        HistActionTest::SetUp();
        AgendaHistorique::Get() = &m_calendrier;
    }
    // An appointment of C1 by user U1 on 14/12/2026 at 10:30 for 45 minutes, not yet done.
    static void Rendezvous(CHistAction& history, int type = CHistAction::kTache) {
        history.InitBuffer();
        auto a = history.Rec();
        a.SetCodeClient("C1");
        history.SetNextNum();
        a.SetTypeAction(int16_t(type));
        a.SetObjet("Visite");
        a.SetCodeUtilisateur("U1");
        a.SetDateAction(EDate(14, 12, 2026));
        // The last two values are minutes, then hours: {0, 0, 30, 10} is 10:30.
        a.SetHeureAction(RecTime{0, 0, 30, 10});
        a.SetDuree(45);
        a.SetExecutee(0);
    }
    static void SetNote(CHistAction& history, const std::string& text) {
        // The note is stored as RTF in blob 0, while the tests compare the event's body with plain
        // text, so they cover the conversion back as well.
        history.SetBlob(0, Chaine(text.c_str()).SetRtfFromText(Chaine()).c_str());
    }
    // The events stored, in number order.
    static std::vector<std::vector<unsigned char>> Events() {
        // A table object of its own leaves the position and buffer of the test's history alone.
        // Each record is copied out because the next read reuses the buffer.
        CCalendarEvents events;
        std::vector<std::vector<unsigned char>> all;
        for (int32_t pos = events.GetFirst(); pos >= 0; pos = events.GetNext())
            all.emplace_back(events.GetBuffer(), events.GetBuffer() + events.GetSizeBuffer());
        return all;
    }
    // The view reads the caller's bytes in place, so the vector must outlive it.
    static tx::rec::CalendarEvents View(std::vector<unsigned char>& record) {
        return tx::rec::CalendarEvents(record.data());
    }
    // An event that the agenda wrote itself, as the action of Rendezvous() would have it.
    static int32_t AgendaEvent(const char* user, const char* sujet) {
        CCalendarEvents events;
        events.InitBuffer();
        auto e = events.Rec();
        e.SetCodeTiers("C1");
        e.SetCodeUtilisateur(user);
        e.SetSujet(sujet);
        e.SetDateDebut(EDate(14, 12, 2026));
        e.SetHeureDebut(RecTime{0, 0, 30, 10});
        e.SetDateFin(EDate(14, 12, 2026));
        // This event ends at 11:00, where the action's 45 minutes would give 11:15. The tests
        // expect the two to match all the same, so the end time must not count in the comparison.
        e.SetHeureFin(RecTime{0, 0, 0, 11});
        return events.Insert();
    }

    AgendaCalendrier m_calendrier;
};

TEST_F(AgendaCalendrierTest, AppointmentGetsItsEventAndANoteNoEvent) {
    CHistAction history;
    Rendezvous(history);
    SetNote(history, "Apporter le catalogue");
    ASSERT_GE(history.Insert(), 0);
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    const auto e = View(events[0]);
    EXPECT_EQ(e.DateDebut(), EDate(14, 12, 2026));
    EXPECT_EQ(e.HeureDebut(), (RecTime{0, 0, 30, 10}));
    EXPECT_EQ(e.DateFin(), EDate(14, 12, 2026));
    // 10:30 plus 45 minutes.
    EXPECT_EQ(e.HeureFin(), (RecTime{0, 0, 15, 11}));
    EXPECT_EQ(e.CodeUtilisateur(), "U1");
    EXPECT_EQ(e.CodeTiers(), "C1");
    EXPECT_EQ(e.bFournisseur(), 0);
    EXPECT_EQ(e.TypeAction(), CHistAction::kTache);
    EXPECT_EQ(e.Sujet(), "Visite");
    EXPECT_EQ(e.bRappel(), 1) << "not done yet: the agenda reminds";
    EXPECT_EQ(e.Corps(), "Apporter le catalogue");
    EXPECT_EQ(e.EtatRecurrence(), 0);

    // The buffer is filled afresh with type 3 and stored as a second action; the one event still
    // counted is that of the first.
    Rendezvous(history, 3);
    ASSERT_GE(history.Insert(), 0);
    EXPECT_EQ(Events().size(), 1u) << "a note has no event";
}

TEST_F(AgendaCalendrierTest, EventEndsAfterTheDurationAcrossMidnight) {
    struct Case {
        RecTime heure;
        int32_t duree;
        EDate fin;
        RecTime heureFin;
    };
    // No duration ends the event at its start. 23:50:15 plus 20 minutes is 00:10:15 on the next
    // day, the seconds kept. 3 * 24 * 60 + 61 is 4381 minutes: three days and 1 h 01 after 09:00
    // on the 14th, so 10:01 on the 17th.
    const Case cases[] = {
        {{0, 0, 30, 10}, 0, EDate(14, 12, 2026), {0, 0, 30, 10}},
        {{0, 15, 50, 23}, 20, EDate(15, 12, 2026), {0, 15, 10, 0}},
        {{0, 0, 0, 9}, 3 * 24 * 60 + 61, EDate(17, 12, 2026), {0, 0, 1, 10}},
    };
    for (const Case& c : cases) {
        CHistAction history;
        Rendezvous(history, CHistAction::kAppel);
        history.Rec().SetHeureAction(c.heure);
        history.Rec().SetDuree(c.duree);
        history.Rec().SetExecutee(1);
        const int32_t pos = history.Insert();
        ASSERT_GE(pos, 0);
        auto events = Events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(View(events[0]).DateFin(), c.fin) << c.duree;
        EXPECT_EQ(View(events[0]).HeureFin(), c.heureFin) << c.duree;
        EXPECT_EQ(View(events[0]).bRappel(), 0) << "done: no reminder";
        // Deleting the action empties the agenda again, which the next case needs to find exactly
        // one event.
        ASSERT_TRUE(history.DeleteOne(pos));
        EXPECT_TRUE(Events().empty());
    }
}

TEST_F(AgendaCalendrierTest, NoteBecomesTheBodyOnlyWhenItFits) {
    // 254 characters is the longest note taken over. From 255 on the body stays empty instead of
    // holding a cut text, but the event itself is still written.
    for (const auto& [length, body] :
         {std::pair{254u, true}, std::pair{255u, false}, std::pair{300u, false}}) {
        CHistAction history;
        Rendezvous(history);
        SetNote(history, std::string(length, 'n'));
        const int32_t pos = history.Insert();
        ASSERT_GE(pos, 0);
        auto events = Events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(View(events[0]).Corps().size(), body ? length : 0u) << length;
        ASSERT_TRUE(history.DeleteOne(pos));
    }
}

TEST_F(AgendaCalendrierTest, ChangingTheDateMovesTheEvent) {
    CHistAction history;
    Rendezvous(history);
    const int32_t pos = history.Insert();
    ASSERT_GE(pos, 0);
    history.Rec().SetDateAction(EDate(16, 12, 2026));
    ASSERT_GE(history.Update(pos), 0);
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(View(events[0]).DateDebut(), EDate(16, 12, 2026));

    // Events() does not read the day index, so an entry left behind there would go unnoticed
    // without this second check. The lower key is just the four date bytes, and no upper key is
    // given.
    CCalendarIndexes jours;
    unsigned char ancien[4];
    EDate(14, 12, 2026).ToBytes(ancien);
    jours.SetKeyRange(0, ancien, sizeof ancien, nullptr, 0);
    EXPECT_LT(jours.GetFirst(), 0) << "nothing left on the old day";
}

TEST_F(AgendaCalendrierTest, ActionTimeThatIsNoTimeStartsTheEventNow) {
    CHistAction history;
    Rendezvous(history);
    // Hour 25 and minute 61 make no time of day. The start that replaces them has no fixed value
    // to compare with, so each field is only checked for its range; the date must still be the
    // action's.
    history.Rec().SetHeureAction(RecTime{0, 0, 61, 25});
    ASSERT_GE(history.Insert(), 0);
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    const RecTime debut = View(events[0]).HeureDebut();
    EXPECT_TRUE(debut.hours < 24 && debut.minutes < 60 && debut.seconds < 60 &&
                debut.hundredths < 100);
    EXPECT_EQ(View(events[0]).DateDebut(), EDate(14, 12, 2026));
}

TEST_F(AgendaCalendrierTest, ExistingEventsAreConfirmedAndDeletedWithTheirTwins) {
    ASSERT_GE(AgendaEvent("U1", "VISITE"), 0) << "subjects compare without case";
    ASSERT_GE(AgendaEvent("U1", "visite"), 0);
    ASSERT_GE(AgendaEvent("U2", "Visite"), 0) << "another user's";
    CHistAction history;
    Rendezvous(history);
    const int32_t pos = history.Insert();
    ASSERT_GE(pos, 0);
    // The two events of U1 already stand for this action, so a fourth record would mean that the
    // match on user, subject or case had failed.
    EXPECT_EQ(Events().size(), 3u) << "the action's event was there already";

    ASSERT_TRUE(history.DeleteOne(pos));
    auto events = Events();
    ASSERT_EQ(events.size(), 1u) << "both twins go with the action";
    EXPECT_EQ(View(events[0]).CodeUtilisateur(), "U2");
}

TEST_F(AgendaCalendrierTest, EventOfTheAgendaRoundTripsThroughItsAction) {
    ASSERT_GE(AgendaEvent("U1", "Visite"), 0);
    CCalendarEvents events;
    ASSERT_GE(events.GetFirst(), 0);
    CHistAction fromAgenda;
    // With the synchronisation off, storing the action does not write a second event beside the
    // one it came from.
    fromAgenda.SetSynchroAgenda(false); // as the agenda writes the action of its own event
    ASSERT_GE(fromAgenda.MajHistoEvent(events.GetBuffer()), 0);

    // A separate object, with its synchronisation left on, plays the user who later edits the
    // action. Update() and DeleteOne() without a position work on the record that GetFirst() read.
    CHistAction history;
    ASSERT_GE(history.GetFirst(), 0);
    SetNote(history, "Compte rendu");
    ASSERT_GE(history.Update(), 0);
    auto stored = Events();
    ASSERT_EQ(stored.size(), 1u) << "the action's change replaced its event";
    EXPECT_EQ(View(stored[0]).Corps(), "Compte rendu");
    ASSERT_TRUE(history.DeleteOne());
    EXPECT_TRUE(Events().empty());
}

TEST_F(AgendaCalendrierTest, AFailedEventWriteKeepsTheActionOut) {
    CCalendarIndexes indexes;
    // The trigger goes into the file that holds CCalendarIndexes. The refused insert must make the
    // action's own Insert() fail and leave neither an action nor an event behind.
    ASSERT_TRUE(RefuseWritesIn(indexes.GetPathFileName().c_str(), 24396, "INSERT"));
    CHistAction history;
    Rendezvous(history);
    EXPECT_LT(history.Insert(), 0);
    EXPECT_EQ(history.GetNbDatas(false), 0);
    EXPECT_TRUE(Events().empty());
}

} // namespace
