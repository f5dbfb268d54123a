// A document's due dates built from its payments and its payment condition.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Paiement.h"
#include "documents/CPiece.h"
#include "documents/GenerationEcheances.h"
#include "dossier/AppContext.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tests/support/TablesFixture.h"

#include <cstring>
#include <memory>
#include <set>
#include <vector>

using namespace tx::documents;

namespace {

// One due date, either expected or read back: its number, its amount, the part already settled and
// its date.
struct Attendue {
    int32_t numero;
    double montant, regle;
    EDate date;
};

class DueDateGenerationTest : public TablesFixture {
protected:
    // Every test starts from invoice FA 1 of 15/01/2026 with 1000 to pay, for customer C1 on
    // method TRT: 30 % at once, 70 % at 30 days end of month. The second date is 15/01 plus 30
    // days, 14/02, moved to 28/02.
    void SetUp() override {
        TablesFixture::SetUp();
        Mode("CHQ", {});
        Mode("TRT", {{0, 0, 0, 30, 0}, {30, 1, 0, 70, 0}});
        Client("C1", "TRT");
        pieces = std::make_unique<CPiece>();
        pieces->InitBuffer();
        Piece r = pieces->Rec();
        r.SetTypePiece(kFacture);
        r.SetPrefixe("FA");
        r.SetNumero(1);
        r.SetDatePiece(EDate(15, 1, 2026));
        r.SetCodeTiers("C1");
        r.SetNetAPayer(1000);
        // The qualified name runs the base table's insert, even if CPiece has one of its own.
        ASSERT_GE(pieces->GDataTable::Insert(), 0);
    }
    void TearDown() override {
        // The document table is released before the base fixture takes down what it was opened on.
        pieces.reset();
        TablesFixture::TearDown();
    }
    using Piece = tx::rec::Piece;

    // Stores a payment method with one slot per term. Only days, term type and share are written:
    // a day of the month or a fifth value given in a Terme would be lost, so the tests here leave
    // both at 0. A failed ASSERT ends this helper, not the test that called it.
    static void Mode(const char* code, std::vector<Terme> termes) {
        CModeRegl modes;
        modes.InitBuffer();
        modes.Rec().SetCodeModeRegl(code);
        for (size_t i = 0; i < termes.size(); ++i) {
            modes.Rec().SetNbJours(int(i), termes[i].jours);
            modes.Rec().SetTypeEcheance(int(i), termes[i].finDeMois);
            modes.Rec().SetPourcentage(int(i), termes[i].pourcentage);
        }
        ASSERT_GE(modes.Insert(), 0);
    }
    static void Client(const char* code, const char* mode) {
        GDataTable clients(1190);
        clients.InitBuffer();
        tx::rec::Client c(clients.GetBuffer());
        c.SetsCliCode(code);
        c.SetModeReglement(mode);
        ASSERT_GE(clients.Insert(), 0);
    }
    // Adds a payment of invoice FA 1 straight to the payments table. The document's buffer is not
    // touched, so its totals stay as they were until the code under test recomputes them. Any rate
    // from 0 up marks a down payment; the default of -1 leaves an ordinary payment.
    void Paiement(double montant, double tauxAcompte = -1) {
        GDataTable paiements(1938);
        paiements.InitBuffer();
        tx::rec::Paiement p(paiements.GetBuffer());
        p.SetCodeTiers("C1");
        // Incremented before use, so the first payment of a test is number 2 and no two share a
        // number.
        p.SetNumPaiement(++m_paiements);
        p.SetCodeModeRegl("CHQ");
        p.SetTypePiece(kFacture);
        p.SetPrefixe("FA");
        p.SetNumero(1);
        p.SetMontant(montant);
        p.SetMontantDevise(montant);
        if (tauxAcompte >= 0) {
            p.SetAcompte(1);
            p.SetTauxTVAAcompte(tauxAcompte);
        }
        ASSERT_GE(paiements.Insert(), 0);
    }
    // Reads the stored due dates through a table object of its own, so the result shows what was
    // written and not what a buffer still holds. The range covers the first 9 bytes of the
    // document: type on one byte, prefix on four, number on four.
    std::vector<Attendue> Echeances() {
        std::vector<Attendue> lues;
        CGEcheance e;
        e.SetCurKey(0);
        e.SetKeyRange(0, pieces->GetBuffer(), 9, nullptr, 0);
        for (int32_t pos = e.GetFirst(); pos >= 0; pos = e.GetNext())
            lues.push_back({e.Rec().NumEcheance(), e.Rec().Montant(), e.Rec().Regle(),
                            e.Rec().DateEcheance()});
        return lues;
    }
    // Rows are matched by position, so the order in which the key returns them is checked too. The
    // sizes are asserted first because the loop indexes both lists.
    static void Compare(const std::vector<Attendue>& got, const std::vector<Attendue>& expected) {
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].numero, expected[i].numero) << i;
            EXPECT_DOUBLE_EQ(got[i].montant, expected[i].montant) << i;
            EXPECT_DOUBLE_EQ(got[i].regle, expected[i].regle) << i;
            EXPECT_EQ(got[i].date, expected[i].date) << i;
        }
    }

    std::unique_ptr<CPiece> pieces;
    EcheancesPiece echeancier;
    int32_t m_paiements = 1;
};

