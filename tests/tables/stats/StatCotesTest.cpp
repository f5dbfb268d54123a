// The period figures of the tables that sum their items (families, collections, generic
// items): hand-computed periods, the sum of the items, the sum of the warehouses, and
// unposting giving the figures back.
#include "core/LanguageInfos.h"
#include "tests/support/StockFixture.h"

#include <array>
#include <cstring>
#include <functional>

namespace tx::test {
namespace {

using tx::stats::CStatCote;

// What a test reads of a computed area, under either family of field names.
struct Lu {
    // The order of these fields is a contract: LitCote and LitMaster fill the struct by position,
    // so a field added or moved here must be added or moved in both lists. The numbers default to
    // zero for LitItem, which sets only some of them.
    double ouvEntrees = 0, perEntrees = 0, perSorties = 0, perVentes = 0, perCdeCli = 0;
    double stockQte = 0, stockVal = 0, virtuel = 0, base = 0, baseVal = 0, ouvStock = 0;
    // Element 11 is the month in which the period ends and element 0 the month eleven months
    // earlier.
    std::array<double, 12> colEntrees{}, colSorties{};
    std::array<std::string, 12> libelles;
};

// Serves the records whose accessors take an index: 0 reads the quantity and 1 the value, as the
// two InventaireCumul calls show. The figures are copied out, so the result stays valid when the
// table's buffer is computed again.
template <class R> Lu LitCote(const R& r) {
    Lu l{r.OuvEntrees(0),
         r.PerEntrees(0),
         r.PerSorties(0),
         r.PerVentes(0),
         r.PerCdeCli(0),
         r.StockFinQte(),
         r.StockFinVal(),
         r.StockVirtuelQte(),
         r.InventaireCumul(0),
         r.InventaireCumul(1),
         r.OuvStock(0),
         {},
         {},
         {}};
    // The column figures alternate quantity and value, so column c has its quantity at index 2 *
    // c: column 9 is read at 18. The labels are not paired and take c itself.
    for (int c = 0; c < 12; ++c) {
        l.colEntrees[size_t(c)] = r.ColEntrees(2 * c);
        l.colSorties[size_t(c)] = r.ColSorties(2 * c);
        l.libelles[size_t(c)] = std::string(r.ColLibelles(c));
    }
    return l;
}

// Same result as LitCote for the record that names its quantities and values separately; only the
// accessor names differ, and the positions must match Lu in the same way.
Lu LitMaster(const tx::rec::StatArtMaster& r) {
    Lu l{r.OuvEntreesQte(),
         r.PerEntreesQte(),
         r.PerSortiesQte(),
         r.PerVentesQte(),
         r.PerCdeCliQte(),
         r.StockFinQte(),
         r.StockFinVal(),
         r.StockVirtuelQte(),
         r.InventaireQteAppliquee(),
         r.InventaireValAppliquee(),
         r.OuvStockQte(),
         {},
         {},
         {}};
    // Here too the even indexes are the quantities, while labels count one per column.
    for (int c = 0; c < 12; ++c) {
        l.colEntrees[size_t(c)] = r.ColEntrees(2 * c);
        l.colSorties[size_t(c)] = r.ColSorties(2 * c);
        l.libelles[size_t(c)] = std::string(r.ColLibelles(c));
    }
    return l;
}

// Leaves base, baseVal, ouvStock and the columns at their defaults, so a comparison with an item
// must keep to the eight figures set here.
Lu LitItem(const tx::rec::StatArt& r) {
    Lu l;
    l.ouvEntrees = r.OuvEntreesQte();
    l.perEntrees = r.PerEntreesQte();
    l.perSorties = r.PerSortiesQte();
    l.perVentes = r.PerVentesQte();
    l.perCdeCli = r.PerCdeCliQte();
    l.stockQte = r.StockFinQte();
    l.stockVal = r.StockFinVal();
    l.virtuel = r.StockVirtuelQte();
    return l;
}

// Builds the label a column should carry. Months run from 1 to 12 while the names are indexed from
// 0, so March 2024 takes element 2, then a space and the year. The names come from the language
// data, which keeps the expectation independent of the language in use.
std::string Libelle(int mois, int annee) {
    return std::string(ELanguageInfos().MonthNames(true)[size_t(mois - 1)].c_str()) + " " +
           std::to_string(annee);
}

// Runs the same checks over the three side tables through their common CStatCote interface, so a
// new side table mainly needs an entry in Cotes().
class StatCotes : public StockFixture {
protected:
    StatCotes() {
        societe.depots = {"", "D1"};
        societe.depotDefaut = "D1";
    }
    // The three side tables with the code each is read under and its reader.
    struct Cote {
        // table and lit refer to the same object: compute through table first, then call lit to
        // read the figures out of its buffer.
        const char* nom;
        CStatCote& table;
        std::string code;
        std::function<Lu()> lit;
    };
    // The lambdas capture references to tables owned by the fixture's stock, not to anything local
    // to this function, so they stay usable after it returns. The vector itself is rebuilt on each
    // call, but the tables behind it keep their buffers.
    std::vector<Cote> Cotes() {
        auto& f = *stock.stats.Familles();
        auto& c = *stock.stats.Collections();
        auto& m = *stock.stats.Masters();
        return {{"family", f, "F", [&f] { return LitCote(f.Rec()); }},
                {"collection", c, "COL", [&c] { return LitCote(c.Rec()); }},
                {"generic item", m, "G", [&m] { return LitMaster(m.Rec()); }}};
    }
    // Adds a (quantity, value) pair into month m of a side table's year record.
    static void Mois(CStatCote& t, const std::string& code, int year, int month, int offset,
                     double q, double v, const char* depot = "D1") {
        // The year record is opened, locked, changed in its buffer and written back at its current
        // position, in that order. Calls for the same code, warehouse and year therefore add up in
        // one record. A failed ASSERT leaves this helper, not the calling test.
        ASSERT_TRUE(t.OpenStat(code, depot, year, true));
        ASSERT_TRUE(t.LockStat());
        // Month 0 stands for the year's inventory base, which is a single pair outside the monthly
        // arrays; offset is not used in that case.
        if (month == 0) {
            t.Cumule(t.Layout().inventaireQte, q, 3, true);
            t.Cumule(t.Layout().inventaireVal, v, 2, true);
        } else {
            // The offset names the array of pairs (entries, exits, orders) and the month, from 1
            // to 12, picks the pair in it.
            t.CumulePaire(offset, month, q, v, true);
        }
        ASSERT_GE(t.WriteStat(t.Position()), 0);
    }
    // Posts through the normal stock update, which reaches the item and its side tables together,
    // unlike Mois, which writes into one side table alone. The cost has to be on the line before
    // it is posted.
    void Poste(int kind, const std::string& article, double q, double cout, const EDate& date) {
        LigneTest l(kind, article, q, date);
        l.Rec().SetPrixRevient(cout);
        ASSERT_TRUE(stock.MajStatsLigne(l.Rec(), true));
    }
};

TEST_F(StatCotes, PeriodsAgainstHandComputedSums) {
    // All the data is written before anything is computed. The opening figures of a 2024 period
    // come from the 2022 and 2023 records, so they need every year in place.
    for (const Cote& t : Cotes()) {
        const auto& l = t.table.Layout();
        Mois(t.table, t.code, 2022, 0, 0, 5, 10); // inventory base
        Mois(t.table, t.code, 2022, 3, l.entrees, 10, 20);
        Mois(t.table, t.code, 2023, 11, l.entrees, 10, 20);
        Mois(t.table, t.code, 2023, 12, l.sorties, 3, 6);
        Mois(t.table, t.code, 2024, 0, 0, 2, 4);
        Mois(t.table, t.code, 2024, 1, l.entrees, 4, 12);
        Mois(t.table, t.code, 2024, 2, l.sorties, 3, 9);
        // Orders change the virtual stock only: customers' orders lower it by 2 and suppliers'
        // orders raise it by 7, so a stock of 25 becomes 30 once March is within the period.
        Mois(t.table, t.code, 2024, 3, l.cdeClients, 2, 5);
        Mois(t.table, t.code, 2024, 3, l.cdeFourn, 7, 14);
    }
    // One expected column: its index, the month and year its label must show, and its quantities.
    struct Colonne {
        int c, mois, annee;
        double entrees, sorties;
    };
    // Worked for January to March 2024: opening entries 10 + 10 = 20, base 5 + 2 = 7, stock 7 + 20
    // + 4 - 3 - 3 = 25. In value that is 14 + 40 + 12 - 6 - 9 = 51.
    struct Case {
        const char* what;
        EDate debut, fin;
        double ouvEntrees, perEntrees, perSorties, base, stockQte, stockVal, virtuel;
        std::vector<Colonne> colonnes;
        int gardees; // columns 0 to this one keep what the buffer held (-1: none)
    } cases[] = {
        // Every base up to the end counts; the twelve months ending in March show.
        {"whole months",
         EDate(1, 1, 2024),
         EDate(31, 3, 2024),
         20,
         4,
         3,
         7,
         25,
         51,
         30,
         {{11, 3, 2024, 0, 0}, {9, 1, 2024, 4, 0}, {8, 12, 2023, 0, 3}, {0, 4, 2023, 0, 0}},
         -1},
        // Cut months count whole; the March orders are after the end.
        {"cut months",
         EDate(15, 1, 2024),
         EDate(10, 2, 2024),
         20,
         4,
         3,
         7,
         25,
         51,
         25,
         {{11, 2, 2024, 0, 3}, {10, 1, 2024, 4, 0}, {0, 3, 2023, 0, 0}},
         -1},
        {"across years",
         EDate(1, 11, 2023),
         EDate(31, 1, 2024),
         10,
         14,
         3,
         7,
         28,
         60,
         28,
         {{11, 1, 2024, 4, 0}, {10, 12, 2023, 0, 3}, {9, 11, 2023, 10, 0}, {0, 2, 2023, 0, 0}},
         -1},
        // Nothing older than the first year: the columns before it are left alone.
        {"first year",
         EDate(1, 1, 2022),
         EDate(31, 3, 2022),
         0,
         10,
         0,
         5,
         15,
         30,
         15,
         {{11, 3, 2022, 10, 0}, {9, 1, 2022, 0, 0}},
         8},
    };
    for (const Cote& t : Cotes()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(t.nom) + ", " + c.what);
            t.table.InitBuffer();
            const auto& z = t.table.Zone();
            // Marks the columns before computing, so that one CalcStat writes can be told from one
            // it leaves alone. An expected 0 then proves the column was really written, as the
            // mark is -1.
            for (int col = 0; col < 12; ++col) {
                // A column's pair takes 16 bytes, two doubles, and the mark goes on its quantity.
                // Labels lie 21 bytes apart.
                tx::stats::EcritDouble(t.table.GetBuffer(), z.colonnes.entrees + 16 * col, -1);
                std::strcpy(reinterpret_cast<char*>(t.table.GetBuffer()) + z.libelles + 21 * col,
                            "x");
            }
            // The result 1 means figures were computed; the calls after the loop show the 0 cases.
            ASSERT_EQ(t.table.CalcStat(t.code, "D1", c.debut, c.fin), 1);
            const Lu r = t.lit();
            EXPECT_DOUBLE_EQ(r.ouvEntrees, c.ouvEntrees);
            EXPECT_DOUBLE_EQ(r.perEntrees, c.perEntrees);
            EXPECT_DOUBLE_EQ(r.perSorties, c.perSorties);
            EXPECT_DOUBLE_EQ(r.base, c.base);
            // Both bases were entered with a value of twice their quantity, 5 for 10 and 2 for 4,
            // so this holds whichever years are summed.
            EXPECT_DOUBLE_EQ(r.baseVal, 2 * c.base);
            EXPECT_DOUBLE_EQ(r.stockQte, c.stockQte);
            EXPECT_DOUBLE_EQ(r.stockVal, c.stockVal);
            EXPECT_DOUBLE_EQ(r.virtuel, c.virtuel);
            for (const Colonne& col : c.colonnes) {
                EXPECT_EQ(r.libelles[size_t(col.c)], Libelle(col.mois, col.annee)) << col.c;
                EXPECT_DOUBLE_EQ(r.colEntrees[size_t(col.c)], col.entrees) << col.c;
                EXPECT_DOUBLE_EQ(r.colSorties[size_t(col.c)], col.sorties) << col.c;
            }
            // For the first year, columns 0 to 8 would be April to December 2021, where no record
            // exists. With gardees at -1 the loop does not run.
            for (int g = 0; g <= c.gardees; ++g) {
                EXPECT_DOUBLE_EQ(r.colEntrees[size_t(g)], -1) << g;
                EXPECT_EQ(r.libelles[size_t(g)], "x") << g;
            }
        }
        t.table.InitBuffer();
        // A period that starts after its end gives 0, and so does a code without any record.
        EXPECT_EQ(t.table.CalcStat(t.code, "D1", EDate(1, 4, 2024), EDate(31, 3, 2024)), 0);
        EXPECT_EQ(t.table.CalcStat("NONE", "D1", EDate(1, 1, 2024), EDate(31, 3, 2024)), 0);
    }
}

