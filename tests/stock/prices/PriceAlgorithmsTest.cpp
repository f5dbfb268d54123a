// The item price algorithms on a small item file, worked by hand (VAT code 1 is 20 %, code 2
// 5.5 %, two price decimals): a proposal line written into its item's new prices list by list
// and into the main supplier's pending price; a VAT change recomputing the current prices while
// keeping those excluding or including tax.
#include "tables/items/AlgoModificationTvaArticle.h"

#include "dictionary/rec/MAJArt.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CMAJArt.h"
#include "tests/support/ItemsFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tx::rec::MAJArt;

class PriceAlgorithms : public tx::test::ItemsFixture {
protected:
    // An item at 10.00 excluding tax on every list, VAT code 1, bought 5.00 through coefficient 2.
    static void AddItem(const char* code) {
        CArticle a;
        a.InitBuffer();
        auto r = a.Rec();
        r.SetCode(code);
        r.SetPxAchat(5);
        for (int n = 0; n < 5; ++n) {
            r.SetPxVenteHT(n, 10);
            r.SetCoeff(n, 2);
            r.SetCodeTVA(n, 1);
        }
        ASSERT_GE(a.Insert(), 0) << code;
    }
    // A line for `code` applying in a year (so no read applies it meanwhile), VAT code 1.
    static std::vector<unsigned char> Line(const char* code) {
        std::vector<unsigned char> buffer(MAJArt::kBufferLength, 0);
        MAJArt line(buffer.data());
        line.SetCodeArticle(code);
        line.SetDateApplication(NextYear());
        line.SetPrixAchat(5);
        for (int n = 0; n < 5; ++n)
            line.SetCodeTVA(n, 1);
        return buffer;
    }
    static EDate NextYear() {
        EDate date;
        date.Today();
        date.Add(0, 0, 1);
        return date;
    }
    static int Apply(std::vector<unsigned char>& line) {
        CParamAlgoModificationTvaArticleTarif param;
        param.m_ligne = line.data();
        CAlgoModificationTvaArticleTarif algo;
        algo.SetParam(&param);
        return algo.Execute();
    }
    static void Read(CArticle& a, const char* code) { ASSERT_GE(a.GetEqualCode(code), 0) << code; }
};

