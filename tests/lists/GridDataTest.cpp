// The grid's data source over a table: pages read forward as the grid scrolls, the last page
// reached without reading what lies before it, the previous page read in place of the
// placeholders, records added or deleted while the list is shown, the table's filter, cells
// formatted from the records, and shown rows that follow the writes and refreshes.
#include "lists/grid/GridData.h"
#include "lists/grid/GridCtrl.h"
#include "platform/engine/ESchema.h"
#include "tables/reference/CPays.h"
#include "tests/lists/ListsFixture.h"

#include <QFont>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <sqlite3.h>

namespace {

class GridDataTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        table = std::make_unique<CClient>();
        data.SetPageSize(20);
        data.SetData(&clients());
        ASSERT_TRUE(data.AddVariableColumn(
            clients().GetRubric()->FindVariable("sCliCode")->GetAccelerator()));
        ASSERT_TRUE(data.AddVariableColumn(
            clients().GetRubric()->FindVariable("sCliRaisonSoc")->GetAccelerator()));
    }
    void TearDown() override {
        data.SetData(nullptr);
        table.reset();
        ListsTest::TearDown();
    }
    std::unique_ptr<CClient> table;
    CClient& clients() { return *table; }
    // Changes the stored record at `pos` through a connection of its own.
    void WriteBesideTheProgram(int32_t pos, const std::function<void(std::string&)>& change) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open((DataLocation() + "/" + ESchema::kDatabaseName).c_str(), &raw),
                  SQLITE_OK);
        const std::string table = "t" + std::to_string(clients().GetTableNumber());
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(raw, ("SELECT rec FROM " + table + " WHERE pos = ?1").c_str(), -1, &read,
                           nullptr);
        sqlite3_bind_int(read, 1, pos);
        ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
        std::string record(static_cast<const char*>(sqlite3_column_blob(read, 0)),
                           size_t(sqlite3_column_bytes(read, 0)));
        sqlite3_finalize(read);
        change(record);
        sqlite3_stmt* write = nullptr;
        sqlite3_prepare_v2(raw, ("UPDATE " + table + " SET rec = ?1 WHERE pos = ?2").c_str(), -1,
                           &write, nullptr);
        sqlite3_bind_blob(write, 1, record.data(), int(record.size()), SQLITE_STATIC);
        sqlite3_bind_int(write, 2, pos);
        EXPECT_EQ(sqlite3_step(write), SQLITE_DONE);
        sqlite3_finalize(write);
        EXPECT_EQ(sqlite3_changes(raw), 1);
        sqlite3_close(raw);
    }
    CGridData data;
};

TEST_F(GridDataTest, EmptyTableHasNoRowsAndAsksForNoMore) {
    EXPECT_EQ(data.RefreshRows(CGridData::kPlaceholder, true), -1);
    EXPECT_EQ(data.GetRowsLoaded(), 0);
    EXPECT_FALSE(data.CanHitBottom());
    EXPECT_EQ(data.OnHitBottom(), 0);
}

TEST_F(GridDataTest, PagesForwardUntilTheEndInKeyOrder) {
    AddClients(clients(), 45);
    data.RefreshRows(CGridData::kPlaceholder, true);
    EXPECT_EQ(Codes(data, clients()), Range(0, 20));
    EXPECT_EQ(data.OnHitBottom(), 20);
    EXPECT_EQ(data.OnHitBottom(), 5);
    EXPECT_FALSE(data.CanHitBottom());
    EXPECT_EQ(data.OnHitBottom(), 0);
    EXPECT_EQ(Codes(data, clients()), Range(0, 45));
}

TEST_F(GridDataTest, OtherKeyAndReversedOrder) {
    AddClients(clients(), 30);
    clients().SetCurKey(1); // names run against the codes
    data.RefreshRows(CGridData::kPlaceholder, true);
    data.OnHitBottom();
    std::vector<std::string> expected = Range(0, 30);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(Codes(data, clients()), expected);

    data.SetOrder(false);
    data.RefreshRows(CGridData::kPlaceholder, true);
    data.OnHitBottom();
    EXPECT_EQ(Codes(data, clients()), Range(0, 30));
}

