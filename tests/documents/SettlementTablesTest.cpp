// The settlement and due-date tables of a document, its totals of payments and due dates, and
// the move of its payments to another document.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Paiement.h"
#include "documents/CPiece.h"
#include "documents/TableauxReglements.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"
#include "tests/support/TablesFixture.h"

#include <cstring>
#include <memory>

using namespace tx::documents;

namespace {

// Each test stores a document through New, adds payment or due-date records with Paiement and
// Echeance, calls the function under test, then reads the result from the document's record or
// back from the tables. The helpers work on whatever `piece` holds at that moment, so a test that
// needs another kind of document replaces `piece` before adding records.
class SettlementTablesTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        piece = New(kFacture, "FA", 1);
    }
    void TearDown() override {
        // The document is released before the base fixture tears down, the reverse of the order in
        // SetUp.
        piece.reset();
        TablesFixture::TearDown();
    }
    static std::unique_ptr<CPiece> New(int kind, const char* prefixe, int32_t numero) {
        auto p = std::make_unique<CPiece>();
        p->InitBuffer();
        p->Rec().SetTypePiece(int8_t(kind));
        p->Rec().SetPrefixe(prefixe);
        p->Rec().SetNumero(numero);
        p->Rec().SetCodeTiers("C1");
        p->Rec().SetDatePiece(EDate(1, 6, 2026));
        // A rate other than 1 shows which figures are converted: a payment of 1 fills its slot as
        // 0.5, while the totals of payments keep the amounts as entered.
        p->Rec().SetTauxDevise(2);
        // The qualified call runs the base table's Insert even if CPiece declares its own. EXPECT
        // is used because ASSERT needs a function returning void.
        EXPECT_GE(p->GDataTable::Insert(), 0);
        return p;
    }
    void Paiement(double montant) {
        CPaiement p;
        p.InitBuffer();
        p.Rec().SetCote(SidePaiement(piece->Rec().TypePiece()));
        p.Rec().SetCodeTiers("C1");
        // The first 9 bytes of the document's record tie the payment to it. A payment holds them
        // at an offset, a due date at the very start of its record.
        std::memcpy(p.GetBuffer() + tx::rec::Paiement::kTypePieceOffset, piece->GetBuffer(), 9);
        p.Rec().SetMontant(montant);
        p.Rec().SetTexte("cheque");
        p.SetNextNumLigne(false);
        ASSERT_GE(p.Insert(), 0);
    }
    void Echeance(double montant, int32_t lettrage, EDate date = EDate(1, 7, 2026)) {
        CGEcheance e;
        e.InitBuffer();
        std::memcpy(e.GetBuffer(), piece->GetBuffer(), 9);
        e.Rec().SetCodeTiers("C1");
        e.Rec().SetMontant(montant);
        e.Rec().SetNumLettrage(lettrage);
        e.Rec().SetDateEcheance(date);
        e.Rec().SetNbJours(30);
        e.SetNextNumLigne(piece->Rec().TypePiece(), false);
        ASSERT_GE(e.Insert(), 0);
    }
    // Counts the stored due dates by a range on the same 9 bytes that Echeance copies, so it sees
    // what is in the table and not what the document's slots say.
    int Compte(const CPiece& p) {
        CGEcheance e;
        e.SetKeyRange(0, p.GetBuffer(), 9, nullptr, 0);
        int n = 0;
        for (int32_t pos = e.GetFirst(); pos >= 0; pos = e.GetNext())
            ++n;
        return n;
    }

    std::unique_ptr<CPiece> piece;
};

TEST_F(SettlementTablesTest, AtMost24SettlementSlots) {
    for (int i = 1; i <= 30; ++i)
        Paiement(i);
    LoadReglements(*piece, true);
    EXPECT_DOUBLE_EQ(piece->Rec().RegMontant(0), 0.5);
    // The last slot holds the 24th payment, converted: 24 / 2 = 12. Payments 25 to 30 have no
    // slot.
    EXPECT_DOUBLE_EQ(piece->Rec().RegMontant(23), 12);
    EXPECT_EQ(piece->Rec().RegTexte(23), "cheque");
    CalcTotalPaiements(*piece);
    // The total covers all 30 payments, with or without a slot, and is not divided by the rate: 30
    // * 31 / 2 = 465.
    EXPECT_DOUBLE_EQ(piece->Rec().TotalPaiements(), 465);
}

TEST_F(SettlementTablesTest, PaymentsTotalTakesTheDocumentOutOfItsCustomersFigures) {
    GDataTable clients(1190);
    clients.InitBuffer();
    tx::rec::Client(clients.GetBuffer()).SetsCliCode("C1");
    ASSERT_GE(clients.Insert(), 0);
    // Reads the customer again on each call, since the posting does not go through this table
    // object. GetFirst is enough because the test stores a single customer.
    const auto regle = [&] {
        EXPECT_GE(clients.GetFirst(), 0);
        return tx::rec::Client(clients.GetBuffer()).TotalRegle();
    };
    piece->Rec().SetTotalPaiements(30);
    ASSERT_TRUE(CPiece::MajTiers(piece->GetBuffer(), true, true));
    ASSERT_DOUBLE_EQ(regle(), 30);
    Paiement(50);
    // The old total of 30 is withdrawn from the customer before 50 replaces it, and 50 is not
    // posted here. The caller has to run MajTiers again, or the customer stays at 0.
    ASSERT_TRUE(CalcTotalPaiements(*piece));
    EXPECT_DOUBLE_EQ(piece->Rec().TotalPaiements(), 50);
    EXPECT_DOUBLE_EQ(regle(), 0) << "taken out with the total it was posted with";
    ASSERT_TRUE(CPiece::MajTiers(piece->GetBuffer(), true, true));
    EXPECT_DOUBLE_EQ(regle(), 50);
}

