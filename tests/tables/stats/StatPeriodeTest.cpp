// Item statistics over a period: opening figures, period totals, stock at a date.
#include "tests/support/StockFixture.h"

namespace tx::test {
namespace {

class StatPeriode : public StockFixture {
protected:
    // Two warehouses, so that the tests can check that figures asked for D1 take in nothing of D2.
    StatPeriode() { societe.depots = {"", "D1", "D2"}; }
    // Posts for item A, which the test must have added first. The cost is set before posting; the
    // exits here pass 0.
    void Poste(int kind, double q, double cout, const EDate& date, const char* depot = "D1") {
        LigneTest l(kind, "A", q, date, depot);
        l.Rec().SetPrixRevient(cout);
        ASSERT_TRUE(stock.MajStatsLigne(l.Rec(), true));
    }
};

// Stock of D1 by hand: 10 in November, 7 after December's exit, 12 after January's entry, 8 after
// February's exit. D2 holds only its 100 of March.
TEST_F(StatPeriode, PeriodOverTheYearEndAndStockAtPastDates) {
    AddItem("A", 2);
    Poste(13, 10, 2, EDate(10, 11, 2023));
    Poste(22, 3, 0, EDate(5, 12, 2023));
    Poste(13, 5, 2, EDate(20, 1, 2024));
    Poste(23, 4, 0, EDate(2, 2, 2024));
    Poste(13, 100, 2, EDate(2, 3, 2024), "D2");
    // December to January: the November entry opens, the rest falls in the period.
    stock.stats.InitBuffer();
    EXPECT_EQ(stock.stats.CalcStat(Item("A"), "D1", EDate(1, 12, 2023), EDate(31, 1, 2024)), 1);
    // Rec() gives a view of the table's buffer, not a copy of the figures: r shows whatever was
    // computed last, which the checks after CalcStatCumul rely on.
    const tx::rec::StatArt r = stock.stats.Rec();
    EXPECT_DOUBLE_EQ(r.OuvEntreesQte(), 10);
    EXPECT_DOUBLE_EQ(r.PerEntreesQte(), 5);
    EXPECT_DOUBLE_EQ(r.PerSortiesQte(), 3);
    EXPECT_DOUBLE_EQ(r.FinEntreesQte(), 15);
    EXPECT_DOUBLE_EQ(r.StockFinQte(), 12);
    // The 12 left in stock at a cost of 2.
    EXPECT_DOUBLE_EQ(stock.stats.Rec().StockFinVal(), 24);
    // The date may precede the first movement, giving 0, or lie years after the last one, where
    // the stock carries forward: 2030 still gives 8.
    struct Case {
        EDate date;
        double stock;
    } cases[] = {{EDate(30, 10, 2023), 0},
                 {EDate(30, 11, 2023), 10},
                 {EDate(31, 12, 2023), 7},
                 {EDate(28, 2, 2024), 8},
                 {EDate(1, 1, 2030), 8}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(stock.stats.StockALaDate("A", "D1", c.date), c.stock) << c.date.year;
    // Summed over the warehouses, each from scratch: D2 adds its own entry only.
    EXPECT_EQ(stock.stats.CalcStatCumul(Item("A"), EDate(1, 1, 2024), EDate(31, 3, 2024)), 1);
    // Read through the same r, now showing the sum: 8 in D1 and 100 in D2. The period's entries
    // are 5 + 100, and the 10 of November 2023 is the opening.
    EXPECT_DOUBLE_EQ(r.StockFinQte(), 108);
    EXPECT_DOUBLE_EQ(r.PerEntreesQte(), 105);
    EXPECT_DOUBLE_EQ(r.OuvEntreesQte(), 10);
    EXPECT_DOUBLE_EQ(r.StockValeurUnitaire(), 2);
}

TEST_F(StatPeriode, InventoryBaseAppliesFromItsYear) {
    AddItem("A", 2);
    Poste(13, 10, 2, EDate(10, 3, 2023));
    // Kind 9 is the count. It is posted and validated before the exits below, so that they are
    // entered against an existing inventory.
    Poste(9, 4, 2, EDate(1, 1, 2024));
    AddInventaireValide("A", "D1", EDate(1, 1, 2024));
    Poste(22, 1, 0, EDate(5, 12, 2023)); // before the count: no exit
    Poste(22, 1, 0, EDate(5, 2, 2024));
    stock.stats.InitBuffer();
    ASSERT_EQ(stock.stats.CalcStat(Item("A"), "D1", EDate(1, 1, 2024), EDate(31, 12, 2024)), 1);
    // The base is the 4 counted, not the 10 that entered in 2023.
    EXPECT_DOUBLE_EQ(stock.stats.Rec().InventaireQteAppliquee(), 4);
    EXPECT_DOUBLE_EQ(stock.stats.Rec().PerSortiesQte(), 1);
}

// Up to 30 April 2023, D1 has 10 in and 3 out, so 7. The pending movement is added on top without
// being posted.
TEST_F(StatPeriode, ItemCountersLoadedFromOneWarehouseWithAPendingMovement) {
    AddItem("A", 2);
    Poste(13, 10, 2, EDate(10, 3, 2023));
    Poste(22, 3, 0, EDate(5, 4, 2023));
    Poste(13, 100, 2, EDate(10, 3, 2023), "D2");
    Poste(13, 50, 2, EDate(1, 6, 2023)); // after the date asked
    // Kind 0 adds nothing despite its quantity of 5. Kind 13 raises entries to 12 and stock to 9,
    // kind 25 raises exits to 5 and lowers stock to 5, and kind 9 fills the inventory counter but
    // leaves the stock at 7.
    struct Case {
        int kind;
        double quantite, stock, entrees, sorties, inventaire;
    } cases[] = {
        {0, 5, 7, 10, 3, 0}, {13, 2, 9, 12, 3, 0}, {25, 2, 5, 10, 5, 0}, {9, 4, 7, 10, 3, 4}};
    for (const Case& c : cases) {
        // Reads the item again so that a case does not start from the counters the previous one
        // loaded.
        ASSERT_TRUE(stock.LitArticle("A"));
        stock.ChargeStockDepot(c.kind, c.quantite, "D1", EDate(30, 4, 2023));
        const tx::rec::Article a = stock.articles.Rec();
        EXPECT_DOUBLE_EQ(a.StockReel(), c.stock) << c.kind;
        // No orders are posted in this test, so virtual and real stock agree.
        EXPECT_DOUBLE_EQ(a.StockVirtuel(), c.stock) << c.kind;
        EXPECT_DOUBLE_EQ(a.QteEntrees(), c.entrees) << c.kind;
        EXPECT_DOUBLE_EQ(a.QteSorties(), c.sorties) << c.kind;
        EXPECT_DOUBLE_EQ(a.QteInventaire(), c.inventaire) << c.kind;
    }
    // Before any movement the warehouse holds nothing; without a warehouse nothing is loaded.
    stock.ChargeStockDepot(0, 0, "D1", EDate(1, 1, 2023));
    EXPECT_DOUBLE_EQ(stock.articles.Rec().StockReel(), 0);
    EXPECT_DOUBLE_EQ(stock.articles.Rec().QteEntrees(), 0);
    // 42 is a figure no load here could produce, so finding it again proves that the counter was
    // not written.
    stock.articles.Rec().SetStockReel(42);
    stock.ChargeStockDepot(13, 1, "", EDate(30, 4, 2023));
    EXPECT_DOUBLE_EQ(stock.articles.Rec().StockReel(), 42);
}

} // namespace
} // namespace tx::test