TEST_F(DueDateGenerationTest, PaymentThenInstalmentsOfTheCondition) {
    Paiement(200);
    ASSERT_TRUE(echeancier.GenereEcheances(*pieces, true));
    // The payment becomes a settled due date on the document's date. The net to pay of 1000 is
    // what remains after payments, so it is split whole into 300 and 700, and the total is 200 +
    // 1000 = 1200.
    const std::vector<Attendue> expected = {{1, 200, 200, EDate(15, 1, 2026)},
                                            {2, 300, 0, EDate(15, 1, 2026)},
                                            {3, 700, 0, EDate(28, 2, 2026)}};
    Compare(Echeances(), expected);
    EXPECT_DOUBLE_EQ(pieces->Rec().TotalPaiements(), 200);
    EXPECT_DOUBLE_EQ(pieces->Rec().TotalEcheances(), 1200);
    // The test never sets this code: it comes from the customer's payment method.
    EXPECT_EQ(pieces->Rec().CodeModeReglCond(), "TRT");
    GDataTable liens(10596);
    EXPECT_EQ(liens.GetNbDatas(true), 1);
    // Generating again gives the same due dates, numbered from 1, and the same link.
    ASSERT_TRUE(echeancier.GenereEcheances(*pieces, true));
    Compare(Echeances(), expected);
    EXPECT_EQ(liens.GetNbDatas(true), 1);
    EXPECT_DOUBLE_EQ(pieces->Rec().TotalEcheances(), 1200);
}

TEST_F(DueDateGenerationTest, PaidInFullGetsOnlyThePaymentDueDates) {
    // With nothing left to pay the condition yields no instalment, so the two payments are the
    // whole schedule.
    pieces->Rec().SetNetAPayer(0);
    Paiement(400);
    Paiement(600);
    ASSERT_TRUE(echeancier.GenereEcheances(*pieces, false));
    Compare(Echeances(), {{1, 400, 400, EDate(15, 1, 2026)}, {2, 600, 600, EDate(15, 1, 2026)}});
    GDataTable liens(10596);
    // Generated with false, the two payments leave no link, where the same call with true made one
    // per payment.
    EXPECT_EQ(liens.GetNbDatas(true), 0);
}

TEST_F(DueDateGenerationTest, CreditNoteIsOneDueDateWithoutTerm) {
    // The customer's 30/70 condition is not applied to a negative net: the whole -480 falls due on
    // the document's date.
    pieces->Rec().SetNetAPayer(-480);
    ASSERT_TRUE(echeancier.GenereEcheances(*pieces, false));
    Compare(Echeances(), {{1, -480, 0, EDate(15, 1, 2026)}});
}

TEST_F(DueDateGenerationTest, MissingPartyChangesNothing) {
    ASSERT_TRUE(echeancier.GenereEcheances(*pieces, false));
    // The first call stored two due dates, 300 and 700. The unknown party has to be noticed with
    // these still in place, and the 50 just set must stay in the buffer.
    pieces->Rec().SetCodeTiers("NOBODY");
    pieces->Rec().SetNetAPayer(50);
    EXPECT_FALSE(echeancier.GenereEcheances(*pieces, false));
    EXPECT_EQ(Echeances().size(), 2u);
    EXPECT_DOUBLE_EQ(pieces->Rec().NetAPayer(), 50);
}

TEST_F(DueDateGenerationTest, FailedInsertLeavesTheOldDueDates) {
    Paiement(200);
    ASSERT_TRUE(echeancier.GenereEcheances(*pieces, true));
    const auto avant = Echeances();
    RefuseWrites(1765, "INSERT");
    // A net of 5000 would give instalments of 1500 and 3500, so reading back 300 and 700 proves
    // the old rows are there. The links and the total in the buffer must return to their former
    // state as well.
    pieces->Rec().SetNetAPayer(5000);
    EXPECT_FALSE(echeancier.GenereEcheances(*pieces, true));
    Compare(Echeances(), avant);
    EXPECT_DOUBLE_EQ(pieces->Rec().TotalEcheances(), 1200) << "the buffer is put back";
    GDataTable liens(10596);
    EXPECT_EQ(liens.GetNbDatas(true), 1);
}

