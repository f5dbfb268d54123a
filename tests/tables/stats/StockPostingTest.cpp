// Stock posting of document lines: the item's counters and average cost, and the monthly
// statistics of the item and of its family, collection and generic item.
#include "dictionary/rec/StatCollection.h"
#include "dictionary/rec/StatFamArt.h"
#include "tests/support/StockFixture.h"

namespace tx::test {
namespace {

using tx::rec::StatArt;

class StockPosting : public StockFixture {
protected:
    // The line is passed by reference because posting writes the average cost back into it. To
    // take a line off, pass the same object again with add false, so that it still carries that
    // cost.
    bool Poste(LigneTest& l, bool add = true) { return stock.MajStatsLigne(l.Rec(), add); }
    // A line with its unit cost price (purchases and counts come in at it).
    LigneTest Ligne(int kind, double q, double cout, const EDate& date, const char* depot = "D1") {
        LigneTest l(kind, "A", q, date, depot);
        l.Rec().SetPrixRevient(cout);
        return l;
    }
    // Month m's (quantity, value) of the pair array at `offset` of item A's record.
    std::pair<double, double> Paire(int offset, int year, int m, const char* depot = "D1") {
        // Each month takes 16 bytes, a quantity followed by its value 8 bytes further on. March, m
        // = 3, starts at offset + 32 and has its value at offset + 40.
        return {Stat(stock.stats, "A", depot, year, offset + 16 * (m - 1)),
                Stat(stock.stats, "A", depot, year, offset + 16 * (m - 1) + 8)};
    }
    const EDate mars{15, 3, 2024};
};

// The receptions give 50 / 10 = 5, then (50 + 80) / 20 = 6.5. Four units leave at 6.5, which is
// 26, so 16 units worth 104 remain and the average stays at 6.5.
TEST_F(StockPosting, WeightedAverageCostFollowsReceptionsAndExitsKeepIt) {
    AddItem("A", 3);
    auto r1 = Ligne(11, 10, 5, mars);
    auto r2 = Ligne(11, 10, 8, mars);
    ASSERT_TRUE(Poste(r1));
    EXPECT_DOUBLE_EQ(Item("A").PUMP(), 5);
    ASSERT_TRUE(Poste(r2));
    EXPECT_DOUBLE_EQ(Item("A").PUMP(), 6.5);
    // The delivery brings no cost of its own; posting gives it the current average.
    auto livraison = Ligne(22, 4, 0, mars);
    ASSERT_TRUE(Poste(livraison));
    EXPECT_DOUBLE_EQ(livraison.Rec().CoutMoyen(), 6.5);
    tx::rec::Article a = Item("A");
    EXPECT_DOUBLE_EQ(a.StockReel(), 16);
    EXPECT_DOUBLE_EQ(a.ValStockReel(), 104);
    EXPECT_DOUBLE_EQ(a.ValSorties(), 26);
    EXPECT_DOUBLE_EQ(a.PUMP(), 6.5);

    // A dearer reception moves the average; removing the delivery takes off the cost it went
    // out at, not the new average.
    auto r3 = Ligne(11, 16, 14, mars);
    // 16 units at 14 add 224, so the average becomes (104 + 224) / 32 = 10.25.
    ASSERT_TRUE(Poste(r3));
    EXPECT_DOUBLE_EQ(Item("A").PUMP(), 10.25);
    // The delivery comes off at 4 x 6.5 = 26, which brings the exits back to exactly 0. At the new
    // average it would take off 41 and leave -15.
    ASSERT_TRUE(Poste(livraison, false));
    a = Item("A");
    EXPECT_DOUBLE_EQ(a.QteSorties(), 0);
    EXPECT_DOUBLE_EQ(a.ValSorties(), 0);
    EXPECT_EQ(Paire(StatArt::kSortiesOffset, 2024, 3), std::make_pair(0.0, 0.0));
}

TEST_F(StockPosting, AverageCostWithoutStock) {
    struct Case {
        double stock, valeur;
        bool sansCoutParDefaut;
        double pump;
    } cases[] = {{10, 50, false, 5}, {0, 0, false, 3}, {0, 0, true, 0}, {-2, 10, false, 3}};
    AddItem("A", 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock);
        stock.articles.bSansCoutParDefaut = c.sansCoutParDefaut;
        // The returned record is a view on the buffer of stock.articles, so the entries set here
        // are what the two calculations read, and a shows their result.
        tx::rec::Article a = Item("A");
        a.SetQteEntrees(c.stock);
        a.SetValEntrees(c.valeur);
        // The stock must be worked out from the entries before CalcPUMP can divide its value by
        // its quantity.
        stock.articles.CalcStocks();
        stock.articles.CalcPUMP();
        EXPECT_DOUBLE_EQ(a.PUMP(), c.pump);
    }
}

TEST_F(StockPosting, FamilyCanValueAtLastPurchasePrice) {
    // The last flag makes the family value its items at the latest purchase price: 9 here, where a
    // weighted average would give (50 + 90) / 20 = 7.
    AddFamille("F", false, true);
    AddItem("A", 3, "F");
    auto r1 = Ligne(12, 10, 5, mars);
    auto r2 = Ligne(12, 10, 9, EDate(16, 3, 2024));
    // A number of its own makes the second purchase a separate document.
    r2.Rec().SetNumero(2);
    ASSERT_TRUE(Poste(r1));
    ASSERT_TRUE(Poste(r2));
    EXPECT_DOUBLE_EQ(Item("A").PUMP(), 9);
    // The exit is dated the 15th, before the purchase of the 16th, and still takes 9: the cost is
    // the one in force when the line is posted.
    auto sortie = Ligne(25, 1, 0, mars);
    ASSERT_TRUE(Poste(sortie));
    EXPECT_DOUBLE_EQ(sortie.Rec().CoutMoyen(), 9);
}

TEST_F(StockPosting, RemovingTheOnlySupplierInvoiceClearsTheLastPurchase) {
    AddItem("A", 3);
    auto facture = Ligne(12, 10, 5, mars);
    ASSERT_TRUE(Poste(facture));
    EXPECT_EQ(Item("A").DateDernierAchat(), mars);
    EXPECT_DOUBLE_EQ(Item("A").DernierPxAchat(), 5);
    // No earlier purchase is left to fall back on, so the date, kind and quantity of the last one
    // are emptied.
    ASSERT_TRUE(Poste(facture, false));
    tx::rec::Article a = Item("A");
    EXPECT_TRUE(a.DateDernierAchat().IsNull());
    EXPECT_EQ(a.TypeDernierAchat(), 0);
    EXPECT_DOUBLE_EQ(a.QteDernierAchat(), 0);
}

TEST_F(StockPosting, DeliveryBeforeTheLastInventoryMovesStatisticsOnly) {
    AddItem("A", 3);
    // The validated count of 1 April already reflects what left in March, so an earlier delivery
    // must not lower the stock a second time.
    AddInventaireValide("A", "D1", EDate(1, 4, 2024));
    auto avant = Ligne(23, 2, 0, mars);
    ASSERT_TRUE(Poste(avant));
    tx::rec::Article a = Item("A");
    EXPECT_DOUBLE_EQ(a.QteSorties(), 0);
    EXPECT_DOUBLE_EQ(a.ValSorties(), 0);
    // No stock exit in the statistics either, but the sale is there.
    EXPECT_EQ(Paire(StatArt::kSortiesOffset, 2024, 3).first, 0);
    EXPECT_EQ(Paire(StatArt::kVentesOffset, 2024, 3).first, 2);
}

TEST_F(StockPosting, InvoiceDeliveredAnotherDaySplitsExitAndSale) {
    // The exit goes to the delivery's month and the sale to the invoice's, across the year's end
    // as within one year (where one record takes both); taking the line off leaves nothing.
    struct Case {
        EDate facture, livraison;
    } cases[] = {
        {EDate(20, 12, 2023), EDate(3, 1, 2024)},
        {EDate(20, 3, 2024), EDate(3, 2, 2024)},
    };
    AddItem("A", 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facture.year);
        auto facture = Ligne(23, 2, 0, c.facture);
        // This delivery date, different from the invoice's own, is what separates the exit from
        // the sale.
        facture.Rec().SetDateLivraison(c.livraison);
        // The first two figures are the cells that must move. The last two are the same cells with
        // the months swapped, which stay at 0 unless both movements went to one month. Each call
        // reads the tables again.
        const auto figures = [&] {
            return std::vector<double>{
                Paire(StatArt::kSortiesOffset, c.livraison.year, c.livraison.month).first,
                Paire(StatArt::kVentesOffset, c.facture.year, c.facture.month).first,
                Paire(StatArt::kSortiesOffset, c.facture.year, c.facture.month).first,
                Paire(StatArt::kVentesOffset, c.livraison.year, c.livraison.month).first};
        };
        ASSERT_TRUE(Poste(facture));
        EXPECT_EQ(figures(), (std::vector<double>{2, 2, 0, 0}));
        EXPECT_DOUBLE_EQ(Item("A").QteSorties(), 2);
        ASSERT_TRUE(Poste(facture, false));
        EXPECT_EQ(figures(), (std::vector<double>{0, 0, 0, 0}));
        EXPECT_DOUBLE_EQ(Item("A").QteSorties(), 0);
    }
}

