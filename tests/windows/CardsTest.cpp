// Record cards on a real dossier table: opening on a record, editing through bound controls,
// saving and reopening; the record's lock held by another process; saves that fail keep the
// edits whatever asked for them; deletion and the record-use table; discarding; duplicate
// keys; synchronisation with the list; a card asked for while the table's list is open.
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tables/company/CLockRecord.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MasterFilesFixture.h"
#include "tests/support/PgCluster.h"
#include "windows/bound/EEdit.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/CFichiersMDIChildWnd.h"
#include "windows/frames/CFichiersView.h"
#include "windows/frames/CardPlacement.h"
#include "windows/frames/SyncButton.h"

#include <QApplication>
#include <QIcon>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRect>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Delivery terms: a 5-character code (unique key 0) and a label.
constexpr int kTable = 1338;
constexpr uint32_t kCodeVar = 71401, kLabelVar = 71402;
// The code fills bytes 0 to 4 and the label starts at byte 5. Put, StoredLabel and the card read
// and write the record through these offsets, so they must match the table's layout.
constexpr int kCodeOffset = 0, kLabelOffset = 5;
enum : UINT { kForm = 30401, kCodeEdit = 1001, kLabelEdit = 1002 };
// The template declares no controls: TermsCard::Create makes the two edits itself, since they have
// to be bound to dictionary variables.
const tx::ui::DialogTemplate kTemplates[] = {
    {kForm, "", nullptr, 8, 200, 100, tx::ui::DS_CHILD, nullptr, 0},
};
struct Registrar {
    Registrar() { tx::ui::RegisterDialogTemplates(kTemplates, std::size(kTemplates)); }
} registrar;

// The list of the table: the document's first view.
class TermsList : public CFichiersView, public tx::windows::IRequestedList {
    DECLARE_DYNCREATE(TermsList)
public:
    TermsList() : CFichiersView(kForm) {}
    void SetRequestingCombo(CWnd* combo) override { requester = combo; }
    // Only notes the call and its flag; no value is handed to the requester. The lookup test
    // counts the entries.
    void ServeRequester(bool seek) override { served.push_back(seek); }
    CWnd* requester = nullptr;
    std::vector<bool> served;
    std::vector<UINT> commands;
    // Records the move commands that reach the list, then lets the base handle them as usual. The
    // CN_COMMAND test leaves out the queries that only ask whether a command is enabled. The range
    // test relies on the move ids lying between ID_CARD_FIRST and ID_CARD_PREV.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override {
        if (nCode == CN_COMMAND && nID >= ID_CARD_FIRST && nID <= ID_CARD_PREV)
            commands.push_back(nID);
        return CFichiersView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};
IMPLEMENT_DYNCREATE(TermsList, CFichiersView)

class TermsCard : public CFichiersView {
    DECLARE_DYNCREATE(TermsCard)
public:
    TermsCard() : CFichiersView(kForm) {}
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override {
        if (!CFichiersView::Create(pParent, pContext))
            return FALSE;
        const DDico& dico = *ESchema::Current()->GetDico();
        // Static because the edits are given its address and outlive this call. Both share it; the
        // tests read the record's values from GetRecordBuffer, not from here.
        static unsigned char scratch[64];
        for (auto [edit, id, var] :
             {std::tuple{&code, kCodeEdit, kCodeVar}, std::tuple{&label, kLabelEdit, kLabelVar}}) {
            // The id gives the row: 1001 puts the code at y 30 to 50, 1002 puts the label at y 60
            // to 80. An id outside this small range would land far off the form.
            if (!edit->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                              CRect(30, 30 * int(id - 1000), 200, 30 * int(id - 1000) + 20), this,
                              id))
                return FALSE;
            edit->BindVariable(dico, var, scratch);
        }
        return TRUE;
    }
    void RefreshControls() override {
        // The key text is taken from the record buffer before the base refresh runs. It is the
        // text seen after \" : \" in the title and between quotes in the duplicate key message.
        m_keyText = reinterpret_cast<const char*>(GetRecordBuffer() + kCodeOffset);
        RefreshChildren();
        CFichiersView::RefreshControls();
    }
    // Tests clear `valid` to have a save refused by the card itself, before anything is written to
    // the table.
    BOOL ValidateRecord() override { return valid; }
    // Types `text` into an edit and leaves it, as the user does.
    void Type(EEdit& edit, const char* text) {
        edit.SetWindowText(text);
        // Calls the leave check directly, with no window named as the next one, so the test does
        // not depend on real keyboard focus. This is the step that can open a question box.
        edit.ValidateOnLeave(nullptr);
    }
    // Reads the card's record buffer, not the edit's window text. Tests compare both, since a
    // discarded edit has to disappear from each of them.
    std::string Label() { return reinterpret_cast<const char*>(GetRecordBuffer() + kLabelOffset); }

    EEdit code, label;
    bool valid = true;
};
IMPLEMENT_DYNCREATE(TermsCard, CFichiersView)