TEST_F(GridDataTest, LastRecordShowsTheLastPageBehindPlaceholders) {
    AddClients(clients(), 100);
    const int32_t last = clients().GetLast();
    EXPECT_EQ(data.RefreshRows(last, true), CGridData::kPlaceholders + 19);
    std::vector<std::string> expected(CGridData::kPlaceholders, "-");
    for (const auto& code : Range(80, 100))
        expected.push_back(code);
    EXPECT_EQ(Codes(data, clients()), expected);
    EXPECT_FALSE(data.CanHitBottom());

    // Scrolling onto the placeholders reads the page before, placeholders still in front.
    ASSERT_TRUE(data.LoadPreviousPage());
    expected.assign(CGridData::kPlaceholders, "-");
    for (const auto& code : Range(60, 100))
        expected.push_back(code);
    EXPECT_EQ(Codes(data, clients()), expected);
    // Back to the first record: the placeholders go.
    while (data.GetPosition(0) == CGridData::kPlaceholder && data.LoadPreviousPage()) {
    }
    EXPECT_EQ(Codes(data, clients()), Range(0, 100));
}

TEST_F(GridDataTest, RecordInTheMiddleIsShownAfterAThirdOfAPage) {
    AddClients(clients(), 100);
    ASSERT_GE(clients().GetEqual(0, Code(50).c_str(), 6), 0);
    const int32_t pos = clients().GetCurrent();
    const long row = data.RefreshRows(pos, true);
    EXPECT_EQ(row, CGridData::kPlaceholders + 20 / 3);
    std::vector<std::string> expected(CGridData::kPlaceholders, "-");
    for (const auto& code : Range(50 - 20 / 3, 50 - 20 / 3 + 20))
        expected.push_back(code);
    EXPECT_EQ(Codes(data, clients()), expected);
    // Already shown: its row, nothing reloaded.
    EXPECT_EQ(data.RefreshRows(pos, false), row);
    EXPECT_EQ(Codes(data, clients()), expected);
}

TEST_F(GridDataTest, RecordAddedBeforeAShownOneJoinsAtItsPlace) {
    AddClients(clients(), 10);
    data.RefreshRows(CGridData::kPlaceholder, true);
    const int32_t added = AddClient(clients(), "C00004A", 4);
    ASSERT_GE(added, 0);
    EXPECT_EQ(data.RefreshRows(added, false), 5);
    std::vector<std::string> expected = Range(0, 10);
    expected.insert(expected.begin() + 5, "C00004A");
    EXPECT_EQ(Codes(data, clients()), expected);
}

TEST_F(GridDataTest, PagingGoesOnAfterTheLastShownRecordWasDeleted) {
    AddClients(clients(), 50);
    data.RefreshRows(CGridData::kPlaceholder, true);
    // Another user deletes the last two records shown and adds one after them.
    CClient other;
    for (int n : {18, 19}) {
        ASSERT_GE(other.GetEqual(0, Code(n).c_str(), 6), 0);
        ASSERT_TRUE(other.DeleteOne());
    }
    ASSERT_GE(AddClient(other, "C00019A", 19), 0);
    data.OnHitBottom();
    std::vector<std::string> expected = Range(0, 18);
    expected.push_back("C00019A");
    for (const auto& code : Range(20, 39))
        expected.push_back(code);
    EXPECT_EQ(Codes(data, clients()), expected);
}

TEST_F(GridDataTest, TableFilterDecidesTheRows) {
    AddClients(clients(), 30);
    clients().SetFilter(reinterpret_cast<void*>(1), 2); // the marked customers only
    data.RefreshRows(CGridData::kPlaceholder, true);
    std::vector<std::string> expected;
    for (int n = 0; n < 30; n += 3)
        expected.push_back(Code(n));
    EXPECT_EQ(Codes(data, clients()), expected);
    // A record the filter refuses is no row.
    ASSERT_GE(clients().GetEqual(0, Code(1).c_str(), 6), 0);
    EXPECT_EQ(data.RefreshRows(clients().GetCurrent(), false), -1);
}