TEST_F(StatCotes, SideTablesShowTheSumOfTheirItemsAndUnpostingGivesBack) {
    // Both items share the family, collection and generic item, so each side table must show
    // exactly A plus B.
    AddFamille("F");
    AddItem("A", 2, "F", "COL", false, "G");
    AddItem("B", 3, "F", "COL", false, "G");
    Poste(13, "A", 10, 2, EDate(10, 11, 2023));
    Poste(10, "B", 5, 3, EDate(1, 12, 2023));
    Poste(13, "B", 6, 3, EDate(15, 1, 2024));
    Poste(23, "A", 4, 0, EDate(20, 2, 2024));
    Poste(22, "B", 2, 0, EDate(5, 3, 2024));
    Poste(21, "A", 3, 0, EDate(10, 3, 2024));
    // Whole months, cut months across the year end, and two full years that cover every posting.
    const std::pair<EDate, EDate> periodes[] = {{EDate(1, 1, 2024), EDate(31, 3, 2024)},
                                                {EDate(15, 12, 2023), EDate(10, 2, 2024)},
                                                {EDate(1, 1, 2023), EDate(31, 12, 2024)}};
    // Computes the expected figures from the items' own statistics rather than by hand. Both items
    // go through the same buffer, so A's figures are copied into a Lu before B is computed.
    auto items = [&](const EDate& debut, const EDate& fin) {
        Lu somme;
        for (const char* code : {"A", "B"}) {
            stock.stats.InitBuffer();
            EXPECT_EQ(stock.stats.CalcStat(Item(code), "D1", debut, fin), 1);
            const Lu r = LitItem(stock.stats.Rec());
            // Pairs a running total with the item's figure. The fields LitItem does not fill are
            // left out, and the comparisons below leave them out too.
            for (auto [s, v] : {std::pair{&somme.ouvEntrees, r.ouvEntrees},
                                {&somme.perEntrees, r.perEntrees},
                                {&somme.perSorties, r.perSorties},
                                {&somme.perVentes, r.perVentes},
                                {&somme.perCdeCli, r.perCdeCli},
                                {&somme.stockQte, r.stockQte},
                                {&somme.stockVal, r.stockVal},
                                {&somme.virtuel, r.virtuel}})
                *s += v;
        }
        return somme;
    };
    for (auto [debut, fin] : periodes) {
        const Lu attendu = items(debut, fin);
        for (const Cote& t : Cotes()) {
            SCOPED_TRACE(std::string(t.nom) + " " + std::to_string(debut.month) + "/" +
                         std::to_string(debut.year));
            t.table.InitBuffer();
            ASSERT_EQ(t.table.CalcStat(t.code, "D1", debut, fin), 1);
            const Lu r = t.lit();
            EXPECT_DOUBLE_EQ(r.ouvEntrees, attendu.ouvEntrees);
            EXPECT_DOUBLE_EQ(r.perEntrees, attendu.perEntrees);
            EXPECT_DOUBLE_EQ(r.perSorties, attendu.perSorties);
            EXPECT_DOUBLE_EQ(r.perVentes, attendu.perVentes);
            EXPECT_DOUBLE_EQ(r.perCdeCli, attendu.perCdeCli);
            EXPECT_DOUBLE_EQ(r.stockQte, attendu.stockQte);
            EXPECT_DOUBLE_EQ(r.stockVal, attendu.stockVal);
            EXPECT_DOUBLE_EQ(r.virtuel, attendu.virtuel);
        }
    }
    // More documents posted and taken off again: every computed area as it was, to the bit.
    auto zones = [&] {
        // Takes a byte copy of the computed area for three tables and three periods, nine in all,
        // in a fixed order so that two snapshots can be compared directly.
        std::vector<std::vector<unsigned char>> z;
        for (const Cote& t : Cotes())
            for (auto [debut, fin] : periodes) {
                // Clearing first matters here: CalcStat leaves some columns untouched, and
                // leftovers of the previous period would get into the comparison.
                t.table.InitBuffer();
                t.table.CalcStat(t.code, "D1", debut, fin);
                z.emplace_back(t.table.GetBuffer(), t.table.GetBuffer() + t.table.Zone().buffer);
            }
        return z;
    };
    const auto avant = zones();
    // The quantities and costs are halves and quarters, which binary doubles hold exactly. Adding
    // 7 at 2.5 and taking it off again can thus return to identical bytes, where a cost such as
    // 0.1 could leave a rounding residue.
    struct Doc {
        int kind;
        const char* article;
        double q, cout;
        EDate date;
    } docs[] = {{13, "A", 7, 2.5, EDate(3, 1, 2023)}, {23, "B", 1.5, 0, EDate(31, 12, 2023)},
                {24, "A", 2, 0, EDate(9, 2, 2024)},   {12, "B", 4, 3.25, EDate(1, 3, 2024)},
                {25, "A", 1, 0, EDate(30, 3, 2024)},  {21, "B", 6, 0, EDate(2, 2, 2024)}};
    // Each line keeps the cost it was posted with and is taken off with it.
    std::vector<LigneTest> lignes;
    for (const Doc& d : docs) {
        lignes.emplace_back(d.kind, d.article, d.q, d.date);
        lignes.back().Rec().SetPrixRevient(d.cout);
        ASSERT_TRUE(stock.MajStatsLigne(lignes.back().Rec(), true));
    }
    // Without this check the final comparison would also pass if posting had changed nothing.
    EXPECT_NE(zones(), avant);
    // Takes the lines off last one first. The test and decrement in one expression let the
    // unsigned index reach 0 without wrapping round.
    for (size_t i = lignes.size(); i-- > 0;)
        ASSERT_TRUE(stock.MajStatsLigne(lignes[i].Rec(), false));
    EXPECT_EQ(zones(), avant);
}