class CardsTest : public MasterFilesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        SetUpMasterFiles(RUNTIME_CLASS(TermsList));
        // The table is opened after the master files are set up, and TearDown undoes the steps in
        // reverse. The records go in as C1, C2, C3, so positions[0] to positions[2] follow that
        // order.
        table = std::make_unique<EDataTable>(kTable);
        for (auto [code, label] :
             {std::pair{"C1", "Franco"}, std::pair{"C2", "Port du"}, std::pair{"C3", "Enlevement"}})
            positions.push_back(Put(code, label));
    }
    void TearDown() override {
        TearDownMasterFiles();
        table.reset();
        TablesFixture::TearDown();
    }
    int32_t Put(const char* code, const char* label) {
        // Resets the buffer first so that nothing of the previous record remains in the new one.
        // The code may have at most 4 characters: with its ending zero it fills the 5 bytes before
        // the label.
        table->InitBuffer();
        std::strcpy(reinterpret_cast<char*>(table->GetBuffer() + kCodeOffset), code);
        std::strcpy(reinterpret_cast<char*>(table->GetBuffer() + kLabelOffset), label);
        return table->Insert();
    }
    // The stored label of the record with `code`, "-" when there is none.
    std::string StoredLabel(const char* code) {
        // A separate table object reads the record, so the answer is what is stored and not what a
        // card holds in its own buffer.
        EDataTable reader(kTable);
        char key[5] = {};
        // At most 4 characters are copied into the zeroed key, so the last byte stays zero: \"C1\"
        // is searched as 'C', '1' and three zeros. A negative result from GetEqual means no such
        // code.
        std::strncpy(key, code, 4);
        if (reader.GetEqual(0, key, 5) < 0)
            return "-";
        return reinterpret_cast<const char*>(reader.GetBuffer() + kLabelOffset);
    }
    TermsCard* Open(int32_t pos) {
        // OpenFiche gives no document when the card cannot be opened or when the table's list is
        // brought forward instead; the result is then null. The card is the first view of its own
        // document.
        CFichiersDoc* doc = tmpl->OpenFiche(kTable, RUNTIME_CLASS(TermsCard), pos);
        return doc ? dynamic_cast<TermsCard*>(doc->GetViews().front()) : nullptr;
    }
    // A list of the table with one card next to it, on the list's current record `pos`.
    TermsCard* CardBesideList(int32_t pos, CFichiersDoc** listDoc) {
        auto* doc = dynamic_cast<CFichiersDoc*>(tmpl->OpenDocumentFile("CondLiv.btr"));
        if (!doc)
            return nullptr;
        // The list's table is moved before the card's frame is made, because the card takes the
        // record the list stands on when it gets its initial update.
        doc->GetTable()->RePos(pos);
        CFrameWnd* frame = tmpl->CreateFrameForView(doc, nullptr, RUNTIME_CLASS(TermsCard));
        if (!frame)
            return nullptr;
        tmpl->InitialUpdateFrame(frame, doc, TRUE);
        *listDoc = doc;
        // Views are kept in the order they were added: the list is at the front and the newest
        // card at the back.
        return dynamic_cast<TermsCard*>(doc->GetViews().back());
    }
    static bool EndsWithStar(const Chaine& title) {
        return title.GetLength() > 2 && title.GetAt(title.GetLength() - 1) == '*';
    }

    std::unique_ptr<EDataTable> table;
    std::vector<int32_t> positions;
};

