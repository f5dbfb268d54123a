// Customer-relations history: numbering, the agenda mirror, sales history and the archive.
#include "core/NativePath.h"
#include "dictionary/rec/CalendarEvents.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/DureeTexte.h"
#include "tables/parties/ArchiveFichiers.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CHistAction.h"
#include "tables/reference/CMemos.h"

#include "tests/support/HistActionFixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// An agenda that keeps its events in the dossier (as memos of their subject), so that they
// change inside the history's transaction; it accepts or refuses new events.
class FakeAgenda : public AgendaHistorique {
public:
    // The event is found by its subject alone, so the action passed in must still carry the
    // subject under which the event was written.
    bool DeleteHistEvent(const CHistAction& action) override {
        memos.WriteMemo(kKind, Objet(action), true);
        return true;
    }
    // A refusal returns before anything is written, so whatever the history changed earlier in the
    // same operation is left for the history to undo.
    bool WriteHistEvent(const CHistAction& action) override {
        if (refuse)
            return false;
        memos.InitBuffer();
        return memos.WriteMemo(kKind, Objet(action), false) >= 0;
    }
    // Reads the whole memo table without filtering on kind, and returns a set so that tests
    // compare contents whatever the storage order. Two events of one subject would count as one.
    std::set<std::string> Events() {
        std::set<std::string> events;
        for (int32_t pos = memos.GetFirst(); pos >= 0; pos = memos.GetNext())
            events.insert(std::string(memos.Rec().Code()));
        return events;
    }
    // Tests flip this between calls to make the next write fail while deletions go on succeeding.
    bool refuse = false;

private:
    // Writing and deleting must use the same kind, or a deletion would miss the event it is meant
    // to remove.
    static constexpr int kKind = 99;
    static Chaine Objet(const CHistAction& action) {
        return Chaine(std::string(action.Rec().Objet()).c_str());
    }
    CMemos memos;
};

TEST_F(HistActionTest, NumberingStartsAtTwoPerCustomer) {
    CHistAction history;
    ASSERT_GE(Action(history, 3, "note 1"), 0);
    EXPECT_EQ(history.Rec().NumAction(), 2);
    ASSERT_GE(Action(history, 3, "note 2"), 0);
    EXPECT_EQ(history.Rec().NumAction(), 3);
    history.InitBuffer();
    history.Rec().SetCodeClient("C2");
    // The number is worked out for the customer already in the buffer, so the code has to be set
    // first. No record of C2 exists, hence 2 again.
    history.SetNextNum();
    EXPECT_EQ(history.Rec().NumAction(), 2) << "another customer starts again";
}

// Units that are zero are left out and each unit takes its own plural. 3 * 1440 + 61 = 4381
// minutes gives three days, then 61 minutes split into one hour and one minute.
TEST(DureeTexte, DaysHoursAndMinutes) {
    const struct {
        int64_t minutes;
        const char* text;
    } cases[] = {{0, ""},
                 {1, "1 Minute"},
                 {45, "45 Minutes"},
                 {60, "1 Heure"},
                 {90, "1 Heure 30 Minutes"},
                 {120, "2 Heures"},
                 {1440, "1 Jour"},
                 {3 * 1440 + 61, "3 Jours 1 Heure 1 Minute"}};
    for (const auto& c : cases)
        EXPECT_STREQ(FormatDureeMinutes(c.minutes).c_str(), c.text) << c.minutes;
}

// A list window reading the history: each record names its user, and its duration joins the
// window's durations once.
TEST_F(HistActionTest, ReadForAWindowNamesUserAndDuration) {
    CHistAction history;
    // 90 comes twice to show that the window's list takes it once, and 0 to show that a missing
    // duration gives an empty text and no list entry.
    for (int32_t duree : {90, 30, 90, 0}) {
        Action(history, 3, "note");
        history.Rec().SetDuree(duree);
        history.Rec().SetCodeUtilisateur("MARIE");
        ASSERT_GE(history.Update(), 0);
    }
    CHistAction shown;
    ChoiceList durees;
    CWnd* const window = reinterpret_cast<CWnd*>(&durees); // any window: only its presence counts
    shown.SetFenetre(window);
    shown.SetComboDurees(&durees);
    std::vector<std::string> texts;
    // Reading is what fills the user name and duration text and feeds the list, so the loop must
    // run to its end before the list is checked.
    for (int32_t pos = shown.GetFirst(); pos >= 0; pos = shown.GetNext()) {
        EXPECT_EQ(shown.Rec().NomUtilisateur(), "MARIE");
        texts.emplace_back(shown.Rec().DureeTexte());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1 Heure 30 Minutes", "30 Minutes",
                                               "1 Heure 30 Minutes", ""}));
    // Four records give two entries, in the order first met: 90 minutes, then 30.
    ASSERT_EQ(durees.Items().size(), 2u);
    EXPECT_STREQ(durees.Items()[1].text.c_str(), "30 Minutes");
    EXPECT_EQ(durees.Items()[1].data, 30);
}

