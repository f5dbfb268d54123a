// A document's payments and due dates written from its working copy, with deposit invoices.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Paiement.h"
#include "documents/CPiece.h"
#include "documents/EcritureReglements.h"
#include "documents/ReglementsCopie.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tests/support/TablesFixture.h"

#include <cstring>
#include <memory>
#include <vector>

using namespace tx::documents;

namespace {

// Checks that saving a document from its working copy writes its payments, due dates and deposit
// invoices, and that saving again neither doubles nor loses them. The fixture keeps a stored
// document and a working copy under the same key, and payments are added to the copy. Ecrit first
// settles which down payments get a deposit invoice, with Question answering in place of the user,
// then writes everything from the copy to the document. Document must come before Paiement, and
// Paiement before Ecrit. The tests then read the tables back.
class Question : public ChoixFacturesAcompte {
public:
    std::vector<bool> Choisit(const std::vector<std::vector<unsigned char>>& paiements) override {
        // Replaced at each call, not added up, so it holds the size of the last list asked about.
        asked = paiements.size();
        return answers;
    }
    std::vector<bool> answers;
    size_t asked = 0;
};

// Stands in for the installed handler of deposit invoices. It really deletes from the document
// table, because the tests count what is left there, and answers false when the key is not found.
class Suppression : public FacturesAcompte {
public:
    bool SupprimePiece(const sPieceKey& key) override {
        GDataTable pieces(2005);
        // GetEqual puts the table on the record, and -1 then deletes that current record.
        return pieces.GetEqual(0, &key, sizeof key) >= 0 && pieces.DeleteOne(-1);
    }
    void CalcNetAPayer(unsigned char*) override {}
};

class WorkingCopySettlementsTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        // The handler is shared by the whole program, so the previous one is kept for TearDown to
        // put back.
        m_facturesAvant = FacturesAcompte::Installees();
        FacturesAcompte::Installees() = &m_suppression;
        CModeRegl modes;
        modes.InitBuffer();
        modes.Rec().SetCodeModeRegl("TRT");
        // Customer C1 pays 30 % at once and 70 % after 30 days. A remainder of 70 therefore falls
        // due as 21 and 49.
        modes.Rec().SetPourcentage(0, 30);
        modes.Rec().SetPourcentage(1, 70);
        modes.Rec().SetNbJours(1, 30);
        ASSERT_GE(modes.Insert(), 0);
        GDataTable clients(1190);
        clients.InitBuffer();
        tx::rec::Client c(clients.GetBuffer());
        c.SetsCliCode("C1");
        c.SetModeReglement("TRT");
        ASSERT_GE(clients.Insert(), 0);
    }
    void TearDown() override {
        // Put back first, since m_suppression dies with the fixture and the shared pointer would
        // outlive it. The payments go before the working copy they were built on, and all three
        // before the base class closes the dossier.
        FacturesAcompte::Installees() = m_facturesAvant;
        reglements.reset();
        piece.reset();
        copie.reset();
        TablesFixture::TearDown();
    }
    void Document(int kind) {
        piece = std::make_unique<CPiece>();
        copie = std::make_unique<CPieceTemp>();
        // Both sides get the same key and header, so what is written from the copy belongs to the
        // stored document.
        for (CPiece* p : {piece.get(), static_cast<CPiece*>(copie.get())}) {
            p->InitBuffer();
            p->Rec().SetTypePiece(int8_t(kind));
            p->Rec().SetPrefixe("FA");
            p->Rec().SetNumero(1);
            p->Rec().SetCodeTiers("C1");
            p->Rec().SetDatePiece(EDate(2, 3, 2026));
        }
        // Calls the base class insert by name, which bypasses whatever CPiece does in its own. The
        // document record thus exists before the first save, even when Ecrit is told it is new.
        ASSERT_GE(piece->GDataTable::Insert(), 0);
        reglements = std::make_unique<ReglementsCopie>(*copie);
    }
    // Adds a payment to the working copy and raises the copy's total by the same amount: 120 then
    // 60 makes 180. Nothing reaches the stored document until Ecrit.
    void Paiement(double montant, bool acompte) {
        CPaiementTemp& p = reglements->Paiements();
        p.InitBuffer();
        p.Rec().SetCote(SidePaiement(copie->Rec().TypePiece()));
        p.Rec().SetCodeTiers("C1");
        // The first nine bytes of the document record tie the payment to it, the same nine that
        // Echeances uses as its key range.
        std::memcpy(p.GetBuffer() + tx::rec::Paiement::kTypePieceOffset, copie->GetBuffer(), 9);
        p.Rec().SetMontant(montant);
        p.Rec().SetMontantDevise(montant);
        p.Rec().SetAcompte(acompte);
        p.Rec().SetTauxTVAAcompte(20);
        p.SetNextNumLigne(true);
        ASSERT_GE(p.Insert(), 0);
        copie->Rec().SetTotalPaiements(copie->Rec().TotalPaiements() + montant);
    }
    // The question comes before any payment is written, so a refusal there returns false with the
    // stored document untouched. The decisions it fills are what the writing step follows.
    bool Ecrit(bool existe) {
        DecisionsAcompte decisions;
        if (!PrepareFacturesAcompte(*copie, &question, decisions))
            return false;
        return EcritReglementsDepuisCopie(*piece, *copie, existe, decisions);
    }
    // Returns amount and settled part of the due dates, in key order. Both ends of the range are
    // the document's nine-byte key, so other documents stay out.
    std::vector<std::pair<double, double>> Echeances() {
        std::vector<std::pair<double, double>> lues;
        CGEcheance e;
        e.SetCurKey(0);
        e.SetKeyRange(0, piece->GetBuffer(), 9, nullptr, 0);
        for (int32_t pos = e.GetFirst(); pos >= 0; pos = e.GetNext())
            lues.emplace_back(e.Rec().Montant(), e.Rec().Regle());
        return lues;
    }
    static int Compte(int table) {
        GDataTable t(table);
        return int(t.GetNbDatas(true));
    }
    static int FacturesAcompteCount() {
        GDataTable pieces(2005);
        int n = 0;
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
            n += pieces.GetBuffer()[0] == kFactureAcompte;
        return n;
    }

    std::unique_ptr<CPiece> piece;
    std::unique_ptr<CPieceTemp> copie;
    std::unique_ptr<ReglementsCopie> reglements;
    Question question;
    Suppression m_suppression;
    FacturesAcompte* m_facturesAvant = nullptr;
};