TEST_F(CardsTest, EditedThroughItsControlsSavedAndReopened) {
    TermsCard* card = Open(positions[1]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->code.GetWindowText(), "C2");
    EXPECT_EQ(card->label.GetWindowText(), "Port du");
    EXPECT_FALSE(card->IsModified());
    EXPECT_EQ(card->GetSyncButton(), nullptr) << "a card opened alone has no button";
    EXPECT_EQ(card->GetParentFrame()->GetWindowText(), std::string(card->GetTitle().c_str()));
    EXPECT_NE(std::string(card->GetTitle().c_str()).find(" : C2"), std::string::npos);

    card->Type(card->label, "Port paye");
    EXPECT_TRUE(card->IsModified());
    EXPECT_TRUE(EndsWithStar(card->GetTitle()));
    // Both messages return the address of the text as their result. The text has to be the current
    // title, star included, as the card is modified at this point.
    for (UINT tabMessage : {kMsgTabText, kMsgTabTextAgain}) {
        const auto* tab =
            reinterpret_cast<const char*>(card->GetParentFrame()->SendMessage(tabMessage));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(std::string(tab), std::string(card->GetTitle().c_str())) << "the tab's text";
    }
    EXPECT_EQ(StoredLabel("C2"), "Port du") << "nothing is written before the save";
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    EXPECT_FALSE(card->IsModified());
    EXPECT_FALSE(EndsWithStar(card->GetTitle()));
    EXPECT_EQ(StoredLabel("C2"), "Port paye");

    card->GetParentFrame()->SendMessage(WM_CLOSE);
    // Lets the close finish before the same record is opened again, so the second card reads the
    // stored values afresh.
    QApplication::processEvents();
    TermsCard* again = Open(positions[1]);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->label.GetWindowText(), "Port paye");
    // A save that succeeds and the closing of an unmodified card ask the user nothing.
    EXPECT_TRUE(boxes.shown.empty());
}

// A placement store that keeps placements in memory by key and value.
class MemoryPlacements : public ICardPlacementStore {
public:
    std::vector<std::string> calls;
    std::map<std::string, QRect> kept;
    void RestorePlacement(CWnd& frame, const Chaine& key, const char* valueName) override {
        const std::string name = std::string(key.c_str()) + "/" + valueName;
        calls.push_back("restore " + name);
        // A name that was never saved leaves the frame where it is, as on the first opening of a
        // card.
        if (auto it = kept.find(name); it != kept.end())
            frame.GetWidget()->setGeometry(it->second);
    }
    void SavePlacement(CWnd& frame, const Chaine& key, const char* valueName) override {
        const std::string name = std::string(key.c_str()) + "/" + valueName;
        calls.push_back("save " + name);
        kept[name] = frame.GetWidget()->geometry();
    }
};

TEST_F(CardsTest, CardComesBackWhereItWasClosed) {
    MemoryPlacements store;
    tx::windows::SetCardPlacementStore(&store);
    TermsCard* card = Open(positions[0]);
    ASSERT_NE(card, nullptr);
    // The name is made of the base title and the form's id, for example \"title/30401\", with
    // nothing of the record in it. That is why the card closed on C1 decides where the one opened
    // on C2 appears.
    const std::string name =
        std::string(card->GetBaseTitle().c_str()) + "/" + std::to_string(kForm);
    card->GetParentFrame()->GetWidget()->setGeometry(QRect(30, 40, 420, 260));
    card->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    TermsCard* again = Open(positions[1]);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetParentFrame()->GetWidget()->geometry(), QRect(30, 40, 420, 260));
    // The store is a local object and the second card is still open. Detaching it here keeps the
    // closing in TearDown from calling a store that no longer exists, and leaves exactly three
    // calls in the list.
    tx::windows::SetCardPlacementStore(nullptr);
    EXPECT_EQ(store.calls,
              (std::vector<std::string>{"restore " + name, "save " + name, "restore " + name}));
}

TEST_F(CardsTest, RecordLockedByAnotherProcessKeepsTheCardOutOfEditMode) {
    const int32_t pos = positions[0];
    // The lock has to belong to another process to stand for another station. The child reports
    // ready only once it holds the lock, so the card cannot get there first; exit code 3 means it
    // failed to take it.
    ChildProcess other([&](const std::function<void()>& ready) -> int {
        OpenDossier();
        EDataTable mine(kTable);
        if (!mine.Lock(pos, false))
            return 3;
        ready();
        WaitToBeKilled();
    });
    ASSERT_TRUE(other.WaitReady());

    TermsCard* card = Open(pos);
    ASSERT_NE(card, nullptr);
    boxes.answer = kResultCancel;
    // A key typed while the question is open asks nothing more.
    boxes.whileShown = [&] { card->Type(card->label, "Changed again"); };
    card->Type(card->label, "Changed");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("Fiche en cours d'utilisation"), std::string::npos);
    EXPECT_EQ(boxes.lastButtons, unsigned(kTaskRetry | kTaskCancel));
    EXPECT_FALSE(card->IsModified());
    EXPECT_EQ(card->Label(), "Franco") << "the stored record is shown again";
    EXPECT_EQ(card->label.GetWindowText(), "Franco");

    other.Kill();
    // Waits for the child to be gone, not merely told to stop, because its lock is released as it
    // ends.
    other.Wait();
    card->Type(card->label, "Changed");
    EXPECT_TRUE(card->IsModified()) << "the lock is free once its holder has ended";
}

