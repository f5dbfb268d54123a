// Price grids: prices between VAT modes, an item's line found through its family, a grid
// deleted with all its lines, the accounting grids' switch filter and the discount thresholds.
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Societe.h"
#include "tables/company/CSociete.h"
#include "tables/items/GrillesTarifs.h"
#include "tests/support/TablesFixture.h"

#include <cstring>
#include <string>
#include <tuple>

using tx::rec::GTArtFam;

namespace {

class PriceGridsTest : public TablesFixture {
protected:
    // Adds one line to a grid; type 0 names an item and type 1 a family. It returns void because
    // ASSERT_GE leaves the function with a plain return, so a failure here ends the helper and not
    // the test that called it.
    static void Ligne(const char* grid, uint8_t type, const char* code, double ht) {
        CGTArtFam lignes;
        lignes.InitBuffer();
        // r is a view on the buffer of lignes: its setters fill the very record that Insert
        // stores.
        GTArtFam r = lignes.Rec();
        r.SetCodeGrille(grid);
        r.SetTypeLigne(type);
        r.SetCode(code);
        r.SetPrixHT(ht);
        r.SetCodeTVA(1);
        ASSERT_GE(lignes.Insert(), 0);
    }
};

TEST_F(PriceGridsTest, PricesBetweenVatModesAtTheCompanyRate) {
    CSociete societe;
    ASSERT_GE(societe.ReadSociete(), 0);
    double vingt = 20;
    std::memcpy(societe.GetBuffer() + tx::rec::Societe::kTauxTva0Offset + 73, &vingt, 8);
    // CGTArtFam is not handed this company object, so the 20 % rate of code 1 has to be stored
    // before the prices are calculated.
    ASSERT_GE(societe.Update(), 0);
    CGTArtFam lignes;
    lignes.InitBuffer();
    GTArtFam r = lignes.Rec();
    r.SetCodeTVA(1);
    r.SetPrixHT(100);
    // 100 excluding tax at 20 % gives 120.
    lignes.CalcTTC();
    EXPECT_DOUBLE_EQ(r.PrixTTC(), 120);
    // Wiped so that the 100 expected next can only come from the 120 including tax, divided by
    // 1.2.
    r.SetPrixHT(0);
    lignes.CalcHT();
    EXPECT_DOUBLE_EQ(r.PrixHT(), 100);
    // Code 12 is brought back to 0 in the record itself, and the price including tax falls from
    // 120 to 100 because no tax is added.
    r.SetCodeTVA(12);
    lignes.CalcTTC();
    EXPECT_EQ(r.CodeTVA(), 0) << "a code beyond 9 is taken as 0";
    EXPECT_DOUBLE_EQ(r.PrixTTC(), 100);
}

TEST_F(PriceGridsTest, AnItemWithoutItsOwnLineTakesItsFamilysAndAGridGoesWithItsLines) {
    Ligne("G1", 0, "A", 10);
    Ligne("G1", 1, "FAM", 7);
    // The same item in another grid, at a price that stands out: it must neither be found through
    // G1 nor go when G1 is deleted.
    Ligne("G2", 0, "A", 99);
    CGrilleTarifs grilles;
    grilles.InitBuffer();
    grilles.Rec().SetCodeGrille("G1");
    ASSERT_GE(grilles.Insert(), 0);
    EXPECT_EQ(grilles.Rec().Nouvelle(), 1);
    unsigned char item[tx::rec::Article::kBufferLength] = {};
    // a is a view on item, so the code and family set for each case land in the raw bytes that
    // GetEqualArticle reads.
    tx::rec::Article a(item);
    const struct {
        const char* code;
        const char* famille;
        bool found;
        // A has its own line and gets 10, although its family has one at 7. B has none and takes
        // the family's 7; without a family it finds nothing.
        double ht;
    } cases[] = {{"A", "FAM", true, 10}, {"B", "FAM", true, 7}, {"B", "", false, 0}};
    CGTArtFam lignes;
    for (const auto& c : cases) {
        a.SetCode(c.code);
        a.SetCodeFam(c.famille);
        // The 2 is the currency rate applied to the price found: 10 becomes 20 and 7 becomes 14 in
        // PrixHTDevise.
        ASSERT_EQ(lignes.GetEqualArticle("G1", item, 2), c.found) << c.code << c.famille;
        if (c.found) {
            EXPECT_DOUBLE_EQ(lignes.Rec().PrixHT(), c.ht);
            EXPECT_DOUBLE_EQ(lignes.Rec().PrixHTDevise(), 2 * c.ht);
        }
    }
    // The grid inserted above is still the current record. Deleting it must take both G1 lines
    // along, leaving one of three.
    ASSERT_TRUE(grilles.DeleteOne(grilles.GetCurrent()));
    int restantes = 0;
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext())
        ++restantes;
    EXPECT_EQ(restantes, 1) << "only the other grid's line stays";
    EXPECT_LT(grilles.GetFirst(), 0);
}