TEST_F(StockPosting, KindsThatTurnIntoEntriesAndExits) {
    // The expected figures are March quantities in the statistics for a line of 4 units. A plain
    // item on kind 26 is booked as an exit of -4, not as an entry of 4.
    struct Case {
        int kind;
        int typeArticle;
        int caisse;
        double entrees, sorties, sortiesD2, entreesD2;
    } cases[] = {
        {26, 0, 0, 0, -4, 0, 0}, // a plain item consumed by a manufacturing order
        {26, 1, 0, 4, 0, 0, 0},  // a manufactured item comes in
        {27, 0, 0, 0, 4, 0, 4},  // a transfer leaves D1 for D2
        {24, 0, 3, 0, 0, 0, 0},  // a till line of type 3 moves nothing
        {24, 0, 0, 0, 4, 0, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new item code for each case, K0 to K4, keeps one case's figures out of the next.
        const std::string code = "K" + std::to_string(n++);
        AddItem(code, 2);
        stock.articles.Rec().SetTypeArticle(uint8_t(c.typeArticle));
        // The kind of item must be saved before posting, since it decides whether kind 26 counts
        // as an entry or an exit.
        ASSERT_GE(stock.articles.Update(), 0);
        LigneTest l(c.kind, code, 4, mars);
        l.Rec().SetTypeCaisse(uint8_t(c.caisse));
        // All the lines name D2, but the transfer is the one case that expects an entry there.
        l.Rec().SetCodeDepotDestination("D2");
        ASSERT_TRUE(stock.MajStatsLigne(l.Rec(), true));
        EXPECT_DOUBLE_EQ(Stat(stock.stats, code, "D1", 2024, StatArt::kEntreesOffset + 32),
                         c.entrees);
        EXPECT_DOUBLE_EQ(Stat(stock.stats, code, "D1", 2024, StatArt::kSortiesOffset + 32),
                         c.sorties);
        EXPECT_DOUBLE_EQ(Stat(stock.stats, code, "D2", 2024, StatArt::kEntreesOffset + 32),
                         c.entreesD2);
        tx::rec::Article a = Item(code);
        // The item's own counters cover all warehouses, so the transfer cancels out: 0 + 4 - 4 =
        // 0.
        EXPECT_DOUBLE_EQ(a.QteEntrees() - a.QteSorties(), c.entrees + c.entreesD2 - c.sorties);
    }
}

TEST_F(StockPosting, SideTablesSumTheirItemsAndCountsComeOffAgain) {
    AddFamille("F");
    AddItem("A", 2, "F", "COL");
    AddItem("B", 2, "F", "COL");
    LigneTest a(9, "A", 5, mars), b(9, "B", 7, mars);
    a.Rec().SetPrixRevient(2);
    b.Rec().SetPrixRevient(2);
    ASSERT_TRUE(stock.MajStatsLigne(a.Rec(), true));
    ASSERT_TRUE(stock.MajStatsLigne(b.Rec(), true));
    // The counted quantity is one figure for the year, not a month array, so no month offset is
    // added, unlike the sales below.
    const int base = tx::rec::StatFamArt::kInventaireQuantiteOffset;
    EXPECT_DOUBLE_EQ(Stat(*stock.stats.Familles(), "F", "D1", 2024, base), 12);
    EXPECT_DOUBLE_EQ(Stat(stock.stats, "A", "D1", 2024, StatArt::kInventaireQuantiteOffset), 5);
    // Taking B's count off leaves A's: 5 + 7 = 12 goes back to 5.
    ASSERT_TRUE(stock.MajStatsLigne(b.Rec(), false));
    EXPECT_DOUBLE_EQ(Stat(*stock.stats.Familles(), "F", "D1", 2024, base), 5);
    // 32 bytes in is March's quantity: two months of 16 bytes each.
    const int ventes = tx::rec::StatFamArt::kVentesOffset + 32;
    LigneTest f(23, "B", 3, mars);
    ASSERT_TRUE(stock.MajStatsLigne(f.Rec(), true));
    EXPECT_DOUBLE_EQ(Stat(*stock.stats.Familles(), "F", "D1", 2024, ventes), 3);
    EXPECT_DOUBLE_EQ(Stat(*stock.stats.Collections(), "COL", "D1", 2024,
                          tx::rec::StatCollection::kVentesOffset + 32),
                     3);
}

TEST_F(StockPosting, NonStockItemInvoiceRemovalTakesOffWhatItAdded) {
    AddItem("A", 3, "", "", true);
    LigneTest l(23, "A", 2, mars);
    // PosteLigne works on the item currently loaded, so the item has to be read first.
    ASSERT_TRUE(stock.LitArticle("A"));
    ASSERT_TRUE(stock.PosteLigne(l.Rec(), 2, 6, 0, true, false));
    EXPECT_DOUBLE_EQ(Item("A").ValSorties(), 6);
    // The removal is given the same quantity 2 and value 6 as the posting, so both counters return
    // to 0.
    ASSERT_TRUE(stock.PosteLigne(l.Rec(), 2, 6, 0, false, false));
    EXPECT_DOUBLE_EQ(Item("A").QteSorties(), 0);
    EXPECT_DOUBLE_EQ(Item("A").ValSorties(), 0);
}

} // namespace
} // namespace tx::test