TEST_F(WorkingCopySettlementsTest, InvoicePaymentsThenInstalmentsForTheRest) {
    Document(kFacture);
    Paiement(30, false);
    copie->Rec().SetNetAPayer(70);
    ASSERT_TRUE(Ecrit(false));
    // The payment has its own due date of 30, fully settled, and the 70 left is split by the
    // payment method: 30 % is 21, 70 % is 49.
    const std::vector<std::pair<double, double>> expected = {{30, 30}, {21, 0}, {49, 0}};
    EXPECT_EQ(Echeances(), expected);
    EXPECT_DOUBLE_EQ(piece->Rec().TotalPaiements(), 30);
    CPaiement p;
    p.SetCurKey(0);
    piece->SetKeyRangePaiements(&p);
    ASSERT_GE(p.GetFirst(), 0);
    EXPECT_EQ(p.Rec().NumLettrage(), 10);
    EXPECT_EQ(Compte(8324), 1) << "the payment's identity";
    EXPECT_EQ(Compte(10596), 1) << "its link to its due date";
    // Written again: the same due dates, nothing doubled.
    ASSERT_TRUE(Ecrit(true));
    EXPECT_EQ(Echeances(), expected);
    EXPECT_EQ(Compte(10596), 1);
}

TEST_F(WorkingCopySettlementsTest, DownPaymentsAskedBeforeAndDepositInvoicesKept) {
    Document(kCommandeClient);
    Paiement(120, true);
    Paiement(60, true);
    // Answers follow the order of the payments: the 120 gets a deposit invoice, the 60 does not.
    question.answers = {true, false};
    ASSERT_TRUE(Ecrit(false));
    EXPECT_EQ(question.asked, 2u);
    EXPECT_EQ(FacturesAcompteCount(), 1);
    CPaiement p;
    p.SetCurKey(0);
    piece->SetKeyRangePaiements(&p);
    std::vector<int> flags;
    for (int32_t pos = p.GetFirst(); pos >= 0; pos = p.GetNext())
        flags.push_back(p.Rec().Acompte() * 10 + (p.Rec().NumeroAcompte() != 0));
    EXPECT_EQ(flags, (std::vector<int>{11, 0})) << "the unchosen one loses its deposit flag";

    // Saving again from a working copy that still holds the payment keeps its deposit invoice.
    CPaiementTemp& temp = reglements->Paiements();
    temp.SetCurKey(0);
    copie->SetKeyRangePaiements(&temp);
    // Starts again from the first record after each deletion, since the current one is gone, and
    // ends when the range is empty.
    for (int32_t pos = temp.GetFirst(); pos >= 0; pos = temp.GetFirst())
        ASSERT_TRUE(temp.DeleteOne(pos));
    // Back to the first stored payment, the one with an invoice. Copying its whole record carries
    // its deposit invoice number into the working copy, which marks it as already invoiced.
    p.GetFirst();
    temp.InitBuffer();
    std::memcpy(temp.GetBuffer(), p.GetBuffer(), tx::rec::Paiement::kStoredLength);
    ASSERT_GE(temp.Insert(), 0);
    ASSERT_TRUE(Ecrit(true));
    EXPECT_EQ(FacturesAcompteCount(), 1);
    // The copy now holds one payment, so a new question would have changed this to 1.
    EXPECT_EQ(question.asked, 2u) << "a payment with its invoice is not asked about again";

    // Without it, the deposit invoice goes with the old payment.
    ASSERT_TRUE(temp.DeleteOne(temp.GetFirst()));
    ASSERT_TRUE(Ecrit(true));
    EXPECT_EQ(FacturesAcompteCount(), 0);
}