TEST_F(SettlementTablesTest, ChangeGivenBackAtTheTill) {
    piece = New(kTicket, "TK", 1);
    Paiement(50);
    piece->Rec().SetRenduMonnaie(5);
    CalcTotalPaiements(*piece);
    // The change is deducted from what was handed over: 50 - 5 = 45.
    EXPECT_DOUBLE_EQ(piece->Rec().TotalPaiements(), 45);
}

TEST_F(SettlementTablesTest, DueDateSlotsOfAnInvoiceWithTheirShares) {
    piece->Rec().SetNetAPayer(1000);
    Echeance(600, 0);
    Echeance(250, 12);
    Echeance(400, 0);
    LoadEcheances(*piece, false);
    EXPECT_DOUBLE_EQ(piece->Rec().EchMontant(0), 600);
    EXPECT_DOUBLE_EQ(piece->Rec().EchMontant(1), 400) << "a matched due date is skipped";
    // Shares are percentages: 600 of 1000 gives 60 and 400 of 1000 gives 40. The 250 matched under
    // number 12 takes no slot, so 400 moves up to slot 1 and slot 2 stays at 0.
    EXPECT_EQ(piece->Rec().EchPart(0), 60);
    EXPECT_EQ(piece->Rec().EchPart(1), 40);
    EXPECT_EQ(piece->Rec().EchJours(1), 30);
    EXPECT_DOUBLE_EQ(piece->Rec().EchMontant(2), 0);
    std::unique_ptr<CPiece> bl = New(kBonLivraison, "BL", 1);
    // No due date is stored for this note, so 77 survives only if the slots are neither filled nor
    // cleared.
    bl->Rec().SetEchMontant(0, 77);
    LoadEcheances(*bl, false);
    EXPECT_DOUBLE_EQ(bl->Rec().EchMontant(0), 77) << "a delivery note is left as it is";
}

TEST_F(SettlementTablesTest, TotalOfDueDatesCopiedToAnotherDocument) {
    piece->Rec().SetNetAPayer(1000);
    Echeance(600, 0);
    Echeance(400, 0, EDate());
    std::unique_ptr<CPiece> autre = New(kFacture, "FA", 2);
    ASSERT_TRUE(CalcTotalEcheances(*piece, autre.get(), false, false));
    EXPECT_DOUBLE_EQ(piece->Rec().TotalEcheances(), 1000);
    EXPECT_EQ(piece->Rec().EchDate(1), EDate(1, 6, 2026))
        << "an invalid due date takes the document's";
    EXPECT_EQ(Compte(*autre), 2);
}

TEST_F(SettlementTablesTest, SettledDocumentKeepsMatchedAndFirstDueDates) {
    piece->Rec().SetNetAPayer(0);
    piece->Rec().SetTotalPaiements(300);
    Echeance(300, 5);
    Echeance(100, 0);
    Echeance(50, 0);
    // With nothing left to pay, the unmatched 100 and 50 are deleted and the matched 300 stays.
    // The deletion is stored, so the second call below starts from that one record.
    ASSERT_TRUE(CalcTotalEcheances(*piece, nullptr, false, false));
    EXPECT_EQ(Compte(*piece), 1);
    EXPECT_DOUBLE_EQ(piece->Rec().TotalEcheances(), 0) << "matched ones count with the keep flag";
    ASSERT_TRUE(CalcTotalEcheances(*piece, nullptr, false, true));
    EXPECT_DOUBLE_EQ(piece->Rec().TotalEcheances(), 300);
}

TEST_F(SettlementTablesTest, PaymentsMovedToTheInvoiceGetMatchingNumbers) {
    piece = New(kCommandeClient, "CC", 1);
    for (double m : {10.0, 20.0, 30.0})
        Paiement(m);
    std::unique_ptr<CPiece> facture = New(kFacture, "FA", 3);
    // Starting from 0, the first number given is 10. The counter comes back holding the number
    // after the last one used, 13 after 10, 11 and 12.
    int32_t pointage = 0;
    bool ok = false;
    EXPECT_TRUE(TransferePaiements(*piece, *facture, true, &pointage, &ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(pointage, 13);
    CPaiement p;
    p.SetCurKey(0);
    facture->SetKeyRangePaiements(&p);
    std::vector<int32_t> numeros;
    for (int32_t pos = p.GetFirst(); pos >= 0; pos = p.GetNext()) {
        numeros.push_back(p.Rec().NumLettrage());
        EXPECT_TRUE(p.Rec().Texte().empty());
    }
    // Sorted so that the check does not depend on the order in which the key range returns the
    // payments.
    std::sort(numeros.begin(), numeros.end());
    EXPECT_EQ(numeros, (std::vector<int32_t>{10, 11, 12}));
    // The first call moved the payments away, so the order has none left to transfer and the
    // result is false.
    EXPECT_FALSE(TransferePaiements(*piece, *facture, true, nullptr));
}

TEST_F(SettlementTablesTest, SpreadAmountsClearedForOneParty) {
    for (int32_t n : {5, 6}) {
        std::unique_ptr<CPiece> p = New(kFacture, "FX", n);
        p->Rec().SetMontantEchelonne(99);
        // The amount was set after New had inserted the record, so it must be written again for
        // RazMontant to have a stored value to clear.
        ASSERT_GE(p->GDataTable::Update(), 0);
    }
    ASSERT_TRUE(RazMontant(kFacture, "C1"));
    CPiece pieces;
    int nonNuls = 0;
    for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
        nonNuls += pieces.Rec().MontantEchelonne() != 0;
    EXPECT_EQ(nonNuls, 0);
}

} // namespace
