// Data list: rows from a table with fields reached through links, sorting by stored values,
// check boxes and selection exchanged as record positions, icons shared by rows.
#include "windows/controls/DataListCtrl.h"

#include "dictionary/rec/StatCli.h"
#include "platform/engine/EDataTable.h"
#include "tables/parties/CClient.h"
#include "tests/windows/controls/ControlsFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Fills a list control from data tables and checks its texts, sort order, ticks, selection and row
// images. The fixture opens a customer table and a statistics table, and small helpers insert the
// records a test needs. A test then calls SetColumns, which names the fields to show, and Fill,
// which creates the rows; after that the rows are read back. Ticks and selection are exchanged as
// sets of record positions, sorted before comparison because their order carries no meaning.
class DataListTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        clientTable = std::make_unique<CClient>();
        statTable = std::make_unique<EDataTable>(2738);
        ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD, CRect(0, 0, 300, 200), main, 100));
    }
    void TearDown() override {
        // The list goes first because SetColumns gave it a pointer to one of the tables released
        // below.
        listWnd.reset();
        clientTable.reset();
        statTable.reset();
        ControlsTest::TearDown();
    }
    void AddClient(const char* code, const char* name, bool blocked) {
        clients().InitBuffer();
        auto r = clients().Rec();
        r.SetsCliCode(code);
        r.SetsCliRaisonSoc(name);
        r.SetCompteBloque(blocked ? 1 : 0);
        // A fatal assertion returns from this helper and not from the test, which goes on with the
        // record missing.
        ASSERT_GE(clients().Insert(), 0);
    }
    void AddStat(const char* code, int year, double net) {
        stats().InitBuffer();
        // The typed record works directly on the table's buffer, so its setters and the access by
        // field name below fill the same record before Insert.
        tx::rec::StatCli r(stats().GetBuffer());
        r.SetCodeClient(code);
        r.SetAnnee(uint16_t(year));
        stats().Fields().Field("NetHT").SetValue(net);
        ASSERT_GE(stats().Insert(), 0);
    }
    std::vector<std::string> Column(int column) {
        std::vector<std::string> texts;
        for (int i = 0; i < list.GetItemCount(); ++i)
            texts.push_back(list.GetItemText(i, column).c_str());
        return texts;
    }
    std::vector<int> Positions(const PUniqueT<int>& set) {
        std::vector<int> out;
        for (int i = 0; i < set.GetSize(); ++i)
            out.push_back(set[i]);
        std::sort(out.begin(), out.end());
        return out;
    }

    // Opened once the fixture's dossier is.
    std::unique_ptr<CClient> clientTable;
    std::unique_ptr<EDataTable> statTable;
    CClient& clients() { return *clientTable; }
    EDataTable& stats() { return *statTable; }
    std::unique_ptr<EDataListCtrl> listWnd = std::make_unique<EDataListCtrl>();
    // Declared after listWnd because members are initialised in declaration order. The reference
    // dangles once TearDown has reset listWnd.
    EDataListCtrl& list = *listWnd;
};

TEST_F(DataListTest, EmptyTableAndNoColumns) {
    // Without columns Fill returns 1. With columns and an empty table it returns 0, and the list
    // still counts as filled.
    EXPECT_EQ(list.Fill(), 1);
    EXPECT_EQ(list.SetColumns(&clients(), "sCliCode,sCliRaisonSoc"), 2);
    EXPECT_EQ(list.Fill(), 0);
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_TRUE(list.IsFilled());
}

