// A document's payments in the sales journal's accumulation table: per method and currency, per
// currency, the till's change given back under its own heading, and payments that settle due
// dates left to the due dates unless every payment is asked for.
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/KRtemp.h"
#include "dictionary/rec/Paiement.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "dossier/GDataTable.h"
#include "tables/base/TextesCles.h"
#include "tables/stats/TablesTravail.h"
#include "tests/support/StoreRecord.h"
#include "tests/support/TablesFixture.h"

#include <map>
#include <string>
#include <tuple>

using namespace tx::documents;
using tx::rec::Piece;
using tx::stats::CKRtemp;

namespace {

struct Cumul {
    double montant2 = 0, montant3 = 0;
    int32_t nombre = 0;
    bool operator==(const Cumul&) const = default;
};
using Journal = std::map<std::tuple<int32_t, std::string, std::string>, Cumul>;

class JournalSettlementsTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        DocumentContext::Get().dossierCurrency = "EUR";
    }
    void TearDown() override {
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }

    // A document in euros with its change given back, and one payment per amount (dossier
    // amount, amount in the payment's currency, currency), the payments numbered from `numero`.
    static void Document(CPiece& pieces, int kind, int32_t number, double rendu,
                         std::initializer_list<std::tuple<double, double, const char*>> payes) {
        pieces.InitBuffer();
        Piece r = pieces.Rec();
        r.SetTypePiece(int8_t(kind));
        r.SetPrefixe("TK");
        r.SetNumero(number);
        r.SetCodeTiers("C1");
        r.SetCodeDevise("EUR");
        r.SetRenduMonnaie(rendu);
        ASSERT_GE(pieces.GDataTable::Insert(), 0);
        int32_t numero = number * 10;
        for (const auto& [montant, devise, code] : payes) {
            Store<tx::rec::Paiement>([&](tx::rec::Paiement& p) {
                p.SetCote(SidePaiement(kind));
                p.SetTypePiece(uint8_t(kind));
                p.SetPrefixe("TK");
                p.SetNumero(number);
                p.SetCodeTiers("C1");
                p.SetNumPaiement(numero++);
                p.SetCodeModeRegl(montant > 30 ? "CHQ" : "CB");
                p.SetMontant(montant);
                p.SetMontantDevise(devise);
                p.SetCodeDevise(code);
            });
        }
    }
    static Journal Lire(CKRtemp& cumuls) {
        Journal journal;
        const tx::rec::KRtemp r = cumuls.Rec();
        for (int32_t pos = cumuls.GetFirst(); pos >= 0; pos = cumuls.GetNext())
            journal[{r.Type(), std::string(TexteChampZ(r.Code())),
                     std::string(TexteChampZ(r.Code2()))}] = {r.Montant2(), r.Montant3(),
                                                              r.NbCumuls()};
        return journal;
    }
};

TEST_F(JournalSettlementsTest, TillReceiptsWithChangeAddOneHeadingPerJournal) {
    CKRtemp cumuls;
    CPiece a, b;
    Document(a, kTicket, 1, 2.5, {{20, 20, "EUR"}, {50, 50, "EUR"}});
    Document(b, kTicket, 2, 1.5, {{20, 20, "EUR"}});
    ASSERT_TRUE(a.CumulReglements(cumuls, false, false));
    ASSERT_TRUE(b.CumulReglements(cumuls, false, false));
    const Journal expected = {
        {{2, "CB", "EUR"}, {40, 40, 2}},
        {{2, "CHQ", "EUR"}, {50, 50, 1}},
        {{2, "Rendu monnaie", ""}, {-4, 0, 2}},
        {{3, "EUR", ""}, {86, 0, 0}},
    };
    EXPECT_EQ(Lire(cumuls), expected);
}

// The converting journal takes a payment in its own currency (the document is in euros).
TEST_F(JournalSettlementsTest, ConvertingJournalTakesThePaymentsCurrencyAmount) {
    CKRtemp cumuls;
    CPiece a;
    Document(a, kTicket, 1, 0, {{20, 22, "USD"}});
    ASSERT_TRUE(a.CumulReglements(cumuls, true, false));
    const Journal expected = {
        {{2, "CB", "USD"}, {22, 22, 1}},
        {{3, "USD", ""}, {22, 0, 0}},
    };
    EXPECT_EQ(Lire(cumuls), expected);
}

TEST_F(JournalSettlementsTest, PaymentsSettlingDueDatesAreLeftToThemUnlessAllAreAsked) {
    CPiece facture;
    Document(facture, kFacture, 3, 0, {{20, 20, "EUR"}, {50, 50, "EUR"}});
    // The 50.00 settles a due date.
    Store<tx::rec::EchLink>([](tx::rec::EchLink& l) {
        l.SetTypeTiers(0);
        l.SetCodeTiers("C1");
        l.SetNumPaiement(31);
        l.SetNumEcheance(1);
        l.SetPrefixePiece("TK");
        l.SetNumPiece(3);
    });
    CKRtemp cumuls;
    for (const bool tous : {false, true}) {
        {
            EDeleteGuard guard(&cumuls);
            ASSERT_TRUE(cumuls.GetFirst() < 0 || cumuls.DeleteLoop());
        }
        ASSERT_TRUE(facture.CumulReglements(cumuls, false, tous));
        const Journal journal = Lire(cumuls);
        EXPECT_EQ(journal.count({2, "CHQ", "EUR"}), tous ? 1u : 0u);
        EXPECT_EQ(journal.at({3, "EUR", ""}).montant2, tous ? 70 : 20);
    }
}

} // namespace