// Whatever asks for a save, a refused one keeps the card on its edits.
TEST_F(CardsTest, FailedSaveKeepsTheEdits) {
    const struct {
        const char* name;
        void (*ask)(TermsCard&);
    } askers[] = {
        {"next record", [](TermsCard& c) { c.SendMessage(WM_COMMAND, ID_CARD_NEXT); }},
        {"new record", [](TermsCard& c) { c.SendMessage(WM_COMMAND, ID_CARD_NEW); }},
        {"save request", [](TermsCard& c) { c.SendMessage(2134); }},
        {"escape",
         [](TermsCard& c) {
             MSG msg{&c.label, WM_KEYDOWN, VK_ESCAPE, 0};
             // TRUE shows that the card uses the key up even though the save is refused, so Escape
             // does not travel on and close something else.
             EXPECT_TRUE(c.PreTranslateMessage(&msg));
         }},
        {"F2",
         [](TermsCard& c) {
             MSG msg{&c.label, WM_KEYDOWN, VK_F2, 0};
             EXPECT_TRUE(c.PreTranslateMessage(&msg));
         }},
    };
    for (const auto& asker : askers) {
        CFichiersDoc* listDoc = nullptr;
        TermsCard* card = CardBesideList(positions[0], &listDoc);
        ASSERT_NE(card, nullptr) << asker.name;
        auto* list = dynamic_cast<TermsList*>(listDoc->GetViews().front());
        card->valid = false;
        card->Type(card->label, "Edited");
        // Yes asks for the save, and the cleared `valid` then refuses it. What is tested is a
        // failed save, not a user who gives up.
        boxes.answer = kResultYes;
        asker.ask(*card);
        QApplication::processEvents();
        EXPECT_TRUE(card->IsModified()) << asker.name;
        EXPECT_EQ(card->GetPosition(), positions[0]) << asker.name;
        EXPECT_EQ(card->Label(), "Edited") << asker.name;
        // The buffer and the window text are checked separately: a partial reload could put the
        // stored label back in only one of them.
        EXPECT_EQ(card->label.GetWindowText(), "Edited") << asker.name;
        EXPECT_TRUE(list->commands.empty()) << asker.name << ": the list must not move";
        EXPECT_TRUE(card->IsWindow()) << asker.name << ": the card stays open";
        EXPECT_EQ(StoredLabel("C1"), "Franco") << asker.name;

        card->valid = true;
        // Restoring drops the edit, so the document closes without asking anything. The next asker
        // then starts from an unmodified C1 with an empty list of boxes.
        card->SendMessage(WM_COMMAND, ID_CARD_RESTORE);
        EXPECT_EQ(card->Label(), "Franco") << asker.name;
        listDoc->OnCloseDocument();
        QApplication::processEvents();
        boxes.shown.clear();
    }
}

TEST_F(CardsTest, WriteFailuresAreToldAndKeepTheEdits) {
    TermsCard* card = Open(positions[2]);
    ASSERT_NE(card, nullptr);
    // Only updates are refused. The insertions later in this test still reach the table, which is
    // why C9 can be saved at the end.
    RefuseWrites(kTable, "UPDATE");
    card->Type(card->label, "Enleve");
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The text is in Latin-1. A hex escape takes in as many hex digits as follow it, so a letter
    // such as the c after \\xE9 has to be written as \\x63.
    EXPECT_EQ(boxes.shown[0], "La Mise \xE0 jour a \xE9\x63hou\xE9");
    EXPECT_TRUE(card->IsModified());
    EXPECT_EQ(card->Label(), "Enleve");

    // A new record whose key exists: the card's key text in the message, values kept.
    boxes.answer = kResultNo; // the pending edit is discarded
    card->SendMessage(WM_COMMAND, ID_CARD_NEW);
    // Position -1 marks a record that is not stored yet, so the next save inserts instead of
    // updating.
    EXPECT_EQ(card->GetPosition(), -1);
    EXPECT_NE(std::string(card->GetTitle().c_str()).find("<Nouvelle>"), std::string::npos);
    card->Type(card->code, "C1");
    card->Type(card->label, "Doublon");
    // Removes the question asked before the new record, so the count below covers the duplicate
    // key message alone.
    boxes.shown.clear();
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], "'C1' existe d\xE9j\xE0");
    EXPECT_TRUE(card->IsModified());
    EXPECT_EQ(card->Label(), "Doublon");
    EXPECT_EQ(StoredLabel("C1"), "Franco");

    // The refused insertion leaves the card as a new record with its values, so changing the code
    // is enough: the label typed before is stored under C9.
    card->Type(card->code, "C9");
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    EXPECT_FALSE(card->IsModified());
    EXPECT_GE(card->GetPosition(), 0);
    EXPECT_EQ(StoredLabel("C9"), "Doublon");
}

