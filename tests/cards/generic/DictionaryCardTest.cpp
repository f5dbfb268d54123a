// Cards built from the dictionary on a real dossier: the customers', suppliers' and items'
// lists open them on the chosen record or on a new one, beside the list; the user edits and
// saves through their bound controls; other windows open a card of its own, unless the list is
// open; every field sits on a page that the tab bar shows; a code of another table is looked up
// there.
#include "cards/generic/DictionaryCard.h"
#include "cards/generic/NamedCards.h"
#include "cards/generic/ProgramCards.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/DialogTemplate.h"
#include "tests/support/MasterFilesFixture.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/GEditCombo.h"

#include <QApplication>
#include <QWidget>
#include <cstring>
#include <map>
#include <string>

namespace {

using tx::cards::CDicoCardView;

// Ties the registered template to StandInList, whose constructor passes the same number.
enum : UINT { kListForm = 30451 };
const tx::ui::DialogTemplate kTemplates[] = {
    {kListForm, "", nullptr, 8, 200, 100, tx::ui::DS_CHILD, nullptr, 0},
};
// The static object registers the template while the program initialises, before a test can create
// a StandInList. It stands after kTemplates, which it reads.
struct Registrar {
    Registrar() { tx::ui::RegisterDialogTemplates(kTemplates, std::size(kTemplates)); }
} registrar;

// The list of a table: the first view of its document.
class StandInList : public CFichiersView {
    DECLARE_DYNCREATE(StandInList)
public:
    // The default constructor is required: IMPLEMENT_DYNCREATE makes the view from its runtime
    // class, without arguments.
    StandInList() : CFichiersView(kListForm) {}
};
IMPLEMENT_DYNCREATE(StandInList, CFichiersView)

// A table's code and name fields, by dictionary number and offset.
struct Named {
    // The variable numbers find a card's controls through FindFieldControl, while nameOffset is a
    // byte position in the record buffer. The code needs no offset because it starts at byte 0.
    uint32_t table;
    uint32_t codeVar, nameVar;
    uint32_t nameOffset;
};
// With the name at byte 11, a test code may have at most 10 characters plus its terminating zero.
constexpr Named kCustomers{1190, 1196, 1197, 11};
constexpr Named kSuppliers{1427, 1433, 1434, 11};

// Captures the openers that the cards register for the lists, then plays the list's part by
// calling them. Helpers write and read records through tables of their own, so a test can compare
// what is stored with what a card shows, and CardCount and LastCard search the template's open
// documents for card views.
class DictionaryCardTest : public MasterFilesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        SetUpMasterFiles(RUNTIME_CLASS(StandInList));
        // Registration uses `tmpl` and hands over one opener per call; keeping them by table
        // number lets OpenFromList call the right one.
        tx::cards::RegisterDictionaryCards(*tmpl,
                                           [this](uint32_t table, tx::cards::CardOpener opener) {
                                               openers[table] = std::move(opener);
                                           });
    }
    // Undoes SetUp in reverse order: the master files go before the tables they stand on.
    void TearDown() override {
        TearDownMasterFiles();
        TablesFixture::TearDown();
    }
    // Returns what Insert gives, which the tests pass on as the record's position. InitBuffer
    // comes first so that fields other than code and name hold their initial values; both texts
    // must fit their fields, as strcpy checks no length.
    static int32_t Put(const Named& named, const char* code, const char* name) {
        EDataTable table(named.table);
        table.InitBuffer();
        std::strcpy(reinterpret_cast<char*>(table.GetBuffer()), code);
        std::strcpy(reinterpret_cast<char*>(table.GetBuffer() + named.nameOffset), name);
        return table.Insert();
    }
    // The stored name of the record with `code`, "-" when there is none.
    static std::string StoredName(const Named& named, const char* code) {
        EDataTable table(named.table);
        // The key buffer takes the full length of the first key and is zero-filled; copying at
        // most length - 1 characters keeps it terminated. "B2" is thus followed by zeros to the
        // end of the key.
        const uint32_t length = table.GetRubric()->GetKeys().front()->GetLength();
        std::vector<char> key(length, 0);
        std::strncpy(key.data(), code, length - 1);
        if (table.GetEqual(0, key.data(), int(length)) < 0)
            return "-";
        return reinterpret_cast<const char*>(table.GetBuffer() + named.nameOffset);
    }
    // Opens the document by the table's file name, and gives null when the result is not a
    // CFichiersDoc.
    CFichiersDoc* OpenList(uint32_t table) {
        const DRubricTable* rubric = ESchema::Current()->GetDico()->GetTable(table);
        return dynamic_cast<CFichiersDoc*>(tmpl->OpenDocumentFile(rubric->GetFileName().c_str()));
    }
    // The list's opener, as the list calls it with its own table object.
    CDicoCardView* OpenFromList(uint32_t table, int32_t pos) {
        // This table object lives only for the duration of the call. Comparing the card count
        // before and after tells whether the opener added a card; without that, LastCard could
        // return one opened earlier. A table with no opener makes at() throw.
        EDataTable listTable(table);
        const size_t views = CardCount();
        openers.at(table)(listTable, pos);
        if (CardCount() == views)
            return nullptr;
        return LastCard();
    }
    // Counts views of classes derived from CDicoCardView too, since the cast accepts them.
    size_t CardCount() const {
        size_t count = 0;
        for (CDocument* doc : tmpl->GetDocuments())
            for (CView* view : doc->GetViews())
                count += dynamic_cast<CDicoCardView*>(view) != nullptr;
        return count;
    }
    // Last in the order of documents, then of views within each, which is how OpenFromList picks
    // the card just added.
    CDicoCardView* LastCard() const {
        CDicoCardView* last = nullptr;
        for (CDocument* doc : tmpl->GetDocuments())
            for (CView* view : doc->GetViews())
                if (auto* card = dynamic_cast<CDicoCardView*>(view))
                    last = card;
        return last;
    }
    static EEdit& Edit(CDicoCardView& card, uint32_t variable) {
        auto* edit = dynamic_cast<EEdit*>(card.FindFieldControl(variable));
        EXPECT_NE(edit, nullptr) << variable;
        return *edit;
    }
    // Setting the text is not enough: ValidateOnLeave plays the user leaving the field, after
    // which the card counts as modified.
    static void Type(CDicoCardView& card, uint32_t variable, const char* text) {
        EEdit& edit = Edit(card, variable);
        edit.SetWindowText(text);
        edit.ValidateOnLeave(nullptr);
    }
    static std::string Shown(CDicoCardView& card, uint32_t variable) {
        return Edit(card, variable).GetWindowText();
    }

    std::map<uint32_t, tx::cards::CardOpener> openers;
};