TEST_F(PriceGridsTest, ThresholdLookupTakesTheGreatestThresholdNotAboveTheCustomersValue) {
    GDataTable clients(tx::rec::Client::kTable);
    clients.InitBuffer();
    tx::rec::Client c(clients.GetBuffer());
    c.SetsCliCode("C1");
    // The customer's family is what selects the list: L1 here matches the CodeListe of the
    // thresholds below.
    c.SetCodeFamille("L1");
    ASSERT_GE(clients.Insert(), 0);
    CGrilleQVX seuils;
    // The first element is spelled out as a tuple to fix the type; the others can then be plain
    // braces.
    for (const auto& [liste, article, seuil, valeur] :
         {std::tuple{"L1", "A", 1000.0, 5.0}, {"L1", "A", 5000.0, 8.0}, {"L1", "B", 0.0, 3.0}}) {
        seuils.InitBuffer();
        seuils.Rec().SetCodeListe(liste);
        seuils.Rec().SetCodeArticle(article);
        seuils.Rec().SetSeuil(seuil);
        seuils.Rec().SetValeur(valeur);
        ASSERT_GE(seuils.Insert(), 0);
    }
    const struct {
        double ca;
        const char* article;
        // With thresholds 1000 and 5000 for A, 500 reaches none and gives 0, 1000 and 4999 give 5,
        // and 7000 gives 8. B starts at 0, so even 10 gets 3. C has no threshold at all.
        double taux;
    } cases[] = {{500, "A", 0},  {1000, "A", 5}, {4999, "A", 5},
                 {7000, "A", 8}, {10, "B", 3},   {7000, "C", 0}};
    for (const auto& k : cases) {
        ASSERT_GE(clients.GetFirst(), 0);
        c.SetCAAnneePrecedente(k.ca);
        // GetValeur receives only the customer's code, so the new turnover must be stored before
        // each lookup.
        ASSERT_GE(clients.Update(), 0);
        EXPECT_DOUBLE_EQ(seuils.GetValeur(k.article, "C1"), k.taux) << k.ca << k.article;
    }
    EXPECT_DOUBLE_EQ(seuils.GetValeur("A", "NOBODY"), 0);
}

TEST_F(PriceGridsTest, AccountingGridsPassTheSelectedSwitches) {
    const struct {
        unsigned char criteres[4];
        int32_t options[3];
        // Criteria 1 to 3 select options 0 to 2, and one selected option that is not zero is
        // enough: criterion 2 lets the 7 pass, criteria 1 and 3 pass on the last option alone.
        // With nothing selected, no grid passes.
        bool passe;
    } cases[] = {
        {{0, 0, 1, 0}, {0, 7, 0}, true},
        {{0, 0, 1, 0}, {1, 0, 1}, false},
        {{0, 0, 0, 0}, {1, 1, 1}, false},
        {{0, 1, 0, 1}, {0, 0, 1}, true},
    };
    CGrilles grilles;
    for (const auto& k : cases) {
        // IsInFilter judges the current buffer, so the options are written straight into it and no
        // grid needs to be stored.
        std::memcpy(grilles.GetBuffer() + 62, k.options, sizeof k.options);
        unsigned char criteres[4];
        std::memcpy(criteres, k.criteres, sizeof criteres);
        grilles.SetFilter(criteres, 0);
        EXPECT_EQ(grilles.IsInFilter(), k.passe);
    }
    grilles.SetFilter(nullptr, 0);
    EXPECT_FALSE(grilles.IsInFilter()) << "no filter text";
}

} // namespace