TEST_F(DueDateGenerationTest, ConditionFromMethodPartyOrNothing) {
    // One full instalment at 30 days end of month, used by the last case to check that the term
    // type reaches the first slot.
    Mode("FDM", {{30, 1, 0, 100, 0}});
    // The record's first due-date slot follows the first instalment loaded (document date
    // 15/01/2026).
    struct {
        const char* methodeClient;
        bool blocClient;
        const char* codeCondition;
        int share0, share1;
        const char* expectedCode;
        int jours, fin;
        EDate premiere;
    } cases[] = {
        {"TRT", false, "", 30, 70, "TRT", 0, 0, EDate(15, 1, 2026)},
        // the customer's own block, with its own code
        {"TRT", true, "", 100, 0, "", 45, 0, EDate(1, 3, 2026)},
        // a method that no longer exists: paid at once
        {"GONE", false, "", 100, 0, "", 0, 0, EDate(15, 1, 2026)},
        // no method: all zero, one instalment
        {"", false, "", 0, 0, "", 0, 0, EDate(15, 1, 2026)},
        // the document's condition code is read first
        {"", false, "TRT", 30, 70, "TRT", 0, 0, EDate(15, 1, 2026)},
        {"FDM", false, "", 100, 0, "FDM", 30, 1, EDate(28, 2, 2026)},
    };
    for (const auto& c : cases) {
        GDataTable clients(1190);
        // The key is searched on 11 bytes, so the code is padded with zeros to that length.
        ASSERT_GE(clients.GetEqual(0, "C1\0\0\0\0\0\0\0\0\0", 11), 0);
        tx::rec::Client cl(clients.GetBuffer());
        cl.SetModeReglement(c.methodeClient);
        cl.SetEcheancePourcentage(0, c.blocClient ? 100 : 0);
        // The 45 days are stored in every case, and only the share says whether the customer's own
        // block counts. With a share of 0 they must be ignored; with 100 they give 15/01 plus 45
        // days, 01/03.
        cl.SetEcheanceJours(0, 45);
        ASSERT_GE(clients.Update(), 0);
        // The terms loaded by the previous case are wiped: loading without force keeps a condition
        // that is already there, and every case after the first would see the old one.
        std::memset(pieces->GetBuffer() + Piece::kCondJoursOffset, 0, 67);
        pieces->Rec().SetCodeModeReglCond(c.codeCondition);
        // With the document's own method empty, the terms can come only from its condition code or
        // from the customer.
        pieces->Rec().SetCodeModeRegl("");
        LoadConditionsReglement(*pieces, false);
        EXPECT_EQ(pieces->Rec().CondPourcentage(0), c.share0) << c.methodeClient;
        EXPECT_EQ(pieces->Rec().CondPourcentage(1), c.share1) << c.methodeClient;
        EXPECT_EQ(pieces->Rec().CodeModeReglCond(), c.expectedCode) << c.methodeClient;
        EXPECT_EQ(pieces->Rec().EchJours(0), c.jours) << c.methodeClient;
        EXPECT_EQ(pieces->Rec().EchFinDeMois(0), c.fin) << c.methodeClient;
        EXPECT_EQ(pieces->Rec().EchDate(0), c.premiere) << c.methodeClient;
    }
    // Without force a loaded condition stays, and so does the first slot.
    pieces->Rec().SetCondPourcentage(0, 55);
    pieces->Rec().SetEchJours(0, 99);
    // The last case loaded 100 and 30 here, so a reload would overwrite both 55 and 99.
    LoadConditionsReglement(*pieces, false);
    EXPECT_EQ(pieces->Rec().CondPourcentage(0), 55);
    EXPECT_EQ(pieces->Rec().EchJours(0), 99);
}

} // namespace