TEST_F(DictionaryCardTest, TheListOpensTheCardOfTheChosenRecordAndItsEditsAreSaved) {
    for (const Named& named : {kCustomers, kSuppliers}) {
        // Two records, with the second one opened, so that a card stuck on the first would show A1
        // and fail.
        Put(named, "A1", "Premier");
        const int32_t pos = Put(named, "B2", "Second");
        CFichiersDoc* list = OpenList(named.table);
        ASSERT_NE(list, nullptr) << named.table;
        CDicoCardView* card = OpenFromList(named.table, pos);
        ASSERT_NE(card, nullptr) << named.table;
        EXPECT_EQ(card->GetDocument(), list) << "the card is a view of the list's document";
        EXPECT_NE(card->GetSyncButton(), nullptr);
        EXPECT_EQ(Shown(*card, named.codeVar), "B2");
        EXPECT_EQ(Shown(*card, named.nameVar), "Second");
        EXPECT_NE(std::string(card->GetTitle().c_str()).find(" : B2"), std::string::npos);

        Type(*card, named.nameVar, "Second nom");
        EXPECT_TRUE(card->IsModified());
        EXPECT_EQ(StoredName(named, "B2"), "Second") << "nothing is written before the save";
        // Saves by the command a user would send, so the card's own command handling is tested as
        // well.
        card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
        EXPECT_FALSE(card->IsModified()) << named.table;
        EXPECT_EQ(StoredName(named, "B2"), "Second nom") << named.table;
        // The next table must start without this one's list and card, and the pending events are
        // run before it does.
        app.CloseAllDocuments(TRUE);
        QApplication::processEvents();
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DictionaryCardTest, ANewRecordFromTheListIsInsertedOnSave) {
    // A1 is opened first on purpose, to leave the shared document on an existing record.
    const int32_t first = Put(kCustomers, "A1", "Premier");
    ASSERT_NE(OpenList(kCustomers.table), nullptr);
    ASSERT_NE(OpenFromList(kCustomers.table, first), nullptr);
    // The list's document now stands on A1: the new card must not show it.
    CDicoCardView* card = OpenFromList(kCustomers.table, -1);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetPosition(), -1);
    EXPECT_EQ(Shown(*card, kCustomers.codeVar), "");
    Type(*card, kCustomers.codeVar, "N9");
    Type(*card, kCustomers.nameVar, "Nouveau");
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    EXPECT_FALSE(card->IsModified());
    // Position -1 stands for a record not yet stored; the save has to replace it with a real one.
    EXPECT_NE(card->GetPosition(), -1);
    EXPECT_EQ(StoredName(kCustomers, "N9"), "Nouveau");
    // A1 keeping its name shows that the save inserted a record and did not overwrite the one
    // opened before.
    EXPECT_EQ(StoredName(kCustomers, "A1"), "Premier");
}