TEST_F(WorkingCopySettlementsTest, DepositInvoiceTakesTheCustomerAndContactBlocks) {
    Document(kCommandeClient);
    using tx::rec::Piece;
    // The customer block after its code, up to its last byte (723), but for the payment
    // method and the currency, which are the payment's; both contact blocks.
    const struct {
        // Half-open ranges: fin is the first byte left out.
        uint32_t debut, fin;
    } blocs[] = {{24, Piece::kCodeModeReglOffset},
                 {Piece::kCodeModeReglOffset + Piece::kCodeModeReglWidth, Piece::kCodeDeviseOffset},
                 {Piece::kCodeDeviseOffset + Piece::kCodeDeviseWidth, 724},
                 {Piece::kContact1Offset, Piece::kContact2Offset + Piece::kContact2Width}};
    // The letter depends on the position, so a block copied a few bytes off would not match: byte
    // 24 is 'y', byte 26 is 'a'. The bytes go into the document's buffer after it was inserted,
    // and are not stored by the test.
    for (const auto& b : blocs)
        for (uint32_t i = b.debut; i < b.fin; ++i)
            piece->GetBuffer()[i] = static_cast<unsigned char>('a' + i % 26);
    Paiement(120, true);
    question.answers = {true};
    ASSERT_TRUE(Ecrit(false));
    GDataTable pieces(2005);
    int32_t pos = pieces.GetFirst();
    // Stops on the deposit invoice with its record in the buffer, or with a negative position when
    // there is none.
    while (pos >= 0 && pieces.GetBuffer()[0] != kFactureAcompte)
        pos = pieces.GetNext();
    ASSERT_GE(pos, 0);
    for (const auto& b : blocs)
        EXPECT_EQ(std::memcmp(pieces.GetBuffer() + b.debut, piece->GetBuffer() + b.debut,
                              b.fin - b.debut),
                  0)
            << b.debut;
}

// The deposit invoice invoices its down payment: 120 received at 20 % is 100 excluding VAT and
// 20 of VAT, split as the payment splits it, and totalled so again when it is printed.
TEST_F(WorkingCopySettlementsTest, DepositInvoiceCarriesItsDownPaymentsAmountAndVat) {
    Document(kCommandeClient);
    Paiement(120, true);
    // The payment just inserted is still in the buffer, so it is changed there and rewritten
    // before the save reads it.
    reglements->Paiements().Rec().SetCodeTVAAcompte(3);
    ASSERT_GE(reglements->Paiements().Update(), 0);
    question.answers = {true};
    ASSERT_TRUE(Ecrit(false));
    CPiece facture;
    int32_t pos = facture.GetFirst();
    while (pos >= 0 && facture.Rec().TypePiece() != kFactureAcompte)
        pos = facture.GetNext();
    ASSERT_GE(pos, 0);
    const auto chiffres = [](const tx::rec::Piece& f) {
        return std::vector<double>{f.TotalHT(),         f.BaseTVA(3),      f.MontantTVA(3),
                                   f.TotalTVA(),        f.NetTTC(),        f.TotalPaiements(),
                                   f.NetAPayer(),       f.RecapTVATaux(0), f.RecapTVABase(0),
                                   f.RecapTVAMontant(0)};
    };
    // In the order of the lambda: 100 excluding VAT, base 100 and VAT 20 under code 3, VAT total
    // 20, then 120 for net, payments and amount to pay. The recap's first row repeats rate 20,
    // base 100 and VAT 20.
    const std::vector<double> attendus = {100, 100, 20, 20, 120, 120, 120, 20, 100, 20};
    EXPECT_EQ(chiffres(facture.Rec()), attendus);
    EXPECT_NE(facture.Rec().IdPaiementAcompte(), 0);
    facture.CalcTotaux(false);
    EXPECT_EQ(chiffres(facture.Rec()), attendus) << "totalled again from its down payment";
}

TEST_F(WorkingCopySettlementsTest, FailedInsertWritesNothing) {
    Document(kFacture);
    Paiement(30, false);
    copie->Rec().SetNetAPayer(70);
    ASSERT_TRUE(Ecrit(false));
    const auto avant = Echeances();
    Paiement(15, false);
    // Set after the first save and after the new payment entered the copy, so the second save is
    // what meets the refusal.
    RefuseWrites(1765, "INSERT");
    EXPECT_FALSE(Ecrit(true));
    EXPECT_EQ(Echeances(), avant);
    EXPECT_EQ(Compte(1938), 1) << "the old payment is back, the new one is not written";
    // The copy's total is already 45; the document must still show 30, as its due dates and single
    // payment do.
    EXPECT_DOUBLE_EQ(piece->Rec().TotalPaiements(), 30);
}

} // namespace