TEST_F(PriceAlgorithms, AProposalLineFillsTheListsItMarksAndOnlyThose) {
    const struct {
        const char* name;
        int list;
        // What the line marks and carries on that list.
        bool ht, ttc, coeff;
        uint8_t tvaMode;
        double lineValue;
        // The item's new prices of that list afterwards.
        double newHT, newTTC, newCoeff;
    } cases[] = {
        {"HT 12.345 rounded", 1, true, false, false, 0, 12.345, 12.35, 14.82, 2.47},
        {"TTC 12.3456 rounded", 1, false, true, false, 0, 12.3456, 10.29, 12.35, 2.058},
        {"VAT mode 2 keeps TTC", 2, false, false, false, 2, 12.3456, 10.29, 12.35, 2.058},
        {"VAT mode 1 keeps HT", 3, false, false, false, 1, 8.004, 8.00, 9.60, 1.6},
        {"coefficient 3", 4, false, false, true, 0, 3, 15.00, 18.00, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AddItem("P1");
        std::vector<unsigned char> buffer = Line("P1");
        MAJArt line(buffer.data());
        line.SetMajPrixHT(c.list, c.ht);
        line.SetMajPrixTTC(c.list, c.ttc);
        line.SetMajCoefficient(c.list, c.coeff);
        line.SetMajTVA(c.list, c.tvaMode);
        line.SetPrixVenteHT(c.list, c.lineValue);
        line.SetPrixVenteTTC(c.list, c.lineValue);
        line.SetCoefficient(c.list, c.lineValue);
        line.SetCodeTVA(0, 2);
        ASSERT_GE(Apply(buffer), 0);

        CArticle item;
        Read(item, "P1");
        const auto a = item.Rec();
        EXPECT_EQ(a.DateNouveauxPrix(), NextYear());
        EXPECT_NEAR(a.NouveauPxVenteHT(c.list), c.newHT, 1e-9);
        EXPECT_NEAR(a.NouveauPxVenteTTC(c.list), c.newTTC, 0.005);
        EXPECT_NEAR(a.NouveauCoeff(c.list), c.newCoeff, 0.001);
        // The lists the line does not mark stay empty; every list takes the line's VAT code.
        EXPECT_EQ(a.NouveauPxVenteHT(0), 0);
        EXPECT_EQ(a.NouveauCoeff(0), 0);
        EXPECT_EQ(a.NouveauCodeTVA(0), 2);
        EXPECT_EQ(a.NouveauCodeTVA(c.list), 1);
        // The current prices are left as they were.
        EXPECT_EQ(a.PxVenteHT(c.list), 10);
        ASSERT_TRUE(item.DeleteOne());
    }
}

TEST_F(PriceAlgorithms, OnlyTheMainSuppliersGetThePendingPurchasePrice) {
    AddItem("P2");
    AddItem("P3"); // bought from no one: still updated
    for (const auto& [supplier, main] : {std::pair{"F1", true}, std::pair{"F2", false}}) {
        CArtFourn link;
        link.InitBuffer();
        link.Rec().SetCodeArticle("P2");
        link.Rec().SetCodeFournisseur(supplier);
        link.Rec().SetPxAchatFourn(5);
        link.Rec().SetFournPrincipal(main);
        ASSERT_GE(link.Insert(), 0);
    }
    for (const char* code : {"P2", "P3"}) {
        std::vector<unsigned char> buffer = Line(code);
        MAJArt line(buffer.data());
        line.SetMajFournisseur(1);
        line.SetPrixAchat(6.5);
        EXPECT_GE(Apply(buffer), 0) << code;
        CArticle item;
        Read(item, code);
        EXPECT_EQ(item.Rec().NouveauPrixAchat(), 6.5) << code;
    }
    CArtFourn links;
    links.SetRangeArticle("P2");
    int seen = 0;
    for (int32_t pos = links.GetFirst(); pos >= 0; pos = links.GetNext(), ++seen) {
        const auto l = links.Rec();
        const bool main = l.FournPrincipal() != 0;
        EXPECT_EQ(l.NouveauPxAchatFourn(), main ? 6.5 : 0) << l.CodeFournisseur();
        EXPECT_EQ(l.DateNouveauPx().IsValid(), main) << l.CodeFournisseur();
    }
    EXPECT_EQ(seen, 2);
}

TEST_F(PriceAlgorithms, ALineForAnItemNoLongerOnFileWritesNothing) {
    std::vector<unsigned char> buffer = Line("GONE");
    EXPECT_EQ(Apply(buffer), -1);
    CArticle items;
    EXPECT_LT(items.GetFirst(), 0);
}

TEST_F(PriceAlgorithms, AVatChangeKeepsEitherThePricesExcludingOrIncludingTax) {
    const struct {
        bool keepTTC;
        double ht, ttc;
    } cases[] = {
        {false, 10.00, 10.55}, // 10.00 at 5.5 %
        {true, 11.37, 12.00},  // 12.00 / 1.055 = 11.374
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keepTTC ? "keep TTC" : "keep HT");
        AddItem("P4");
        CArticle item;
        Read(item, "P4");
        for (int n = 0; n < 5; ++n)
            item.Rec().SetCodeTVA(n, 2);
        CParamAlgoModificationTvaArticleFamille param;
        param.m_articles = &item;
        param.m_bGarderTTC = c.keepTTC;
        CAlgoModificationTvaArticleFamille algo;
        algo.SetParam(&param);
        EXPECT_EQ(algo.Execute(), 1);
        for (int n = 0; n < 5; ++n) {
            EXPECT_NEAR(item.Rec().PxVenteHT(n), c.ht, 1e-9) << n;
            EXPECT_NEAR(item.Rec().PxVenteTTC(n), c.ttc, 0.005) << n;
        }
        ASSERT_TRUE(item.DeleteOne());
    }
}

} // namespace