TEST_F(CardsTest, DeletionCountsOnlyOtherCardsUses) {
    TermsCard* first = Open(positions[0]);
    TermsCard* second = Open(positions[0]);
    ASSERT_TRUE(first && second);
    boxes.answer = kResultYes;
    first->SendMessage(WM_COMMAND, ID_CARD_DELETE);
    // The single box is the refusal. The prepared Yes must not count as consent: the record is in
    // use by the second card, so no confirmation is asked and C1 stays.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("en cours de consultation"), std::string::npos);
    EXPECT_EQ(StoredLabel("C1"), "Franco");

    second->GetParentFrame()->SendMessage(WM_CLOSE);
    // The second card's use ends with its window, so the close has to be completed before the
    // deletion is tried again.
    QApplication::processEvents();
    boxes.shown.clear();
    first->SendMessage(WM_COMMAND, ID_CARD_DELETE);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], "Confirmez-vous la suppression ?");
    EXPECT_EQ(StoredLabel("C1"), "-") << "the card's own use does not refuse the deletion";
}

// The same cards on the embedded database and on a server, with another station at work on
// the same records.
class CardsOnEveryStore : public CardsTest, public ::testing::WithParamInterface<tx::test::Store> {
protected:
    void SetUp() override {
        // Chooses the store before the base SetUp, because the dossier is opened at DataLocation,
        // which depends on `server`. The string stays empty for the embedded database.
        ASSERT_NO_FATAL_FAILURE(tx::test::UseStore(GetParam(), server));
        CardsTest::SetUp();
    }
    std::string DataLocation() override {
        return server.empty() ? CardsTest::DataLocation() : server;
    }
    // Another station: writes `label` into the record at `pos` as a station that holds no
    // lock on it does (a posting, or one whose lock went with a cut server connection), or
    // as one that edits it through its card (`lockFirst`), then lets it go.
    void OtherStationWrites(int32_t pos, const char* label, bool lockFirst = false) {
        ChildProcess other([&](const std::function<void()>&) -> int {
            OpenDossier();
            EDataTable theirs(kTable);
            // With `lockFirst` the child must get the lock to move there, so an exit code of 0
            // also proves that no card was holding it. Code 3 means the record was not reached, 4
            // that the update failed.
            if (theirs.RePos(pos, lockFirst) != pos)
                return 3;
            std::strcpy(reinterpret_cast<char*>(theirs.GetBuffer() + kLabelOffset), label);
            return theirs.Update(pos) == pos ? 0 : 4;
        });
        // Waiting for the child guarantees that the write is finished and the lock released before
        // the test goes on.
        EXPECT_EQ(other.Wait(), 0);
    }

    std::string server;
};

