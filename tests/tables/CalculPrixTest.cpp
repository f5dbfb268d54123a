// The item price arithmetic on a bare record buffer and on a field set's variables.
#include "dictionary/rec/Article.h"
#include "dossier/AppContext.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/FieldSet.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CCalculPrix.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

class CalculPrix : public ::testing::Test {
protected:
    void SetUp() override {
        societe.tauxTva = {0, 20, 5.5, 0, 0, -100, 0, 0, 0, 0};
        societe.tauxTpf = {0, 1, 2, 0, 0, 0, 0, 0, 0, 0};
        ArticleSociete::Install(&societe);
        rec.SetOperande(0, 1);
        for (int k = 0; k < 6; ++k)
            rec.SetOperateur(k, k % 2 == 0 ? 2 : 0);
        rec.SetColisage(1);
        rec.SetCodeTVA(0, 1);
        calcul.AttacherArticle(buffer.data());
    }
    void TearDown() override { ArticleSociete::Install(nullptr); }

    ArticleSociete societe;
    std::vector<unsigned char> buffer = std::vector<unsigned char>(tx::rec::Article::kBufferLength);
    tx::rec::Article rec{buffer.data()};
    CCalculPrix calcul;
};

TEST_F(CalculPrix, CostOperationsChainFromThePurchasePrice) {
    struct Case {
        double achat;
        std::array<double, 4> operandes;
        std::array<uint8_t, 6> operateurs;
        float poids, colisage;
        double revient, frais;
    } cases[] = {
        {10, {1, 0, 0, 0}, {2, 0, 2, 0, 2, 0}, 0, 1, 10, 0},
        // 10 x 1.1 = 11, + poids 2 x 0.5 = 12, + colisage 4 x 0 = 12, + 0.5
        {10, {1.1, 0.5, 0, 0.5}, {2, 0, 2, 0, 2, 0}, 2, 4, 12.5, 2.5},
        // divided by the packing (colisage 4 / 1) then minus 1
        {10, {1, 0, 1, 1}, {2, 0, 2, 3, 3, 1}, 0, 4, 1.5, -8.5},
        // a division by an operand of 0 leaves the value
        {10, {0, 0, 0, 0}, {3, 0, 2, 0, 2, 0}, 0, 1, 10, 0},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 4; ++k)
            rec.SetOperande(k, c.operandes[size_t(k)]);
        for (int k = 0; k < 6; ++k)
            rec.SetOperateur(k, c.operateurs[size_t(k)]);
        rec.SetPoidsUnite(c.poids);
        rec.SetColisage(c.colisage);
        rec.SetPxAchat(c.achat);
        calcul.AttacherArticle(buffer.data()); // operators are taken when binding
        calcul.CalcPrixRevient(false);
        EXPECT_DOUBLE_EQ(rec.PxRevient(), c.revient) << c.revient;
        EXPECT_DOUBLE_EQ(rec.FraisApproche(), c.frais) << c.revient;
    }
}

TEST_F(CalculPrix, SellingPriceFromCoefficientWithTaxAndMargin) {
    struct Case {
        bool surTTC;
        uint8_t arrondi;
        double ht, ttc, marge, pourc;
    } cases[] = {
        {false, 0, 20, 24, 10, 50},
        // the coefficient multiplies into the price including tax; the price excluding tax
        // comes from it
        {true, 1, 20 / 1.2, 20, 20 / 1.2 - 10, 40},
    };
    for (const Case& c : cases) {
        rec.SetbCalculTTCAchatCoef(c.surTTC);
        rec.SetArrondi(0, c.arrondi);
        rec.SetPxRevient(10);
        rec.SetCoeff(0, 2);
        rec.SetPxVenteHT(0, 0);
        rec.SetPxVenteTTC(0, 0);
        calcul.CalcPrixVente(0, false, false, 0);
        EXPECT_NEAR(rec.PxVenteHT(0), c.ht, 1e-9);
        EXPECT_NEAR(rec.PxVenteTTC(0), c.ttc, 1e-9);
        EXPECT_NEAR(rec.Marge(0), c.marge, 1e-9);
        EXPECT_DOUBLE_EQ(rec.PourcMarge(0), c.pourc);
    }
}

