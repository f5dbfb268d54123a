// Payment and due-date links: one link per due date settled, look-ups by payment, due date and
// document, and the removal of one party's links.
#include "tables/payments/CEchLink.h"

#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "tests/support/TablesFixture.h"

#include <vector>

namespace {

class EchLinkTest : public TablesFixture {
protected:
    // Raw record buffers, because the link methods take the payment and the document as bytes. The
    // record classes are laid over them to set the fields.
    unsigned char paiement[tx::rec::Paiement::kBufferLength] = {};
    unsigned char piece[tx::rec::Piece::kBufferLength] = {};

    // The amounts differ by source so that a link shows where its own came from: 300 and 310 for
    // the payment, 120 for the document, and the settled amount and that amount plus 1 for a due
    // date.
    void SetUp() override {
        TablesFixture::SetUp();
        tx::rec::Paiement p(paiement);
        p.SetCote(0);
        p.SetCodeTiers("C1");
        p.SetNumPaiement(12);
        p.SetOrdre(1.5);
        p.SetMontant(300);
        p.SetMontantDevise(310);
        tx::rec::Piece d(piece);
        d.SetCodeTiers("C1");
        d.SetPrefixe("FA");
        d.SetNumero(77);
        d.SetNetAPayer(120);
    }

    // Returns the bytes by value. Calling data() on the result is valid only until the end of the
    // full expression, which covers the call it is passed to.
    std::vector<unsigned char> Echeance(int32_t number, double regle) {
        std::vector<unsigned char> r(tx::rec::GEcheance::kBufferLength);
        tx::rec::GEcheance e(r.data());
        e.SetPrefixe("FA");
        e.SetNumero(77);
        e.SetNumEcheance(number);
        e.SetOrdre(number * 10.0);
        e.SetCodeTiers("C1");
        e.SetRegle(regle);
        e.SetRegleDevise(regle + 1);
        return r;
    }
};

TEST_F(EchLinkTest, OneLinkPerDueDateSettled) {
    CEchLink links;
    // Only the third link asks for the payment's amounts and gets 300 and 310; the first two keep
    // the 100 and 101 of their due date.
    for (int32_t n = 1; n <= 3; ++n)
        ASSERT_GE(links.InsertLien(0, paiement, Echeance(n, 100).data(), n == 3), 0);
    EXPECT_DOUBLE_EQ(links.Rec().Montant(), 300) << "the payment's amounts when asked";
    EXPECT_DOUBLE_EQ(links.Rec().MontantDevise(), 310);

    std::vector<int32_t> dues;
    for (int32_t p = links.SetRangePaiement(paiement); p >= 0; p = links.GetNext())
        dues.push_back(links.Rec().NumEcheance());
    EXPECT_EQ(dues, (std::vector<int32_t>{1, 2, 3}));

    // The settled amount given here is 0, yet the link is found: the look-up goes by side, payment
    // and due date, and reads back the stored 100.
    ASSERT_TRUE(links.GetEqualLien(0, paiement, Echeance(2, 0).data()));
    EXPECT_DOUBLE_EQ(links.Rec().Montant(), 100);
    EXPECT_DOUBLE_EQ(links.Rec().MontantDevise(), 101);
    EXPECT_FALSE(links.GetEqualLien(0, paiement, Echeance(4, 0).data()));
    EXPECT_FALSE(links.GetEqualLien(2, paiement, Echeance(2, 0).data()));
    // Links to due dates of document FA/77 do not count as a link to the document itself.
    EXPECT_FALSE(links.GetEqualLienPiece(paiement, piece));
}

TEST_F(EchLinkTest, LinksToADocumentAndOfOneParty) {
    CEchLink links;
    ASSERT_GE(links.InsertLienPiece(paiement, piece), 0);
    ASSERT_TRUE(links.GetEqualLienPiece(paiement, piece));
    EXPECT_DOUBLE_EQ(links.Rec().Montant(), 120);
    // Due date number 0 marks a link to the document as a whole.
    EXPECT_EQ(links.Rec().NumEcheance(), 0);
    EXPECT_LT(links.GetFirstLienPiece(piece), 0) << "key 1 is read led by the byte 1";

    // The same payment and document on side 1 make a second link, and this is the one that the
    // look-up by document finds.
    tx::rec::Paiement(paiement).SetCote(1);
    ASSERT_GE(links.InsertLienPiece(paiement, piece), 0);
    ASSERT_GE(links.GetFirstLienPiece(piece), 0);
    EXPECT_EQ(links.Rec().TypeTiers(), 1);

    tx::rec::Paiement(paiement).SetCote(2);
    ASSERT_GE(links.InsertLien(2, paiement, Echeance(1, 5).data(), false), 0);
    EXPECT_TRUE(links.DeleteLiensTiers(2, "C1"));
    // Counted through a new table object: the links of sides 0 and 1 remain, and only that of side
    // 2 is gone.
    EXPECT_EQ(CEchLink().GetNbDatas(true), 2) << "the customer's links with the same code stay";
    EXPECT_FALSE(links.GetEqualLien(2, paiement, Echeance(1, 5).data()));
}

} // namespace