TEST_P(CardsOnEveryStore, AnEditStartsFromWhatAnotherStationSavedMeanwhile) {
    TermsCard* card = Open(positions[0]);
    ASSERT_NE(card, nullptr);
    OtherStationWrites(positions[0], "Franco de port", true);
    EXPECT_EQ(card->label.GetWindowText(), "Franco") << "the card still shows what it read";

    // The first change puts the card in edit mode, and that is when it compares its copy with the
    // stored record. \"Franco\" against \"Franco de port\" differs, so the typed text is dropped
    // and the card reloads.
    card->Type(card->label, "Franco usine");
    ASSERT_EQ(boxes.shown.size(), 1u) << "the user is told";
    EXPECT_NE(boxes.shown[0].find("vient d'\xEAtre modifi\xE9\x65 ailleurs"), std::string::npos);
    // The message names the field by its dictionary label, and only the field that differs.
    EXPECT_EQ(boxes.contents[0], "Champs modifi\xE9s : Libell\xE9");
    EXPECT_FALSE(card->IsModified()) << "the edit starts again from the latest values";
    EXPECT_EQ(card->label.GetWindowText(), "Franco de port");

    card->Type(card->label, "Franco usine");
    EXPECT_TRUE(card->IsModified());
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    EXPECT_FALSE(card->IsModified());
    EXPECT_EQ(StoredLabel("C1"), "Franco usine");
    // The box list is not cleared in this test, so a count still at 1 means the second edit and
    // the save raised no question.
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_P(CardsOnEveryStore, ASaveNeverWritesOverAChangeMadeSinceTheRead) {
    TermsCard* card = Open(positions[1]);
    ASSERT_NE(card, nullptr);
    card->Type(card->label, "Port paye");
    ASSERT_TRUE(card->IsModified());
    // Written without a lock, since the card in edit mode holds it. The lock alone therefore
    // cannot protect this change; the save has to compare the stored record with what the card
    // read.
    OtherStationWrites(positions[1], "Port du au depart");

    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("Vos modifications n'ont pas \xE9t\xE9 enregistr\xE9\x65s"),
              std::string::npos);
    EXPECT_EQ(boxes.contents[0], "Champs modifi\xE9s : Libell\xE9");
    EXPECT_EQ(StoredLabel("C2"), "Port du au depart") << "the other station's change stands";
    EXPECT_FALSE(card->IsModified());
    EXPECT_EQ(card->label.GetWindowText(), "Port du au depart") << "and is shown";

    // Saved again from what is shown, it goes through; a save of the card's own changes too.
    for (const char* label : {"Port paye", "Port paye depart"}) {
        card->Type(card->label, label);
        card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
        EXPECT_FALSE(card->IsModified()) << label;
        EXPECT_EQ(StoredLabel("C2"), label);
    }
    EXPECT_EQ(boxes.shown.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Stores, CardsOnEveryStore,
                         ::testing::Values(tx::test::Store::Sqlite, tx::test::Store::Postgres),
                         tx::test::StoreName);

// A server restart while a card is in edit mode: its lock went with the connection.
class CardsOnAServer : public CardsOnEveryStore {};

TEST_P(CardsOnAServer, AnEditAcrossAServerRestartIsNotSavedOverAnotherStation) {
    TermsCard* card = Open(positions[0]);
    ASSERT_NE(card, nullptr);
    card->Type(card->label, "Franco station 1");
    ASSERT_TRUE(card->IsModified());
    ASSERT_TRUE(tx::test::RestartPgCluster());
    // The other station edits the card in the meantime, saves and leaves it.
    OtherStationWrites(positions[0], "Franco station 2", true);

    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("Vos modifications n'ont pas"), std::string::npos);
    // The card still believes it is in edit mode, so its save must first notice the lost lock and
    // then the changed label. The other station's value stays, and the card shows it.
    EXPECT_EQ(StoredLabel("C1"), "Franco station 2");
    EXPECT_EQ(card->label.GetWindowText(), "Franco station 2");
}

TEST_P(CardsOnAServer, ACardTakenElsewhereAcrossAServerRestartKeepsItsEdits) {
    TermsCard* card = Open(positions[0]);
    ASSERT_NE(card, nullptr);
    card->Type(card->label, "Franco station 1");
    ASSERT_TRUE(tx::test::RestartPgCluster());
    // The other station holds the card until told to leave it.
    int leave[2];
    ASSERT_EQ(pipe(leave), 0);
    ChildProcess other([&](const std::function<void()>& ready) -> int {
        // The child closes its copy of the writing end; as long as one copy is open, its read
        // below would never see the end of the pipe.
        close(leave[1]);
        OpenDossier();
        EDataTable theirs(kTable);
        if (theirs.RePos(positions[0], true) != positions[0])
            return 3;
        ready();
        char byte;
        // Blocks until the test closes its writing end. No byte is sent: the end of the pipe is
        // the signal to unlock and leave.
        while (read(leave[0], &byte, 1) > 0) {
        }
        theirs.Unlock();
        return 0;
    });
    close(leave[0]);
    ASSERT_TRUE(other.WaitReady());

    boxes.answer = kResultCancel;
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("La connexion au serveur a \xE9t\xE9 coup\xE9\x65"),
              std::string::npos);
    EXPECT_EQ(boxes.lastButtons, unsigned(kTaskRetry | kTaskCancel));
    EXPECT_TRUE(card->IsModified()) << "the card keeps its edits";
    EXPECT_EQ(card->Label(), "Franco station 1");
    // The other station holds the record without writing to it, so the stored label is unchanged.
    // This is what allows the card to save later without a conflict.
    EXPECT_EQ(StoredLabel("C1"), "Franco");

    close(leave[1]);
    EXPECT_EQ(other.Wait(), 0);
    // With the record free again, the save takes the lock back, finds the stored values equal to
    // those first read, and writes. The count staying at 1 shows that it does so without a word.
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(card->IsModified());
    EXPECT_EQ(StoredLabel("C1"), "Franco station 1") << "taken back, and nobody wrote meanwhile";
}

