// The program's list template: a list opened for a table shares its document's table object,
// a list asked for by a lookup edit serves it (sorted by the edit's key, searched by its text
// or positioned on it with an emptied search, as the user's setting says), and a pick gives
// the record to the edit and closes the list.
#include "lists/program/ListDoc.h"
#include "lists/program/ListTables.h"
#include "lists/program/ListWindow.h"
#include "lists/program/ProgramList.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tests/lists/ListsFixture.h"
#include "windows/CardView.h"
#include "windows/controls/CompositeKeyEdits.h"
#include "windows/controls/GEditCombo.h"
#include "windows/frames/CFichiersDocTemplate.h"

#include "dictionary/rec/Villes.h"
#include "tables/company/CSociete.h"

#include <QApplication>
#include <algorithm>

namespace {

// The table number the tests open lists by. The first test checks that the table opened for it is
// a CClient, not a plain EDataTable.
constexpr uint32_t kCustomers = 1190;

// Catches the focus-back message the list posts to the edit's parent.
class EditHost : public CWnd {
public:
    // The message is recorded and still passed on to CWnd. It is posted, so focusedBack stays null
    // until the test has run the pending events.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == tx::windows::kMsgRestoreFocus)
            focusedBack = reinterpret_cast<CWnd*>(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    CWnd* focusedBack = nullptr;
};

// A lookup edit that takes several records, in a card-like view that hears of them.
class SeveralCodes : public GEditCombo, public tx::windows::IChosenRecords {
public:
    // The vector is returned by reference, so the list's selection lands directly in ids, where
    // the test reads it back.
    std::vector<int32_t>& ChosenIds() override { return ids; }
    std::vector<int32_t> ids;
};

class ChoosingView : public CView {
public:
    // wParam carries the address of the chosen positions and lParam the edit they were chosen for.
    // The vector is copied, so the test can compare it once the message is over and the list has
    // closed.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == tx::windows::kMsgRecordsChosen) {
            chosen = *reinterpret_cast<std::vector<int32_t>*>(wParam);
            from = reinterpret_cast<CWnd*>(lParam);
        }
        return CView::WindowProc(message, wParam, lParam);
    }
    std::vector<int32_t> chosen;
    CWnd* from = nullptr;
};

// Sets up a main frame, the list template and a host window with a customer code edit, on a table
// of 40 customers, C00000 to C00039. The tests call OpenListe on the template with or without that
// edit, then look at the list and at the edit's field.
class RequestedListTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        {
            // The inserting table object lives only in this block, so it is gone before a list
            // opens the customers.
            CClient clients;
            AddClients(clients, 40);
        }
        main = new CMDIFrameWnd;
        ASSERT_TRUE(main->LoadFrame(1, 0, nullptr, nullptr));
        app.m_pMainWnd = main;
        tmpl = dynamic_cast<CFichiersDocTemplate*>(NewListTemplate());
        ASSERT_NE(tmpl, nullptr);
        // Registering the template with the application is what lets CloseAllDocuments in TearDown
        // reach the lists a test left open.
        app.AddDocTemplate(tmpl);
        ASSERT_TRUE(host.Create(nullptr, "host", 0, CRect(0, 0, 200, 40), nullptr, 1));
        editTable = std::make_unique<CClient>();
        // The code edit works on editTable, so the table is made first and released in TearDown
        // only after the edit's window is gone.
        code.Create(host, *editTable);
    }
    // Takes things down in reverse order of dependence: the lists, which may still refer to the
    // edit, then the edit, its host and the main frame. Pending events are run before the table is
    // released and the base fixture closes.
    void TearDown() override {
        app.CloseAllDocuments(TRUE);
        // One test destroys the edit itself, so its window may already be gone here.
        if (edit.IsWindow())
            edit.DestroyWindow();
        host.DestroyWindow();
        main->DestroyWindow();
        QApplication::processEvents();
        editTable.reset();
        ListsTest::TearDown();
    }
    // OpenListe is asked by file name, not by table number, so the name is looked up in the
    // current dictionary.
    static const char* CustomersFile() {
        return ESchema::Current()->GetDico()->GetTable(kCustomers)->GetFileName().c_str();
    }
    // Writes the user's setting as 1 or 0. Tests that pass an edit set it before OpenListe,
    // because it decides how the edit's text is used: off, the text restricts the list; on, the
    // search is emptied and the text only positions it.
    static void EmptySearchSetting(bool on) {
        ERegValue(ERegKey(kRegAppUser, "Settings"), "Supprimer coontenu zone recherche")
            .Set(int32_t(on ? 1 : 0));
    }
    // Gives null for a missing document, one without views, or a first view of another class, so a
    // caller needs a single null check after OpenListe.
    static CBrowseViewTarlen* ListOf(CDocument* doc) {
        return doc != nullptr && !doc->GetViews().empty()
                   ? dynamic_cast<CBrowseViewTarlen*>(doc->GetViews().front())
                   : nullptr;
    }
    // Reads the codes through a CClient of its own, not through the table the list and its
    // document share.
    std::vector<std::string> Rows(CBrowseViewTarlen& list) {
        CClient clients;
        return Codes(*list.Grid().GetGridData(), clients);
    }
    // Gives an empty string when there is no current row or it lies beyond the loaded rows, so a
    // comparison fails instead of indexing out of range.
    std::string CurrentCode(CBrowseViewTarlen& list) {
        const std::vector<std::string> rows = Rows(list);
        const long row = list.Grid().GetCurrentRow();
        return row >= 0 && size_t(row) < rows.size() ? rows[size_t(row)] : "";
    }

    CWinApp app;
    CMDIFrameWnd* main = nullptr;
    CFichiersDocTemplate* tmpl = nullptr;
    std::unique_ptr<CClient> editTable;
    EditHost host;
    CodeField code;
    // edit and field refer into code, so they must stay declared after it: members are initialised
    // in order of declaration.
    GEditCombo& edit = code.edit;
    char* field = code.value;
};

