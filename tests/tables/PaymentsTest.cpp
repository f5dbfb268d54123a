// Payments: numbering, computed fields, assignment to a due date, identities, and the deposit
// invoice deleted with its payment or not at all.
#include "core/AmountInWords.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/LiensPieces.h"
#include "dictionary/rec/Piece.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"

#include "tests/support/ReferenceFixture.h"

#include <cstring>
#include <string>

namespace {

using tx::rec::Piece;

// Deletes documents as the document layer would, or refuses to.
class FakeFactures : public FacturesAcompte {
public:
    // Succeeds only if the document exists and is deleted: GetEqual makes it the current record,
    // which DeleteOne(-1) then removes. A missing document counts as a failure, just like
    // m_refuse.
    bool SupprimePiece(const sPieceKey& key) override {
        GDataTable pieces(2005);
        return !m_refuse && pieces.GetEqual(0, &key, sizeof key) >= 0 && pieces.DeleteOne(-1);
    }
    // Works in the caller's buffer and saves nothing. A document of 1000 with 180 of deposits gets
    // 820 to pay.
    void CalcNetAPayer(unsigned char* piece) override {
        Piece p(piece);
        p.SetNetAPayer(p.NetTTC() - p.AcomptesFactures());
    }
    bool m_refuse = false;
};

class PaymentsTest : public ReferenceFixture {
protected:
    void SetUp() override {
        ReferenceFixture::SetUp();
        // Installees() gives a reference to a shared pointer, so this assignment is what makes the
        // payment code reach the fake.
        FacturesAcompte::Installees() = &m_factures;
    }
    void TearDown() override {
        // Reset before the fixture goes, as the shared pointer would otherwise outlive the
        // m_factures member it points to.
        FacturesAcompte::Installees() = nullptr;
        ReferenceFixture::TearDown();
    }
    static sPieceKey Key(int kind, const char* prefixe, int32_t numero) {
        sPieceKey k;
        k.type = int8_t(kind);
        k.SetPrefixe(prefixe);
        k.numero = numero;
        return k;
    }
    // Stores a document with a fixed net total of 1000 and the given deposit amount. The key forms
    // the first bytes of the record.
    static void Document(const sPieceKey& key, double acomptes) {
        GDataTable pieces(2005);
        pieces.InitBuffer();
        std::memcpy(pieces.GetBuffer(), &key, sizeof key);
        Piece p(pieces.GetBuffer());
        p.SetNetTTC(1000);
        p.SetAcomptesFactures(acomptes);
        ASSERT_GE(pieces.Insert(), 0);
    }
    // Returns false and leaves *acomptes untouched when the document is not found, so callers
    // preset their variable.
    static bool Existe(const sPieceKey& key, double* acomptes = nullptr) {
        GDataTable pieces(2005);
        if (pieces.GetEqual(0, &key, sizeof key) < 0)
            return false;
        if (acomptes != nullptr)
            *acomptes = Piece(pieces.GetBuffer()).AcomptesFactures();
        return true;
    }
    // A link record begins with two nine-byte document keys, source first. The direction matters:
    // the tests link the deposit invoice to the order, and the order to its delivery notes.
    static void Lien(const sPieceKey& from, const sPieceKey& to) {
        GDataTable liens(24410);
        liens.InitBuffer();
        std::memcpy(liens.GetBuffer(), &from, 9);
        std::memcpy(liens.GetBuffer() + 9, &to, 9);
        ASSERT_GE(liens.Insert(), 0);
    }
    // A payment of document `doc` that produced deposit invoice AC/`acompte`.
    static int32_t Paiement(CPaiement& p, const sPieceKey& doc, int32_t acompte, double montant) {
        p.InitBuffer();
        // r is a view on the buffer of p, so what is set through it is what Insert writes.
        tx::rec::Paiement r = p.Rec();
        r.SetCodeTiers("C1");
        std::memcpy(p.GetBuffer() + tx::rec::Paiement::kTypePieceOffset, &doc, 9);
        r.SetMontant(montant);
        r.SetMontantDevise(montant);
        // An acompte of 0 means a payment without deposit invoice; the prefix is filled in either
        // way.
        r.SetAcompte(acompte != 0);
        r.SetPrefixeAcompte("AC");
        r.SetNumeroAcompte(acompte);
        // Comes after the party is set, because numbers are counted per side and party.
        p.SetNextNumLigne(p.IsTemp());
        return p.Insert();
    }

