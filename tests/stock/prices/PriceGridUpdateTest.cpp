// The price-grid update over a few grid elements: the prices by kind of change, worked by hand
// (a grid rounding its prices excluding tax, whose elements show the price including tax
// derived from them when read);
// which elements the grid, item and family bounds keep; a VAT change and the elements that keep
// their code; a refused write stops the run with the elements written before it, a stopped run
// keeps the elements changed before the stop.
#include "stock/prices/MajGrillesTarifs.h"

#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/GrillesTarifs.h"
#include "tests/stock/prices/StopAtOnce.h"
#include "tests/support/ItemsFixture.h"
#include "tests/support/RefuseWrites.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

namespace {

struct Prix {
    double ht, ttc;
    int tva;
};

class PriceGridUpdate : public tx::test::ItemsFixture {
protected:
    PriceGridUpdate() {
        CSociete societe;
        EXPECT_GE(societe.ReadSociete(), 0);
        societe.Rec().SetTauxTva1(20);
        societe.Rec().SetTauxTva2(5.5);
        EXPECT_GE(societe.Update(), 0);
        AddGrid("G1", 0);
        AddGrid("G2", 1);
        AddItem("A1", "F1");
        AddItem("B1", "F2");
    }
    void AddGrid(const char* code, uint8_t ttc) {
        CGrilleTarifs g;
        g.InitBuffer();
        g.Rec().SetCodeGrille(code);
        g.Rec().SetPrixTTC(ttc);
        ASSERT_GE(g.Insert(), 0);
    }
    void AddItem(const char* code, const char* family) {
        CArticle a;
        a.InitBuffer();
        a.Rec().SetCode(code);
        a.Rec().SetCodeFam(family);
        ASSERT_GE(a.Insert(), 0);
    }
    // An element of `grid` for an item (kind 0) or a family (kind 1).
    void AddElement(const char* grid, uint8_t kind, const char* code, double ht, uint8_t tva,
                    bool keepsVat = false) {
        CGTArtFam e;
        e.InitBuffer();
        auto r = e.Rec();
        r.SetCodeGrille(grid);
        r.SetTypeLigne(kind);
        r.SetCode(code);
        r.SetPrixHT(ht);
        r.SetCodeTVA(tva);
        r.SetPrixArticle(keepsVat ? 1 : 0);
        ASSERT_GE(e.Insert(), 0);
    }
    static std::map<std::string, Prix> Elements() {
        std::map<std::string, Prix> out;
        CGTArtFam e;
        for (int32_t pos = e.GetFirst(); pos >= 0; pos = e.GetNext())
            out[std::string(e.Rec().CodeGrille()) + "/" + std::string(e.Rec().Code())] = {
                e.Rec().PrixHT(), e.Rec().PrixTTC(), e.Rec().CodeTVA()};
        return out;
    }
};

TEST_F(PriceGridUpdate, KindsOfChangeWorkedByHand) {
    const struct {
        const char* what;
        int genre;
        bool montant, fixe;
        double valeur, ht, ttc;
        int tva;
    } cases[] = {
        {"10 % on 20.00 excluding tax", MajGrillesTarifs::kPrixHT, false, false, 10, 22.00, 26.40,
         1},
        {"0.025 % on 20.00: the half cent goes up", MajGrillesTarifs::kPrixHT, false, false, 0.025,
         20.01, 24.012, 1},
        {"+1.50 excluding tax", MajGrillesTarifs::kPrixHT, true, false, 1.5, 21.50, 25.80, 1},
        {"fixed 30.00 including tax", MajGrillesTarifs::kPrixTTC, false, true, 30, 25.00, 30.00, 1},
        {"VAT 5.5 %, price excluding tax kept", MajGrillesTarifs::kTvaRecalculTTC, false, false, 0,
         20.00, 21.10, 2},
        {"VAT 5.5 %, price including tax kept", MajGrillesTarifs::kTvaRecalculHT, false, false, 0,
         22.75, 24.00125, 2}, // 24.00 / 1.055 rounded; read back, 22.75 x 1.055
    };
    for (const auto& c : cases) {
        CGTArtFam reset;
        for (int32_t pos = reset.GetFirst(); pos >= 0; pos = reset.GetFirst())
            ASSERT_TRUE(reset.DeleteOne());
        AddElement("G1", 0, "A1", 20, 1);
        MajGrillesTarifs maj;
        maj.genre = c.genre;
        maj.calculMontant = c.montant;
        maj.calculValeurFixe = c.fixe;
        maj.pourcentage = maj.montant = maj.valeurFixe = c.valeur;
        maj.nouveauCodeTVA = 2;
        const MajGrillesTarifs::Bilan bilan = maj.AppliqueMiseAJour();
        EXPECT_FALSE(bilan.echec) << c.what;
        EXPECT_EQ(bilan.ecrits, 1) << c.what;
        const Prix p = Elements().at("G1/A1");
        EXPECT_NEAR(p.ht, c.ht, 1e-6) << c.what;
        EXPECT_NEAR(p.ttc, c.ttc, 1e-6) << c.what;
        EXPECT_EQ(p.tva, c.tva) << c.what;
    }
}

TEST_F(PriceGridUpdate, BoundsKeepItemsByCodeAndFamiliesByFamily) {
    AddElement("G1", 0, "A1", 10, 1);
    AddElement("G1", 0, "B1", 10, 1);
    AddElement("G1", 1, "F1", 10, 1);
    AddElement("G1", 1, "F2", 10, 1);
    AddElement("G2", 0, "A1", 10, 1);
    MajGrillesTarifs maj;
    maj.pourcentage = 10;
    maj.toutesGrilles = false;
    maj.grilleDe = maj.grilleA = "G1";
    maj.tousArticles = false;
    maj.articleDe = "A1";
    maj.articleA = "A9";
    maj.toutesFamilles = false;
    maj.familleDe = maj.familleA = "F2";
    EXPECT_EQ(maj.AppliqueMiseAJour().ecrits, 2);
    const std::map<std::string, Prix> e = Elements();
    // An item element is judged on its code only, a family element on its family.
    EXPECT_NEAR(e.at("G1/A1").ht, 11, 1e-9);
    EXPECT_NEAR(e.at("G1/B1").ht, 10, 1e-9);
    EXPECT_NEAR(e.at("G1/F1").ht, 10, 1e-9);
    EXPECT_NEAR(e.at("G1/F2").ht, 11, 1e-9);
    EXPECT_NEAR(e.at("G2/A1").ht, 10, 1e-9);

    // An emptied upper item bound keeps no item element.
    maj.toutesFamilles = true;
    maj.articleA.clear();
    EXPECT_EQ(maj.AppliqueMiseAJour().ecrits, 2); // the two family elements
}

TEST_F(PriceGridUpdate, VatChangeSparesTheCodesKeptButRecomputesEveryPrice) {
    AddElement("G1", 0, "A1", 10, 1);
    AddElement("G1", 0, "B1", 10, 1, true);
    MajGrillesTarifs maj;
    maj.genre = MajGrillesTarifs::kTvaRecalculTTC;
    maj.nouveauCodeTVA = 2;
    EXPECT_EQ(maj.AppliqueMiseAJour().ecrits, 2);
    const std::map<std::string, Prix> e = Elements();
    EXPECT_EQ(e.at("G1/A1").tva, 2);
    EXPECT_NEAR(e.at("G1/A1").ttc, 10.55, 1e-9);
    EXPECT_EQ(e.at("G1/B1").tva, 1);
    EXPECT_NEAR(e.at("G1/B1").ttc, 12.00, 1e-9);
}

TEST_F(PriceGridUpdate, ARefusedWriteStopsTheRun) {
    AddElement("G1", 0, "A1", 10, 1);
    CGTArtFam e;
    ASSERT_TRUE(RefuseWritesIn(e.GetPathFileName().c_str(), CGTArtFam::kTable, "UPDATE"));
    MajGrillesTarifs maj;
    maj.pourcentage = 10;
    const MajGrillesTarifs::Bilan bilan = maj.AppliqueMiseAJour();
    EXPECT_TRUE(bilan.echec);
    EXPECT_EQ(bilan.ecrits, 0);
    EXPECT_NEAR(Elements().at("G1/A1").ht, 10, 1e-9);
}

// Asked every 32 elements: the 31 seen before the question are written, the others untouched.
TEST_F(PriceGridUpdate, AStoppedRunKeepsTheElementsChangedBeforeTheStop) {
    for (int i = 0; i < 40; ++i)
        AddElement("G1", 0, ("A" + std::to_string(100 + i)).c_str(), 10, 1);
    MajGrillesTarifs maj;
    maj.pourcentage = 10;
    tx::test::StopAtOnce progress;
    const MajGrillesTarifs::Bilan bilan = maj.AppliqueMiseAJour(&progress);
    EXPECT_TRUE(bilan.interrompu);
    EXPECT_FALSE(bilan.echec);
    EXPECT_EQ(bilan.ecrits, 31);
    EXPECT_EQ(progress.lastDetail, "A130");
    const std::map<std::string, Prix> e = Elements();
    EXPECT_NEAR(e.at("G1/A130").ht, 11, 1e-9);
    EXPECT_NEAR(e.at("G1/A131").ht, 10, 1e-9);
}

} // namespace
