// Work tables of the statistics prints: accumulations by third party, supplier and code.
#include "tables/TextesCles.h"
#include "tables/stats/TablesTravail.h"
#include "tests/tables/stats/StockFixture.h"

namespace tx::test {
namespace {

using tx::stats::CKRstat;
using tx::stats::CKRstatColl;
using tx::stats::CKRtemp;

TEST_F(StockFixture, PeriodAmountsByThirdPartyAndWarehouse) {
    CKRstat stat;
    struct Ligne {
        const char* tiers;
        const char* depot;
        int periode;
        double net;
    } lignes[] = {{"C1", "D1", 1, 12500}, {"C1", "D2", 1, 1000}, {"C1", "D1", 2, 500},
                  {"C2", "D1", 0, 250}};
    for (bool parDepot : {false, true}) {
        CKRstat stat;
        for (const Ligne& l : lignes) {
            LigneTest t(23, "A", 1, EDate(1, 1, 2024), l.depot);
            t.Rec().SetCodeTiers(l.tiers);
            t.Rec().SetNetHTApresRemises(l.net);
            ASSERT_GE(stat.AddLigne(l.periode, t.Rec(), true, parDepot), 0);
        }
        EXPECT_EQ(stat.GetNbDatas(true), parDepot ? 3 : 2);
        std::string key = KeyText("C1", 11) + (parDepot ? KeyText("D1", 5) : "");
        ASSERT_GE(stat.GetEqual(0, key.data(), int(key.size())), 0);
        EXPECT_DOUBLE_EQ(stat.Rec().MontantPeriode(1), parDepot ? 12.5 : 13.5);
        EXPECT_DOUBLE_EQ(stat.Rec().Total(), parDepot ? 13 : 14);
    }
}

TEST_F(StockFixture, EvolutionsRatiosAndWeekText) {
    CKRstat stat;
    stat.InitBuffer();
    tx::rec::KRstat r = stat.Rec();
    r.SetCodeTiers("C1");
    const double periodes[] = {200, 250, 0, 250};
    for (int k = 0; k < 4; ++k)
        r.SetMontantPeriode(k, periodes[k]);
    r.SetTotal(700);
    r.SetMontant1(50);
    r.SetReference1(200);
    r.SetDateSemaine(EDate(15, 1, 2024));
    stat.CalcEvolutions(7);
    EXPECT_DOUBLE_EQ(r.Evolution(0), 0.25);
    EXPECT_DOUBLE_EQ(r.Evolution(1), 0);
    EXPECT_DOUBLE_EQ(r.Evolution(2), 0);
    ASSERT_GE(stat.Insert(), 0);
    ASSERT_GE(stat.GetFirst(), 0);
    EXPECT_DOUBLE_EQ(stat.Rec().Ratio1(), 0.25);
    EXPECT_DOUBLE_EQ(stat.Rec().Ratio2(), 0);
    EXPECT_EQ(stat.Rec().SemaineTexte(), "Semaine 3");
    std::vector<unsigned char> totaux(tx::rec::KRstat::kBufferLength, 0);
    stat.AddToTotaux(totaux.data());
    stat.AddToTotaux(totaux.data());
    EXPECT_DOUBLE_EQ(tx::rec::KRstat(totaux.data()).Total(), 1400);
    EXPECT_DOUBLE_EQ(tx::rec::KRstat(totaux.data()).Evolution(0), 0.25);
    stat.ResetCumuls();
    EXPECT_DOUBLE_EQ(stat.Rec().MontantPeriode(1), 0);
}

TEST_F(StockFixture, BreakFieldsThatChanged) {
    CKRstat stat;
    std::vector<unsigned char> avant(tx::rec::KRstat::kBufferLength, 0);
    stat.InitBuffer();
    std::vector<int> ids;
    EXPECT_TRUE(stat.GetChampsModifies(avant.data(), ids, 22428));
    EXPECT_EQ(ids, std::vector<int>{22428});
    ids.clear();
    stat.Rec().SetGamme3("XL");
    stat.Rec().SetRupture("R");
    tx::rec::KRstat(avant.data()).SetRupture("S");
    EXPECT_TRUE(stat.GetChampsModifies(avant.data(), ids, 0));
    EXPECT_EQ(ids, (std::vector<int>{22429, 9126}));
    ids.clear();
    std::copy(stat.GetBuffer(), stat.GetBuffer() + avant.size(), avant.begin());
    EXPECT_FALSE(stat.GetChampsModifies(avant.data(), ids, 0));
    EXPECT_TRUE(stat.GetChampsModifies(avant.data(), ids, 22427));  // empty before
    EXPECT_EQ(ids, std::vector<int>{22427});
}

TEST_F(StockFixture, SellThroughTotalsKeepTheMarginAfterDiscounts) {
    CKRstatColl coll;
    tx::rec::KRstatColl r = coll.Rec();
    r.SetQteAchetee(10);
    r.SetAchatHT(100);
    r.SetAchatTTC(120);
    r.SetTPFVentes(3);
    for (int c = 0; c < 4; ++c) {
        r.SetQteVendue(c, c + 1);
        r.SetVenteHT(c, 10 * (c + 1));
        r.SetVenteTTC(c, 12 * (c + 1));
        r.SetMargeApresRemises(c, 5);
    }
    coll.CalcEcarts();
    EXPECT_DOUBLE_EQ(r.ResteQte(3), 6);
    EXPECT_DOUBLE_EQ(r.ResteHT(1), 80);
    EXPECT_DOUBLE_EQ(r.ResteTTC(0), 108);
    std::vector<unsigned char> totaux(tx::rec::KRstatColl::kBufferLength, 0);
    coll.AddCumuls(totaux.data());
    coll.AddCumuls(totaux.data());
    const tx::rec::KRstatColl t(totaux.data());
    EXPECT_DOUBLE_EQ(t.MargeApresRemises(2), 10);
    EXPECT_DOUBLE_EQ(t.TPFVentes(), 6);
    EXPECT_DOUBLE_EQ(t.QteAchetee(), 20);
    coll.ResetCumuls();
    for (double v : {r.MargeApresRemises(2), r.TPFVentes(), r.QteAchetee(), r.ResteHT(1)})
        EXPECT_EQ(v, 0);
}

TEST_F(StockFixture, AccumulatorByKindAndCode) {
    CKRtemp temp;
    ASSERT_GE(temp.AddCumul(2, "X", 10, 1, "premier"), 0);
    ASSERT_GE(temp.AddCumul(2, "X", 5, 2, nullptr), 0);
    ASSERT_GE(temp.AddCumul(1, "X", 7, 0), 0);
    ASSERT_GE(temp.AddCumul(1, "X", 3, 0, nullptr, "B"), 0);
    ASSERT_GE(temp.AddSolde("S", 100, 30), 0);
    ASSERT_GE(temp.AddSolde("S", 500, 20), 0);
    struct Case {
        int32_t type;
        const char* code;
        const char* code2;
        double m1, m2;
        int32_t nb;
    } cases[] = {{2, "X", "", 15, 3, 2}, {1, "X", "", 7, 0, 0}, {1, "X", "B", 3, 0, 0},
                 {0, "S", "", 50, 0, 0}};
    for (const Case& c : cases) {
        std::string key(reinterpret_cast<const char*>(&c.type), 4);
        key += KeyText(c.code, 20) + KeyText(c.code2, 9);
        ASSERT_GE(temp.GetEqualKey(key.data(), 0, 33), 0) << c.type << c.code << c.code2;
        EXPECT_DOUBLE_EQ(temp.Rec().Montant1(), c.m1);
        EXPECT_DOUBLE_EQ(temp.Rec().Montant2(), c.m2);
        EXPECT_EQ(temp.Rec().NbCumuls(), c.nb);
    }
    ASSERT_TRUE(temp.SetKeyRangeType(1));
    double t1 = 0, t2 = 0, t3 = 0;
    for (int32_t pos = temp.GetFirst(); pos >= 0; pos = temp.GetNext())
        temp.AddToTotaux(t1, t2, t3);
    EXPECT_DOUBLE_EQ(t1, 10);
    ASSERT_TRUE(temp.SetKeyRangeType(2));
    ASSERT_GE(temp.GetFirst(), 0);
    EXPECT_EQ(temp.Rec().Texte(), "premier");
}

} // namespace
} // namespace tx::test