    FakeFactures m_factures;
};

TEST_F(PaymentsTest, NumberingPerSideAndParty) {
    CPaiement p;
    // Numbers start at 2 and each pair of side and party has its own sequence: the last row gets 4
    // because two payments of side 0, C1 precede it, whatever was inserted between.
    struct {
        uint8_t side;
        const char* code;
        int32_t expected;
    } cases[] = {{0, "C1", 2}, {0, "C1", 3}, {2, "C1", 2}, {0, "C2", 2}, {0, "C1", 4}};
    for (const auto& c : cases) {
        p.InitBuffer();
        p.Rec().SetCote(c.side);
        p.Rec().SetCodeTiers(c.code);
        p.SetNextNumLigne(false);
        EXPECT_EQ(p.Rec().NumPaiement(), c.expected) << int(c.side) << c.code;
        ASSERT_GE(p.Insert(), 0);
    }
}

TEST_F(PaymentsTest, ReinsertAtEndTakesTheNextNumber) {
    CPaiement p;
    const int32_t pos = Paiement(p, Key(21, "CC", 1), 0, 50);
    ASSERT_GE(pos, 0);
    // The payment held number 2. It comes back with 3 and the count stays at one, so it is moved
    // and not copied.
    const int32_t moved = p.ReinsertAtEnd(pos, false);
    ASSERT_GE(moved, 0);
    EXPECT_EQ(p.Rec().NumPaiement(), 3);
    EXPECT_EQ(p.GetNbDatas(true), 1);
}

TEST_F(PaymentsTest, DepositSplitUnassignedAmountsAndKindLabel) {
    struct {
        double montant, taux, affecte;
        double ht, tva, reste;
    } cases[] = {{120, 20, 0, 100, 20, 0}, {120, 0, 0, 120, 0, 0}, {120, 20, 45.5, 100, 20, 74.5}};
    // With tax included, 120 at 20 % splits into 120 / 1.2 = 100 and 20; at rate 0 the whole 120
    // is net. The unassigned rest is 120 - 45.5 = 74.5.
    CPaiement p;
    for (const auto& c : cases) {
        p.InitBuffer();
        p.Rec().SetAcompte(1);
        p.Rec().SetMontant(c.montant);
        p.Rec().SetMontantDevise(c.montant);
        p.Rec().SetTauxTVAAcompte(c.taux);
        p.Rec().SetMontantAffecte(c.affecte);
        p.Rec().SetTypeModeRegl(10);
        p.CalcExtensions();
        EXPECT_DOUBLE_EQ(p.Rec().AcompteHT(), c.ht);
        EXPECT_DOUBLE_EQ(p.Rec().TVAAcompte(), c.tva);
        EXPECT_DOUBLE_EQ(p.Rec().ResteAAffecter(), c.reste);
        EXPECT_EQ(p.Rec().LibelleTypeModeRegl(), "Ecart");
    }
    // Kind 11 has no label, and CalcExtensions then leaves the stored text alone instead of
    // blanking it.
    p.Rec().SetTypeModeRegl(11);
    p.Rec().SetLibelleTypeModeRegl("garde");
    p.CalcExtensions();
    EXPECT_EQ(p.Rec().LibelleTypeModeRegl(), "garde");
}

TEST_F(PaymentsTest, ChequeAmountInWordsOnTwoLines) {
    // The unit names come from the currency record with the payment's code, so it must exist
    // before CalcExtensions runs.
    GDataTable devises(7392);
    devises.InitBuffer();
    tx::rec::Devises d(devises.GetBuffer());
    d.SetCode("EUR");
    d.SetNomUnite("euro");
    d.SetNomSousUnite("centime");
    ASSERT_GE(devises.Insert(), 0);
    CPaiement p;
    p.InitBuffer();
    p.Rec().SetCodeDevise("EUR");
    p.Rec().SetMontant(777777.77);
    p.CalcExtensions();
    const Chaine attendu = AmountInWordsText(777777.77, "euro", "centime", 2, true);
    // Guards the test itself: a text of 64 characters or fewer would fit on the first line and
    // leave the split untried.
    ASSERT_GT(attendu.GetLength(), 64);
    EXPECT_EQ(std::string(p.Rec().MontantEnLettres()), attendu.Left(127).c_str());
    const std::string l1(p.Rec().MontantEnLettres1()), l2(p.Rec().MontantEnLettres2());
    EXPECT_LE(l1.size(), 64u);
    EXPECT_FALSE(l2.empty());
    // The cut falls on a space, which is dropped; putting it back must give the whole text, with
    // no word broken or lost.
    EXPECT_EQ(l1 + " " + l2, attendu.c_str());
}

TEST_F(PaymentsTest, AssignmentToADueDate) {
    CGEcheance e;
    e.InitBuffer();
    // The nine key bytes are kind 0x17 (23), the prefix FA padded to four bytes, and number 5 with
    // its low byte first. The literal is split because F and A would otherwise be read as part of
    // the hex escape.
    std::memcpy(e.GetBuffer(),
                "\x17"
                "FA\0\0\x05\0\0\0",
                9);
    e.Rec().SetCodeTiers("C1");
    e.Rec().SetMontant(300);
    e.Rec().SetDeviseReglement("EUR");
    e.SetNextNumLigne(23, false);
    ASSERT_GE(e.Insert(), 0);
    // Both passes use the same due date e, which shows 120 paid after each one, not 240 after the
    // second. The payments are not inserted, so their numbers 2 and 3 are set by hand to keep them
    // distinct.
    for (bool prendre : {false, true}) {
        CPaiement p;
        p.InitBuffer();
        p.Rec().SetCodeTiers("C1");
        p.Rec().SetNumPaiement(prendre ? 3 : 2);
        p.Rec().SetCodeDevise("EUR");
        p.Rec().SetMontant(120);
        p.Rec().SetMontantDevise(125);
        ASSERT_TRUE(p.AffecteEcheance(e, prendre));
        EXPECT_EQ(p.Rec().NumLettrage(), 1);
        // Only with prendre does the payment take over the document of the due date; the matching
        // number and the link are set in both cases.
        EXPECT_EQ(p.Rec().TypePiece(), prendre ? 23 : 0);
        EXPECT_DOUBLE_EQ(e.Rec().Regle(), 120);
        EXPECT_DOUBLE_EQ(e.Rec().RegleDevise(), 125) << "same currency: unconverted";
        CEchLink liens;
        EXPECT_TRUE(liens.GetEqualLien(0, p.GetBuffer(), e.GetBuffer()));
    }
}

TEST_F(PaymentsTest, IdentitiesRegisteredOnce) {
    CPaiement p;
    Paiement(p, Key(23, "FA", 7), 0, 10);
    CPaiementID ids;
    // Deleting an unregistered identity gives -1, a real deletion gives 1.
    EXPECT_EQ(ids.DeletePaiement(p.GetBuffer()), -1);
    ASSERT_GE(ids.AddPaiement(p.GetBuffer()), 0);
    // Adding it again also reports success but leaves a single record.
    ASSERT_GE(ids.AddPaiement(p.GetBuffer()), 0);
    EXPECT_EQ(ids.GetNbDatas(true), 1);
    EXPECT_GE(ids.GetEqualPaiement(p.GetBuffer()), 0);
    EXPECT_EQ(ids.DeletePaiement(p.GetBuffer()), 1);
    EXPECT_LT(ids.GetEqualPaiement(p.GetBuffer()), 0);
}

TEST_F(PaymentsTest, DeletingAPaymentOfAnOrderDeletesItsDepositInvoice) {
    const sPieceKey acompte = Key(19, "AC", 1);
    Document(acompte, 0);
    CPaiement p;
    // Neither the order nor a link is stored here: the deposit invoice is found from the prefix
    // and number held in the payment.
    const int32_t pos = Paiement(p, Key(21, "CC", 1), 1, 120);
    ASSERT_TRUE(p.DeleteOne(pos));
    EXPECT_FALSE(Existe(acompte));
    EXPECT_EQ(p.GetNbDatas(true), 0);
}

TEST_F(PaymentsTest, DeliveryNotePaymentLowersBothOrigins) {
    const sPieceKey acompte = Key(19, "AC", 1), c1 = Key(21, "CC", 1), c2 = Key(21, "CC", 2);
    Document(acompte, 0);
    Document(c1, 300);
    Document(c2, 120);
    Lien(acompte, c1);
    Lien(acompte, c2);
    CPaiement p;
    // The deposit invoice is linked to both orders, and each is lowered by the full 120 rather
    // than a share: 300 becomes 180 and 120 becomes 0.
    ASSERT_TRUE(p.DeleteOne(Paiement(p, Key(22, "BL", 4), 1, 120)));
    double a1 = 0, a2 = 0;
    ASSERT_TRUE(Existe(c1, &a1));
    ASSERT_TRUE(Existe(c2, &a2));
    EXPECT_DOUBLE_EQ(a1, 180);
    EXPECT_DOUBLE_EQ(a2, 0);
}

TEST_F(PaymentsTest, InvoicePaymentLowersTheDeliveryNoteInstead) {
    const sPieceKey acompte = Key(19, "AC", 1), commande = Key(21, "CC", 1), bl1 = Key(22, "BL", 1),
                    bl2 = Key(22, "BL", 2);
    Document(acompte, 0);
    Document(commande, 200);
    Document(bl1, 0);
    Document(bl2, 200);
    Lien(acompte, commande);
    Lien(commande, bl1);
    Lien(commande, bl2);
    CPaiement p;
    // The links lead from the deposit invoice to the order and on to its delivery notes. bl1
    // carries 0 and is passed over, bl2 goes from 200 to 0.
    ASSERT_TRUE(p.DeleteOne(Paiement(p, Key(23, "FA", 9), 1, 200)));
    double a = 0;
    ASSERT_TRUE(Existe(commande, &a));
    EXPECT_DOUBLE_EQ(a, 200) << "the order keeps its amount";
    ASSERT_TRUE(Existe(bl1, &a));
    EXPECT_DOUBLE_EQ(a, 0);
    ASSERT_TRUE(Existe(bl2, &a));
    EXPECT_DOUBLE_EQ(a, 0) << "the first delivery note carrying an amount is lowered";
}

TEST_F(PaymentsTest, DepositInvoicesTakeTheIdentifiersOfTheirPayments) {
    const sPieceKey commande = Key(21, "CC", 1);
    for (int32_t n : {1, 2})
        Document(Key(19, "AC", n), 0);
    CPaiement p;
    int32_t ids[2] = {};
    for (int32_t n : {1, 2}) {
        // Read back after the insert so that the identifier compared later is the stored one.
        ASSERT_GE(p.RePos(Paiement(p, commande, n, 60)), 0);
        ids[n - 1] = p.Rec().IdPaiement();
    }
    // A payment of another order, without deposit invoice, beside the two that are to be
    // processed.
    Paiement(p, Key(21, "CC", 2), 0, 10);
    // The key is the side, 0 here, followed by the nine bytes of the document key.
    unsigned char cle[10] = {0};
    std::memcpy(cle + 1, &commande, sizeof commande);
    p.SetCurKey(0);
    // The range has to be set before UpdateFacturesAcompte, which takes no arguments and works on
    // the table's current selection.
    p.SetKeyRange(0, cle, sizeof cle, nullptr, 0);
    p.UpdateFacturesAcompte();
    for (int32_t n : {1, 2}) {
        GDataTable pieces(2005);
        const sPieceKey key = Key(19, "AC", n);
        ASSERT_GE(pieces.GetEqual(0, &key, sizeof key), 0);
        EXPECT_EQ(Piece(pieces.GetBuffer()).IdPaiementAcompte(), ids[n - 1]);
        // Without this, two identifiers both left at 0 would pass as equal.
        EXPECT_NE(ids[n - 1], 0);
    }
}

TEST_F(PaymentsTest, DepositInvoiceAndPaymentGoTogetherOrStay) {
    const sPieceKey acompte = Key(19, "AC", 1);
    Document(acompte, 0);
    CPaiement p;
    const int32_t pos = Paiement(p, Key(21, "CC", 1), 1, 120);
    // Remitted to the bank: nothing goes.
    p.Rec().SetRemisEnBanque(1);
    ASSERT_GE(p.Update(pos), 0);
    EXPECT_FALSE(p.DeleteOne(pos));
    // Cleared again so that the refusals below come from the document layer and not from the bank
    // remittance.
    p.Rec().SetRemisEnBanque(0);
    ASSERT_GE(p.Update(pos), 0);
    // The deposit invoice cannot be deleted, or no document layer can delete it: the payment
    // stays as well.
    m_factures.m_refuse = true;
    EXPECT_FALSE(p.DeleteOne(pos));
    FacturesAcompte::Installees() = nullptr;
    EXPECT_FALSE(p.DeleteOne(pos));
    EXPECT_TRUE(Existe(acompte));
    EXPECT_EQ(p.GetNbDatas(true), 1);
    // A working copy deletes only its payment.
    CPaiementTemp temp;
    // Succeeds although no document layer is installed any more, so the working copy does not
    // depend on one.
    ASSERT_TRUE(temp.DeleteOne(Paiement(temp, Key(21, "CC", 1), 1, 120)));
    EXPECT_TRUE(Existe(acompte));
}

} // namespace