TEST_F(GridDataTest, CellsAreTheFormattedFieldsOfTheRowsRecord) {
    AddClients(clients(), 3);
    data.RefreshRows(CGridData::kPlaceholder, true);
    const struct {
        int col;
        long row;
        const char* text;
    } cases[] = {{0, 0, "C00000"},    {1, 0, "Nom 99999"}, {0, 2, "C00002"},
                 {1, 1, "Nom 99998"}, {0, 3, ""},          {2, 0, ""}};
    for (const auto& c : cases) {
        CUGCell cell;
        data.GetCell(c.col, c.row, cell);
        EXPECT_EQ(std::string(cell.text.c_str()), c.text) << c.col << "," << c.row;
    }
    CUGCell heading;
    data.GetCell(0, -1, heading);
    EXPECT_EQ(std::string(heading.text.c_str()), "Code"); // the dictionary's heading
}

// A country number added as a column reads as the country's name; a number the countries do not
// know reads as nothing, and other numbers stay numbers.
TEST_F(GridDataTest, ACountryColumnShowsTheCountrysName) {
    CPays countries;
    countries.InitBuffer();
    countries.Rec().SetNomPays("FRANCE");
    ASSERT_GE(countries.Insert(), 0);
    const int16_t france = countries.Rec().NumPays();
    for (const char* name : {"PaysFact", "PaysLiv", "NbExemplaires"})
        ASSERT_TRUE(
            data.AddVariableColumn(clients().GetRubric()->FindVariable(name)->GetAccelerator()));
    for (int16_t billing : {france, int16_t(france + 7)}) {
        clients().InitBuffer();
        auto r = clients().Rec();
        r.SetsCliCode(billing == france ? "C1" : "C2");
        r.SetPaysFact(billing);
        r.SetPaysLiv(france);
        r.SetNbExemplaires(3);
        ASSERT_GE(clients().Insert(), 0);
    }
    data.RefreshRows(CGridData::kPlaceholder, true);
    const struct {
        int col;
        long row;
        const char* text;
    } cases[] = {{2, 0, "FRANCE"}, {3, 0, "FRANCE"}, {4, 0, "3"}, {2, 1, ""}, {3, 1, "FRANCE"}};
    for (const auto& c : cases) {
        CUGCell cell;
        data.GetCell(c.col, c.row, cell);
        EXPECT_EQ(std::string(cell.text.c_str()), c.text) << c.col << "," << c.row;
    }
    AppTables::Get().ListePays.clear(); // this dossier's countries, loaded by the insert
}

// A record changed by a write of the program (a card, another list of the table: another table
// object) shows its new value from the write on, whether its row was painted last or only read
// with the page; one changed where the program cannot see it (another workstation) shows from
// the next refresh.
TEST_F(GridDataTest, ShownRowsFollowWritesAndRefreshes) {
    AddClients(clients(), 5);
    ASSERT_TRUE(
        data.AddVariableColumn(clients().GetRubric()->FindVariable("VilleFact")->GetAccelerator()));
    data.RefreshRows(CGridData::kPlaceholder, true);
    auto text = [this](int col, long row) {
        CUGCell cell;
        data.GetCell(col, row, cell);
        return std::string(cell.text.c_str());
    };
    EXPECT_EQ(text(1, 1), "Nom 99998");
    CClient other;
    for (const int n : {1, 3}) {
        ASSERT_GE(other.GetEqual(0, Code(n).c_str(), 6), 0);
        other.Rec().SetsCliRaisonSoc("Nouveau nom " + std::to_string(n));
        ASSERT_EQ(other.Update(), other.GetCurrent());
        EXPECT_EQ(text(1, n), "Nouveau nom " + std::to_string(n));
        EXPECT_EQ(text(0, n), Code(n));
        // The list told of the change shows the same.
        EXPECT_EQ(data.RefreshRows(other.GetCurrent(), true), n);
        EXPECT_EQ(text(1, n), "Nouveau nom " + std::to_string(n));
    }

    // The town of the third customer written beside the program, as another process would.
    EXPECT_EQ(text(2, 2), "");
    WriteBesideTheProgram(data.GetPosition(2), [](std::string& record) {
        record.replace(174, 4, "Lyon"); // the invoicing town's field
    });
    data.RefreshRows(CGridData::kPlaceholder, true);
    EXPECT_EQ(text(2, 2), "Lyon");
}