TEST_F(DataListTest, LinkedFieldsAndValueOrder) {
    AddClient("C1", "Boulangerie", false);
    AddClient("C2", "Atelier", false);
    AddStat("C1", 10, 1500.5);
    AddStat("C2", 9, 20.25);
    AddStat("C9", 2024, 300); // no such customer: the linked name is empty
    // SetColumns returns how many columns it accepted: four names are given, and "Inconnu" is
    // dropped.
    ASSERT_EQ(list.SetColumns(&stats(), "Annee,Client.sCliRaisonSoc,NetHT[1],Inconnu"), 3);
    ASSERT_EQ(list.Fill(), 0);
    // First sort: the first column ascending, by value (9 before 10).
    EXPECT_EQ(Column(0), (std::vector<std::string>{"9", "10", "2024"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"Atelier", "Boulangerie", ""}));

    // The clicks build on one another, since a second click on a heading reverses it. Ascending
    // amounts are 20.25, 300 and 1500.5, hence Atelier, the empty name, then Boulangerie.
    const struct {
        int column;
        std::vector<std::string> names;
    } clicks[] = {
        {0, {"", "Boulangerie", "Atelier"}}, // the same heading again: descending
        {2, {"Atelier", "", "Boulangerie"}}, // another heading: ascending amounts
        {2, {"Boulangerie", "", "Atelier"}},
        {1, {"", "Atelier", "Boulangerie"}}, // an empty text comes first
    };
    for (const auto& click : clicks) {
        list.SortByColumn(click.column);
        EXPECT_EQ(Column(1), click.names) << click.column;
    }
    // The name is matched without regard to case. Sorted as text, the years would read 10, 2024,
    // 9.
    list.SortByName("annee");
    EXPECT_EQ(Column(0), (std::vector<std::string>{"9", "10", "2024"}));
}

TEST_F(DataListTest, ChecksAndSelectionArePositions) {
    AddClient("A", "Un", true);
    AddClient("B", "Deux", false);
    AddClient("C", "Trois", true);
    ASSERT_EQ(list.SetColumns(&clients(), "sCliCode"), 1);
    ASSERT_EQ(list.Fill(), 0);
    std::vector<int> all;
    for (int i = 0; i < 3; ++i)
        all.push_back(list.GetItemPosition(i));
    std::sort(all.begin(), all.end());
    EXPECT_EQ(Positions(list.GetChecked()), all); // no check boxes: every row counts

    // The ticks now come from this field when the list is filled again: A and C hold 1, B holds 0.
    list.SetCheckField("CompteBloque");
    ASSERT_EQ(list.Fill(), 0);
    const int a = list.GetItemPosition(0), b = list.GetItemPosition(1), c = list.GetItemPosition(2);
    EXPECT_EQ(Positions(list.GetChecked()), Positions([&] {
                  PUniqueT<int> s;
                  s.Add(a);
                  s.Add(c);
                  return s;
              }()));
    EXPECT_EQ(list.FindPosition(b), 1);
    EXPECT_EQ(list.FindPosition(-5), -1);

    PUniqueT<int> onlyB;
    onlyB.Add(b);
    // SetChecked replaces the ticks instead of adding to them, so A and C lose theirs; an empty
    // set clears them all.
    list.SetChecked(onlyB);
    EXPECT_EQ(Positions(list.GetChecked()), std::vector<int>{b});
    list.SetChecked(PUniqueT<int>());
    EXPECT_TRUE(list.GetChecked().IsEmpty());
    list.CheckAll(true);
    EXPECT_EQ(list.GetChecked().GetSize(), 3);

    list.SetSelected(onlyB);
    EXPECT_EQ(Positions(list.GetSelected()), std::vector<int>{b});
    list.SetSelected(PUniqueT<int>());
    EXPECT_TRUE(list.GetSelected().IsEmpty());
}

// Even codes carry one icon, odd codes none.
class IconList : public EDataListCtrl {
public:
    // The list owns this one handle and destroys it itself, while GetItemIcon hands it out for
    // several rows.
    HICON icon = LoadIcon(1);
    ~IconList() override { DestroyIcon(icon); }

protected:
    HICON GetItemIcon(EDataTable* table, bool) override {
        // Reads the second byte of the record, which relies on the code being stored first: "C1"
        // gives '1', an odd digit, so no icon.
        const char last = reinterpret_cast<const char*>(table->GetBuffer())[1];
        return (last - '0') % 2 == 0 ? icon : nullptr;
    }
};

TEST_F(DataListTest, RowsWithTheSameIconShareOneImage) {
    for (const char* code : {"C0", "C1", "C2"})
        AddClient(code, code, false);
    IconList icons;
    ASSERT_TRUE(icons.Create(nullptr, "", WS_CHILD, CRect(0, 0, 300, 200), main, 101));
    icons.SetColumns(&clients(), "sCliCode");
    ASSERT_EQ(icons.Fill(), 0);
    // C0 and C2 return the same handle and must both get image 0, not 0 and 1; a row without an
    // icon reports -1.
    EXPECT_EQ(icons.GetItemImage(0), 0);
    EXPECT_EQ(icons.GetItemImage(1), -1);
    EXPECT_EQ(icons.GetItemImage(2), 0);
}

} // namespace
