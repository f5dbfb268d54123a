// The stock document list as the user reaches it from the main frame's stock menus: one list
// with a tab per stock kind, the number and inventory searches of its panel, the opening of a
// document in its stock window and the deletion of stock documents.
#include "entry/stock/StockFrame.h"
#include "tables/reference/CHistDev.h"
#include "tests/support/DocListsFixture.h"

#include <algorithm>

namespace {

using namespace tx::documents;
using Strings = std::vector<std::string>;

// Handed to `PickKind` with the kind wanted. The four entries match the four tabs expected with a
// single warehouse.
const std::vector<uint8_t> kStockKinds{kEntreeStock, kSortieStock, kOrdreFabrication, kInventaire};
// Menu commands of the main frame.
constexpr unsigned kEntries = 5738, kInventories = 6290;

// Documents made here are all dated 3 March 2026, within the year that `OpenStockList` types as
// the period.
class StockListTest : public tx::test::DocListsFixture {
protected:
    sPieceKey Stock(int kind, const char* prefix, int32_t number) {
        return Make(kind, prefix, number, {3, 3, 2026});
    }
    // An inventory of the list, validated and rotating as told.
    sPieceKey Inventory(int32_t number, bool validated, bool rotating) {
        const sPieceKey key = Stock(kInventaire, "I", number);
        CPiece piece;
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_GE(piece.GetEqualPiece(key), 0);
        piece.Rec().SetEtatTransfert(validated ? 1 : 0);
        piece.Rec().SetInventaireTournant(rotating ? 1 : 0);
        EXPECT_GE(piece.GDataTable::Update(), 0);
        return key;
    }
    CDocListView* OpenStockList(unsigned command) {
        CDocListView* list = OpenList(command);
        // A list that failed to open is passed on as null, for the caller's ASSERT to report.
        if (list != nullptr)
            TypePeriod(*list, "01/01/2026", "31/12/2026");
        return list;
    }
    // For checks on which rows are listed, whatever their order. Sorting is by text, which agrees
    // with the numbers while they have equally many digits.
    static Strings SortedRows(CDocListView& list) {
        Strings rows = Rows(list);
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

TEST_F(StockListTest, TheStockMenusShowOneListWithATabPerStockKind) {
    Stock(kEntreeStock, "E", 1);
    Stock(kSortieStock, "S", 1);
    Stock(kInventaire, "I", 1);
    // Noted before the list opens, so that the last check catches a change made by the opening or
    // by either change of tab.
    const uint8_t salesKind = m_app->m_nOpeningKind;
    CDocListView* list = OpenStockList(kEntries);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetSide(), tx::doclists::Side::Stock);
    // The literal is split because "c" is a hexadecimal digit and would be read as part of the
    // escape.
    EXPECT_EQ(list->GetDocument()->GetTitle(), "Pi\xE8"
                                               "ces de stock");
    EXPECT_EQ(list->Tabs().GetItemCount(), 4) << "one warehouse: no transfer tab";
    EXPECT_EQ(Rows(*list), (Strings{"E 1"}));

    // Asking again with another kind switches the open list's tab.
    const int windows = WindowCount();
    // `OpenList` is used here, not `OpenStockList`, so no period is typed again: the same list
    // must come back, with no window added, and show the inventory.
    EXPECT_EQ(OpenList(kInventories), list);
    EXPECT_EQ(WindowCount(), windows);
    EXPECT_EQ(list->GetKind(), kInventaire);
    EXPECT_EQ(Rows(*list), (Strings{"I 1"}));

    PickKind(*list, kStockKinds, kSortieStock);
    EXPECT_EQ(Rows(*list), (Strings{"S 1"}));
    EXPECT_EQ(m_app->m_nStockKind, kSortieStock);
    EXPECT_EQ(m_app->m_nOpeningKind, salesKind) << "a stock tab leaves the sales kind alone";
}

// X 130 is there to show that the search holds to the prefix: its number is above 120, yet it must
// not be listed.
TEST_F(StockListTest, ANumberTypedListsItsPrefixFromThatNumberOn) {
    for (const int32_t number : {118, 119, 120, 121})
        Stock(kEntreeStock, "E", number);
    Stock(kEntreeStock, "X", 130);
    CDocListView* list = OpenStockList(kEntries);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(SortedRows(*list), (Strings{"E 118", "E 119", "E 120", "E 121", "X 130"}));
    OpenGroup(*list, CDocSearchPanel::kGroupNumber);
    EEditNoPiece& number = Panel(*list).NumberEdit();
    number.SetInputData("E  120");
    // Setting the data from code is followed by the call that reports an edit, and pending events
    // are run before the rows are read.
    number.OnModifyValue();
    QApplication::processEvents();
    EXPECT_EQ(SortedRows(*list), (Strings{"E 120", "E 121"}));
    number.SetInputData("");
    number.OnModifyValue();
    QApplication::processEvents();
    // An emptied number lifts the search, so all five documents are back, X 130 included.
    EXPECT_EQ(Rows(*list).size(), 5u);
}

TEST_F(StockListTest, InventoryBoxesKeepValidatedOrRotatingInventories) {
    Inventory(1, true, false);
    Inventory(2, false, true);
    Inventory(3, false, false);
    CDocListView* list = OpenStockList(kInventories);
    ASSERT_NE(list, nullptr);
    // State 1 keeps the inventories that have the mark, 2 those that don't, and 0 doesn't filter.
    // The validated box goes back to 0 before the rotating box is tried, so that the two don't
    // combine.
    ExpectBoxCases(*list, {
                              {CDocSearchPanel::kValidated, 1, {"I 1"}},
                              {CDocSearchPanel::kValidated, 2, {"I 2", "I 3"}},
                              {CDocSearchPanel::kValidated, 0, {"I 1", "I 2", "I 3"}},
                              {CDocSearchPanel::kRotating, 1, {"I 2"}},
                              {CDocSearchPanel::kRotating, 2, {"I 1", "I 3"}},
                          });
}

TEST_F(StockListTest, DeletionRewindsTheCounterAndKeepsValidatedInventories) {
    for (const int32_t number : {118, 119, 120})
        Stock(kEntreeStock, "E", number);
    sNumeroPiece counter;
    std::memcpy(counter.prefixe, "E", 1);
    // The counter holds the last number given, here that of the newest entry.
    counter.numero = 120;
    CSociete().SetCompteurPiece(kEntreeStock, counter);
    CDocListView* list = OpenStockList(kEntries);
    ASSERT_NE(list, nullptr);
    m_boxes.answer = kResultYes;
    Select(*list, {"E 118", "E 119", "E 120"});
    list->SendMessage(WM_COMMAND, ID_GRID_DELETE);
    EXPECT_TRUE(Rows(*list).empty());
    // With 120, 119 and 118 gone, the counter falls back to 117, the number before the lowest one
    // deleted.
    EXPECT_EQ(Counter(kEntreeStock), 117);

    // Made while the list is open; the change of tab below brings them into view.
    const sPieceKey validated = Inventory(1, true, false);
    const sPieceKey open = Inventory(2, false, false);
    PickKind(*list, kStockKinds, kInventaire);
    Select(*list, {"I 1", "I 2"});
    // The question for the stock entries is dropped, so the count below is of this deletion alone.
    m_boxes.shown.clear();
    list->SendMessage(WM_COMMAND, ID_GRID_DELETE);
    EXPECT_TRUE(Exists(validated)) << "a validated inventory stays";
    EXPECT_FALSE(Exists(open));
    EXPECT_EQ(m_boxes.shown.size(), 1u) << "no question for the validated inventory";
}

TEST_F(StockListTest, ADocumentOpenInItsWindowStopsTheDeletion) {
    const sPieceKey first = Stock(kSortieStock, "S", 1);
    const sPieceKey second = Stock(kSortieStock, "S", 2);
    // Documents open only once the dossier's currency has a rate.
    CSociete company;
    company.ReadSociete();
    // A rate of 1 from 1 January 2026 is in force on 3 March, the date of the documents.
    ASSERT_GE(CHistDev().SetTaux(Chaine(std::string(company.Rec().CodeDevise()).c_str()),
                                 EDate(1, 1, 2026), 1),
              0);
    CDocListView* list = OpenStockList(kEntries);
    ASSERT_NE(list, nullptr);
    PickKind(*list, kStockKinds, kSortieStock);
    Select(*list, {"S 1"});
    list->SendMessage(WM_COMMAND, CDocListView::ID_MODIFY_PIECES);
    // Lets the events of the opening run before the active window is looked at.
    QApplication::processEvents();
    ASSERT_NE(dynamic_cast<CStockMDIChildWnd*>(m_app->GetMainFrame()->MDIGetActive()), nullptr)
        << "the document opens in its stock window";

    m_boxes.answer = kResultYes;
    m_boxes.shown.clear();
    // S 1 is the open document and S 2 is not, but both must survive. The refusal must also be the
    // only box shown, so no confirmation was asked first.
    Select(*list, {"S 1", "S 2"});
    list->SendMessage(WM_COMMAND, ID_GRID_DELETE);
    EXPECT_TRUE(Exists(first));
    EXPECT_TRUE(Exists(second)) << "the deletion stops at the open document";
    EXPECT_EQ(m_boxes.shown, (Strings{"Suppression impossible !"}));
}

} // namespace
