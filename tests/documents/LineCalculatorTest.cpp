/*
 * Checks the line calculator against figures worked out by hand, using raw record buffers instead
 * of stored records. A test writes inputs through a record view, runs CCalculLigne on the same
 * buffers and reads the results back through a view. Most figures come from a table of cases that
 * all go through the full calculation. The later tests cover rounding by document version,
 * divisions by zero, the separate discount and formula steps, and a calculator whose fields are
 * bound to other storage.
 */
#include "core/Rounding.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CCalculLigne.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/FieldSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

using tx::rec::Ligne;
using tx::rec::Piece;

namespace {

// A line and its document header in fresh buffers, VAT 20 % at code 1 and TPF at code 1.
struct Fixture {
    // Both buffers start zeroed, so an input that a case does not set counts as 0: no discount, no
    // packaging, price entered excluding tax.
    std::vector<unsigned char> line = std::vector<unsigned char>(Ligne::kBufferLength);
    std::vector<unsigned char> header = std::vector<unsigned char>(Piece::kBufferLength);
    // Rates are indexed by the code on the line: code 1 reads tva[1], 20 %, and the other entries
    // are 0.
    double tva[10] = {0, 20};
    double tpf[10] = {0, 0};
    Ligne L() { return Ligne(line.data()); }
    Piece H() { return Piece(header.data()); }