TEST_F(DictionaryCardTest, OtherWindowsOpenACardOfItsOwnUnlessTheListIsOpen) {
    const int32_t pos = Put(kSuppliers, "F1", "Fournisseur");
    CFichiersView* alone = tx::cards::OpenRecordCard(*tmpl, kSuppliers.table, pos);
    ASSERT_NE(alone, nullptr);
    EXPECT_TRUE(alone->GetDocument()->openedAsCard);
    EXPECT_EQ(Shown(*dynamic_cast<CDicoCardView*>(alone), kSuppliers.codeVar), "F1");
    // The list opened from no list window: the opener falls back on a card of its own.
    app.CloseAllDocuments(TRUE);
    QApplication::processEvents();
    // The supplier list is closed here, so the opener has no list document to add its view to.
    CDicoCardView* fromNowhere = OpenFromList(kSuppliers.table, pos);
    ASSERT_NE(fromNowhere, nullptr);
    EXPECT_TRUE(fromNowhere->GetDocument()->openedAsCard);

    ASSERT_NE(OpenList(kSuppliers.table), nullptr);
    const size_t cards = CardCount();
    // Null is the expected answer here, not a failure, and the unchanged count confirms that no
    // card was added.
    EXPECT_EQ(tx::cards::OpenRecordCard(*tmpl, kSuppliers.table, pos), nullptr)
        << "the open list comes forward instead";
    EXPECT_EQ(CardCount(), cards);
}

