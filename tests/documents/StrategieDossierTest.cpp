// In status mode 2 a posted sales document gives its customer the status of the dossier's
// strategy, which the documents have in force without anything installed by hand.
#include "dictionary/rec/Piece.h"
#include "documents/CumulsTiers.h"
#include "documents/DocumentContext.h"
#include "tables/parties/PartyKeys.h"
#include "tables/stats/CStrat.h"
#include "tests/support/PartiesFixture.h"

#include <vector>

using namespace tx::documents;

namespace {

// The tests share one starting state: status mode 2 and a stored customer C1 whose status is 53.
// Both read the customer back from the table after posting, so they check what was saved and not a
// buffer left in memory.
class StrategieDossier : public PartiesTest {
protected:
    void SetUp() override {
        PartiesTest::SetUp();
        DocumentContext::Get() = DocumentContext();
        DocumentContext::Get().dossierCurrency = "EUR";
        SetSociete([](tx::rec::Societe s) { s.SetModeStatutsClient(2); });
        CClient clients;
        ASSERT_GE(NewClient(clients, "C1", "Paris", ""), 0);
        clients.Rec().SetStatut(53);
        ASSERT_GE(clients.Update(), 0);
    }
    void TearDown() override {
        // The context is one shared object, so it goes back to its defaults here; otherwise a
        // later test would inherit the EUR currency set above.
        DocumentContext::Get() = DocumentContext();
        PartiesTest::TearDown();
    }
    // The customer record as stored.
    struct Lu {
        std::vector<unsigned char> b;
        // The record works on the bytes of b, so it must not outlive this Lu. A chain such as
        // Client().Rec().Statut() is fine because the temporary lives to the end of the full
        // expression.
        tx::rec::Client Rec() { return tx::rec::Client(b.data()); }
    };
    Lu Client() {
        CClient clients;
        auto code = tx::parties::CodeKey("C1");
        EXPECT_GE(clients.GetEqualKey(code.data(), 0, tx::parties::kCodeWidth), 0);
        // Copies the bytes out, as the buffer they come from belongs to the local table object.
        return {{clients.GetBuffer(), clients.GetBuffer() + tx::rec::Client::kBufferLength}};
    }
    bool PosteFacture() {
        std::vector<unsigned char> b(tx::rec::Piece::kBufferLength, 0);
        tx::rec::Piece p(b.data());
        p.SetTypePiece(23);
        p.SetPrefixe("FA");
        p.SetNumero(1);
        EDate today;
        today.Today();
        // Dated today because the threshold of the strategy test counts the current month; a fixed
        // date would stop reaching it.
        p.SetDatePiece(today);
        p.SetCodeTiers("C1");
        p.SetCodeDevise("EUR");
        p.SetNetCommercialHT(1000);
        return MajClientDepuisPiece(b.data(), true, false);
    }
};

TEST_F(StrategieDossier, WithoutAStrategyRecordTheStatusesStay) {
    ASSERT_NE(StrategieStatut::Get(), nullptr);
    // Read before posting and compared afterwards, so the test does not depend on which strategy
    // status a new customer starts with.
    const int16_t avant = Client().Rec().StatutStrategie();
    ASSERT_TRUE(PosteFacture());
    EXPECT_EQ(Client().Rec().Statut(), 53);
    EXPECT_EQ(Client().Rec().StatutStrategie(), avant);
}

TEST_F(StrategieDossier, AnInactiveCustomerTakesTheStrategysStatus) {
    tx::stats::CStrat strat;
    strat.InitBuffer();
    strat.Rec().SetSeuil(0, 500);
    strat.Rec().SetStatuts(0, 61); // 500 or more this month
    std::vector<unsigned char> source(strat.GetBuffer(),
                                      strat.GetBuffer() + tx::rec::Strat::kBufferLength);
    ASSERT_GE(strat.WriteStrat(source.data()), 0);
    // The invoice's 1000 before tax passes the threshold of 500, so 61 replaces the customer's 53.
    ASSERT_TRUE(PosteFacture());
    EXPECT_EQ(Client().Rec().StatutStrategie(), 61);
    EXPECT_EQ(Client().Rec().Statut(), 61);
}

} // namespace