TEST_F(RequestedListTest, AListAndItsDocumentShareOneTable) {
    // Opened by the program for a table: the list hands its table to the document.
    auto* list = new CBrowseViewTarlen(kCustomers);
    // Kept before the window opens, so the later comparison shows that the document received this
    // very object and not a second one for the same table.
    EDataTable* own = list->GetTable();
    ASSERT_NE(OpenListWindow(*tmpl, main, list), nullptr);
    auto* doc = dynamic_cast<CListDoc*>(list->GetDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetTable(), own);
    EXPECT_NE(dynamic_cast<CClient*>(doc->GetTable()), nullptr) << "opened by its table class";
    // A lookup edit asking for that table finds this list.
    EXPECT_EQ(tmpl->OpenListe(CustomersFile(), nullptr), doc);
    // Still one document: the lookup reused the open list instead of making another.
    EXPECT_EQ(tmpl->GetDocuments().size(), 1u);
    // The first list has to go, or the next OpenListe would find it again and the template would
    // not make one.
    doc->OnCloseDocument();
    QApplication::processEvents();

    // Opened by the template for a lookup: the list takes the document's table.
    CDocument* opened = tmpl->OpenListe(CustomersFile(), nullptr);
    CBrowseViewTarlen* made = ListOf(opened);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTable(), static_cast<CListDoc*>(opened)->GetTable());
    EXPECT_NE(dynamic_cast<CClient*>(made->GetTable()), nullptr);
    // Without a requesting edit no text narrows the list, so all 40 customers are loaded.
    EXPECT_EQ(made->Grid().GetGridData()->GetRowsLoaded(), 40);
    EXPECT_FALSE(made->GetListTitle().IsEmpty());
}

TEST_F(RequestedListTest, TheEditsTextSearchesOrPositionsAsTheSettingSays) {
    // The codes run from C00000 to C00039. With the setting off, "C0001" keeps C00010 to C00019,
    // hence 10 rows. With it on, all 40 stay and the same text only moves the current row to
    // C00010.
    const struct {
        bool emptySearch;
        const char* text;
        size_t rows;
        const char* current;
        const char* search;
    } cases[] = {
        {false, "C0001", 10, "C00010", "C0001"}, // restricted to the text
        {true, "C0001", 40, "C00010", ""},       // every record, on the first one it selects
        {true, "C0003", 40, "C00030", ""},       {true, "", 40, "C00000", ""}, // nothing to seek
        {true, "Z", 40, "C00000", ""}, // nothing selected: from the first record
    };
    for (const auto& c : cases) {
        // The setting and the text both come before OpenListe, since they determine the list's
        // opening state. Each case closes its list at the end, so the next one starts from a new
        // list.
        EmptySearchSetting(c.emptySearch);
        edit.SetWindowText(c.text);
        CDocument* doc = tmpl->OpenListe(CustomersFile(), &edit);
        CBrowseViewTarlen* list = ListOf(doc);
        ASSERT_NE(list, nullptr) << c.text;
        QApplication::processEvents();
        const std::vector<std::string> rows = Rows(*list);
        EXPECT_EQ(rows.size(), c.rows) << c.text;
        EXPECT_EQ(CurrentCode(*list), c.current) << c.text;
        EXPECT_EQ(list->SearchBox().GetWindowText(), c.search) << c.text;
        EXPECT_EQ(list->GetRequester(), &edit) << c.text;
        doc->OnCloseDocument();
        QApplication::processEvents();
    }
}

