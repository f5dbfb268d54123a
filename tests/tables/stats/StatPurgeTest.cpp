// The purge at an inventory: the entries and exits up to the inventory's month leave the item's
// statistics, its family's and its counters; later movements stay.
#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatArtMaster.h"
#include "dictionary/rec/StatFamArt.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArtMaster.h"
#include "tables/stats/PurgeInventaire.h"
#include "tests/support/StockFixture.h"

namespace tx::test {
namespace {

using tx::rec::StatArt;
using tx::rec::StatFamArt;

// The tests post movements around an inventory date, purge, then compare the monthly arrays and
// the counters with what should be left.
class StatPurge : public StockFixture {
protected:
    void Poste(int kind, double q, double cout, const EDate& date, const char* depot = "D1") {
        LigneTest l(kind, "A", q, date, depot);
        l.Rec().SetPrixRevient(cout);
        l.Rec().SetPrefixe("M");
        ASSERT_TRUE(stock.MajStatsLigne(l.Rec(), true));
    }
    // Month m's quantity of the pair array at `offset`.
    double Qte(tx::stats::CStatAnnee& table, const char* code, int offset, int year, int m,
               const char* depot = "D1") {
        // Each month is a pair of 16 bytes with the quantity first: January is at the offset
        // itself, December 176 bytes further. Months run from 1 to 12.
        return Stat(table, code, depot, year, offset + 16 * (m - 1));
    }
};

TEST_F(StatPurge, MovementsUpToTheInventoryLeaveStatisticsFamilyAndCounters) {
    AddFamille("F1");
    AddItem("A", 2, "F1");
    const EDate inventaire(15, 3, 2025);
    Poste(13, 2, 2, EDate(10, 12, 2024)); // earlier year: goes whole
    Poste(13, 10, 2, EDate(5, 1, 2025));
    Poste(22, 3, 0, EDate(8, 2, 2025));
    Poste(12, 4, 2, EDate(20, 3, 2025));      // the inventory's month: its purchases stay
    Poste(13, 5, 2, EDate(2, 6, 2025));       // after: stays
    Poste(13, 7, 2, EDate(2, 6, 2025), "D2"); // another warehouse: stays
    // Built by hand rather than through Poste because the same line is needed again: it is first
    // posted as the count, then handed to the purge.
    LigneTest compte(9, "A", 20, inventaire);
    compte.Rec().SetPrefixe("INV");
    compte.Rec().SetNumero(4);
    ASSERT_TRUE(stock.MajStatsLigne(compte.Rec(), true));
    // The purge takes the item table as well and lowers its counters, so the item has to be the
    // current record beforehand.
    ASSERT_TRUE(stock.LitArticle("A"));
    ASSERT_TRUE(stock.stats.PurgeStat(compte.Rec(), stock.articles, inventaire));

    tx::stats::CStatArt& s = stock.stats;
    // The rows cover an earlier year, the months before the inventory, its own month and a later
    // one. In March 2025 entries must read 0 while purchases keep their 4.
    struct Case {
        int offset, year, month;
        double qte;
    } cases[] = {
        {StatArt::kEntreesOffset, 2024, 12, 0}, {StatArt::kEntreesOffset, 2025, 1, 0},
        {StatArt::kSortiesOffset, 2025, 2, 0},  {StatArt::kEntreesOffset, 2025, 3, 0},
        {StatArt::kAchatsOffset, 2025, 3, 4},   {StatArt::kEntreesOffset, 2025, 6, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "/" << c.month);
        EXPECT_EQ(Qte(s, "A", c.offset, c.year, c.month), c.qte);
        // Turns an item offset into the family's by keeping its distance from the entries array.
        // This holds as long as both records lay out the entries, exits and purchases in the same
        // order and spacing.
        const int famille = c.offset - StatArt::kEntreesOffset + StatFamArt::kEntreesOffset;
        EXPECT_EQ(Qte(*s.Familles(), "F1", famille, c.year, c.month), c.qte);
    }
    EXPECT_EQ(Qte(s, "A", StatArt::kEntreesOffset, 2025, 6, "D2"), 7);
    // The count's own base leaves the item and the family along with the movements.
    EXPECT_EQ(Stat(s, "A", "D1", 2025, StatArt::kInventaireQuantiteOffset), 0);
    EXPECT_EQ(Stat(*s.Familles(), "F1", "D1", 2025, StatFamArt::kInventaireQuantiteOffset), 0);
    // Fetches the item again after the purge; entries left are 5 in D1 and 7 in D2.
    const tx::rec::Article a = Item("A");
    EXPECT_DOUBLE_EQ(a.QteEntrees(), 12) << "June in both warehouses";
    EXPECT_DOUBLE_EQ(a.QteSorties(), 0);
    EXPECT_DOUBLE_EQ(a.QteInventaire(), 0) << "the count applied at the date is taken off";
}

TEST_F(StatPurge, GenericItemLosesThePurgedMovementsAndTheCountThatApplied) {
    CArtMaster masters;
    masters.InitBuffer();
    masters.Rec().SetCodeMaster("MAST001");
    // The generic item exists before an item or a line refers to it, as its counters are checked
    // at the end.
    ASSERT_GE(masters.Insert(), 0);
    AddItem("A", 2, "", "", false, "MAST001");
    const EDate inventaire(15, 3, 2025);
    // Takes the line by value and returns it, so that the count can be kept for the purge. It uses
    // EXPECT because ASSERT needs a function returning void.
    auto poste = [&](LigneTest l, double cout) {
        l.Rec().SetPrixRevient(cout);
        l.Rec().SetCodeArtMaster("MAST001");
        l.Rec().SetGamme1("01"); // a variant: the generic item counts it
        EXPECT_TRUE(stock.MajStatsLigne(l.Rec(), true));
        return l;
    };
    poste(LigneTest(13, "A", 2, EDate(10, 12, 2024)), 2);
    poste(LigneTest(22, "A", 3, EDate(8, 2, 2025)), 0);
    poste(LigneTest(13, "A", 5, EDate(2, 6, 2025)), 2);
    poste(LigneTest(13, "A", 7, EDate(2, 6, 2025), "D2"), 2);
    LigneTest compte = poste(LigneTest(9, "A", 20, inventaire), 2);
    // The key is built for the full width of the code field, and its size is passed on as the key
    // length.
    const std::string key = KeyText("MAST001", tx::rec::ArtMaster::kCodeMasterWidth);
    ASSERT_GE(masters.GetEqual(0, key.data(), int(key.size())), 0);
    // The counter is noted before the purge so that the last check can measure the change, a drop
    // of exactly the 20 counted.
    const double inventaireAvant = masters.Rec().QteInventaireMaster();
    tx::stats::CStatArtMaster& s = *stock.stats.Masters();
    ASSERT_TRUE(s.PurgeStat(compte.Rec(), masters, inventaire));

    using tx::rec::StatArtMaster;
    struct Case {
        int offset, year, month;
        double qte;
    } cases[] = {{StatArtMaster::kEntreesOffset, 2024, 12, 0},
                 {StatArtMaster::kSortiesOffset, 2025, 2, 0},
                 {StatArtMaster::kEntreesOffset, 2025, 6, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(Qte(s, "MAST001", c.offset, c.year, c.month), c.qte) << c.year << "/" << c.month;
    EXPECT_EQ(Qte(s, "MAST001", StatArtMaster::kEntreesOffset, 2025, 6, "D2"), 7);
    // Reads the record again, so that the checks see the counters as stored.
    ASSERT_GE(masters.GetEqual(0, key.data(), int(key.size())), 0);
    const tx::rec::ArtMaster m = masters.Rec();
    EXPECT_DOUBLE_EQ(m.QteEntreesMaster(), 12) << "June in both warehouses";
    EXPECT_DOUBLE_EQ(m.QteSortiesMaster(), 0);
    EXPECT_DOUBLE_EQ(m.QteInventaireMaster(), inventaireAvant - 20);
}

// Two counted items share one generic item. The purge has to handle both items, yet treat MAST001
// a single time while still removing the movements of A and of B from it.
TEST_F(StatPurge, ACountPurgesEveryCountedItemAndTheirGenericItemOnce) {
    CArtMaster masters;
    masters.InitBuffer();
    masters.Rec().SetCodeMaster("MAST001");
    ASSERT_GE(masters.Insert(), 0);
    AddItem("A", 2, "", "", false, "MAST001");
    AddItem("B", 2, "", "", false, "MAST001");
    const EDate inventaire(15, 3, 2025);
    auto poste = [&](int kind, const char* code, double q, const EDate& date) {
        LigneTest l(kind, code, q, date);
        l.Rec().SetPrixRevient(2);
        l.Rec().SetCodeArtMaster("MAST001");
        l.Rec().SetGamme1("01");
        l.Rec().SetPrefixe("INV");
        EXPECT_TRUE(stock.MajStatsLigne(l.Rec(), true));
        return l;
    };
    // Counts of earlier years: the generic item sums every year's base, so a second purge
    // of it would take the bases the first one left off its counters again.
    poste(9, "A", 1, EDate(10, 6, 2023));
    poste(9, "A", 3, EDate(10, 6, 2024));
    poste(13, "A", 2, EDate(10, 12, 2024));
    poste(13, "B", 4, EDate(5, 1, 2025));
    poste(13, "A", 5, EDate(2, 6, 2025));
    // Elements of a braced list are evaluated from left to right, so A's count is posted before
    // B's. The lines are kept to be purged below.
    std::vector<LigneTest> compte = {poste(9, "A", 20, inventaire), poste(9, "B", 6, inventaire)};
    const std::string key = KeyText("MAST001", tx::rec::ArtMaster::kCodeMasterWidth);
    ASSERT_GE(masters.GetEqual(0, key.data(), int(key.size())), 0);
    const double inventaireAvant = masters.Rec().QteInventaireMaster();
    // 1 + 3 from the earlier years and 20 + 6 from this count. The precondition is asserted
    // because the final 0 would mean little if the counter had started at 0.
    ASSERT_DOUBLE_EQ(inventaireAvant, 30);

    // One object takes both lines of the count. A separate one per line would have no way of its
    // own to know that MAST001 was already done.
    tx::stats::PurgeInventaire purge(inventaire);
    for (LigneTest& l : compte)
        ASSERT_TRUE(purge.PurgeLigne(l.Rec(), false));

    tx::stats::CStatArt& s = stock.stats;
    // A's December entry and B's January one are gone from the items; A's June entry comes after
    // the inventory and is the 5 that remains.
    EXPECT_EQ(Qte(s, "A", StatArt::kEntreesOffset, 2024, 12), 0);
    EXPECT_EQ(Qte(s, "B", StatArt::kEntreesOffset, 2025, 1), 0);
    EXPECT_DOUBLE_EQ(Item("A").QteEntrees(), 5);
    EXPECT_DOUBLE_EQ(Item("B").QteEntrees(), 0);
    using tx::rec::StatArtMaster;
    tx::stats::CStatArtMaster& g = *s.Masters();
    // December came from A and January from B: both must be gone from the generic item although it
    // is purged once.
    EXPECT_EQ(Qte(g, "MAST001", StatArtMaster::kEntreesOffset, 2024, 12), 0);
    EXPECT_EQ(Qte(g, "MAST001", StatArtMaster::kEntreesOffset, 2025, 1), 0);
    EXPECT_EQ(Qte(g, "MAST001", StatArtMaster::kEntreesOffset, 2025, 6), 5);
    ASSERT_GE(masters.GetEqual(0, key.data(), int(key.size())), 0);
    EXPECT_DOUBLE_EQ(masters.Rec().QteEntreesMaster(), 5);
    // All 30 are taken off, bases of 2023 and 2024 included. A second pass would take the older
    // ones off again and leave the counter below zero.
    EXPECT_DOUBLE_EQ(masters.Rec().QteInventaireMaster(), 0);
}

} // namespace
} // namespace tx::test