TEST_F(HistActionTest, CallsAreWrittenOnlyWhenTheAgendaAcceptsThem) {
    CHistAction history;
    // Get() hands out the agenda pointer by reference, so a test installs or removes an agenda by
    // assigning to it. The history holds no agenda of its own here.
    AgendaHistorique::Get() = nullptr;
    EXPECT_LT(Action(history, CHistAction::kAppel, "appel"), 0) << "no agenda";
    EXPECT_EQ(history.GetNbDatas(false), 0);
    FakeAgenda agenda;
    // Only the address is stored, so the agenda has to outlive the history calls that follow.
    AgendaHistorique::Get() = &agenda;
    const int32_t pos = Action(history, CHistAction::kAppel, "appel");
    ASSERT_GE(pos, 0);
    EXPECT_EQ(agenda.Events(), std::set<std::string>{"appel"});

    // A refused change leaves the old event and the old record.
    agenda.refuse = true;
    history.Rec().SetObjet("rappel");
    // The update fails as a whole: if the old event was already deleted when the new one is
    // refused, that deletion must be undone too.
    EXPECT_LT(history.Update(pos), 0);
    EXPECT_EQ(agenda.Events(), std::set<std::string>{"appel"}) << "the old event stays";
    // The buffer still holds the refused "rappel"; the record is read again so that the check sees
    // what is stored.
    ASSERT_GE(history.RePos(pos), 0);
    EXPECT_EQ(history.Rec().Objet(), "appel");

    agenda.refuse = false;
    history.Rec().SetObjet("rappel");
    ASSERT_GE(history.Update(pos), 0);
    EXPECT_EQ(agenda.Events(), std::set<std::string>{"rappel"});
    // Deleting the record takes its event along, so the agenda ends up empty without being called
    // by the test.
    EXPECT_TRUE(history.DeleteOne(pos));
    EXPECT_TRUE(agenda.Events().empty());
}

// Invoice FA 5 of customer C1.
tx::rec::Piece FactureC1(unsigned char* piece) {
    tx::rec::Piece p(piece);
    p.SetTypePiece(23);
    p.SetPrefixe("FA");
    p.SetNumero(5);
    p.SetCodeTiers("C1");
    return p;
}

TEST_F(HistActionTest, SalesLineHistoryFollowsTheCustomerSwitch) {
    unsigned char piece[tx::rec::Piece::kBufferLength] = {};
    FactureC1(piece);
    unsigned char ligne[tx::rec::Ligne::kBufferLength] = {};
    // The line takes its document's leading nine bytes, so that both name the same document; the
    // setters below add what belongs to the line itself.
    std::memcpy(ligne, piece, 9);
    tx::rec::Ligne l(ligne);
    l.SetNumLigne(3);
    l.SetOrdre(7.5);
    l.SetCodeTiers("C1");
    CHistAction history;
    ASSERT_GE(history.MajHistoLigne(ligne, piece), 0);
    ASSERT_GE(history.MajHistoLigne(ligne, piece), 0);
    EXPECT_EQ(history.GetNbDatas(false), 1) << "a line saved twice leaves one record";
    ASSERT_GE(history.GetFirst(), 0);
    EXPECT_EQ(history.Rec().TypeAction(), CHistAction::kLigneVente);
    // The title is compared as raw Windows-1252, where the degree sign is the single byte B0.
    EXPECT_EQ(history.Rec().TitrePiece(), "Facture N\xB0 FA  5");
    // The document's subject is copied whole, not cut at the deal code's width.
    std::strcpy(reinterpret_cast<char*>(piece + 2775), "Salon de printemps");
    // The document gets a record of its own beside its line's, so the count goes from 1 to 2.
    const int32_t sale = history.MajHistoPiece(piece);
    ASSERT_GE(sale, 0);
    EXPECT_EQ(history.GetNbDatas(false), 2);
    ASSERT_GE(history.RePos(sale), 0);
    EXPECT_EQ(history.Rec().Objet(), "Salon de printemps");

    SetHistorise("C1", 0);
    // With the switch off, saving the line acts as a deletion of that line's record; the
    // document's own record is untouched, so 2 becomes 1.
    history.MajHistoLigne(ligne, piece);
    EXPECT_EQ(history.GetNbDatas(false), 1) << "switch off: the line's record goes";
    SetHistorise("C1", 1);
    // 0 is the success answer here, whereas DeleteHistoLigne and DeleteHistoEvent answer 1 when
    // they remove a record.
    EXPECT_EQ(history.DeleteHistoPiece(piece), 0);
    EXPECT_EQ(history.GetNbDatas(false), 0);
}

