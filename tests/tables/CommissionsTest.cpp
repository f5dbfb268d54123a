// Commissions of representatives: formulas on a document, bounds, fixed amounts, documents paid
// within a period, and formulas reused across documents in another currency.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Formule.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "tables/parties/CRepresentant.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"

#include "tests/support/ReferenceFixture.h"

#include <cstring>
#include <vector>

namespace {

using tx::rec::Formule;
using tx::rec::Piece;

// Checks the commission a representative earns from a formula and a document, both held as bare
// record buffers that SetUp clears. The document is in euros, the company's currency, with a net
// of 1000, shipping of 50 and a margin of 300. CalcCommission is given its basis by the caller,
// while CalcCommissionPiece finds it from the document; both leave the amount in the
// representative's record. The last test checks when a representative may be deleted.
class CommissionsTest : public ReferenceFixture {
protected:
    void SetUp() override {
        ReferenceFixture::SetUp();
        societe->Rec().SetCodeDevise("EUR");
        m_piece.assign(Piece::kBufferLength, 0);
        m_formule.assign(Formule::kBufferLength, 0);
        Piece p = piece();
        p.SetTypePiece(23);
        p.SetPrefixe("FA");
        p.SetNumero(1);
        p.SetCodeTiers("C1");
        p.SetCodeDevise("EUR");
        p.SetTauxDevise(1);
        p.SetNetFinancierHT(1000);
        p.SetMontantPortHT(50);
        p.SetMargeApresRemises(300);
    }
    // A view on m_piece, not a copy: a setter called on the result changes the document passed to
    // the calculation. The buffer must have its size before this is called.
    Piece piece() { return Piece(m_piece.data()); }
    // Every formula is a view on the same m_formule, so a new call overwrites the one before and
    // two different formulas cannot be held together. The default bounds, 0 to 1e9, let the
    // amounts used here through.
    Formule formule(int base, int mode, double valeur, double de = 0, double a = 1e9) {
        Formule f(m_formule.data());
        f.SetTypeBase(uint8_t(base));
        f.SetTypeCommission(uint8_t(mode));
        f.SetValeurCommission(valeur);
        f.SetBorneDe(de);
        f.SetBorneA(a);
        return f;
    }
    double Commission(CRepresentant& r, double x, const Formule& f) {
        ResultatCommission resultat;
        // The representative is used for several calculations in a row, so the amount is reset to
        // return this call's commission alone.
        r.ResetCommission();
        r.CalcCommission(x, f, nullptr, m_piece.data(), false, resultat);
        return r.Rec().Commission();
    }

    std::vector<unsigned char> m_piece, m_formule;
};

TEST_F(CommissionsTest, PercentageOfTheNetWithOrWithoutShipping) {
    CRepresentant r;
    r.InitBuffer();
    EXPECT_EQ(r.Rec().Options(6), 1);
    const Formule f = formule(3, 2, 5);
    ResultatCommission resultat;
    r.CalcCommissionPiece(f, m_piece.data(), false, {}, resultat);
    EXPECT_DOUBLE_EQ(r.Rec().Commission(), 50);
    EXPECT_DOUBLE_EQ(resultat.base, 1000);
    // With shipping left out the basis falls from 1000 to 950, and 5 % gives 47.5 instead of 50.
    // The setting is changed between two calls on the same objects, so it must be read at
    // calculation time.
    societe->Rec().SetPortHorsCommissions(1);
    r.CalcCommissionPiece(f, m_piece.data(), false, {}, resultat);
    EXPECT_DOUBLE_EQ(r.Rec().Commission(), 47.5);
}

TEST_F(CommissionsTest, BoundsOnTheAbsoluteBasisAndFixedAmounts) {
    CRepresentant r;
    r.InitBuffer();
    // The bounds are 100 to 500. In mode 1, 600 and 50 fall outside and give 0, while -200 is
    // inside by its absolute value and gives the fixed 30 with the sign of the basis. In mode 3 a
    // value of 10 gives 30, which is 10 % of the margin of 300 and not of the basis of 200.
    struct {
        int mode;
        double x, expected;
    } cases[] = {{1, 600, 0}, {1, 50, 0}, {1, -200, -30}, {1, 200, 30}, {3, 200, 30}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Commission(r, c.x, formule(2, c.mode, c.mode == 1 ? 30 : 10, 100, 500)),
                         c.expected)
            << c.mode << " " << c.x;
}

TEST_F(CommissionsTest, BoundsConvertedOnCopiesWhenAFormulaIsReused) {
    piece().SetCodeDevise("USD");
    piece().SetTauxDevise(2);
    CRepresentant r;
    r.InitBuffer();
    const Formule f = formule(3, 1, 10, 100, 500);
    // At a rate of 2 the fixed 10 becomes 20 and the bounds become 200 to 1000, which hold 300.
    // Converting the formula in place would make them 400 to 2000 on the second use and exclude
    // 300, so the bounds are read back each time.
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(Commission(r, 300, f), 20) << "use " << i;
        EXPECT_DOUBLE_EQ(f.BorneDe(), 100);
        EXPECT_DOUBLE_EQ(f.BorneA(), 500);
    }
    ResultatCommission resultat;
    r.ResetCommission();
    // The true argument takes the formula's figures as they stand, so the fixed amount remains 10.
    r.CalcCommission(300, f, nullptr, m_piece.data(), true, resultat);
    EXPECT_DOUBLE_EQ(r.Rec().Commission(), 10) << "without conversion";
}

