// The lists of the program's tables: each opens through its table class with its default
// columns and the card registered for it; a documents list shows one kind, offers only the
// keys that begin with the kind, and deletes nothing.
#include "lists/program/ListTables.h"
#include "lists/program/ProgramList.h"
#include "platform/engine/EDataTable.h"
#include "tests/lists/ListsFixture.h"

#include <QApplication>
#include <cstring>

namespace {

class ProgramListTest : public ListsTest {
protected:
    void TearDown() override {
        if (view != nullptr)
            view->DestroyWindow();
        top.DestroyWindow();
        QApplication::processEvents();
        ListsTest::TearDown();
    }
    void Show(CBrowseViewTarlen* list) {
        view = list;
        ASSERT_TRUE(top.Create(nullptr, "", 0, CRect{0, 0, 600, 400}, nullptr, 0));
        ASSERT_TRUE(view->Create(&top, nullptr));
        view->OnInitialUpdate();
        QApplication::processEvents();
    }
    static void AddDocument(EDataTable& pieces, uint8_t kind, const char* prefix, int32_t number) {
        pieces.InitBuffer();
        unsigned char* rec = pieces.GetBuffer();
        rec[0] = kind;
        std::strncpy(reinterpret_cast<char*>(rec + 1), prefix, 3);
        std::memcpy(rec + 5, &number, sizeof number);
        ASSERT_GE(pieces.Insert(), 0);
    }
    Chaine Cell(int col, long row) {
        CUGCell cell;
        view->Grid().GetGridData()->GetCell(col, row, cell);
        return cell.text;
    }

    CWnd top;
    CBrowseViewTarlen* view = nullptr;
};

TEST_F(ProgramListTest, EachTableHasItsListAndColumns) {
    for (uint32_t table : {1190u, 1427u, 1116u, 2005u}) {
        CBrowseViewTarlen list(table);
        ASSERT_TRUE(list.IsReady()) << table;
        EXPECT_EQ(list.CanDeleteRecords(), table != 2005u) << table;
    }
    EXPECT_FALSE(CBrowseViewTarlen(900).IsReady());
}

TEST_F(ProgramListTest, CustomersOpenTheRegisteredCard) {
    {
        CClient clients;
        AddClients(clients, 5);
    }
    std::vector<int32_t> opened;
    RegisterListCard(1190, [&](EDataTable&, int32_t pos) { opened.push_back(pos); });
    Show(new CBrowseViewTarlen(1190));
    EXPECT_EQ(view->Grid().GetGridData()->GetNumCols(), 4);
    EXPECT_EQ(std::string(Cell(1, 2).c_str()), "Nom 99997");
    view->Grid().GotoRow(2);
    view->SendMessage(WM_COMMAND, ID_GRID_OPEN);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], view->Grid().GetGridData()->GetPosition(2));
    RegisterListCard(1190, nullptr);
}

TEST_F(ProgramListTest, DocumentsListShowsOneKind) {
    {
        EDataTable pieces(2005);
        ASSERT_TRUE(pieces.IsOpen());
        AddDocument(pieces, 30, "FA", 3);
        AddDocument(pieces, 20, "DE", 1);
        AddDocument(pieces, 30, "FA", 1);
        AddDocument(pieces, 30, "AV", 2);
        AddDocument(pieces, 31, "FA", 2);
    }
    Show(CBrowseViewTarlen::DocumentList(30));
    ASSERT_EQ(view->Grid().GetGridData()->GetRowsLoaded(), 3);
    const char* expected[][2] = {{"AV", "2"}, {"FA", "1"}, {"FA", "3"}};
    for (long row = 0; row < 3; ++row) {
        EXPECT_EQ(std::string(Cell(0, row).c_str()), expected[row][0]) << row;
        EXPECT_EQ(std::string(Cell(1, row).c_str()), expected[row][1]) << row;
    }
    // The kind is no sort order; the prefix is searched within the kind.
    for (int key : view->Method()->GetSortKeys())
        EXPECT_NE(view->Method()->GetSortTitle(key), "TypePiece");
    view->Method()->SetSearchText("FA");
    EXPECT_EQ(view->Grid().GetGridData()->GetRowsLoaded(), 2);
}

} // namespace
