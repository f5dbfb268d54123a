// Item statistics written into the record's computed area: the monthly columns and their
// labels, the texts of quantities as hours, sums of several records and what a record shows.
#include "core/Durations.h"
#include "core/LanguageInfos.h"
#include "tables/base/TextesCles.h"
#include "tables/stats/CStatArt2.h"
#include "tests/support/StockFixture.h"

namespace tx::test {
namespace {

using tx::rec::StatArt;

// Posts monthly quantity and value pairs into the year records of items, has a period computed
// from them, and checks the figures and texts left in the record buffer. Mois and Calc work on the
// same stock.stats, so a test posts first, then calculates, then reads through R(). The closing
// month of a period falls in column 11 and earlier months go leftwards; column c keeps its
// quantity at index 2c and its value at 2c + 1. The later tests add records together, reset them
// and fill a work table for several warehouses.
class StatColonnes : public StockFixture {
protected:
    StatColonnes() {
        societe.depots = {"", "D1"};
        // The cumulation test names no warehouse and expects the figures of this one.
        societe.depotDefaut = "D1";
    }
    // Adds a (quantity, value) pair into month m of the item's year record in D1.
    void Mois(const std::string& code, int year, int month, int offset, double q, double v,
              const char* depot = "D1") {
        ASSERT_TRUE(stock.stats.OpenStat(Item(code), depot, year, true));
        ASSERT_TRUE(stock.stats.LockStat());
        // The pair is added to what the record holds, so three calls for A in 2024 fill three
        // months of one record. The lock is taken before the addition, and the record is written
        // back at its own position.
        stock.stats.CumulePaire(offset, month, q, v, true);
        ASSERT_GE(stock.stats.WriteStat(stock.stats.Position()), 0);
    }
    int Calc(const std::string& code, const EDate& debut, const EDate& fin) {
        return stock.stats.CalcStat(Item(code), "D1", debut, fin);
    }
    static std::string Libelle(int mois, int annee) {
        // Months count from 1 but the names are indexed from 0: March, 3, reads entry 2.
        return std::string(ELanguageInfos().MonthNames(true)[size_t(mois - 1)].c_str()) + " " +
               std::to_string(annee);
    }
    // Returned by value, yet a view on the buffer: setters called on the temporary change the
    // record itself, and the column test relies on this to seed it.
    StatArt R() { return stock.stats.Rec(); }
};

TEST_F(StatColonnes, ColumnsShowTheMonthsThePeriodReaches) {
    AddItem("A", 2);
    Mois("A", 2023, 3, StatArt::kEntreesOffset, 30, 0);
    Mois("A", 2024, 1, StatArt::kEntreesOffset, 1, 0);
    Mois("A", 2024, 2, StatArt::kEntreesOffset, 2, 0);
    Mois("A", 2024, 3, StatArt::kEntreesOffset, 3, 0);
    struct Colonne {
        int c, mois, annee;
        double entrees;
    };
    struct Case {
        EDate debut, fin;
        double periode;
        std::vector<Colonne> ecrites;
        // A month can count in the period total without being shown. From 20 January to 10 March,
        // stepping back from the end gives 10 February, then 10 January, which is before the
        // start: January's 1 is in the total of 6, but column 9 is untouched.
        std::vector<int> gardees; // columns that keep what the buffer held
    } cases[] = {
        {EDate(1, 1, 2024),
         EDate(31, 3, 2024),
         6,
         {{9, 1, 2024, 1}, {10, 2, 2024, 2}, {11, 3, 2024, 3}},
         {0, 8}},
        // 28 February moved back a month is before the start: January counts, unshown.
        {EDate(31, 1, 2024), EDate(28, 2, 2024), 3, {{11, 2, 2024, 2}}, {10}},
        {EDate(20, 1, 2024), EDate(10, 3, 2024), 6, {{10, 2, 2024, 2}, {11, 3, 2024, 3}}, {9}},
        // Fifteen months: each column ends with the oldest month that falls on it.
        {EDate(1, 1, 2023),
         EDate(31, 3, 2024),
         36,
         {{11, 3, 2023, 30}, {10, 2, 2023, 0}, {0, 4, 2023, 0}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Libelle(c.debut.month, c.debut.year) + " " + std::to_string(c.debut.day));
        stock.stats.InitBuffer();
        // Marks every column with values no calculation here produces, so that a column written
        // with 0, such as February 2023, differs from one left alone.
        for (int col = 0; col < 12; ++col) {
            R().SetColEntrees(2 * col, -1);
            R().SetColLibelles(col, "x");
        }
        ASSERT_EQ(Calc("A", c.debut, c.fin), 1);
        EXPECT_DOUBLE_EQ(R().PerEntreesQte(), c.periode);
        for (const Colonne& e : c.ecrites) {
            EXPECT_DOUBLE_EQ(R().ColEntrees(2 * e.c), e.entrees) << e.c;
            EXPECT_EQ(R().ColLibelles(e.c), Libelle(e.mois, e.annee)) << e.c;
        }
        for (int g : c.gardees) {
            EXPECT_DOUBLE_EQ(R().ColEntrees(2 * g), -1) << g;
            EXPECT_EQ(R().ColLibelles(g), "x") << g;
        }
    }
    stock.stats.InitBuffer();
    // A start after the end yields 0, and so does an item without any year record, as B below.
    EXPECT_EQ(Calc("A", EDate(1, 4, 2024), EDate(31, 3, 2024)), 0);
    AddItem("B", 2);
    EXPECT_EQ(Calc("B", EDate(1, 1, 2024), EDate(31, 3, 2024)), 0);
}

TEST_F(StatColonnes, EmptyDatesStandForTheCurrentMonth) {
    AddItem("A", 2);
    // The movement is posted in the month of the clock, so the expected column and label hold on
    // whatever day the test runs.
    EDate today;
    today.Today();
    Mois("A", today.year, today.month, StatArt::kEntreesOffset, 7, 14);
    stock.stats.InitBuffer();
    ASSERT_EQ(Calc("A", EDate(), EDate()), 1);
    EXPECT_DOUBLE_EQ(R().ColEntrees(22), 7);
    EXPECT_EQ(R().ColLibelles(11), Libelle(today.month, today.year));
    EXPECT_EQ(R().ColLibelles(10), "");
}

TEST_F(StatColonnes, NetMovementValuedAtCostWhenNegativeAndSalesAsHours) {
    AddItem("A", 2);
    Mois("A", 2024, 1, StatArt::kEntreesOffset, 10, 10);
    Mois("A", 2024, 1, StatArt::kSortiesOffset, 4, 30);
    Mois("A", 2024, 1, StatArt::kVentesOffset, 1.5, 3);
    stock.stats.InitBuffer();
    ASSERT_EQ(Calc("A", EDate(1, 1, 2024), EDate(31, 1, 2024)), 1);
    // Six left, valued -20 by the movements: at the item's cost price instead.
    EXPECT_DOUBLE_EQ(R().ColMouvementNet(22), 6);
    // The movements give 10 - 30 = -20 in value, so the 6 left are taken at the item's cost of 2,
    // which makes 12. The 1.5 sold is not deducted from the quantity.
    EXPECT_DOUBLE_EQ(R().ColMouvementNet(23), 12);
    EXPECT_DOUBLE_EQ(R().StockFinQte(), 6);
    EXPECT_DOUBLE_EQ(R().StockFinVal(), 12);
    EXPECT_DOUBLE_EQ(R().FinSortiesQte2(), 4);
    const std::string heures(FormatHoursMinutes(1.5).c_str());
    EXPECT_EQ(heures, "     1h30");
    EXPECT_EQ(R().ColVentesHeures(11), heures);
    EXPECT_EQ(R().PerVentesHeures(), heures);
    EXPECT_EQ(R().FinVentesHeures(), heures);
    EXPECT_EQ(R().OuvVentesHeures(), ""); // no opening sales: the text is left alone
}

TEST_F(StatColonnes, HasStatBySalesOrByStockMovements) {
    struct Case {
        const char* what;
        int year, offset;
        bool ventes, mouvements;
    } cases[] = {
        {"nothing", 0, 0, false, false},
        {"entries in the period", 2024, StatArt::kEntreesOffset, true, true},
        {"sales in the period", 2024, StatArt::kVentesOffset, true, false},
        {"exits before the period", 2023, StatArt::kSortiesOffset, false, true},
        {"customer orders", 2024, StatArt::kCommandesClientsOffset, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new item for each case keeps the movements of one case out of the next.
        const std::string code = "I" + std::to_string(n++);
        AddItem(code, 2);
        if (c.year != 0)
            Mois(code, c.year, 2, c.offset, 3, 6);
        stock.stats.InitBuffer();
        // The result is not checked: the first item has no record to calculate from, and HasStat
        // must still answer false for it.
        Calc(code, EDate(1, 1, 2024), EDate(31, 3, 2024));
        EXPECT_EQ(stock.stats.HasStat(0), c.ventes);
        EXPECT_EQ(stock.stats.HasStat(1), c.mouvements);
        EXPECT_FALSE(stock.stats.HasStat(2));
    }
}

TEST_F(StatColonnes, RecordsAddUpAndResetKeepsKeyAndTexts) {
    AddItem("A", 2);
    AddItem("B", 2);
    Mois("A", 2024, 1, StatArt::kEntreesOffset, 10, 20);
    Mois("B", 2024, 1, StatArt::kEntreesOffset, 5, 20);
    Mois("B", 2024, 1, StatArt::kVentesOffset, 1, 4);
    // A second object with its own buffer holds B's figures while stock.stats calculates A's.
    tx::stats::CStatArt autre(0, false);
    autre.InitBuffer();
    ASSERT_EQ(autre.CalcStat(Item("B"), "D1", EDate(1, 1, 2024), EDate(31, 1, 2024)), 1);
    stock.stats.InitBuffer();
    R().SetCodeArticle("A");
    ASSERT_EQ(Calc("A", EDate(1, 1, 2024), EDate(31, 1, 2024)), 1);
    stock.stats.AddCumuls(autre.GetBuffer());
    EXPECT_DOUBLE_EQ(R().StockFinQte(), 15);
    EXPECT_DOUBLE_EQ(R().StockFinVal(), 40);
    EXPECT_DOUBLE_EQ(R().ColEntrees(22), 15);
    EXPECT_DOUBLE_EQ(R().ColMouvementNet(22), 15);
    EXPECT_DOUBLE_EQ(R().PerVentesQte(), 1);
    // The unit value is worked out again from the sums, 40 / 15, not added up from A's 2 and B's
    // 4.
    EXPECT_DOUBLE_EQ(R().StockValeurUnitaire(), 40.0 / 15);
    EXPECT_DOUBLE_EQ(autre.Rec().StockValeurUnitaire(), 4);
    EXPECT_EQ(R().ColLibelles(11), Libelle(1, 2024));
    // The sales text was B's only; adding leaves texts alone.
    EXPECT_EQ(R().PerVentesHeures(), "");
    stock.stats.ResetCumuls();
    EXPECT_EQ(R().CodeArticle(), "A");
    EXPECT_EQ(R().ColLibelles(11), Libelle(1, 2024));
    for (double v : {R().StockFinQte(), R().ColEntrees(22), R().PerEntreesQte(),
                     R().StockValeurUnitaire(), R().Entrees(0)})
        EXPECT_EQ(v, 0);
}

TEST_F(StatColonnes, OneWarehouseCumulationIsTheDefaultWarehouse) {
    AddItem("A", 2);
    Mois("A", 2024, 1, StatArt::kEntreesOffset, 10, 20);
    EXPECT_EQ(stock.stats.CalcStatCumul(Item("A"), EDate(1, 1, 2024), EDate(31, 1, 2024)), 1);
    EXPECT_DOUBLE_EQ(R().StockFinQte(), 10);
    // No InitBuffer comes between the two calls: the 10 of the first must be gone even though this
    // one finds nothing and returns 0.
    EXPECT_EQ(stock.stats.CalcStatCumul(Item("A"), EDate(1, 1, 2020), EDate(31, 1, 2020)), 0);
    EXPECT_DOUBLE_EQ(R().StockFinQte(), 0);
}

TEST_F(StatColonnes, WorkTableShowsEachWarehouseAndTheirSumForToday) {
    societe.depots = {"", "D1", "D2"};
    AddItem("A", 2);
    AddItem("B", 2);
    EDate today;
    today.Today();
    Mois("A", today.year, today.month, StatArt::kEntreesOffset, 10, 20, "D1");
    Mois("A", today.year, today.month, StatArt::kEntreesOffset, 5, 10, "D2");
    tx::stats::CStatArt2 travail;
    ASSERT_TRUE(travail.Remplir());
    ASSERT_TRUE(travail.Remplir()); // refilled, not added to
    // Two items with three rows each: D1, D2 and the sum under an empty warehouse code. B gets its
    // rows without having any movement.
    EXPECT_EQ(travail.GetNbDatas(true), 6);
    struct Case {
        const char* article;
        const char* depot;
        double stock;
    } cases[] = {{"A", "D1", 10}, {"A", "D2", 5}, {"A", "", 15}, {"B", "", 0}, {"A", "D1", 10}};
    for (const Case& c : cases) {
        // The key ends with two zero bytes, so its length is passed along with it.
        const std::string key = KeyText(c.article, 17) + KeyText(c.depot, 5) + std::string(2, 0);
        ASSERT_GE(travail.GetEqual(0, key.data(), int(key.size())), 0) << c.article << c.depot;
        EXPECT_DOUBLE_EQ(travail.Rec().StockFinQte(), c.stock) << c.article << c.depot;
    }
}

} // namespace
} // namespace tx::test