TEST_F(CalculPrix, IncludingTaxAndBackPerParafiscalMode) {
    struct Case {
        uint8_t mode, tpf;
        float poids;
        uint8_t unite;
        double ttc;
    } cases[] = {
        {0, 1, 0, 0, 120},       // no parafiscal tax without a mode
        {1, 1, 0, 0, 121.2},     // tax on tax: 101 x 1.2
        {2, 1, 0, 0, 121},       // both on the price excluding tax
        {3, 2, 2000, 0, 120.048} // 2 kg x 2 % = 0.04 per unit, then VAT
    };
    for (const Case& c : cases) {
        rec.SetCalculTPF(c.mode);
        rec.SetCodeTPF(c.tpf);
        rec.SetPoidsUnite(c.poids);
        rec.SetUnitePoids(c.unite);
        rec.SetPxVenteHT(0, 100);
        calcul.CalcPrixTTC(0, false);
        EXPECT_NEAR(rec.PxVenteTTC(0), c.ttc, 1e-9) << int(c.mode);
        rec.SetPxVenteHT(0, 0);
        calcul.CalcPrixHT(0, false, false);
        EXPECT_NEAR(rec.PxVenteHT(0), 100, 1e-9) << int(c.mode);
    }
}

TEST_F(CalculPrix, RoundsTheReferencePriceAtThePricePrecision) {
    rec.SetCodeTVA(0, 2);
    rec.SetPxVenteHT(0, 10.004);
    rec.SetArrondi(0, 0);
    calcul.CalcPrixVente(0, false, false, 2);
    EXPECT_DOUBLE_EQ(rec.PxVenteHT(0), 10.0);
    rec.SetArrondi(0, 1);
    rec.SetPxVenteTTC(0, 10.555);
    calcul.CalcPrixVente(0, false, false, 1);
    EXPECT_DOUBLE_EQ(rec.PxVenteTTC(0), 10.56);
    EXPECT_NEAR(rec.PxVenteHT(0), 10.555 / 1.055, 1e-9);
}

TEST_F(CalculPrix, ZeroDivisorsLeaveTheirTargetFinite) {
    // A VAT rate of -100 % would divide by zero on the way back.
    rec.SetCodeTVA(0, 5);
    rec.SetPxVenteHT(0, 7);
    rec.SetPxVenteTTC(0, 0);
    calcul.CalcPrixHT(0, true, false);
    EXPECT_EQ(rec.PxVenteHT(0), 7);
    // No cost price: no coefficient, no margin.
    rec.SetPxRevient(0);
    rec.SetCoeff(0, 3);
    calcul.CalcCoeff(0, false);
    calcul.CalcMarge(0, false);
    EXPECT_EQ(rec.Coeff(0), 3);
    EXPECT_EQ(rec.Marge(0), 0);
    EXPECT_EQ(rec.PourcMarge(0), 0);
    // No coefficient anywhere: the cost from the selling prices is 0.
    for (int n = 0; n < 5; ++n)
        rec.SetCoeff(n, 0);
    rec.SetPxAchat(5);
    calcul.CalcRevientDepuisCoeff(false);
    EXPECT_EQ(rec.PxRevient(), 0);
    EXPECT_EQ(rec.PxAchat(), 0);
    for (int n = 0; n < 5; ++n) {
        EXPECT_TRUE(std::isfinite(rec.PxVenteHT(n)));
        EXPECT_TRUE(std::isfinite(rec.Coeff(n)));
    }
}

TEST_F(CalculPrix, MarginsGiveThePriceOrTheCost) {
    rec.SetPxRevient(10);
    rec.SetPourcMarge(0, 50);
    calcul.CalcPrixDepuisPourcMarge(0, false);
    EXPECT_DOUBLE_EQ(rec.PxVenteHT(0), 20);
    EXPECT_DOUBLE_EQ(rec.Coeff(0), 2);
    // 100 % margin: the cost and purchase prices go to 0, the selling price stays.
    rec.SetPxAchat(8);
    rec.SetPourcMarge(0, 100);
    calcul.CalcPrixDepuisPourcMarge(0, false);
    EXPECT_EQ(rec.PxRevient(), 0);
    EXPECT_EQ(rec.PxAchat(), 0);
    EXPECT_DOUBLE_EQ(rec.PxVenteHT(0), 20);
    // A negative margin moves the cost above the selling price.
    rec.SetMarge(0, -5);
    calcul.CalcPrixDepuisMarge(0, false);
    EXPECT_DOUBLE_EQ(rec.PxRevient(), 25);
    EXPECT_DOUBLE_EQ(rec.PxAchat(), 25);
    // The cost from a selling price and a margin.
    rec.SetPxVenteHT(0, 30);
    rec.SetMarge(0, 12);
    calcul.CalcRevientDepuisMarge(0, false);
    EXPECT_DOUBLE_EQ(rec.PxRevient(), 18);
    // The first list with both a coefficient and a price gives the cost.
    rec.SetCoeff(0, 0);
    rec.SetCoeff(1, 2);
    rec.SetPxVenteHT(1, 30);
    calcul.CalcRevientDepuisCoeff(false);
    EXPECT_DOUBLE_EQ(rec.PxRevient(), 15);
}

