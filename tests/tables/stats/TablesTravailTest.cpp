// Work tables of the statistics prints: accumulations by third party, supplier and code.
#include "tables/stats/TablesTravail.h"
#include "dictionary/rec/Piece.h"
#include "tables/base/TextesCles.h"
#include "tests/support/StockFixture.h"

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
    } lignes[] = {
        {"C1", "D1", 1, 12500}, {"C1", "D2", 1, 1000}, {"C1", "D1", 2, 500}, {"C2", "D1", 0, 250}};
    for (bool parDepot : {false, true}) {
        // A new accumulator for each pass, as the two groupings use different keys and would
        // otherwise mix in one table.
        CKRstat stat;
        for (const Ligne& l : lignes) {
            LigneTest t(23, "A", 1, EDate(1, 1, 2024), l.depot);
            t.Rec().SetCodeTiers(l.tiers);
            t.Rec().SetNetHTApresRemises(l.net);
            ASSERT_GE(stat.AddLigne(l.periode, t.Rec(), true, parDepot), 0);
        }
        EXPECT_EQ(stat.GetNbDatas(true), parDepot ? 3 : 2);
        // Each part of the key is padded to its field width, 11 and 5 characters. The warehouse is
        // part of the key when lines are grouped by it.
        std::string key = KeyText("C1", 11) + (parDepot ? KeyText("D1", 5) : "");
        ASSERT_GE(stat.GetEqual(0, key.data(), int(key.size())), 0);
        // Amounts are kept in thousands. For C1 in period 1, D1 alone gives 12.5 and both
        // warehouses 12.5 + 1 = 13.5; period 2 adds 0.5 to the totals.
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
    // (250 - 200) / 200 = 0.25. The next two changes have a zero on one side, going to 0 and
    // coming from 0, and both give 0 instead of a fall of 100 % or a division by zero.
    EXPECT_DOUBLE_EQ(r.Evolution(0), 0.25);
    EXPECT_DOUBLE_EQ(r.Evolution(1), 0);
    EXPECT_DOUBLE_EQ(r.Evolution(2), 0);
    ASSERT_GE(stat.Insert(), 0);
    // The ratios and the week text were not set above; they are checked on the record as read
    // back. 50 / 200 gives 0.25, and the second ratio, with no reference amount, gives 0. Monday
    // 15 January 2024 opens week 3.
    ASSERT_GE(stat.GetFirst(), 0);
    EXPECT_DOUBLE_EQ(stat.Rec().Ratio1(), 0.25);
    EXPECT_DOUBLE_EQ(stat.Rec().Ratio2(), 0);
    EXPECT_EQ(stat.Rec().SemaineTexte(), "Semaine 3");
    std::vector<unsigned char> totaux(tx::rec::KRstat::kBufferLength, 0);
    stat.AddToTotaux(totaux.data());
    stat.AddToTotaux(totaux.data());
    EXPECT_DOUBLE_EQ(tx::rec::KRstat(totaux.data()).Total(), 1400);
    // Amounts add up but rates do not: the totals go from 400 to 500, which is again 0.25, not
    // 0.5.
    EXPECT_DOUBLE_EQ(tx::rec::KRstat(totaux.data()).Evolution(0), 0.25);
    stat.ResetCumuls();
    EXPECT_DOUBLE_EQ(stat.Rec().MontantPeriode(1), 0);
}

TEST_F(StockFixture, BreakFieldsThatChanged) {
    CKRstat stat;
    std::vector<unsigned char> avant(tx::rec::KRstat::kBufferLength, 0);
    stat.InitBuffer();
    std::vector<int> ids;
    // Both records are empty, yet a field named by the last argument counts as changed when it was
    // empty before. This lets a first record open its break.
    EXPECT_TRUE(stat.GetChampsModifies(avant.data(), ids, 22428));
    EXPECT_EQ(ids, std::vector<int>{22428});
    // Emptied between calls, so that each comparison shows what one call reported.
    ids.clear();
    stat.Rec().SetGamme3("XL");
    stat.Rec().SetRupture("R");
    tx::rec::KRstat(avant.data()).SetRupture("S");
    // With 0 no field is singled out, and the two fields that differ are reported in a fixed
    // order.
    EXPECT_TRUE(stat.GetChampsModifies(avant.data(), ids, 0));
    EXPECT_EQ(ids, (std::vector<int>{22429, 9126}));
    ids.clear();
    // Once the two buffers are identical, nothing is reported unless a field is named.
    std::copy(stat.GetBuffer(), stat.GetBuffer() + avant.size(), avant.begin());
    EXPECT_FALSE(stat.GetChampsModifies(avant.data(), ids, 0));
    EXPECT_TRUE(stat.GetChampsModifies(avant.data(), ids, 22427)); // empty before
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
    // The remainders are purchases less the sales of the same column: 10 - 4 = 6 units in column
    // 3, 100 - 20 = 80 in column 1, and 120 - 12 = 108 with tax in column 0.
    coll.CalcEcarts();
    EXPECT_DOUBLE_EQ(r.ResteQte(3), 6);
    EXPECT_DOUBLE_EQ(r.ResteHT(1), 80);
    EXPECT_DOUBLE_EQ(r.ResteTTC(0), 108);
    std::vector<unsigned char> totaux(tx::rec::KRstatColl::kBufferLength, 0);
    // Adding the same record twice doubles each figure, including the margin after discounts: 5 +
    // 5 = 10.
    coll.AddCumuls(totaux.data());
    coll.AddCumuls(totaux.data());
    const tx::rec::KRstatColl t(totaux.data());
    EXPECT_DOUBLE_EQ(t.MargeApresRemises(2), 10);
    EXPECT_DOUBLE_EQ(t.TPFVentes(), 6);
    EXPECT_DOUBLE_EQ(t.QteAchetee(), 20);
    coll.ResetCumuls();
    // r looks at the buffer of coll, so it shows the cleared figures, the calculated remainders
    // among them.
    for (double v : {r.MargeApresRemises(2), r.TPFVentes(), r.QteAchetee(), r.ResteHT(1)})
        EXPECT_EQ(v, 0);
}