TEST_F(RequestedListTest, APickGoesToTheEditAndClosesTheList) {
    // With the search kept, "C0002" lists C00020 to C00029. Row 3, counted from zero, is therefore
    // C00023, the code expected in the field.
    EmptySearchSetting(false);
    edit.SetWindowText("C0002");
    CDocument* doc = tmpl->OpenListe(CustomersFile(), &edit);
    CBrowseViewTarlen* list = ListOf(doc);
    ASSERT_NE(list, nullptr);
    QApplication::processEvents();
    list->Grid().GotoRow(3);
    // The same command opens a card in a list without a requester; here it hands the current
    // record to the edit.
    list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
    EXPECT_STREQ(field, "C00023");
    // The requester is already cleared when the command returns, whereas the focus message and the
    // closing are checked only after the events have run.
    EXPECT_EQ(list->GetRequester(), nullptr);
    QApplication::processEvents();
    EXPECT_EQ(host.focusedBack, static_cast<CWnd*>(&edit));
    EXPECT_TRUE(tmpl->GetDocuments().empty()) << "the list closed";
}

TEST_F(RequestedListTest, SeveralRecordsGoToAnEditThatTakesThem) {
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(1, 0, nullptr, nullptr));
    auto* card = new ChoosingView;
    ASSERT_TRUE(card->Create(frame, nullptr));
    frame->SetActiveView(card, FALSE);
    SeveralCodes several;
    // The edit is a child of the card, which is also the frame's active view, and the card is
    // where the announcement of several records is expected.
    ASSERT_TRUE(several.Create(nullptr, "", WS_CHILD, CRect(0, 0, 80, 20), card, 91));
    char value[11] = "";
    ASSERT_TRUE(several.Bind(kTypeZString, value, sizeof value));
    CClient clients;
    several.AttachTable(&clients, 0, 1);
    EmptySearchSetting(false);

    // The order of the cases matters: the first expects the bound value to be still empty, and the
    // second fills it with C00005. The choice depends on both the edit and the count: several
    // records are announced only to an edit that implements IChosenRecords.
    const struct {
        GEditCombo* edit;
        std::vector<long> rows; // selected, the last one current
        size_t chosen;          // records announced; 0: the current one taken by the field
    } cases[] = {
        {&several, {1, 2, 4}, 3},
        {&several, {5}, 0},
        {&edit, {1, 2}, 0}, // an edit taking one record gets the current one
    };
    for (const auto& c : cases) {
        card->chosen.clear();
        card->from = nullptr;
        CBrowseViewTarlen* list = ListOf(tmpl->OpenListe(CustomersFile(), c.edit));
        ASSERT_NE(list, nullptr);
        QApplication::processEvents();
        // Only the first GotoRow starts a new selection; the later ones pass false and extend it.
        // Rows 1, 2 and 4 thus end up selected, with 4 current.
        for (size_t i = 0; i < c.rows.size(); ++i)
            list->Grid().GotoRow(c.rows[i], i == 0);
        // The positions and the current code are read before the command, because the pick closes
        // the list and its grid with it.
        std::vector<int32_t> expected;
        for (long row : c.rows)
            expected.push_back(list->Grid().GetGridData()->GetPosition(row));
        const std::string current = CurrentCode(*list);
        list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
        QApplication::processEvents();
        EXPECT_TRUE(tmpl->GetDocuments().empty()) << "the list closed";
        if (c.chosen > 0) {
            EXPECT_EQ(card->chosen, expected);
            EXPECT_EQ(several.ids, expected);
            EXPECT_EQ(card->from, static_cast<CWnd*>(&several));
            EXPECT_STREQ(value, "") << "the field keeps its value";
        } else {
            EXPECT_TRUE(card->chosen.empty());
            EXPECT_STREQ(c.edit == &edit ? field : value, current.c_str());
        }
    }
    // The edit goes before value and clients, the locals it is bound to, leave scope.
    several.DestroyWindow();
    frame->DestroyWindow();
}

