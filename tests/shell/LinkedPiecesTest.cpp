// The documents tied to a document through its payments: deposit invoices and the documents
// whose due dates carry the same payments.
#include "shell/app/LinkedPieces.h"
#include "documents/CPiece.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"
#include "tests/support/TablesFixture.h"

#include <cstring>
#include <vector>

using namespace tx::documents;

namespace {

class LinkedPiecesTest : public TablesFixture {
protected:
    // A document of the customer "C1"; its position.
    int32_t Piece(int kind, const char* prefix, int32_t number) {
        CPiece p;
        p.InitBuffer();
        p.Rec().SetTypePiece(int8_t(kind));
        p.Rec().SetPrefixe(prefix);
        p.Rec().SetNumero(number);
        p.Rec().SetCodeTiers("C1");
        const int32_t pos = p.GDataTable::Insert();
        EXPECT_GE(pos, 0);
        return pos;
    }
    static sPieceKey Key(int kind, const char* prefix, int32_t number) {
        sPieceKey key;
        key.type = int8_t(kind);
        key.SetPrefixe(prefix);
        key.numero = number;
        return key;
    }
    // A payment of document `of` with matching number `matching`; a deposit names its invoice.
    void Payment(const sPieceKey& of, int32_t matching, const sPieceKey* deposit = nullptr) {
        GDataTable p(tx::rec::Paiement::kTable);
        p.InitBuffer();
        tx::rec::Paiement r(p.GetBuffer());
        std::memcpy(p.GetBuffer() + tx::rec::Paiement::kTypePieceOffset, &of, sizeof of);
        r.SetCodeTiers("C1");
        r.SetNumPaiement(++m_payments);
        r.SetNumLettrage(matching);
        if (deposit) {
            r.SetAcompte(1);
            r.SetPrefixeAcompte(deposit->Prefixe());
            r.SetNumeroAcompte(deposit->numero);
        }
        ASSERT_GE(p.Insert(), 0);
    }
    void DueDate(const sPieceKey& of, int32_t matching, int32_t number) {
        GDataTable e(tx::rec::GEcheance::kTable);
        e.InitBuffer();
        tx::rec::GEcheance r(e.GetBuffer());
        std::memcpy(e.GetBuffer(), &of, sizeof of);
        r.SetNumEcheance(number);
        r.SetCodeTiers("C1");
        r.SetNumLettrage(matching);
        ASSERT_GE(e.Insert(), 0);
    }
    int32_t m_payments = 0;

    std::vector<int32_t> Linked(const sPieceKey& key) {
        CPiece pieces;
        CPaiement payments;
        CGEcheance dueDates;
        const PTableau<int32_t> found =
            tx::shell::CollectLinkedPieces(&key, pieces, payments, dueDates);
        std::vector<int32_t> out;
        for (int i = 0; i < found.GetSize(); ++i)
            out.push_back(found[i]);
        return out;
    }
};

TEST_F(LinkedPiecesTest, DocumentsTiedThroughPaymentsAndDueDates) {
    const sPieceKey invoice = Key(kFacture, "FA", 1);
    const sPieceKey order = Key(kCommandeClient, "CC", 7);
    const sPieceKey other = Key(kFacture, "FA", 2);
    const sPieceKey deposit = Key(kFactureAcompte, "AC", 3);
    const sPieceKey gone = Key(kFactureAcompte, "AC", 4);
    const int32_t invoicePos = Piece(kFacture, "FA", 1);
    Piece(kCommandeClient, "CC", 7);
    const int32_t otherPos = Piece(kFacture, "FA", 2);
    const int32_t depositPos = Piece(kFactureAcompte, "AC", 3);
    (void)invoicePos;

    // The order: a deposit on an existing invoice, a deposit whose invoice is gone (its due
    // dates are not searched, though one matches), nothing else.
    Payment(order, 5, &deposit);
    Payment(order, 6, &gone);
    DueDate(other, 6, 1);
    EXPECT_EQ(Linked(order), std::vector<int32_t>({depositPos}));

    // The invoice: one payment on two due dates of another document and one of its own.
    Payment(invoice, 9);
    DueDate(invoice, 9, 1);
    DueDate(other, 9, 2);
    DueDate(other, 9, 3);
    EXPECT_EQ(Linked(invoice), std::vector<int32_t>({otherPos, otherPos}));

    // No payment, no tie.
    EXPECT_TRUE(Linked(other).empty());
}

TEST_F(LinkedPiecesTest, ThePartyCodeComparesAsTextWhateverFollowsIt) {
    const sPieceKey invoice = Key(kFacture, "FA", 1);
    Piece(kFacture, "FA", 1);
    const int32_t otherPos = Piece(kFacture, "FA", 2);
    // Bytes after the code's terminator in the payment record.
    GDataTable p(tx::rec::Paiement::kTable);
    p.InitBuffer();
    tx::rec::Paiement r(p.GetBuffer());
    std::memcpy(p.GetBuffer() + tx::rec::Paiement::kTypePieceOffset, &invoice, sizeof invoice);
    std::memcpy(p.GetBuffer() + tx::rec::Paiement::kCodeTiersOffset, "C1\0XYZ", 6);
    r.SetNumLettrage(4);
    ASSERT_GE(p.Insert(), 0);
    DueDate(Key(kFacture, "FA", 2), 4, 1);
    EXPECT_EQ(Linked(invoice), std::vector<int32_t>({otherPos}));
}

} // namespace