TEST_F(StockFixture, AccumulatorByKindAndCode) {
    CKRtemp temp;
    ASSERT_GE(temp.AddCumul(2, "X", 10, 1, "premier"), 0);
    // The amounts join the first record, 10 + 5 and 1 + 2, and the null text leaves "premier" in
    // place, as the last check shows.
    ASSERT_GE(temp.AddCumul(2, "X", 5, 2, nullptr), 0);
    ASSERT_GE(temp.AddCumul(1, "X", 7, 0), 0);
    // The second code is part of the key, so this opens a record beside the 7 already held for X
    // instead of adding to it.
    ASSERT_GE(temp.AddCumul(1, "X", 3, 0, nullptr, "B"), 0);
    ASSERT_GE(temp.AddSolde("S", 100, 30), 0);
    // The last arguments are what add up, 30 + 20 = 50; neither 100 nor 500 appears in the
    // amounts.
    ASSERT_GE(temp.AddSolde("S", 500, 20), 0);
    struct Case {
        int32_t type;
        const char* code;
        const char* code2;
        double m1, m2;
        int32_t nb;
    } cases[] = {{2, "X", "", 15, 3, 2},
                 {1, "X", "", 7, 0, 0},
                 {1, "X", "B", 3, 0, 0},
                 {0, "S", "", 50, 0, 0}};
    for (const Case& c : cases) {
        // The key starts with the raw bytes of the integer type, followed by the padded codes: 4 +
        // 20 + 9 = 33 bytes, the length given to GetEqualKey.
        std::string key(reinterpret_cast<const char*>(&c.type), 4);
        key += KeyText(c.code, 20) + KeyText(c.code2, 9);
        ASSERT_GE(temp.GetEqualKey(key.data(), 0, 33), 0) << c.type << c.code << c.code2;
        EXPECT_DOUBLE_EQ(temp.Rec().Montant1(), c.m1);
        EXPECT_DOUBLE_EQ(temp.Rec().Montant2(), c.m2);
        EXPECT_EQ(temp.Rec().NbCumuls(), c.nb);
    }
    // Limits the walk to one type, so the total is 7 + 3 = 10 without the 15 of type 2.
    ASSERT_TRUE(temp.SetKeyRangeType(1));
    double t1 = 0, t2 = 0, t3 = 0;
    for (int32_t pos = temp.GetFirst(); pos >= 0; pos = temp.GetNext())
        temp.AddToTotaux(t1, t2, t3);
    EXPECT_DOUBLE_EQ(t1, 10);
    ASSERT_TRUE(temp.SetKeyRangeType(2));
    ASSERT_GE(temp.GetFirst(), 0);
    EXPECT_EQ(temp.Rec().Texte(), "premier");
}

TEST_F(StockFixture, OneMonthRecordsShowTheMonthsName) {
    struct Case {
        uint16_t jour, mois;
        int32_t sansPeriode;
        // Text in a one-byte character set, where E9 is the accented e. The literal for December
        // is cut after it because the c and e that follow are hexadecimal digits and would be read
        // as part of the escape.
        const char* texte;
    } cases[] = {{1, 3, 0, "mars"},
                 {15, 12, 0,
                  "d\xE9"
                  "cembre"},
                 {1, 3, 4, ""},
                 {1, 0, 0, ""}};
    CKRstat stat;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mois);
        stat.InitBuffer();
        tx::rec::KRstat r = stat.Rec();
        // Joining the month and the flag gives each record a different code: C30, C120, C34 and
        // C00.
        r.SetCodeTiers("C" + std::to_string(c.mois) + std::to_string(c.sansPeriode));
        r.SetPeriodeNombre1(c.jour);
        r.SetPeriodeNombre2(c.mois);
        r.SetSansPeriode1(c.sansPeriode);
        const int32_t pos = stat.Insert();
        ASSERT_GE(pos, 0);
        // The record is read back before the check, since the month's name was not set here. A
        // non-zero sansPeriode or a month of 0 leaves the text empty.
        ASSERT_GE(stat.RePos(pos), 0);
        EXPECT_EQ(std::string(stat.Rec().PeriodeTexte()), c.texte);
    }
}