// A save remembers, per document and customer, the switch and whether the document has
// records: what it skips must be what the plain path would leave as it is.
TEST_F(HistActionTest, ASaveRemembersEachDocumentsCustomer) {
    AddClient("C2", 0);
    unsigned char piece[tx::rec::Piece::kBufferLength] = {};
    tx::rec::Piece p = FactureC1(piece);
    unsigned char ligne[tx::rec::Ligne::kBufferLength] = {};
    tx::rec::Ligne l(ligne);
    // Captures by reference, so a later change of the document's number or customer reaches the
    // next line built. The key bytes are copied again each time for that reason.
    const auto lineOf = [&](int32_t number) {
        std::memcpy(ligne, piece, 9);
        l.SetNumLigne(number);
        l.SetCodeTiers(p.CodeTiers());
    };
    CHistAction plain;
    lineOf(1);
    // Written without the save's memory while the switch is on, this record is the leftover the
    // next object has to find.
    ASSERT_GE(plain.MajHistoLigne(ligne, piece), 0);

    SetHistorise("C1", 0);
    CHistAction save;
    // Turned on before the first line, so that every answer this object gives in the test comes
    // from the remembering path.
    save.RetientPiece(true);
    lineOf(1);
    // The switch is off, yet the line may not simply be skipped: the document has a record, and
    // the plain path would delete it.
    save.MajHistoLigne(ligne, piece);
    EXPECT_EQ(save.GetNbDatas(false), 0) << "a record left from when the switch was on goes";
    lineOf(2);
    // Nothing is left to delete and nothing may be written, so the line is answered with a
    // negative value.
    EXPECT_LT(save.MajHistoLigne(ligne, piece), 0);

    // Another document, of a customer who keeps history, within the same save.
    SetHistorise("C2", 1);
    // Number and customer both change. An answer remembered for C1's document 5 and reused here
    // would wrongly skip these lines.
    p.SetNumero(6);
    p.SetCodeTiers("C2");
    for (const int32_t number : {1, 2, 1}) {
        lineOf(number);
        ASSERT_GE(save.MajHistoLigne(ligne, piece), 0);
    }
    EXPECT_EQ(save.GetNbDatas(false), 2);
    lineOf(2);
    EXPECT_EQ(save.DeleteHistoLigne(ligne), 1);
    EXPECT_EQ(save.GetNbDatas(false), 1);
}

TEST_F(HistActionTest, AttachmentNamesStayInsideTheArchiveFolder) {
    const std::string source = folder + "/recu.bin";
    std::ofstream(source) << "contenu";
    const Chaine archive((folder + "/Mails").c_str());
    // Covers climbing paths with both kinds of separator, absolute paths, a drive letter,
    // subfolders, a bare "..", and a plain name given twice.
    const char* names[] = {
        "../../x", "..\\..\\x", "/etc/passwd", "C:\\Windows\\x.txt", "sous/dossier/x.txt",
        "..",      "x.txt",     "x.txt"};
    std::set<std::string> targets;
    for (const char* name : names) {
        const Chaine target = ArchiveFichier(archive, Chaine(source.c_str()), Chaine(name));
        ASSERT_FALSE(target.IsEmpty()) << name;
        // The archive's path is put into the platform's own form first, as std::filesystem would
        // not split foreign separators.
        const fs::path native(tx::core::NativePath(target));
        // Both sides are resolved, so a target that merely starts with the archive folder but
        // climbs out through ".." would not compare equal.
        EXPECT_EQ(fs::weakly_canonical(native.parent_path()),
                  fs::weakly_canonical(folder + "/Mails"))
            << name;
        EXPECT_TRUE(targets.insert(native.filename().string()).second) << "never overwritten";
    }
    // A name already taken gets a number before its extension: x.txt, then x 2.txt.
    EXPECT_TRUE(targets.count("x 2.txt"));
    EXPECT_FALSE(fs::exists(folder + "/x"));
}