    // Code 1 makes the line use tva[1] and tpf[1], the entries that cases overwrite to change a
    // rate.
    Fixture() {
        L().SetCodeTVA(1);
        L().SetCodeTPF(1);
    }
    void Run(bool withHeader = true) {
        CCalculLigne calc(line.data(), withHeader ? header.data() : nullptr);
        calc.Calculer(tva, tpf, 0.0, false);
    }
};

// The figure to the cent (RoundDecimals to 2 decimals), as a document shows and totals it.
double Cents(double v) {
    // The rounding changes v in place; v is a copy, so the record keeps its unrounded figure.
    RoundDecimals(v, 2);
    return v;
}

using Getter = std::function<double(Ligne&)>;
// One expected figure; name only serves the failure message.
struct Expect {
    const char* name;
    Getter get;
    double value;
};
// setup writes the inputs into a fresh fixture before the calculation, and expects is checked
// after it.
struct Case {
    const char* name;
    std::function<void(Fixture&)> setup;
    std::vector<Expect> expects;
};

// Expands to two initialisers, the getter's name and a lambda calling it, which fill the first two
// members of Expect; the expected value follows. The cast to double lets integer getters such as
// NbColis share the table.
#define FIELD(f) #f, [](Ligne & l) { return double(l.f()); }

void HtLine(Fixture& f, double q, double price, double discount) {
    f.L().SetQuantite(q);
    f.L().SetPrixUnitaireHT(price);
    f.L().SetTauxRemise(discount);
}
// PrixTTC at 1 makes the price including tax the input, from which the price excluding tax is
// derived. HtLine leaves it at 0 for the opposite direction.
void TtcLine(Fixture& f, double q, double price) {
    f.L().SetPrixTTC(1);
    f.L().SetQuantite(q);
    f.L().SetPrixUnitaireTTC(price);
}
// Modes 1 and 2 read rate as a percentage, modes 3 and 4 as an amount per 100 kg. With rate 5,
// mode 3 takes the gross weight, 2 kg x 5 / 100 = 0.10, and mode 4 the net weight, 1 kg x 5 / 100
// = 0.05. Mode 1 on an HT price of 100 applies 5 % to 120, giving 6, while mode 2 applies it to
// 100, giving 5.
void Weights(Fixture& f, int mode, double rate) {
    f.L().SetModeTPF(uint8_t(mode));
    f.tpf[1] = rate;
    f.L().SetPoidsBrutUnitaire(2000.0f); // grams
    f.L().SetPoidsNetUnitaire(1000.0f);
    f.L().SetUnitePoids(0);
}

// Built once, on the first call. Among the short cases, 25 units packed by 12 need 3 packages
// because a part-filled one counts, and a negative quantity or no packaging gives 0. The integer
// figure drops the decimals of the quantity before multiplying: 2.7 becomes 2, and 2 x 10 = 20,
// not 27.
const std::vector<Case>& GoldenCases() {
    static const std::vector<Case> cases = {
        {"ht_discount_vat",
         [](Fixture& f) { HtLine(f, 3, 10.00, 10); },
         {{FIELD(RemiseUnitaireHT), 1.00},
          {FIELD(PrixNetHT), 9.00},
          {FIELD(TVAUnitaire), 1.80},
          {FIELD(PrixNetTTC), 10.80},
          {FIELD(MontantNetHT), 27.00},
          {FIELD(MontantNetTTC), 32.40},
          {FIELD(MontantBrutTTC), 36.00},
          {FIELD(MontantBrutHT), 30.00},
          {FIELD(TVA), 5.40}}},
        {"footer_and_additional_discount",
         [](Fixture& f) {
             // The footer discounts apply one after the other. The net is 27.00, so 5 % takes
             // 1.35; 10 % of the remaining 25.65 is 2.565, rounded to 2.57, which leaves 23.08.
             HtLine(f, 3, 10.00, 10);
             f.H().SetRemise1(5);
             f.H().SetRemise2(10);
         },
         {{FIELD(PartRemise1HT), 1.35},
          {FIELD(PartRemise2HT), 2.57},
          {FIELD(NetHTApresRemises), 23.08},
          {FIELD(RemisesHT), 4.92},
          {FIELD(PartRemise1TTC), 1.62},
          {FIELD(NetTTCApresRemises), 27.70}}},
        {"no_footer_discount_flag",
         [](Fixture& f) {
             // Same inputs as the previous case, but the flag keeps the line out of both footer
             // discounts, so the net amounts stay at 27.00 and 32.40.
             HtLine(f, 3, 10.00, 10);
             f.H().SetRemise1(5);
             f.H().SetRemise2(10);
             f.L().SetHorsRemisePied(1);
         },
         {{FIELD(PartRemise1HT), 0},
          {FIELD(PartRemise2HT), 0},
          {FIELD(PartRemise1TTC), 0},
          {FIELD(NetHTApresRemises), 27.00},
          {FIELD(NetTTCApresRemises), 32.40}}},
        {"ttc_entry_mode0",
         [](Fixture& f) { TtcLine(f, 1, 12.00); },
         {{FIELD(PrixUnitaireHT), 10.00}, {FIELD(TVAUnitaire), 2.00}, {FIELD(PrixNetHT), 10.00}}},
        {"ttc_entry_mode1_zero_tpf_rate",
         [](Fixture& f) {
             // A TPF rate of 0 must leave plain VAT: 12.00 / 1.2 = 10.00.
             TtcLine(f, 1, 12.00);
             f.L().SetModeTPF(1);
         },
         {{FIELD(TPFUnitaire), 0}, {FIELD(PrixUnitaireHT), 10.00}}},
        {"tpf_by_gross_weight_500g",
         [](Fixture& f) {
             // 500 g is 0.5 kg, and at 2 per 100 kg that gives 0.01. The weight unit stays at 0,
             // the value used for grams.
             HtLine(f, 1, 10.00, 0);
             f.L().SetModeTPF(3);
             f.tpf[1] = 2;
             f.L().SetPoidsBrutUnitaire(500.0f);
         },
         {{FIELD(TPFUnitaire), 0.01}}},
        {"packages_25_by_12",
         [](Fixture& f) { HtLine(f, 25, 1, 0), f.L().SetConditionnement(12); },
         {{FIELD(NbColis), 3}}},
        {"packages_negative_quantity",
         [](Fixture& f) { HtLine(f, -5, 1, 0), f.L().SetConditionnement(12); },
         {{FIELD(NbColis), 0}}},
        {"packages_without_packaging",
         [](Fixture& f) { HtLine(f, 25, 1, 0); },
         {{FIELD(NbColis), 0}}},
        {"integer_figure",
         [](Fixture& f) { HtLine(f, 2.7, 1, 0), f.L().SetUniteEntiere(10); },
         {{FIELD(ChiffreEntier), 20}}},
        {"margins",
         [](Fixture& f) {
             // The margin uses the rounded unit cost: 27.00 - 3 x 6.01 = 8.97, less the footer
             // discount of 1.35 = 7.62. The line cost matches the unrounded one: 3 x 6.005 =
             // 18.015, shown as 18.02.
             HtLine(f, 3, 10.00, 10);
             f.L().SetPrixRevient(6.005);
             f.H().SetRemise1(5);
         },
         {{FIELD(PrixRevient), 6.01},
          {FIELD(Marge), 8.97},
          {FIELD(MargeApresRemises), 7.62},
          {FIELD(CoutLigne), 18.02}}},
        {"eco_contributions",
         [](Fixture& f) {
             // The two contributions are entered on opposite sides of VAT. 1.20 including tax
             // gives 1.00 excluding it, and 5.00 excluding tax gives 6.00 including it; the VAT
             // totals then cover both units, 2 x 0.20 and 2 x 1.00.
             HtLine(f, 2, 100, 0);
             f.L().SetDEEEUnitaireTTC(1.20);
             f.L().SetEcoMobilierUnitaireHT(5.00);
         },
         {{FIELD(DEEEUnitaireHT), 1.00},
          {FIELD(DEEETVA), 0.40},
          {FIELD(DEEETTC), 2.40},
          {FIELD(EcoMobilierUnitaireTTC), 6.00},
          {FIELD(EcoMobilierTVA), 2.00}}},
        // TPF modes by hand: price 100 excluding tax, VAT 20 %, TPF 5 % (5 per 100 kg by
        // weight, 2 kg gross and 1 kg net a unit).
        {"ht_mode0",
         [](Fixture& f) { HtLine(f, 1, 100, 0), Weights(f, 0, 5); },
         {{FIELD(TVAUnitaire), 20}, {FIELD(TPFUnitaire), 0}, {FIELD(PrixNetTTC), 120}}},
        {"ht_mode1",
         [](Fixture& f) { HtLine(f, 1, 100, 0), Weights(f, 1, 5); },
         {{FIELD(TVAUnitaire), 20},
          {FIELD(TPFUnitaire), 6},
          {FIELD(PrixNetTTC), 126},
          {FIELD(PrixUnitaireTTC), 126}}},
        {"ht_mode2",
         [](Fixture& f) { HtLine(f, 1, 100, 0), Weights(f, 2, 5); },
         {{FIELD(TVAUnitaire), 20}, {FIELD(TPFUnitaire), 5}, {FIELD(PrixNetTTC), 125}}},
        {"ht_mode3",
         [](Fixture& f) { HtLine(f, 1, 100, 0), Weights(f, 3, 5); },
         {{FIELD(TVAUnitaire), 20.02}, {FIELD(TPFUnitaire), 0.10}, {FIELD(PrixNetTTC), 120.12}}},
        {"ht_mode4",
         [](Fixture& f) { HtLine(f, 1, 100, 0), Weights(f, 4, 5); },
         {{FIELD(TVAUnitaire), 20.01},
          {FIELD(TPFUnitaire), 0.05},
          {FIELD(PrixNetTTC), 120.06},
          {FIELD(TPF), 0.05},
          {FIELD(Taxes), 20.06}}},
        {"ttc_mode0",
         [](Fixture& f) { TtcLine(f, 1, 120), Weights(f, 0, 5); },
         {{FIELD(PrixUnitaireHT), 100}, {FIELD(TVAUnitaire), 20}}},
        {"ttc_mode1",
         [](Fixture& f) { TtcLine(f, 1, 126), Weights(f, 1, 5); },
         {{FIELD(PrixUnitaireHT), 100}, {FIELD(TVAUnitaire), 21}, {FIELD(TPFUnitaire), 5}}},
        {"ttc_mode2",
         [](Fixture& f) { TtcLine(f, 1, 125), Weights(f, 2, 5); },
         {{FIELD(PrixUnitaireHT), 100}, {FIELD(TVAUnitaire), 20}, {FIELD(TPFUnitaire), 5}}},
        {"ttc_mode3",
         [](Fixture& f) { TtcLine(f, 1, 120.12), Weights(f, 3, 5); },
         {{FIELD(PrixUnitaireHT), 100}, {FIELD(TVAUnitaire), 20.02}, {FIELD(TPFUnitaire), 0.10}}},
        {"ttc_mode4",
         [](Fixture& f) { TtcLine(f, 1, 120.06), Weights(f, 4, 5); },
         {{FIELD(PrixUnitaireHT), 100}, {FIELD(TVAUnitaire), 20.01}, {FIELD(TPFUnitaire), 0.05}}},
        {"ttc_discount_weight_tpf_not_discounted",
         [](Fixture& f) {
             // Halving the whole price would give 60.06. The weight-based TPF is owed in full, so
             // its discounted half, 0.05 plus 20 % VAT, adds 0.06 back.
             TtcLine(f, 1, 120.12), Weights(f, 3, 5);
             f.L().SetTauxRemise(50);
         },
         // 120.12 - 60.06 + 0.10 x 50 % x 1.2 = 60.12
         {{FIELD(PrixNetTTC), 60.12}}},
    };
    return cases;
}

TEST(LineCalculator, GoldenCases) {
    for (const Case& c : GoldenCases()) {
        // A fresh fixture for each case keeps changed rates, flags and header discounts from
        // reaching the next one.
        Fixture f;
        c.setup(f);
        f.Run();
        Ligne line = f.L();
        for (const Expect& e : c.expects)
            EXPECT_EQ(Cents(e.get(line)), e.value) << c.name << ": " << e.name;
    }
}

// Till receipts entered including tax round their net amount excluding tax only from the
// versions that did so.
TEST(LineCalculator, TillReceiptRoundingByVersion) {
    struct {
        int kind;
        uint32_t version;
        bool rounded;
    } cases[] = {
        {24, 5968, false}, {24, 5969, true}, {24, 5677, true}, {24, 8000, true}, {25, 8000, false}};
    for (const auto& c : cases) {
        Fixture f;
        TtcLine(f, 1, 10.00);
        f.H().SetTypePiece(int8_t(c.kind));
        f.H().SetVersionCreation(c.version);
        f.Run();
        EXPECT_EQ(f.L().MontantNetHT() == 8.33, c.rounded) << c.kind << "/" << c.version;
        EXPECT_EQ(Cents(f.L().MontantNetHT()), 8.33);
    }
}

// Zero gross prices, zero quantities and a rate of -100 % never leave an infinity or a NaN.
TEST(LineCalculator, DegenerateInputsStayFinite) {
    struct {
        bool ttc;
        double q, price, vat;
    } cases[] = {{true, 1, 0, 20}, {false, 0, 0, 20}, {true, 1, 12, -100}, {true, 0, 12, 20}};
    for (const auto& c : cases) {
        Fixture f;
        c.ttc ? TtcLine(f, c.q, c.price) : HtLine(f, c.q, c.price, 10);
        // A rate of -100 % makes the divisor 1 + rate / 100 equal to 0 when the price excluding
        // tax is derived.
        f.tva[1] = c.vat;
        f.Run();
        // Bound to the buffers just calculated, so both discount rate steps start from those
        // results, including gross prices of 0.
        CCalculLigne calc(f.line.data(), f.header.data());
        calc.CalcTauxRemise();
        calc.CalcTauxRemiseMontant();
        // Walks the byte offsets and tests the six listed fields as doubles. The copy through
        // memcpy avoids reading a double at an address that may not be aligned.
        for (uint32_t off = Ligne::kQuantiteOffset; off + 8 <= Ligne::kBufferLength; ++off) {
            if (off == Ligne::kTauxRemiseOffset || off == Ligne::kPrixUnitaireHTOffset ||
                off == Ligne::kPrixNetHTOffset || off == Ligne::kMontantNetHTOffset ||
                off == Ligne::kRemiseUnitaireHTOffset || off == Ligne::kPrixNetTTCOffset) {
                double v;
                std::memcpy(&v, f.line.data() + off, 8);
                EXPECT_TRUE(std::isfinite(v)) << off;
            }
        }
    }
}

// Both ways divide by the gross price on the side chosen by PrixTTC: (12 - 9) / 12 and 3 / 12 each
// give 25 %. A gross price of 0 gives a rate of 0, even with a unit discount of 1.
TEST(LineCalculator, DiscountRateFromPricesAndFromAmount) {
    struct {
        bool ttc;
        double gross, net, unitDiscount, fromPrices, fromAmount;
    } cases[] = {{false, 10, 9, 1, 10, 10},
                 {true, 12, 9, 3, 25, 25},
                 {false, 0, 0, 1, 0, 0},
                 {false, 10, 10, 0, 0, 0}};
    for (const auto& c : cases) {
        Fixture f;
        Ligne l = f.L();
        l.SetPrixTTC(c.ttc ? 1 : 0);
        (l.*(c.ttc ? &Ligne::SetPrixUnitaireTTC : &Ligne::SetPrixUnitaireHT))(c.gross);
        (l.*(c.ttc ? &Ligne::SetPrixNetTTC : &Ligne::SetPrixNetHT))(c.net);
        (l.*(c.ttc ? &Ligne::SetRemiseUnitaireTTC : &Ligne::SetRemiseUnitaireHT))(c.unitDiscount);
        CCalculLigne calc(f.line.data(), nullptr);
        calc.CalcTauxRemise();
        // Checked before the next call, which writes its result to the same field.
        EXPECT_EQ(Cents(l.TauxRemise()), c.fromPrices);
        calc.CalcTauxRemiseMontant();
        EXPECT_EQ(Cents(l.TauxRemise()), c.fromAmount);
    }
}

// A and B stand for the two parameters, and the result multiplies the base quantity: 2 x 3.5 = 7,
// times 2 = 14. An empty formula leaves the base as it is. 1 / 3 is cut to 0.3333 before the
// multiplication, hence 0.9999 and not 1.
TEST(LineCalculator, QuantityFormula) {
    struct {
        const char* formula;
        double p1, p2, base, quantity;
    } cases[] = {{"A*B", 2, 3.5, 2, 14}, {"", 2, 3, 5, 5}, {"A/B", 1, 3, 3, 0.9999}};
    for (const auto& c : cases) {
        Fixture f;
        Ligne l = f.L();
        l.SetFormuleQuantite(c.formula);
        l.SetFormuleParam1(c.p1);
        l.SetFormuleParam2(c.p2);
        l.SetQuantiteBase(c.base);
        CCalculLigne calc(f.line.data(), nullptr);
        // The formula has to be evaluated first, since the quantity step multiplies the base by
        // its result.
        calc.EvalFormule();
        calc.CalcQuantiteFormule();
        EXPECT_DOUBLE_EQ(l.Quantite(), c.quantity) << c.formula;
    }
}

// Bound to a scratch line's field set, the calculator reads and writes the set's storage.
TEST(LineCalculator, AttachedFieldSetCarriesTheBoundFields) {
    DDico dico(tx::dico::CompiledDictionary());
    std::vector<unsigned char> scratch(Ligne::kBufferLength);
    EFieldSet fields;
    // The set maps the line table's fields onto scratch, which must stay alive and keep its size
    // while the calculator uses it.
    ASSERT_TRUE(fields.Attach(dico.GetTable(Ligne::kTable), scratch.data()));
    Fixture f;
    CCalculLigne calc(f.line.data(), nullptr);
    // A lower count would mean that some fields still go to the line's own buffer.
    EXPECT_EQ(calc.AttacherChamps(fields), CCalculLigne::kBoundCount);
    // Inputs go into scratch after the binding; the fixture's line has no quantity or price, so
    // correct results can only come from the set.
    Ligne s(scratch.data());
    s.SetQuantite(3);
    s.SetPrixUnitaireHT(10);
    s.SetTauxRemise(10);
    s.SetCodeTVA(1);
    calc.Calculer(f.tva, f.tpf, 0.0, false);
    EXPECT_EQ(Cents(s.PrixNetHT()), 9.00);
    EXPECT_EQ(Cents(s.PrixNetTTC()), 10.80);
    // This total is not among the bound fields, so it lands in the line's own buffer, though it is
    // computed from the scratch inputs: 3 x 10.80 = 32.40.
    EXPECT_EQ(Cents(f.L().MontantNetTTC()), 32.40);
    // The bound net price went to scratch alone, leaving the line's copy at its initial 0.
    EXPECT_EQ(f.L().PrixNetHT(), 0.0);
}

} // namespace