TEST_P(CardsOnAServer, ASaveWhileTheServerIsDownNamesTheLostConnection) {
    TermsCard* card = Open(positions[2]);
    ASSERT_NE(card, nullptr);
    card->Type(card->label, "Enleve");
    ASSERT_TRUE(tx::test::HaltPgCluster());
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    // The server is resumed before the first ASSERT, which would leave the test at once and keep
    // the server halted for those that follow. The result is checked further down.
    const bool resumed = tx::test::ResumePgCluster();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("La connexion au serveur de donn\xE9\x65s est coup\xE9\x65"),
              std::string::npos);
    EXPECT_TRUE(card->IsModified());
    ASSERT_TRUE(resumed);
    // The same card saves after the server is back, with no reopening and no retyping: a lost
    // connection must leave both the edits and the card usable.
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    EXPECT_FALSE(card->IsModified());
    EXPECT_EQ(StoredLabel("C3"), "Enleve");
}

INSTANTIATE_TEST_SUITE_P(Server, CardsOnAServer, ::testing::Values(tx::test::Store::Postgres),
                         tx::test::StoreName);

TEST_F(CardsTest, AnsweringNoWhenMovingDiscardsTheChanges) {
    CFichiersDoc* listDoc = nullptr;
    TermsCard* card = CardBesideList(positions[0], &listDoc);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->GetSyncButton(), nullptr);
    EXPECT_TRUE(card->IsSynchronised()) << "the first card beside the list follows it";
    // The button has no caption: its picture tells the state, never a blank square.
    const auto picture = [card] {
        return qobject_cast<QPushButton*>(card->GetSyncButton()->GetWidget())->icon();
    };
    const QIcon synced = picture();
    EXPECT_FALSE(synced.isNull());
    auto* list = dynamic_cast<TermsList*>(listDoc->GetViews().front());
    card->Type(card->label, "Oublie");
    boxes.answer = kResultNo;
    card->SendMessage(WM_COMMAND, ID_CARD_NEXT);
    EXPECT_FALSE(card->IsModified());
    EXPECT_EQ(card->Label(), "Franco");
    // The card does not move itself. Once the edit is settled it passes the command to the list,
    // which would then take its synchronised cards along; here the list's record is unchanged, so
    // the label is still C1's.
    EXPECT_EQ(list->commands, std::vector<UINT>{ID_CARD_NEXT}) << "the list moves the cards";
    EXPECT_EQ(StoredLabel("C1"), "Franco");

    // The list moves: the synchronised card follows, a detached one keeps its record.
    listDoc->GetTable()->RePos(positions[1]);
    // Stands in for a move in the list: first the table, then the update carrying the new
    // position. The list is named as the sender, so the other views are the ones told.
    listDoc->UpdateAllViews(list, positions[1]);
    EXPECT_EQ(card->Label(), "Port du");
    card->GetSyncButton()->OnClicked();
    EXPECT_FALSE(card->IsSynchronised());
    EXPECT_FALSE(picture().isNull());
    // Icons are compared by name because two QIcon objects have no equality test of their own.
    EXPECT_NE(picture().name(), synced.name()) << "the detached card shows another picture";
    listDoc->GetTable()->RePos(positions[2]);
    listDoc->UpdateAllViews(list, positions[2]);
    EXPECT_EQ(card->Label(), "Port du");
    card->GetSyncButton()->OnClicked();
    EXPECT_TRUE(card->IsSynchronised());
    // The list went from C2 to C3 while the card was detached. Attaching it again has to catch up
    // at once, without waiting for the next move.
    EXPECT_EQ(card->Label(), "Enlevement") << "re-attached, it shows the list's record";
}

TEST_F(CardsTest, DetachedCardDiscardingShowsTheStoredRecord) {
    CFichiersDoc* listDoc = nullptr;
    TermsCard* card = CardBesideList(positions[0], &listDoc);
    ASSERT_NE(card, nullptr);
    // A detached card cannot count on the list's current record to undo an edit, so on No it has
    // to read its own record again.
    card->SetSynchronised(false);
    card->Type(card->label, "Oublie");
    boxes.answer = kResultNo;
    card->SendMessage(2134);
    EXPECT_FALSE(card->IsModified());
    EXPECT_EQ(card->Label(), "Franco");
    EXPECT_EQ(card->label.GetWindowText(), "Franco");
}