TEST_F(CalculPrix, PendingPricesAreComputedApart) {
    rec.SetPxAchat(10);
    rec.SetNouveauPrixAchat(12);
    rec.SetNouveauCoeff(0, 2);
    rec.SetNouveauCodeTVA(0, 1);
    calcul.CalcPrixRevient(true);
    calcul.CalcPrixVente(0, false, true, 0);
    EXPECT_DOUBLE_EQ(rec.NouveauPrixRevient(), 12);
    EXPECT_DOUBLE_EQ(rec.NouveauPxVenteHT(0), 24);
    EXPECT_DOUBLE_EQ(rec.NouveauPxVenteTTC(0), 28.8);
    EXPECT_EQ(rec.PxRevient(), 0);
    EXPECT_EQ(rec.PxVenteHT(0), 0);
}

TEST_F(CalculPrix, WeightsConvertToKilograms) {
    struct Case {
        double poids;
        uint8_t unite;
        double kg;
    } cases[] = {{1500, 0, 1.5}, {2, 1, 2}, {0.25, 2, 250}, {2500000, 3, 2.5}, {7, 9, 7}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CCalculPrix::ConvertirPoidsKg(c.poids, c.unite), c.kg);
}

} // namespace

namespace {

TEST_F(CalculPrix, CostFormulaResultFollowsTheApproachCosts) {
    struct {
        double achat;
        uint8_t op0;
        double operande0;
        double revient, frais;
        bool ok;
    } cases[] = {
        {100, 2, 1.1, 110, 10, true},  // above the purchase price
        {100, 2, 0.9, 90, -10, false}, // below it
        {100, 2, 0, 0, 0, true},       // a formula giving nothing
        {100, 3, 0, 100, 0, true},     // a division by 0 leaves the price
        {0, 2, 1, 0, 0, true},
    };
    for (const auto& c : cases) {
        for (int k = 0; k < 6; ++k)
            rec.SetOperateur(k, 9);
        rec.SetOperateur(0, c.op0);
        rec.SetOperande(0, c.operande0);
        calcul.AttacherArticle(buffer.data());
        double revient = -1, frais = -1;
        EXPECT_EQ(calcul.CalcRevient(c.achat, revient, frais), c.ok) << c.revient;
        EXPECT_DOUBLE_EQ(revient, c.revient);
        EXPECT_DOUBLE_EQ(frais, c.frais);
    }
}

// A window's field set with the item's variable names drives the same arithmetic on its own
// storage; an unbound calculator changes nothing.
TEST_F(CalculPrix, FieldSetBindingAndUnboundCalculator) {
    DDico dico(tx::dico::CompiledDictionary());
    std::vector<unsigned char> card(tx::rec::Article::kBufferLength);
    EFieldSet fields;
    ASSERT_TRUE(fields.Attach(dico.GetTable(tx::rec::Article::kTable), card.data()));
    tx::rec::Article c(card.data());
    c.SetCoeff(0, 1.5);
    c.SetPxRevient(10);
    c.SetCodeTVA(0, 12); // no such code: read and kept as 0
    CCalculPrix bound;
    ASSERT_TRUE(bound.AttacherChamps(fields));
    bound.CalcPrixVente(0, false, false, 0);
    EXPECT_DOUBLE_EQ(c.PxVenteHT(0), 15);
    EXPECT_DOUBLE_EQ(c.PxVenteTTC(0), 15);
    EXPECT_EQ(c.CodeTVA(0), 0);
    EXPECT_DOUBLE_EQ(c.Marge(0), 5);

    CCalculPrix unbound;
    EXPECT_FALSE(unbound.IsAttache());
    unbound.CalcPrixVente(0, true, false, 1);
    double revient = 0, frais = 0;
    EXPECT_FALSE(unbound.CalcRevient(10, revient, frais));
}

} // namespace
