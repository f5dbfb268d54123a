// Deleting sales documents from the list: the model of a periodic invoicing is named before it
// goes and takes its periodic invoices with it; a deposit invoice remitted to the bank keeps its
// order; deposit invoices linked through a delivery note's payments are confirmed a second time.
#include "dictionary/rec/LiensPieces.h"
#include "dictionary/rec/Paiement.h"
#include "tables/reference/CFactPeriode.h"
#include "tests/support/DocListsFixture.h"

#include <algorithm>

namespace {

using namespace tx::documents;

constexpr unsigned kQuotesToDelete = 6214, kOrdersToDelete = 6215, kDeliveryNotesToDelete = 6216;

class DeletionQuestionsTest : public tx::test::DocListsFixture {
protected:
    // The periodic invoice of `party` (a customer, or a customer family with `holder` 1) that
    // takes `model` as its model.
    static void Periodic(const sPieceKey& model, uint8_t holder, const char* party) {
        CFactPeriode periodics;
        periodics.InitBuffer();
        auto r = periodics.Rec();
        r.SetTypeTiers(holder);
        r.SetCodeTiers(party);
        r.SetFrequence(1);
        r.SetDateDebut(EDate{1, 1, 2026});
        r.SetTypePiece(uint8_t(model.type));
        r.SetPiecePrefixe(model.Prefixe());
        r.SetPieceNumero(model.numero);
        ASSERT_GE(periodics.Insert(), 0);
    }
    static bool IsModel(const sPieceKey& model) {
        return !CFactPeriode::TiersDuModele(CFactPeriode::kTiersClient, uint8_t(model.type),
                                            model.Prefixe(), model.numero)
                    .empty() ||
               CFactPeriode::IsModeleFamille(uint8_t(model.type), model.Prefixe(), model.numero);
    }
    // A deposit payment of document `of` that produced deposit invoice FA `deposit`.
    void DepositPayment(const sPieceKey& of, int32_t deposit, bool remitted) {
        GDataTable payments(tx::rec::Paiement::kTable);
        payments.InitBuffer();
        tx::rec::Paiement r(payments.GetBuffer());
        std::memcpy(payments.GetBuffer() + tx::rec::Paiement::kTypePieceOffset, &of, sizeof of);
        r.SetCote(SidePaiement(of.type));
        r.SetCodeTiers("CLI0042");
        r.SetNumPaiement(++m_payments);
        r.SetMontant(50);
        r.SetAcompte(1);
        r.SetPrefixeAcompte("FA");
        r.SetNumeroAcompte(deposit);
        r.SetRemisEnBanque(remitted ? 1 : 0);
        ASSERT_GE(payments.Insert(), 0);
    }
    // The deposit invoice FA `deposit` made on customer order `order`.
    static void DepositOfOrder(int32_t deposit, const sPieceKey& order) {
        GDataTable links(tx::rec::LiensPieces::kTable);
        links.InitBuffer();
        const sPieceKey first = Key(kFactureAcompte, "FA", deposit);
        std::memcpy(links.GetBuffer(), &first, sizeof first);
        std::memcpy(links.GetBuffer() + sizeof first, &order, sizeof order);
        ASSERT_GE(links.Insert(), 0);
    }
    // Deletes `document` from the list, every question answered `answer`.
    void Delete(CDocListView& list, const char* document, int answer) {
        TypePeriod(list, "01/01/2026", "31/12/2026");
        Select(list, {document});
        m_boxes.shown.clear();
        m_boxes.answer = answer;
        list.SendMessage(WM_COMMAND, ID_GRID_DELETE);
    }
    size_t Asked(const std::string& fragment) const {
        return size_t(
            std::count_if(m_boxes.shown.begin(), m_boxes.shown.end(), [&](const std::string& text) {
                return text.find(fragment) != std::string::npos;
            }));
    }

    int32_t m_payments = 0;
};

TEST_F(DeletionQuestionsTest, APeriodicModelIsNamedAndItsPeriodicInvoicesGoWithIt) {
    const sPieceKey ofCustomer = Make(kDevis, "DV", 1, {3, 3, 2026});
    const sPieceKey ofFamily = Make(kDevis, "DV", 2, {4, 3, 2026});
    Periodic(ofCustomer, CFactPeriode::kTiersClient, "PER01");
    Periodic(ofFamily, CFactPeriode::kTiersFamille, "FAM1");
    CDocListView* list = OpenList(kQuotesToDelete);
    ASSERT_NE(list, nullptr);

    struct Case {
        const char* document;
        sPieceKey key;
        const char* named;
        int answer;
        bool deleted;
    };
    for (const Case& c : {
             Case{"DV 1", ofCustomer, "fiche Client :  PER01", kResultNo, false},
             Case{"DV 1", ofCustomer, "fiche Client :  PER01", kResultYes, true},
             Case{"DV 2", ofFamily, "fiche famille client :  FAM1", kResultYes, true},
         }) {
        Delete(*list, c.document, c.answer);
        EXPECT_EQ(Asked(c.named), 1u) << c.document;
        EXPECT_EQ(Exists(c.key), !c.deleted) << c.document;
        EXPECT_EQ(IsModel(c.key), !c.deleted) << "periodic invoices of " << c.document;
        // "No" to the periodic question ends the deletion before its confirmation.
        EXPECT_EQ(Asked("Confirmez-vous la suppression"), c.answer == kResultYes ? 1u : 0u);
    }
}

TEST_F(DeletionQuestionsTest, ARemittedDepositKeepsItsOrderAndLinkedDepositsAreConfirmedTwice) {
    const sPieceKey order = Make(kCommandeClient, "CC", 1, {3, 3, 2026});
    DepositPayment(order, 1, true);
    CDocListView* list = OpenList(kOrdersToDelete);
    ASSERT_NE(list, nullptr);
    Delete(*list, "CC 1", kResultYes);
    EXPECT_TRUE(Exists(order));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.lastContent.find("FA 1 "), std::string::npos) << m_boxes.lastContent;
    EXPECT_NE(m_boxes.lastContent.find("CC 1 a "), std::string::npos) << m_boxes.lastContent;

    // A delivery note paid by a deposit invoice made on an order asks again; the one whose
    // deposit stands alone asks once.
    const sPieceKey linked = Make(kBonLivraison, "BL", 1, {3, 3, 2026});
    const sPieceKey alone = Make(kBonLivraison, "BL", 2, {4, 3, 2026});
    DepositPayment(linked, 2, false);
    DepositOfOrder(2, Key(kCommandeClient, "CC", 2));
    DepositPayment(alone, 3, false);
    ASSERT_EQ(OpenList(kDeliveryNotesToDelete), list);
    Delete(*list, "BL 1", kResultNo);
    EXPECT_EQ(Asked("Confirmez-vous la suppression"), 1u);
    EXPECT_TRUE(Exists(linked));
    Delete(*list, "BL 1", kResultYes);
    EXPECT_EQ(Asked("Confirmez-vous la suppression"), 2u);
    EXPECT_FALSE(Exists(linked));
    Delete(*list, "BL 2", kResultYes);
    EXPECT_EQ(Asked("Confirmez-vous la suppression"), 1u);
    EXPECT_FALSE(Exists(alone));
}

} // namespace