TEST_F(HistActionTest, MailGivesOneRecordPerKeptAttachment) {
    const std::string a = folder + "/a.pdf", b = folder + "/b.pdf";
    std::ofstream(a) << "a";
    std::ofstream(b) << "b";
    sDemandeMail mail;
    mail.client = "C1";
    mail.dateReception = EDate(4, 5, 2026);
    mail.expediteurAdresse = "x@example.org";
    mail.objet = "Commande";
    // The last field says whether the attachment is kept. Two of the three are, and both come down
    // to the name a.pdf.
    mail.piecesJointes = {
        {"../a.pdf", a.c_str(), true}, {"b.pdf", b.c_str(), false}, {"a.pdf", a.c_str(), true}};
    CHistAction history;
    ASSERT_GE(history.AddMails(mail), 0);
    EXPECT_EQ(history.GetNbDatas(false), 2);
    std::set<std::string> files;
    for (int32_t pos = history.GetFirst(); pos >= 0; pos = history.GetNext())
        files.insert(std::string(history.Rec().Fichier()));
    // The two kept files must have distinct archive names, or one record would point at the
    // other's file.
    EXPECT_EQ(files.size(), 2u);
    mail.piecesJointes.clear();
    // A mail without attachments still leaves one record of itself: 2 + 1 = 3.
    ASSERT_GE(history.AddMails(mail), 0);
    EXPECT_EQ(history.GetNbDatas(false), 3);
    ASSERT_GE(history.GetLast(), 0);
}

} // namespace

namespace {

// An agenda event of customer C1 on a fixed date and start time (hundredths set, as a clock
// gives them).
struct Evenement {
    // The record member is initialised before this body runs although it is declared below, so the
    // view covers a buffer that is already sized and zeroed.
    Evenement(int type, const char* sujet) {
        tx::rec::CalendarEvents e(record.data());
        e.SetCodeTiers("C1");
        e.SetDateDebut(EDate(14, 12, 2026));
        e.SetHeureDebut(tx::dico::RecTime{37, 0, 30, 9});
        e.SetTypeAction(int16_t(type));
        e.SetSujet(sujet);
        e.SetCorps("ordre du jour");
        e.SetDuree(90);
        e.SetCodeUtilisateur("U1");
    }
    // Builds a fresh view at each call; it stays valid as long as the record vector is neither
    // resized nor destroyed.
    tx::rec::CalendarEvents Rec() { return tx::rec::CalendarEvents(record.data()); }
    std::vector<unsigned char> record =
        std::vector<unsigned char>(tx::rec::CalendarEvents::kBufferLength);
};

// Gives the text of the record the history is currently on, so the caller positions it first. The
// empty literal stands in for null data, which std::string may not be given.
std::string Stored(CHistAction& history) {
    const EBlobValue& text = history.GetBlob(0);
    return std::string(text.GetData() != nullptr ? text.GetData() : "", text.GetSize());
}

} // namespace