TEST_F(StatCotes, WarehousesSumFromCleanRecordsAndValuesAddWithoutQuantities) {
    societe.depots = {"", "D1", "D2"};
    for (const Cote& t : Cotes()) {
        SCOPED_TRACE(t.nom);
        const auto& l = t.table.Layout();
        Mois(t.table, t.code, 2023, 12, l.entrees, 5, 10, "D1");
        Mois(t.table, t.code, 2024, 1, l.entrees, 10, 20, "D1");
        // D2 gets a 2024 record and none for 2023, which is what leaves its December column
        // unwritten.
        Mois(t.table, t.code, 2024, 1, l.sorties, 4, 8, "D2");
        ASSERT_EQ(t.table.CalcStatCumul(t.code, EDate(1, 1, 2024), EDate(31, 3, 2024)), 1);
        Lu r = t.lit();
        // D2 reaches back to no December: its column adds nothing of D1's.
        EXPECT_DOUBLE_EQ(r.colEntrees[8], 5);
        EXPECT_EQ(r.libelles[8], Libelle(12, 2023));
        EXPECT_DOUBLE_EQ(r.colEntrees[9], 10);
        EXPECT_DOUBLE_EQ(r.colSorties[9], 4);
        EXPECT_DOUBLE_EQ(r.stockQte, 15 - 4);
        EXPECT_DOUBLE_EQ(r.stockVal, 30); // D2's negative stock shows no value
        const auto& z = t.table.Zone();
        // Works on a copy, so the area being added is not the one being changed.
        std::vector<unsigned char> autre(t.table.GetBuffer(), t.table.GetBuffer() + z.buffer);
        // With false, values are added and quantities are not: the value goes from 30 to 60 while
        // the stock stays at 11.
        t.table.AddCumuls(autre.data(), false);
        r = t.lit();
        EXPECT_DOUBLE_EQ(r.stockQte, 11);
        EXPECT_DOUBLE_EQ(r.stockVal, 60);
        EXPECT_DOUBLE_EQ(r.colEntrees[9], 10);
        t.table.CalcValeurMoyenne();
        EXPECT_DOUBLE_EQ(tx::stats::LitDouble(t.table.GetBuffer(), z.valeurUnitaire), 60.0 / 11);
        // Clears the figures but keeps the month labels, as the checks below show.
        t.table.ResetCumuls();
        r = t.lit();
        EXPECT_EQ(r.stockQte, 0);
        EXPECT_EQ(r.colEntrees[9], 0);
        EXPECT_EQ(r.libelles[9], Libelle(1, 2024));
        EXPECT_EQ(t.table.CalcStatCumul(t.code, EDate(1, 1, 2020), EDate(31, 1, 2020)), 0);
    }
}