namespace {

// A down payment's HT and VAT parts are its payment's computed fields: they come off the
// invoice's net and VAT.
TEST_F(DueDateGenerationTest, ADownPaymentComesOffTheNetAndTheVat) {
    // This is a view on the document's buffer, so the values read below are those CalcReglements
    // has just written.
    Piece r = pieces->Rec();
    r.SetNetFinancierHT(500);
    r.SetTotalTVA(100);
    // A payment of 120 at 20 % splits into 100 before tax and 20 of VAT, leaving 500 - 100 = 400
    // and 100 - 20 = 80.
    Paiement(120, 20);
    ASSERT_TRUE(pieces->CalcReglements(nullptr, false));
    EXPECT_DOUBLE_EQ(r.AcomptesHT(), 100);
    EXPECT_DOUBLE_EQ(r.AcomptesTVA(), 20);
    EXPECT_DOUBLE_EQ(r.NetFinancierHTHorsAcomptes(), 400);
    EXPECT_DOUBLE_EQ(r.TVAHorsAcomptes(), 80);
    EXPECT_DOUBLE_EQ(r.TotalPaiements(), 120);
}

// After the invoice's payments changed, its due dates are built again: one settled due date
// per payment under a new matching number, then the condition's instalments for the rest; the
// payment grid's rebuild keeps what nothing was paid on.
TEST_F(DueDateGenerationTest, PaymentsChangedAfterTheDueDatesWereMade) {
    Paiement(200);
    ASSERT_TRUE(echeancier.GenereEcheances(*pieces, true));
    Paiement(100);
    // The new payment is only in its table so far; this brings the document's payment totals up to
    // date before the due dates are rebuilt.
    pieces->CalcReglements(nullptr, false);
    ASSERT_TRUE(RegenereEcheancesFacture(*pieces));
    Compare(Echeances(), {{1, 200, 200, EDate(15, 1, 2026)},
                          {2, 100, 100, EDate(15, 1, 2026)},
                          {3, 300, 0, EDate(15, 1, 2026)},
                          {4, 700, 0, EDate(28, 2, 2026)}});
    // Two settled due dates, 200 and 100, on top of the unchanged net of 1000.
    EXPECT_DOUBLE_EQ(pieces->Rec().TotalEcheances(), 1300);
    GDataTable liens(10596);
    EXPECT_EQ(liens.GetNbDatas(true), 2);
    // A set drops duplicates: two entries for two payments mean no shared number, and the absence
    // of 0 means neither was left unmatched.
    std::set<int32_t> pointages;
    GDataTable paiements(1938);
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext())
        pointages.insert(tx::rec::Paiement(paiements.GetBuffer()).NumLettrage());
    EXPECT_EQ(pointages.size(), 2u) << "each payment its own matching number";
    EXPECT_EQ(pointages.count(0), 0u);

    Paiement(50);
    // Unlike the full rebuild above, this one keeps the unpaid due dates 3 and 4 with their
    // numbers. Those of the payments are made anew after the highest number kept, hence 5, 6 and
    // 7.
    ASSERT_TRUE(GenereEcheancesReglements(*pieces, true, true));
    Compare(Echeances(), {{3, 300, 0, EDate(15, 1, 2026)},
                          {4, 700, 0, EDate(28, 2, 2026)},
                          {5, 200, 200, EDate(15, 1, 2026)},
                          {6, 100, 100, EDate(15, 1, 2026)},
                          {7, 50, 50, EDate(15, 1, 2026)}});
    EXPECT_DOUBLE_EQ(pieces->Rec().TotalPaiements(), 350);
    EXPECT_DOUBLE_EQ(pieces->Rec().TotalEcheances(), 1350);
    EXPECT_EQ(liens.GetNbDatas(true), 3);

    // A fixed schedule, or another kind, is left alone.
    pieces->Rec().SetEcheancesFigees(1);
    // The payment of 10 gets no due date: the call still succeeds, but the count stays at five.
    Paiement(10);
    pieces->CalcReglements(nullptr, false);
    ASSERT_TRUE(RegenereEcheancesFacture(*pieces));
    EXPECT_EQ(Echeances().size(), 5u);
}

// In batch work an invoice with a matched due date keeps its due dates: what they do not cover
// goes once into the miscellaneous amount and the net to pay, and the invoice is saved.
TEST_F(DueDateGenerationTest, BatchBooksTheDifferenceOnceInTheMiscellaneousAmount) {
    Paiement(200);
    ASSERT_TRUE(echeancier.GenereEcheances(*pieces, true));
    // The due dates cover 1200, while the payment of 200 and the new net make 1100. The missing
    // 100 is booked as miscellaneous, which brings the net back to 1000.
    pieces->Rec().SetNetAPayer(900);
    AppContext::Get().traitementLot = 1;
    // After the first pass the totals agree, so the second finds no difference; booking again
    // would show 200 and 1100.
    for (int appel = 0; appel < 2; ++appel) {
        ASSERT_TRUE(RegenereEcheancesFacture(*pieces));
        // A second table object reads the stored invoice, which proves it was saved and not just
        // changed in the buffer.
        CPiece lue;
        ASSERT_GE(lue.GetEqualPiece(pieces->Key()), 0);
        EXPECT_DOUBLE_EQ(lue.Rec().MontantDiversTTC(), 100) << appel;
        EXPECT_DOUBLE_EQ(lue.Rec().NetAPayer(), 1000) << appel;
        EXPECT_EQ(Echeances().size(), 3u) << appel;
    }
    // The batch flag lives outside the fixture, so it is put back for the tests that follow.
    AppContext::Get().traitementLot = 0;
}

} // namespace