// Bought from F1: 10 for 100 (120 with VAT at 20 %); sold 4 of its item at 15 (18) with 10 %
// off the gross 20 (24) a unit and a cost of 5, in sub-period 1 and in the whole period.
TEST_F(StockFixture, SellThroughOfPurchasesAndSalesBySupplier) {
    // One document for the purchase and one for the sale, each holding 20 % under VAT code 1, the
    // code that both lines carry.
    for (int kind : {12, 23}) {
        GDataTable pieces(tx::rec::Piece::kTable);
        pieces.InitBuffer();
        tx::rec::Piece p(pieces.GetBuffer());
        p.SetTypePiece(int8_t(kind));
        p.SetPrefixe("T");
        p.SetNumero(1);
        p.SetTauxTVA(1, 20);
        ASSERT_GE(pieces.Insert(), 0);
    }
    AddItem("A", 5);
    stock.articles.Rec().SetCodeFourn("F1");
    const tx::rec::Article article = stock.articles.Rec();
    LigneTest achat(12, "A", 10, EDate(2, 1, 2025));
    achat.Rec().SetCodeTiers("F1");
    achat.Rec().SetCodeTVA(1);
    achat.Rec().SetMontantNetHT(100);
    achat.Rec().SetMontantNetTTC(120);
    LigneTest vente(23, "A", 4, EDate(3, 2, 2025));
    tx::rec::Ligne v = vente.Rec();
    v.SetCodeTVA(1);
    v.SetPrixRevient(5);
    v.SetTauxRemise(10);
    v.SetPrixUnitaireHT(20);
    v.SetPrixUnitaireTTC(24);
    v.SetMontantNetHT(60);
    v.SetNetHTApresRemises(54);
    v.SetMontantNetTTC(72);
    CKRstatColl coll;
    // A supplier with nothing bought and nothing sold over the whole period is not kept.
    EXPECT_EQ(coll.AddLigne(1, article, v), 0);
    // The same sale is accepted further down, once the purchase has given the supplier a record.
    EXPECT_LT(coll.GetFirst(), 0);
    EXPECT_GT(coll.AddLigne(0, article, achat.Rec()), 0);
    EXPECT_GT(coll.AddLigne(1, article, v), 0);
    EXPECT_GT(coll.AddLigne(3, article, v), 0);
    ASSERT_GE(coll.GetFirst(), 0);
    const tx::rec::KRstatColl r = coll.Rec();
    EXPECT_EQ(std::string(r.CodeFournisseur()), "F1");
    EXPECT_DOUBLE_EQ(r.AchatHT(), 100);
    EXPECT_DOUBLE_EQ(r.QteAchetee(), 10);
    EXPECT_DOUBLE_EQ(r.TVAAchats(), 20);
    EXPECT_DOUBLE_EQ(r.VenteHT(1), 60);
    EXPECT_DOUBLE_EQ(r.VenteHT(3), 60);
    // Four units cost 4 x 5 = 20, so the margin is 60 - 20 = 40, and 54 - 20 = 34 after discounts.
    EXPECT_DOUBLE_EQ(r.Marge(1), 40);
    EXPECT_DOUBLE_EQ(r.MargeApresRemises(3), 34);
    // 10 % of the gross amount, 4 x 20 = 80, is 8; with tax, 4 x 24 = 96 gives 9.6.
    EXPECT_DOUBLE_EQ(r.RemisesHT(1), 8);
    EXPECT_DOUBLE_EQ(r.RemisesTTC(3), 9.6);
    EXPECT_DOUBLE_EQ(r.TVA(1), 12);
    // The sale was added to columns 1 and 3, yet its VAT counts once here: 60 at 20 % is 12, not
    // 24.
    EXPECT_DOUBLE_EQ(r.TVAVentes(), 12);
    // What remains of the purchase: the sub-period's sale counts from it onwards.
    const double restes[] = {10, 6, 6, 6};
    for (int c = 0; c < 4; ++c)
        EXPECT_DOUBLE_EQ(r.ResteQte(c), restes[c]) << c;
    // Purchases less the sales of the whole period: 100 - 60 = 40.
    EXPECT_DOUBLE_EQ(r.SoldeHT(), 40);
    EXPECT_DOUBLE_EQ(v.PrixNetTTC(), 21.6);
}

} // namespace
} // namespace tx::test