TEST_F(StatCotes, CollectionsPutAnInvoiceAcrossTheYearEndInTheLineDatesMonth) {
    AddFamille("F");
    AddItem("A", 2, "F", "COL");
    Poste(13, "A", 10, 2, EDate(1, 6, 2023));
    // The line is dated 31 December 2023 and delivered on 2 January 2024, so the two dates fall in
    // different year records.
    LigneTest l(23, "A", 3, EDate(31, 12, 2023));
    l.Rec().SetDateLivraison(EDate(2, 1, 2024));
    auto& f = *stock.stats.Familles();
    auto& c = *stock.stats.Collections();
    // Pairs of 16 bytes, January first: December starts 176 bytes into an array.
    const int dec = 16 * 11;
    struct Case {
        // The common base type lets family and collection records be read by the same loop.
        tx::stats::CStatAnnee* table;
        const char* code;
        int year, offset;
        double q;
    } cases[] = {
        // The family's exit goes with the movement, its sale with the line date.
        {&f, "F", 2024, tx::rec::StatFamArt::kSortiesOffset, 3},
        {&f, "F", 2023, tx::rec::StatFamArt::kSortiesOffset + dec, 0},
        {&f, "F", 2023, tx::rec::StatFamArt::kVentesOffset + dec, 3},
        {&c, "COL", 2023, tx::rec::StatCollection::kSortiesOffset + dec, 3},
        {&c, "COL", 2023, tx::rec::StatCollection::kVentesOffset + dec, 3},
        {&c, "COL", 2024, tx::rec::StatCollection::kSortiesOffset, 0},
    };
    // The second pass must clear every cell the first one filled, which requires removal to choose
    // the same months as posting. The rows expecting 0 check that the quantity is not counted in
    // the other year as well.
    for (bool add : {true, false}) {
        ASSERT_TRUE(stock.MajStatsLigne(l.Rec(), add));
        for (const Case& k : cases)
            EXPECT_DOUBLE_EQ(Stat(*k.table, k.code, "D1", k.year, k.offset), add ? k.q : 0)
                << k.code << " " << k.year << " " << k.offset;
    }
}

// A generic-item code that fills its field has no terminator: the bar code that follows it in
// the item record is no part of it.
TEST_F(StatCotes, FullWidthGenericItemCodeStopsAtItsField) {
    AddItem("A", 2, "", "", false, "GENERIC8");
    // Must be stored before the posting. If the bar code were read as part of the generic code,
    // the entry would be filed under another key and the check below would not find its 5.
    stock.articles.Rec().SetCodeBarre("3760000000001");
    ASSERT_GE(stock.articles.Update(), 0);
    Poste(13, "A", 5, 2, EDate(4, 3, 2024));
    CStatCote& m = *stock.stats.Masters();
    // March is the third month, hence two pairs of 16 bytes past the start of the entries.
    EXPECT_EQ(Stat(m, "GENERIC8", "D1", 2024, tx::rec::StatArtMaster::kEntreesOffset + 16 * 2), 5);
}

} // namespace
} // namespace tx::test