TEST_F(CardsTest, DuplicatingStartsANewRecordInEditMode) {
    CFichiersDoc* listDoc = nullptr;
    TermsCard* card = CardBesideList(positions[1], &listDoc);
    ASSERT_NE(card, nullptr);
    // The request is a flag on the document, set before the frame is made. The card's initial
    // update uses it and clears it, so a card opened later is not a copy as well.
    listDoc->duplicateRequested = TRUE;
    CFrameWnd* frame = tmpl->CreateFrameForView(listDoc, nullptr, RUNTIME_CLASS(TermsCard));
    ASSERT_NE(frame, nullptr);
    tmpl->InitialUpdateFrame(frame, listDoc, TRUE);
    auto* copy = dynamic_cast<TermsCard*>(listDoc->GetViews().back());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(listDoc->duplicateRequested);
    EXPECT_FALSE(copy->IsSynchronised()) << "a later card starts detached";
    // The copy counts as modified although nothing was typed: closing it unsaved would lose a
    // record that exists nowhere else.
    EXPECT_TRUE(copy->IsModified());
    EXPECT_EQ(copy->GetPosition(), -1);
    const std::string title = copy->GetTitle().c_str();
    // rfind with position 0 tests the start of the text only: 0 means that the title begins with
    // the marker.
    EXPECT_EQ(title.rfind("<Nouvelle>", 0), 0u) << title;
    EXPECT_TRUE(EndsWithStar(copy->GetTitle())) << title;
    EXPECT_EQ(copy->Label(), "Port du");
    // The copy takes over every value, the unique code included, so it needs another code before
    // it can be stored. C2 must remain beside it afterwards.
    copy->Type(copy->code, "C4");
    copy->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    EXPECT_EQ(StoredLabel("C4"), "Port du");
    EXPECT_EQ(StoredLabel("C2"), "Port du");
}

TEST_F(CardsTest, CardAskedWhileTheListIsOpenBringsTheListForward) {
    auto* listDoc = dynamic_cast<CFichiersDoc*>(tmpl->OpenDocumentFile("CondLiv.btr"));
    ASSERT_NE(listDoc, nullptr);
    EXPECT_FALSE(listDoc->openedAsCard);
    const size_t documents = tmpl->GetDocuments().size();
    // Null here is not a failure: the open list is activated and no document is added, as the
    // unchanged count shows.
    EXPECT_EQ(tmpl->OpenFiche(kTable, RUNTIME_CLASS(TermsCard), positions[2]), nullptr);
    EXPECT_EQ(tmpl->GetDocuments().size(), documents);
    EXPECT_EQ(main->MDIGetActive(), listDoc->GetViews().front()->GetParentFrame());

    // A card's document is never reused for a list.
    CFichiersDoc* cardDoc = tmpl->OpenFiche(kTable, RUNTIME_CLASS(TermsCard), positions[2]);
    EXPECT_EQ(cardDoc, nullptr);
    listDoc->OnCloseDocument();
    // With the list closed, the same call opens a card. The two results for identical arguments
    // depend only on whether the table's list is open.
    cardDoc = tmpl->OpenFiche(kTable, RUNTIME_CLASS(TermsCard), positions[2]);
    ASSERT_NE(cardDoc, nullptr);
    EXPECT_TRUE(cardDoc->openedAsCard);
    auto* list = dynamic_cast<CFichiersDoc*>(tmpl->OpenListe("CondLiv.btr", nullptr));
    ASSERT_NE(list, nullptr);
    // The card's document is on the same table, yet the list gets a document of its own, since
    // openedAsCard excludes the first one from the search.
    EXPECT_NE(list, cardDoc);
    EXPECT_FALSE(list->openedAsCard);
}

TEST_F(CardsTest, ListAskedForALookupComesBackRestoredWithItsRequester) {
    auto* doc = dynamic_cast<CFichiersDoc*>(tmpl->OpenListe("CondLiv.btr", nullptr));
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->openedForLookup);
    auto* list = dynamic_cast<TermsList*>(doc->GetViews().front());
    ASSERT_NE(list, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(list->GetParentFrame()->GetWidget());
    ASSERT_NE(sub, nullptr);
    // The list is minimised so that the second call has something to restore; activating the
    // window alone would leave it as an icon.
    sub->showMinimized();

    CEdit requester;
    ASSERT_TRUE(requester.Create(nullptr, "", WS_CHILD, CRect(0, 0, 50, 20), main, 77));
    const size_t documents = tmpl->GetDocuments().size();
    EXPECT_EQ(tmpl->OpenListe("condliv.btr", &requester), doc) << "letter case does not count";
    EXPECT_EQ(tmpl->GetDocuments().size(), documents);
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_EQ(list->requester, &requester);
    // Two calls to OpenListe give two entries, one for the opening and one for the return,
    // although the first call named no requester.
    EXPECT_EQ(list->served.size(), 2u);
    // The template holds the requester only while OpenListe runs. A pointer left there would be
    // handed to the next list that opens.
    EXPECT_EQ(tmpl->requestingCombo, nullptr);
    EXPECT_TRUE(tmpl->notInOpenListe);
    // An unknown table name gives null and opens nothing, even with a requester waiting.
    EXPECT_EQ(tmpl->OpenListe("Inconnu.btr", &requester), nullptr);
}

} // namespace
