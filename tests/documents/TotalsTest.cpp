// Document totals and the VAT and TPF breakdown on worked documents: lines in, every total and
// the summaries by rate out, to the cent.
#include "dossier/AppContext.h"
#include "tests/documents/TotalsSupport.h"

#include <gtest/gtest.h>

#include <cfloat>

using tx::rec::Piece;
using namespace tx::test;

namespace {

// Feeds described lines through a fresh `Doc` and compares what the header buffer then holds with
// figures worked out beforehand. One table-driven test covers whole documents; the others each pin
// a rule, such as a version threshold, a rounding or the removal of a line. Options that bear on
// the calculation go into the header before `Calc`, which builds the lines and computes the
// totals; results are read back through `H()`, a new view on the same buffer. The currency test
// also changes a precision in the shared `AppContext` and puts it back.
constexpr int kFacture = 23, kTicket = 24, kFactureAcompte = 19;
constexpr uint32_t kRecent = 6500;

// The cases fill this by position, so inserting or moving a field shifts the expected figures of
// all of them.
struct Totals {
    double ht, tva, taxes, taxesLignes, netCommercial, escompte, netTTC, netAPayer;
};
struct Summary {
    double taux, base, montant;
};
struct TotalsCase {
    const char* name;
    int kind;
    // Indexed by VAT code: {0, 20, 5.5} gives code 1 the rate 20 and code 2 the rate 5.5.
    std::vector<double> tva;
    // Run before the lines are computed; null when the case needs no option. The `Piece` comes by
    // value, yet its setters write into the document's buffer.
    std::function<void(Piece)> header;
    std::vector<LineSpec> lines;
    Totals expected;
    std::vector<Summary> vat; // by ascending rate
    std::vector<Summary> tpf;
};

// Fields not set here keep their defaults: no line discount, no TPF, and inside the footer
// discounts. A negative `q` makes a credit line.
LineSpec HT(double q, double price, int code) {
    LineSpec s;
    s.quantite = q;
    s.prixHT = price;
    s.tva = code;
    return s;
}

void ExpectTotals(Doc& d, const TotalsCase& c) {
    Piece h = d.H();
    const Totals& e = c.expected;
    EXPECT_DOUBLE_EQ(h.TotalHT(), e.ht) << c.name;
    EXPECT_DOUBLE_EQ(h.TotalTVA(), e.tva) << c.name;
    EXPECT_DOUBLE_EQ(h.TotalTaxes(), e.taxes) << c.name;
    EXPECT_DOUBLE_EQ(h.TotalTaxesLignes(), e.taxesLignes) << c.name;
    EXPECT_DOUBLE_EQ(h.NetCommercialHT(), e.netCommercial) << c.name;
    EXPECT_DOUBLE_EQ(h.MontantEscompte(), e.escompte) << c.name;
    EXPECT_DOUBLE_EQ(h.NetTTC(), e.netTTC) << c.name;
    EXPECT_DOUBLE_EQ(h.NetAPayer(), e.netAPayer) << c.name;
    // All ten entries are read and those past the expected ones must be zero, so a leftover or
    // duplicated rate fails the case.
    for (int n = 0; n < 10; ++n) {
        const Summary s = n < int(c.vat.size()) ? c.vat[size_t(n)] : Summary{0, 0, 0};
        EXPECT_DOUBLE_EQ(h.RecapTVATaux(n), s.taux) << c.name << " VAT entry " << n;
        EXPECT_NEAR(h.RecapTVABase(n), s.base, 1e-9) << c.name << " VAT entry " << n;
        EXPECT_NEAR(h.RecapTVAMontant(n), s.montant, 1e-9) << c.name << " VAT entry " << n;
    }
    for (int n = 0; n < 10; ++n) {
        const Summary s = n < int(c.tpf.size()) ? c.tpf[size_t(n)] : Summary{0, 0, 0};
        EXPECT_DOUBLE_EQ(h.RecapTPFTaux(n), s.taux) << c.name << " TPF entry " << n;
        EXPECT_NEAR(h.RecapTPFBase(n), s.base, 1e-9) << c.name << " TPF entry " << n;
        EXPECT_NEAR(h.RecapTPFMontant(n), s.montant, 1e-9) << c.name << " TPF entry " << n;
    }
}

TEST(TotalsTest, WorkedDocuments) {
    // Four pieces of 2.5 kg give a TPF base of 10, where the HT is 40; 0.5 % of 10 is the 0.05
    // expected in the summary.
    LineSpec weighed = HT(4, 10, 1);
    weighed.tpf = 1;
    weighed.modeTPF = 3;
    weighed.poidsUnitaire = 2.5;
    // In the first case 30 and 25 become 27 and 22.50 after 10 %, then 26.46 and 22.05 after a
    // further 2 %. Their VAT is 5.29 and 1.21, so 49.50 - 0.99 + 6.50 makes 55.01. The line taxes
    // ignore footer discounts: 6 + 1.38 = 7.38. In the TTC case 45.00 - 37.63 leaves 7.37 of VAT,
    // although 19.6 % of 37.63 rounds to 7.38.
    const TotalsCase cases[] = {
        {"two rates, footer discount and early-payment discount",
         kFacture,
         {0, 20, 5.5},
         [](Piece h) {
             h.SetRemise1(10);
             h.SetEscompte(2);
         },
         {HT(3, 10, 1), HT(2, 12.5, 2)},
         {55.00, 6.50, 6.50, 7.38, 49.50, 0.99, 55.01, 55.01},
         {{5.5, 22.05, 1.21}, {20, 26.46, 5.29}},
         {{0, 48.51, 0}}},
        {"credit note: negative totals, halves away from zero",
         kFacture,
         {0, 20, 5.5},
         nullptr,
         {HT(-3, 10, 1), HT(-2, 12.5, 2)},
         {-55.00, -7.38, -7.38, -7.38, -55.00, 0, -62.38, -62.38},
         {{5.5, -25, -1.38}, {20, -30, -6}},
         {{0, -55, 0}}},
        {"discount on the TTC: its cent goes into the first VAT code",
         kFacture,
         {0, 19.6},
         [](Piece h) {
             h.SetRemiseSurTTC(1);
             h.SetRemise1(10);
         },
         {HT(1, 41.81, 1)},
         {41.81, 7.37, 7.37, 8.19, 37.63, 0, 45.00, 45.00},
         {{19.6, 37.63, 7.37}},
         {{0, 37.63, 0}}},
        {"early-payment difference into the last non-empty code",
         kFacture,
         {0, 20, 10, 5.5},
         [](Piece h) { h.SetEscompte(50); },
         {HT(1, 0.01, 1), HT(1, 0.01, 2), HT(1, 0.01, 3)},
         {0.03, 0, 0, 0, 0.03, 0.02, 0.01, 0.01},
         {{10, 0.01, 0}, {20, 0.01, 0}},
         {{0, 0.02, 0}}},
        {"codes of the same rate share one entry, sorted by rate",
         kFacture,
         {0, 20, 5.5, 20},
         nullptr,
         {HT(1, 100, 1), HT(1, 50, 2), HT(1, 10, 3)},
         {160, 24.75, 24.75, 24.75, 160, 0, 184.75, 184.75},
         {{5.5, 50, 2.75}, {20, 110, 22}},
         {{0, 160, 0}}},
        {"TPF by gross weight: the weight is the TPF base",
         kFacture,
         {0, 20},
         [](Piece h) { h.SetTauxTPF(1, 0.5); },
         {weighed},
         {40, 8.00, 8.06, 8.06, 40, 0, 48.06, 48.06},
         {{20, 40, 8}},
         {{0.5, 10, 0.05}}},
    };
    for (const TotalsCase& c : cases) {
        Doc d(c.kind, kRecent, c.tva);
        // Calling an empty `std::function` throws, and some cases pass null.
        if (c.header)
            c.header(d.H());
        d.Calc(c.lines);
        ExpectTotals(d, c);
    }
}

// Lines outside the footer discounts keep their HT out of the discount per code from the
// version that introduced it; older documents discount every code and align on the last one.
TEST(TotalsTest, VersionThresholds) {
    LineSpec outside = HT(1, 100, 1);
    outside.horsRemise = true;
    // The 10 % applies to the second line alone, so the net is 190 for both versions. The older
    // one takes both bases to 90, then adds the missing 10 to the last code: 90 and 100, VAT 18 +
    // 10. The newer one leaves code 1 at 100 and code 2 at 90, VAT 20 + 9.
    struct {
        uint32_t version;
        double base1, base2, tva;
    } cases[] = {{5947, 90, 100, 28}, {5948, 100, 90, 29}};
    for (const auto& c : cases) {
        Doc d(kFacture, c.version, {0, 20, 10});
        d.H().SetRemise1(10);
        d.Calc({outside, HT(1, 100, 2)});
        EXPECT_DOUBLE_EQ(d.H().BaseTVA(1), c.base1) << c.version;
        EXPECT_DOUBLE_EQ(d.H().BaseTVA(2), c.base2) << c.version;
        EXPECT_DOUBLE_EQ(d.H().TotalTVA(), c.tva) << c.version;
        EXPECT_DOUBLE_EQ(d.H().NetCommercialHT(), 190) << c.version;
    }
}

// The DEEE VAT of each code is rounded only from the version that introduced it.
TEST(TotalsTest, DEEEVatRoundingByVersion) {
    // The two lines carry 2.008 of DEEE, which rounds to 2.01. Once each code's 0.004 of VAT is
    // rounded to 0.00, just the two amounts of 1.00 before tax remain.
    struct {
        uint32_t version;
        double total;
    } cases[] = {{6435, 2.01}, {6436, 2.00}};
    for (const auto& c : cases) {
        Doc d(kFacture, c.version, {0, 20, 10});
        LineSpec a = HT(1, 10, 1), b = HT(1, 10, 2);
        a.deeeTTC = b.deeeTTC = 1.004;
        a.deeeTVA = b.deeeTVA = 0.004;
        d.Calc({a, b});
        EXPECT_DOUBLE_EQ(d.H().TotalDEEE(), c.total) << c.version;
    }
}

// Till receipts from the version that introduced it drop the second discount in TTC-discount
// mode; older ones keep it.
TEST(TotalsTest, TillReceiptSecondDiscountByVersion) {
    // The expectations do not follow version order: 5677 drops the discount like 5969, while 5968
    // keeps it, so a single threshold comparison cannot satisfy all three.
    struct {
        uint32_t version;
        double remise2;
    } cases[] = {{5968, 5}, {5969, 0}, {5677, 0}};
    for (const auto& c : cases) {
        Doc d(kTicket, c.version, {0, 20});
        d.H().SetRemiseSurTTC(1);
        d.H().SetRemise2(5);
        d.Calc({HT(1, 100, 1)});
        // `Calc` does not make this call itself, so the test makes it once the totals are there.
        d.totaux.CalcRemiseSupp();
        EXPECT_DOUBLE_EQ(d.H().Remise2(), c.remise2) << c.version;
    }
}

TEST(TotalsTest, LineTaxesFollowThePerCodeTaxesWithinACent) {
    // In the second case each line's 0.006 rounds to 0.01, five of them making 0.05, while the
    // code's 0.15 at 20 % gives 0.03. That gap exceeds a cent, so the line total keeps its own
    // value; in the first case it is brought to 20.00.
    struct {
        const char* name;
        std::vector<LineSpec> lines;
        double lineTaxes, taxes;
    } cases[] = {
        // Three line VATs of 6.668 make 20.01; the code's 100.02 at 20 % makes 20.00.
        {"one cent apart", {HT(1, 33.34, 1), HT(1, 33.34, 1), HT(1, 33.34, 1)}, 20.00, 20.00},
        {"two cents apart",
         {HT(1, 0.03, 1), HT(1, 0.03, 1), HT(1, 0.03, 1), HT(1, 0.03, 1), HT(1, 0.03, 1)},
         0.05,
         0.03},
    };
    for (const auto& c : cases) {
        Doc d(kFacture, kRecent, {0, 20});
        d.Calc(c.lines);
        EXPECT_DOUBLE_EQ(d.H().TotalTaxes(), c.taxes) << c.name;
        EXPECT_DOUBLE_EQ(d.H().TotalTaxesLignes(), c.lineTaxes) << c.name;
    }
}

// TTC mode without any discount: each code's VAT is exactly what its lines' TTC carries above
// their HT, and the net is the sum of the entered TTC.
TEST(TotalsTest, TtcModeKeepsTheEnteredTtc) {
    Doc d(kFacture, kRecent, {0, 20});
    d.H().SetModeTTC(1);
    LineSpec a, b;
    a.prixTTC = 12.00;
    b.prixTTC = 9.99;
    b.quantite = 3;
    d.Calc({a, b});
    double vat = 0.0;
    // `MajLigne` worked on these very buffers, so they now hold the computed net amounts and not
    // just the entered prices.
    for (auto& line : d.lines) {
        const tx::rec::Ligne l(line.data());
        vat += l.MontantNetTTC() - l.MontantNetHT();
    }
    EXPECT_NEAR(d.H().MontantTVA(1), vat, 1e-9);
    // 12.00 plus three times 9.99.
    EXPECT_DOUBLE_EQ(d.H().TotalTTCBrut(), 41.97);
    EXPECT_DOUBLE_EQ(d.H().NetTTC(), 41.97);
}

TEST(TotalsTest, RemovingTheLastLineOfACodeClearsItAtOnce) {
    Doc d(kFacture, kRecent, {0, 20, 5.5});
    d.Calc({HT(1, 100, 1), HT(1, 50, 2)});
    ASSERT_DOUBLE_EQ(d.H().BaseTVA(2), 50);
    // No recalculation follows: the removal alone must clear base and VAT. They are compared with
    // exact zero, since a rounding residue would keep the code looking used.
    d.totaux.RetireLigne(d.lines[1].data());
    EXPECT_EQ(d.H().BaseTVA(2), 0.0);
    EXPECT_EQ(d.H().MontantTVA(2), 0.0);
    EXPECT_DOUBLE_EQ(d.H().BaseTVA(1), 100);
    EXPECT_DOUBLE_EQ(d.H().TotalHT(), 100);
}

// Removing what was added gives back every accumulator bit for bit, weight-based TPF and
// lines outside the early-payment discount included.
TEST(TotalsTest, ReplacingALineByItselfChangesNothing) {
    // The price and weight have no exact binary form, so adding and then subtracting them as plain
    // doubles could leave a residue.
    LineSpec weighed = HT(3, 7.77, 1);
    weighed.tpf = 2;
    weighed.modeTPF = 3;
    weighed.poidsUnitaire = 1.333;
    weighed.horsEscompte = true;
    weighed.horsRemise = true;
    for (bool ttc : {false, true}) {
        Doc d(kFacture, kRecent, {0, 19.6}, {0, 0, 0.37});
        d.H().SetModeTTC(ttc ? 1 : 0);
        weighed.prixTTC = ttc ? 9.29 : 0;
        d.Calc({HT(1, 0.1, 1), weighed});
        const TotauxPiece::Cumuls before = d.totaux.GetCumuls();
        // A separate buffer, so that the new and the old version of the line are not the same
        // memory during the replacement.
        tx::test::Buffer same = d.lines[1];
        d.totaux.MajLigne(same.data(), d.lines[1].data());
        EXPECT_TRUE(d.totaux.GetCumuls() == before) << ttc;
        d.totaux.RetireLigne(d.lines[1].data());
        d.totaux.RetireLigne(d.lines[0].data());
        // With both lines gone the accumulators must equal freshly constructed ones, not merely
        // come close to them.
        EXPECT_TRUE(d.totaux.GetCumuls() == TotauxPiece::Cumuls()) << ttc;
        EXPECT_EQ(d.H().TotalHT(), 0.0) << ttc;
    }
}

TEST(TotalsTest, DepositInvoiceOwesItsPayments) {
    Doc d(kFactureAcompte, kRecent, {0, 20});
    // The line comes to 600 with tax, yet the amount owed is the 120 of payments, neither 600 nor
    // the 480 left over.
    d.H().SetTotalPaiements(120);
    d.Calc({HT(1, 500, 1)});
    EXPECT_DOUBLE_EQ(d.H().NetAPayer(), 120);
}

TEST(TotalsTest, AnEcoTotalReadBackAsADenormalCountsAsZero) {
    // Two denormals and an infinity: each must be read as no DEEE at all.
    for (double stored : {4.9e-324, DBL_MIN / 2, std::numeric_limits<double>::infinity()}) {
        Doc d(kFacture, kRecent, {0, 20});
        d.Calc({HT(1, 10, 1)});
        // `Doc` switches this on and `Calc` has already run, so the bad total is planted just
        // before `CalcNetTTC` reads it.
        d.H().SetDEEEParCodeTVA(0);
        d.H().SetDEEEHorsNet(0);
        d.H().SetTotalDEEE(stored);
        EXPECT_DOUBLE_EQ(d.totaux.CalcNetTTC(), 12.00) << stored;
        EXPECT_EQ(d.H().TotalDEEE(), 0.0) << stored;
    }
}

// Foreign-currency totals stay at the amount precision and come back from a conversion there
// and back within the rounding.
TEST(TotalsTest, ForeignCurrencyConvertedThereAndBack) {
    // This setting is global and outlives the test, so the last line must restore it for the tests
    // that follow.
    AppContext::Get().precisions.devise = 3;
    Doc d(kFacture, kRecent, {0, 20, 5.5});
    d.H().SetCodeDevise("USD");
    d.H().SetTauxDevise(1.0837);
    d.Calc({HT(3, 10.05, 1), HT(7, 3.33, 2)});
    const double ht = d.H().TotalHT(), base1 = d.H().BaseTVA(1), tva2 = d.H().MontantTVA(2);
    d.totaux.ConvertDevise(true, false, 0.0);
    EXPECT_DOUBLE_EQ(d.H().TotalHT(), 49.33); // 53.46 / 1.0837, to the cent
    d.totaux.ConvertDevise(false, true, 1.0837);
    // Converting back starts from the rounded 49.33, and 49.33 x 1.0837 is about 53.459, not
    // 53.46.
    EXPECT_NEAR(d.H().TotalHT(), ht, 0.01);
    EXPECT_NEAR(d.H().BaseTVA(1), base1, 0.01);
    EXPECT_NEAR(d.H().MontantTVA(2), tva2, 0.01);
    AppContext::Get().precisions.devise = 2;
}

} // namespace