// Table 1338 registers no opener for its list, yet OpenRecordCard still gives it the generic
// CDicoCardView.
TEST_F(DictionaryCardTest, EachTablesCardIsOfItsNamedClass) {
    const struct {
        uint32_t table;
        const CRuntimeClass* card; // nullptr: no card of its own
    } cases[] = {
        {1116, RUNTIME_CLASS(CArticleView)},  {19744, RUNTIME_CLASS(CArtMasterView)},
        {1190, RUNTIME_CLASS(CDicoCardView)}, {1427, RUNTIME_CLASS(CDicoCardView)},
        {2118, RUNTIME_CLASS(CDicoCardView)}, {1379, RUNTIME_CLASS(CFamilleView)},
        {7392, RUNTIME_CLASS(CDicoCardView)}, {1338, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(openers.count(c.table), c.card ? 1u : 0u) << "the list gets an opener";
        CFichiersView* opened = tx::cards::OpenRecordCard(*tmpl, c.table, -1);
        ASSERT_NE(opened, nullptr);
        // Compares the exact runtime class, so a generic card where CArticleView is due fails, and
        // so does a derived one where the generic is due.
        EXPECT_EQ(opened->GetRuntimeClass(), c.card ? c.card : RUNTIME_CLASS(CDicoCardView));
        EXPECT_EQ(opened->GetPosition(), -1) << "a new record";
    }
}

TEST_F(DictionaryCardTest, EveryFieldHasItsControlOnAPageTheTabsShow) {
    const int32_t pos = Put(kCustomers, "A1", "Premier");
    CFichiersView* opened = tx::cards::OpenRecordCard(*tmpl, kCustomers.table, pos);
    auto* card = dynamic_cast<CDicoCardView*>(opened);
    ASSERT_NE(card, nullptr);
    const auto& fields = card->GetFields();
    ASSERT_EQ(card->GetPageCount(), tx::cards::CardPageCount(fields.size()));
    // A second page must exist before the field at index kCardFieldsPerPage is read below.
    ASSERT_GT(card->GetPageCount(), 1);
    for (const auto& field : fields)
        EXPECT_NE(card->FindFieldControl(field.variable->GetAccelerator(), field.element), nullptr)
            << field.label.c_str();
    // Indexes start at 0, so this is the first field of the second page.
    const auto& onSecond = fields[tx::cards::kCardFieldsPerPage];
    CWnd* first = card->FindFieldControl(fields.front().variable->GetAccelerator());
    CWnd* second = card->FindFieldControl(onSecond.variable->GetAccelerator(), onSecond.element);
    // isVisibleTo asks whether the control would show if the card did, so the check does not
    // depend on the card being on screen.
    EXPECT_TRUE(first->GetWidget()->isVisibleTo(card->GetWidget()));
    EXPECT_FALSE(second->GetWidget()->isVisibleTo(card->GetWidget()));
    card->ShowPage(1);
    EXPECT_FALSE(first->GetWidget()->isVisibleTo(card->GetWidget()));
    EXPECT_TRUE(second->GetWidget()->isVisibleTo(card->GetWidget()));
    // Pages count from 0, so the page count itself is the first number out of range.
    card->ShowPage(card->GetPageCount()); // no such page: nothing changes
    EXPECT_EQ(card->GetActivePage(), 1);
}

TEST_F(DictionaryCardTest, ACodeOfAnotherTableIsLookedUpThere) {
    Put(kSuppliers, "DUPONT", "Dupont");
    // MARTIN is stored after DUPONT and sorts after it, so completing "MAR" to the first supplier
    // would not pass.
    Put(kSuppliers, "MARTIN", "Martin");
    CFichiersView* opened = tx::cards::OpenRecordCard(*tmpl, 1097, -1); // item suppliers
    auto* card = dynamic_cast<CDicoCardView*>(opened);
    ASSERT_NE(card, nullptr);
    auto* supplier = dynamic_cast<GEditCombo*>(card->FindFieldControl(1103));
    ASSERT_NE(supplier, nullptr);
    ASSERT_NE(supplier->GetTable(), nullptr);
    EXPECT_EQ(supplier->GetTable()->GetTableNumber(), 1427u);
    supplier->SetWindowText("MAR");
    // Leaving the field triggers the lookup in the supplier table, which completes "MAR" to the
    // one code that begins with it.
    supplier->CheckOnLeave(nullptr);
    EXPECT_EQ(supplier->GetWindowText(), "MARTIN");
    EXPECT_TRUE(card->IsModified());
    // The completed code, not the typed "MAR", must already be in the card's record buffer at byte
    // 17, though nothing has been saved.
    EXPECT_STREQ(reinterpret_cast<const char*>(card->GetRecordBuffer() + 17), "MARTIN");
}

} // namespace