TEST_F(HistActionTest, AgendaEventKeepsOneHistoryRecordUntilDeleted) {
    CHistAction history;
    history.SetSynchroAgenda(false); // as the agenda writes the history of its own events
    Evenement event(CHistAction::kTache, "rendez-vous");
    ASSERT_GE(history.MajHistoEvent(event.record.data()), 0);
    ASSERT_EQ(history.GetNbDatas(false), 1);
    ASSERT_GE(history.GetFirst(), 0);
    EXPECT_EQ(history.Rec().Objet(), "rendez-vous");
    EXPECT_EQ(history.Rec().Duree(), 90);
    EXPECT_EQ(history.Rec().CodeUtilisateur(), "U1");
    // An event without a reminder counts as done at once; the same event with bRappel set comes
    // back as 0 further down.
    EXPECT_EQ(history.Rec().Executee(), 1);
    EXPECT_EQ(history.Rec().NumAction(), 2);
    EXPECT_NE(Stored(history).find("ordre du jour"), std::string::npos);

    // A changed event (now with a reminder) refreshes the same record, hundredths or not.
    event.Rec().SetSujet("rendez-vous reporté");
    event.Rec().SetbRappel(1);
    // The subject has changed, so the record has to be recognised by other parts of the event.
    // Keeping number 2 shows that it was updated and not deleted and written anew.
    ASSERT_GE(history.MajHistoEvent(event.record.data()), 0);
    ASSERT_EQ(history.GetNbDatas(false), 1);
    ASSERT_GE(history.GetFirst(), 0);
    EXPECT_EQ(history.Rec().Objet(), "rendez-vous reporté");
    EXPECT_EQ(history.Rec().Executee(), 0);
    EXPECT_EQ(history.Rec().NumAction(), 2);

    // 1 means a record was removed; a second call answers -1 because none matches any more.
    EXPECT_EQ(history.DeleteHistoEvent(event.record.data()), 1);
    EXPECT_EQ(history.GetNbDatas(false), 0);
    EXPECT_EQ(history.DeleteHistoEvent(event.record.data()), -1) << "nothing left to delete";
}

TEST_F(HistActionTest, AgendaEventOfACustomerWithoutHistoryWritesNothing) {
    CHistAction history;
    history.SetSynchroAgenda(false);
    Evenement known(3, "note");
    ASSERT_GE(history.MajHistoEvent(known.record.data()), 0);
    Evenement unknown(3, "note");
    unknown.Rec().SetCodeTiers("C9");
    // 0 reports that there was nothing to do, which a caller can tell from the negative answer of
    // a refused event.
    EXPECT_EQ(history.MajHistoEvent(unknown.record.data()), 0) << "no such customer";
    SetHistorise("C1", 0);
    EXPECT_EQ(history.MajHistoEvent(known.record.data()), 0);
    // The switch also holds back deletion: 0 instead of 1, and the record remains.
    EXPECT_EQ(history.DeleteHistoEvent(known.record.data()), 0);
    EXPECT_EQ(history.GetNbDatas(false), 1) << "the record written before the switch stays";
}

TEST_F(HistActionTest, AgendaEventOfACallStaysInStepWithTheAgenda) {
    FakeAgenda agenda;
    AgendaHistorique::Get() = &agenda;
    // Synchronisation is left at its default here, so writing the history also writes to the
    // agenda, unlike in the two tests above.
    CHistAction history;
    Evenement event(CHistAction::kAppel, "appel");
    agenda.refuse = true;
    EXPECT_LT(history.MajHistoEvent(event.record.data()), 0);
    EXPECT_EQ(history.GetNbDatas(false), 0) << "a refused event writes no record";
    EXPECT_TRUE(agenda.Events().empty());

    agenda.refuse = false;
    ASSERT_GE(history.MajHistoEvent(event.record.data()), 0);
    EXPECT_EQ(agenda.Events(), std::set<std::string>{"appel"});

    agenda.refuse = true;
    event.Rec().SetSujet("rappel");
    // The new subject is refused, so agenda and history must both fall back to "appel"; a change
    // kept on one side only would break the mirror.
    EXPECT_LT(history.MajHistoEvent(event.record.data()), 0);
    EXPECT_EQ(agenda.Events(), std::set<std::string>{"appel"}) << "the old event stays";
    ASSERT_GE(history.GetFirst(), 0);
    EXPECT_EQ(history.Rec().Objet(), "appel") << "and the old record";

    agenda.refuse = false;
    // The same event passes once the agenda accepts it, replacing the old entry rather than adding
    // a second.
    ASSERT_GE(history.MajHistoEvent(event.record.data()), 0);
    EXPECT_EQ(agenda.Events(), std::set<std::string>{"rappel"});
    EXPECT_EQ(history.DeleteHistoEvent(event.record.data()), 1);
    EXPECT_TRUE(agenda.Events().empty());
    EXPECT_EQ(history.GetNbDatas(false), 0);
}