// Adds stored payments to the document of the base fixture. Each call to Paye records one fully
// paid instalment, and m_mars is the period the payments are tested against.
class PaidCommissionsTest : public CommissionsTest {
protected:
    // A due date of the invoice paid by a payment dated `date`.
    void Paye(double montant, EDate date) {
        CPaiement p;
        p.InitBuffer();
        p.Rec().SetCodeTiers("C1");
        p.Rec().SetDatePaiement(date);
        p.Rec().SetMontant(montant);
        p.SetNextNumLigne(false);
        ASSERT_GE(p.Insert(), 0);
        CGEcheance e;
        e.InitBuffer();
        // The leading 9 bytes of the document record tie the due date to that document. They are
        // copied after InitBuffer, and before the line number is asked for.
        std::memcpy(e.GetBuffer(), m_piece.data(), 9);
        e.Rec().SetCodeTiers("C1");
        e.Rec().SetMontant(montant);
        e.Rec().SetRegle(montant);
        e.Rec().SetNumLettrage(10);
        e.SetNextNumLigne(23, false);
        ASSERT_GE(e.Insert(), 0);
        CEchLink liens;
        // The link is written last, from the buffers of a payment and a due date that are both
        // already inserted.
        ASSERT_GE(liens.InsertLien(0, p.GetBuffer(), e.GetBuffer(), false), 0);
    }
    const PeriodeCommission m_mars{EDate(1, 3, 2026), EDate(31, 3, 2026)};
};

TEST_F(PaidCommissionsTest, WholeDocumentPaidWithinThePeriod) {
    Paye(400, EDate(5, 3, 2026));
    Paye(600, EDate(5, 4, 2026));
    CRepresentant r;
    r.InitBuffer();
    ResultatCommission resultat;
    const Formule f = formule(4, 2, 10);
    r.CalcCommissionPiece(f, m_piece.data(), false, m_mars, resultat);
    EXPECT_DOUBLE_EQ(r.Rec().Commission(), 0) << "one instalment paid outside the period";
    // The longer period holds both payments, so the commission is 10 % of the full 1000. The date
    // returned is that of the later payment, the one that completes the document.
    r.CalcCommissionPiece(f, m_piece.data(), false, {EDate(1, 3, 2026), EDate(30, 4, 2026)},
                          resultat);
    EXPECT_DOUBLE_EQ(r.Rec().Commission(), 100);
    EXPECT_EQ(resultat.date, EDate(5, 4, 2026));
    // On the amount paid within the period.
    r.CalcCommissionPiece(formule(5, 2, 10), m_piece.data(), false, m_mars, resultat);
    // Basis 5 counts only what was paid within the period: 10 % of the 400 paid in March, even
    // though the document is not fully paid by then.
    EXPECT_DOUBLE_EQ(r.Rec().Commission(), 40);
    EXPECT_DOUBLE_EQ(resultat.base, 400);
}

} // namespace

namespace {

// A representative named by a customer, or by a sales document, stays; the refusal names the
// first one found, a document by its title.
TEST_F(CommissionsTest, RepresentantNamedByACustomerOrADocumentStays) {
    CRepresentant r;
    r.InitBuffer();
    r.Rec().SetCodeRepresentant("R1");
    // Any non-null value will do as a parent to have the refusal reported; it does not point to a
    // window.
    CWnd* parent = reinterpret_cast<CWnd*>(1);
    EXPECT_TRUE(r.IsSupprimable(parent, true));
    GDataTable pieces(Piece::kTable);
    pieces.InitBuffer();
    Piece p(pieces.GetBuffer());
    p.SetTypePiece(22);
    p.SetPrefixe("BL");
    p.SetNumero(4);
    p.SetCodeRepresentant("R1");
    ASSERT_GE(pieces.Insert(), 0);
    EXPECT_FALSE(r.IsSupprimable(parent, true));
    // The literal is cut after some escapes because a following c or e would be read as one more
    // hexadecimal digit.
    EXPECT_EQ(boxes.lastContent, "Ce code commercial est rattach\xE9 \xE0 une ou plusieurs "
                                 "pi\xE8"
                                 "ces... (Premi\xE8re pi\xE8"
                                 "ce trouv\xE9"
                                 "e : Bon de "
                                 "livraison N\xB0 BL  4)");
    // The document is still there when the customer is added, so the changed message shows that a
    // customer is reported ahead of a document.
    GDataTable clients(1190);
    clients.InitBuffer();
    tx::rec::Client client(clients.GetBuffer());
    client.SetsCliCode("C7");
    client.SetCodeRepresentant("R1");
    ASSERT_GE(clients.Insert(), 0);
    EXPECT_FALSE(r.IsSupprimable(parent, true));
    EXPECT_EQ(boxes.lastContent, "Il existe un ou plusieurs clients rattach\xE9s \xE0 ce "
                                 "commercial... (Premier code client trouv\xE9 : C7)");
    const size_t shown = boxes.shown.size();
    EXPECT_FALSE(r.IsSupprimable(parent, false));
    EXPECT_EQ(boxes.shown.size(), shown) << "no report asked";
}

} // namespace