// A postcode several towns share lists those towns: the list is restricted to the edit's
// country and searched on the postcode that follows the country in the towns' key.
TEST_F(RequestedListTest, APostcodeSharedByTownsListsThoseTownsOnly) {
    const int16_t country = 250;
    CSociete company; // the dossier's country, which the list opens on
    // The company table may be empty. GetFirst is then negative, a blank record is prepared, and
    // the negative current position below selects Insert instead of Update.
    if (company.GetFirst() < 0)
        company.InitBuffer();
    company.Rec().SetPaysDefaut(country);
    ASSERT_GE(company.GetCurrent() >= 0 ? company.Update() : company.Insert(), 0);
    EDataTable towns{int(tx::rec::Villes::kTable)};
    // Three towns match both country 250 and 38500. The row of country 56 shares the postcode and
    // would show up if the country were not applied; 01000 and 69002 would show up if the postcode
    // were not searched.
    const struct {
        int16_t country;
        const char* code;
        const char* town;
    } rows[] = {
        {250, "01000", "Bourg-en-Bresse"}, {250, "38500", "Voiron"}, {250, "38500", "Coublevie"},
        {250, "38500", "La Buisse"},       {250, "69002", "Lyon"},   {56, "38500", "Ailleurs"}};
    for (const auto& row : rows) {
        towns.InitBuffer();
        tx::rec::Villes rec(towns.GetBuffer());
        rec.SetPaysVille(row.country);
        rec.SetCodePostal(row.code);
        rec.SetVille(row.town);
        ASSERT_GE(towns.Insert(), 0) << row.town;
    }
    EEditComboCP postcode;
    ASSERT_TRUE(postcode.Create(nullptr, "", WS_CHILD, CRect(0, 0, 80, 20), &host, 92));
    char value[11] = "";
    ASSERT_TRUE(postcode.Bind(kTypeZString, value, sizeof value));
    postcode.AttachTable(&towns, 0, -1);
    // The edit holds a pointer to the local country, so it is destroyed before the test returns.
    postcode.m_country = &country;
    EmptySearchSetting(false);
    postcode.SetWindowText("38500");
    // The user may have indexes made: an order by the country alone would be made and taken.
    CBrowseGridMethod::SetRightCheck([](int right, CWnd*) { return right == 192; });

    CBrowseViewTarlen* list =
        ListOf(tmpl->OpenListe(towns.GetRubric()->GetFileName().c_str(), &postcode));
    ASSERT_NE(list, nullptr);
    QApplication::processEvents();
    // The search must be on the postcode, although the country comes first in the key; "38500"
    // sought in the country field would not find these towns.
    EXPECT_EQ(list->Method()->GetSearchVariable(),
              towns.GetRubric()->FindVariable("CodePostal")->GetAccelerator());
    std::vector<std::string> listed;
    CGridData& data = *list->Grid().GetGridData();
    // Each row's position is read back through the test's own towns table. The names are then
    // sorted, since the test is about which towns are listed and not their order.
    for (long row = 0; row < data.GetRowsLoaded(); ++row)
        if (towns.RePos(data.GetPosition(row)) >= 0)
            listed.push_back(std::string(tx::rec::Villes(towns.GetBuffer()).Ville()));
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"Coublevie", "La Buisse", "Voiron"}));
    // Refused even though the right to build indexes is granted at this point, so the refusal
    // comes from the restriction and not from the right.
    EXPECT_FALSE(list->Method()->AddSortVariable(
        towns.GetRubric()->FindVariable("PaysVille")->GetAccelerator()))
        << "the country the list is restricted to is no order of its own";
    // The check is static and shared by all lists, and this fixture's TearDown does not reset it,
    // so it is cleared here.
    CBrowseGridMethod::SetRightCheck(nullptr);
    list->GetDocument()->OnCloseDocument();
    QApplication::processEvents();
    postcode.DestroyWindow();
}

// Once the edit is destroyed the list has no requester, and the open command falls back to the
// card registered for the table. The current row is the first of those matching "C0001", so
// position 0 is expected.
TEST_F(RequestedListTest, AnEditGoneLeavesTheListOpeningTheRecord) {
    std::vector<int32_t> opened;
    RegisterListCard(kCustomers, [&](EDataTable&, int32_t pos) { opened.push_back(pos); });
    EmptySearchSetting(false);
    edit.SetWindowText("C0001");
    CBrowseViewTarlen* list = ListOf(tmpl->OpenListe(CustomersFile(), &edit));
    ASSERT_NE(list, nullptr);
    QApplication::processEvents();
    edit.DestroyWindow();
    QApplication::processEvents();
    EXPECT_EQ(list->GetRequester(), nullptr);
    list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
    // The registered function captures the local vector opened by reference, so it must be removed
    // before the test ends.
    RegisterListCard(kCustomers, nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), list->Grid().GetGridData()->GetPosition(0));
    // The destroyed edit's field was not written to, although a record was opened.
    EXPECT_STREQ(field, "");
    EXPECT_EQ(tmpl->GetDocuments().size(), 1u) << "the list stays";
}

} // namespace