// Saved filters of the customers: 10 the marked ones, 20 all, 30 all but never highlighted.
class CustomerFilters : public IGridFilters {
public:
    explicit CustomerFilters(CClient& clients) : m_clients(clients) {}
    std::vector<Filter> GetFilterNames(const EDataTable&) override {
        return {{10, "Marqués"}, {20, "Tous"}, {30, "Aucun style"}};
    }
    Condition LoadCondition(const EDataTable&, int32_t id) override {
        if (id == 10)
            return [this](const EDataTable&) { return m_clients.Rec().IndicateurFiltre() != 0; };
        return [](const EDataTable&) { return true; };
    }

private:
    CClient& m_clients;
};

TEST_F(GridDataTest, ARowIsDrawnWithTheFirstHighlightItMeets) {
    AddClients(clients(), 3);
    CGridCtrl grid;
    data.SetGridCtrl(&grid);
    const auto highlight = [&grid](int32_t filterId, int32_t order, COLORREF back) {
        sHighlightStyle style;
        style.filterId = filterId;
        style.order = order;
        style.enabled = 1;
        style.style.backColor = back;
        grid.SetHighlightStyle(style);
    };
    highlight(20, 1, RGB(0, 255, 0));
    highlight(10, 0, RGB(255, 0, 0));
    CustomerFilters filters(clients());
    data.LoadHighlights(&filters);
    data.RefreshRows(CGridData::kPlaceholder, true);
    const COLORREF expected[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 255, 0)};
    for (long row = 0; row < 3; ++row) {
        CUGCell cell;
        data.GetCell(0, row, cell);
        EXPECT_EQ(cell.backColor, expected[row]) << row;
    }
    grid.RemoveHighlightStyle(10);
    CUGCell marked;
    data.GetCell(1, 0, marked);
    EXPECT_EQ(marked.backColor, RGB(0, 255, 0));
    data.SetGridCtrl(nullptr);
}

TEST_F(GridDataTest, AHighlightedRowIsDrawnWithItsHighlightsFont) {
    AddClients(clients(), 3);
    CGridCtrl grid;
    data.SetGridCtrl(&grid);
    const auto highlight = [&grid](int32_t filterId, int32_t order, const char* face, int height,
                                   BYTE italic) {
        sHighlightStyle style;
        style.filterId = filterId;
        style.order = order;
        style.enabled = 1;
        std::strncpy(style.style.font.lfFaceName, face, sizeof style.style.font.lfFaceName - 1);
        style.style.font.lfHeight = height;
        style.style.font.lfItalic = italic;
        grid.SetHighlightStyle(style);
    };
    highlight(10, 0, "Courier", -17, 1);
    highlight(20, 1, "Serif", -13, 0);
    CustomerFilters filters(clients());
    data.LoadHighlights(&filters);
    data.RefreshRows(CGridData::kPlaceholder, true);
    struct Case {
        long row;
        int pixelSize;
        bool italic;
    };
    // Row 0 is the marked customer: the highlight of filter 10 wins there.
    for (const Case& c : {Case{0, 17, true}, Case{1, 13, false}, Case{2, 13, false}}) {
        CUGCell cell;
        data.GetCell(0, c.row, cell);
        ASSERT_NE(cell.font, nullptr) << c.row;
        EXPECT_EQ(cell.font->pixelSize(), c.pixelSize) << c.row;
        EXPECT_EQ(cell.font->italic(), c.italic) << c.row;
    }
    // A replaced highlight draws with its new font; none at all leaves the grid's font.
    highlight(10, 0, "Courier", -21, 0);
    CUGCell replaced;
    data.GetCell(1, 0, replaced);
    ASSERT_NE(replaced.font, nullptr);
    EXPECT_EQ(replaced.font->pixelSize(), 21);
    grid.RemoveAllHighlightStyles();
    CUGCell plain;
    data.GetCell(1, 0, plain);
    EXPECT_EQ(plain.font, nullptr);
    data.SetGridCtrl(nullptr);
}

} // namespace
