// What a document answers about itself and its neighbours: its title, whether a party has
// documents, whether it is older than the last of its kind or delivered after a date, whether
// the document it was carried over to still exists, its party's own payment method, and
// whether its due dates are explained by its payments.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Paiement.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/GenerationEcheances.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tests/support/TablesFixture.h"

#include <cstring>

using namespace tx::documents;
using tx::rec::Piece;

namespace {

// Gives the tests a dossier in EUR and a helper that stores documents. The currency must be set
// before any query, since a dated customer search counts documents in the dossier currency only.
class HeaderQueriesTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        DocumentContext::Get().dossierCurrency = "EUR";
    }
    // DocumentContext is shared by the whole process, so it goes back to its default state here;
    // otherwise EUR would still be set for the next test.
    void TearDown() override {
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }
    // Stores a document; its position.
    static int32_t Store(CPiece& pieces, int kind, const char* prefix, int32_t number,
                         const EDate& date, const char* tiers = "C1", const char* devise = "EUR") {
        // The tests store several documents through one object, so the buffer is reset first;
        // fields left by the previous document would otherwise go into the new one.
        pieces.InitBuffer();
        Piece r = pieces.Rec();
        r.SetTypePiece(int8_t(kind));
        r.SetPrefixe(prefix);
        r.SetNumero(number);
        r.SetDatePiece(date);
        r.SetCodeTiers(tiers);
        r.SetCodeDevise(devise);
        r.SetCodeRepresentant("R1");
        // The qualified call runs the base table's Insert, whatever CPiece adds to it. A negative
        // result means failure, which the callers test with ASSERT_GE.
        return pieces.GDataTable::Insert();
    }
};

TEST_F(HeaderQueriesTest, TitlesOfNewAndExistingDocuments) {
    // The sign of the total picks the name: -10 turns an invoice into an "Avoir", while 0 leaves
    // it a "Facture". On creation the title takes "Nouveau" or "Nouvelle" and no number; otherwise
    // it carries the prefix and number, which a till ticket shows as 0-0012 for 12.
    const struct {
        int kind;
        double totalHT;
        bool creation;
        const char* titre;
    } cases[] = {
        {kCommandeClient, 0, true, "Nouvelle Commande Client"},
        {kDevis, 0, true, "Nouveau Devis"},
        {kFacture, 10, true, "Nouvelle Facture"},
        {kFacture, -10, true, "Nouveau Avoir"},
        {kFactureFournisseur, -10, true, "Nouveau Avoir Fournisseur"},
        {kFacture, 100, false, "Facture N\xB0 FC  12"},
        {kFacture, -100, false, "Avoir N\xB0 FC  12"},
        {kFactureFournisseur, -100, false, "Avoir Fournisseur N\xB0 FC  12"},
        {kFactureFournisseur, 0, false, "Facture Fournisseur N\xB0 FC  12"},
        {kTicket, 0, false, "Ticket de Caisse N\xB0 FC  0-0012"},
        {kTransfert, 0, false, "Transfert inter-d\xE9p\xF4t N\xB0 FC  12"},
    };
    for (const auto& c : cases) {
        CPiece pieces;
        pieces.InitBuffer();
        Piece r = pieces.Rec();
        r.SetTypePiece(int8_t(c.kind));
        r.SetPrefixe("FC");
        r.SetNumero(12);
        r.SetTotalHT(c.totalHT);
        EXPECT_STREQ(pieces.GetTitre(c.creation).c_str(), c.titre);
        // r is a view on the buffer of pieces, so it sees the title that GetTitre wrote there as
        // well as returned.
        EXPECT_EQ(r.Titre(), c.titre) << "kept in the record";
    }
}

TEST_F(HeaderQueriesTest, PartiesWithDocuments) {
    // The quote is dated today because it has to fall after the 2024 limit: it is the one document
    // that makes the dated question about R1 true, the other two being of 2020.
    EDate today;
    today.Today();
    CPiece pieces;
    ASSERT_GE(Store(pieces, kDevis, "DE", 1, today), 0);
    ASSERT_GE(Store(pieces, kTicket, "TK", 1, EDate(2, 1, 2020), "C2", "USD"), 0);
    ASSERT_GE(Store(pieces, kReception, "BR", 1, EDate(2, 1, 2020), "F1"), 0);
    const EDate none, recent(1, 1, 2024);
    EXPECT_TRUE(CPiece::ExistePiecesClient("C1", none, true));
    EXPECT_FALSE(CPiece::ExistePiecesClient("C1", none, false)) << "a quote only";
    EXPECT_TRUE(CPiece::ExistePiecesClient("C2", none, false)) << "any currency, any date";
    // The ticket of 2 January 2020 is later than this limit, so its USD currency alone excludes
    // it. With an empty date, as on the previous question, neither the date nor the currency
    // filters.
    EXPECT_FALSE(CPiece::ExistePiecesClient("C2", EDate(1, 1, 2019), false))
        << "in the dossier currency only";
    EXPECT_TRUE(CPiece::ExistePiecesFournisseur("F1", none));
    EXPECT_FALSE(CPiece::ExistePiecesFournisseur("F1", recent));
    // C1 does have a document, but a quote is a customer's, so the supplier question ignores it.
    EXPECT_FALSE(CPiece::ExistePiecesFournisseur("C1", none));
    EXPECT_TRUE(CPiece::ExistePiecesRepresentant("R1", recent));
    EXPECT_FALSE(CPiece::ExistePiecesRepresentant("R2", none));
}

TEST_F(HeaderQueriesTest, OlderThanTheLastDocumentOfItsKind) {
    CPiece pieces, other;
    ASSERT_GE(Store(pieces, kFacture, "FA", 1, EDate(5, 1, 2026)), 0);
    ASSERT_GE(Store(pieces, kFacture, "FA", 2, EDate(10, 1, 2026)), 0);
    other.InitBuffer();
    other.Rec().SetTypePiece(kFacture);
    // The 8th lies between the two invoices: later than number 1 but earlier than number 2 of the
    // 10th. The answer is true because the comparison is made with the last invoice.
    other.Rec().SetDatePiece(EDate(8, 1, 2026));
    EXPECT_TRUE(pieces.IsAnterieurDernierePiece(kFacture, &other));
    EXPECT_EQ(pieces.Rec().Numero(), 2) << "the last one was read";
    other.Rec().SetDatePiece(EDate(11, 1, 2026));
    EXPECT_FALSE(pieces.IsAnterieurDernierePiece(kFacture, &other));
    EXPECT_FALSE(pieces.IsAnterieurDernierePiece(kBonLivraison, &other)) << "none of that kind";
    EXPECT_FALSE(pieces.IsAnterieurDernierePiece(kFacture, nullptr));
}

// Despite the name, true means here that the item line's delivery is not later than the date
// given: delivered on the 10th, the document answers true for the 10th and false for the 9th. The
// text line dated 1 March would make both answers false if it counted.
TEST_F(HeaderQueriesTest, DeliveredAfterADate) {
    CPiece pieces;
    ASSERT_GE(Store(pieces, kBonLivraison, "BL", 1, EDate(5, 1, 2026)), 0);
    CLigne& lines = *pieces.Lignes();
    const struct {
        uint8_t type;
        EDate livraison;
    } specs[] = {{CLigne::kTexte, EDate(1, 3, 2026)}, {CLigne::kArticle, EDate(10, 1, 2026)}};
    int32_t n = 0;
    for (const auto& s : specs) {
        lines.InitBuffer();
        // The head of a line is the key of its document, and copying it is what attaches the line.
        // It has to come after InitBuffer, which resets the buffer.
        std::memcpy(lines.GetBuffer(), pieces.GetBuffer(), sizeof(sPieceKey));
        lines.Rec().SetNumLigne(++n);
        lines.Rec().SetTypeLigne(s.type);
        lines.Rec().SetDateLivraison(s.livraison);
        ASSERT_GE(lines.Insert(), 0);
    }
    EXPECT_TRUE(pieces.IsLivraisonApres(EDate(10, 1, 2026))) << "text lines do not count";
    EXPECT_FALSE(pieces.IsLivraisonApres(EDate(9, 1, 2026)));
    // The type is changed in the buffer alone. The same line and date that gave false for the
    // delivery note now give true.
    pieces.Rec().SetTypePiece(kCommandeClient);
    EXPECT_TRUE(pieces.IsLivraisonApres(EDate(9, 1, 2026))) << "orders are not asked";
}

TEST_F(HeaderQueriesTest, AQuoteWhoseOrderIsGoneIsNoLongerTransferred) {
    CPiece quote, order;
    ASSERT_GE(Store(order, kCommandeClient, "CC", 4, EDate(5, 1, 2026)), 0);
    const int32_t pos = Store(quote, kDevis, "DE", 1, EDate(5, 1, 2026));
    ASSERT_GE(pos, 0);
    ASSERT_GE(quote.RePos(pos), 0);
    EXPECT_FALSE(quote.VerifiePieceLiee(pos, false)) << "no link";
    Piece r = quote.Rec();
    r.SetEtatTransfert(1);
    r.SetTypePieceSuite(kCommandeClient);
    r.SetPrefixeSuite("CC");
    r.SetNumeroSuite(4);
    // The link is written to the table, not just to the buffer, because the check is given the
    // position of a stored quote.
    ASSERT_GE(quote.GDataTable::Update(pos), 0);
    EXPECT_TRUE(quote.VerifiePieceLiee(pos, false));
    ASSERT_TRUE(order.DeleteOne());
    ASSERT_GE(quote.RePos(pos), 0);
    EXPECT_FALSE(quote.VerifiePieceLiee(pos, false));
    // The quote is read again before its fields are tested, so the cleared link is proved in the
    // stored record and not only in the buffer the check worked on.
    ASSERT_GE(quote.RePos(pos), 0);
    EXPECT_EQ(quote.Rec().EtatTransfert(), 0);
    EXPECT_EQ(quote.Rec().TypePieceSuite(), 0);
    EXPECT_EQ(quote.Rec().NumeroSuite(), 0);
}

TEST_F(HeaderQueriesTest, PartyOwnPaymentMethod) {
    GDataTable clients(tx::rec::Client::kTable), fourns(tx::rec::Fourn::kTable);
    clients.InitBuffer();
    tx::rec::Client c(clients.GetBuffer());
    c.SetsCliCode("C1");
    c.SetModeReglement("CHQ");
    // Both methods are filled in so that the test shows which one wins: TRT is expected, not CHQ.
    c.SetModeReglementCond("TRT");
    ASSERT_GE(clients.Insert(), 0);
    fourns.InitBuffer();
    tx::rec::Fourn f(fourns.GetBuffer());
    f.SetsFrnCode("F1");
    // The method is written directly into the payment terms block, 60 bytes from its start. The
    // four bytes are the three letters and the terminating null.
    std::memcpy(fourns.GetBuffer() + tx::rec::Fourn::kConditionReglementOffset + 60, "LCR", 4);
    ASSERT_GE(fourns.Insert(), 0);
    // The kind of document decides which table is searched: C1 exists as a customer, yet a
    // supplier invoice with that code finds nothing.
    const struct {
        int kind;
        const char* tiers;
        bool found;
        const char* code;
    } cases[] = {{kFacture, "C1", true, "TRT"},
                 {kFactureFournisseur, "F1", true, "LCR"},
                 {kFacture, "C9", false, ""},
                 {kFactureFournisseur, "C1", false, ""}};
    for (const auto& k : cases) {
        CPiece pieces;
        pieces.InitBuffer();
        pieces.Rec().SetTypePiece(int8_t(k.kind));
        pieces.Rec().SetCodeTiers(k.tiers);
        char code[7];
        // Filled with x and no terminator, so that the comparison with "" proves the method writes
        // an empty string even when it finds no party.
        std::memset(code, 'x', sizeof code);
        EXPECT_EQ(pieces.GetModeReglementTiers(code), k.found) << k.tiers;
        EXPECT_STREQ(code, k.code);
    }
}

// An invoice's due dates are checked against its payments: paid amounts that no payment
// explains make them go, with their links, and the payments they named are released.
TEST_F(HeaderQueriesTest, UnexplainedPaidDueDatesGoWithTheirLinks) {
    GDataTable clients(tx::rec::Client::kTable);
    clients.InitBuffer();
    tx::rec::Client(clients.GetBuffer()).SetsCliCode("C1");
    ASSERT_GE(clients.Insert(), 0);
    CPiece pieces;
    const int32_t pos = Store(pieces, kFacture, "FA", 3, EDate(5, 1, 2026));
    ASSERT_GE(pos, 0);
    // Set after the insert, so the 100 is in the object's buffer and not in the stored row when
    // the due dates are generated from that object.
    pieces.Rec().SetNetAPayer(100);
    // A payment attached to no document settles 40 of it.
    GDataTable paiements(tx::rec::Paiement::kTable);
    paiements.InitBuffer();
    tx::rec::Paiement pay(paiements.GetBuffer());
    pay.SetCodeTiers("C1");
    pay.SetNumPaiement(2);
    pay.SetMontant(40);
    pay.SetNumLettrage(10);
    ASSERT_GE(paiements.Insert(), 0);
    EcheancesPiece echeancier;
    ASSERT_TRUE(echeancier.GenereEcheances(pieces, true));
    CGEcheance echeances;
    // Restricts the reads to the due dates of this invoice. The range stays in force to the end of
    // the test, where a negative GetFirst therefore means that the invoice has none left.
    echeances.SetKeyRange(0, pieces.GetBuffer(), sizeof(sPieceKey), nullptr, 0);
    ASSERT_GE(echeances.GetFirst(), 0);
    // The due date is marked as paid by hand: 40, with the payment's matching number 10. The link
    // inserted below is what ties the two records together.
    echeances.Rec().SetRegle(40);
    echeances.Rec().SetNumLettrage(10);
    ASSERT_GE(echeances.GDataTable::Update(-1), 0);
    CEchLink liens;
    ASSERT_GE(liens.InsertLien(0, paiements.GetBuffer(), echeances.GetBuffer(), true), 0);

    EXPECT_DOUBLE_EQ(pieces.CalcReglementsEcheances(), 40);
    EXPECT_TRUE(pieces.VerifieEcheances()) << "the linked payment explains the 40 paid";
    EXPECT_DOUBLE_EQ(pieces.Rec().TotalEcheances(), 100);
    // Read again so that the total is checked in the stored row, not in the copy held since the
    // update.
    ASSERT_GE(echeances.GetFirst(), 0);
    EXPECT_DOUBLE_EQ(echeances.Rec().TotalDuPiece(), 100);

    // The link must be found first, since the deletion goes by its current position. The due date
    // keeps its 40 paid, but the payments reached through links now add up to 0, and the check
    // fails.
    ASSERT_TRUE(liens.GetEqualLien(0, paiements.GetBuffer(), echeances.GetBuffer()));
    ASSERT_TRUE(liens.DeleteOne(liens.GetCurrent()));
    EXPECT_DOUBLE_EQ(pieces.CalcReglementsEcheances(), 0);
    EXPECT_FALSE(pieces.VerifieEcheances()) << "40 paid, explained by nothing";
    EXPECT_LT(echeances.GetFirst(), 0);
    EXPECT_EQ(pieces.Rec().TotalEcheances(), 0);
}

} // namespace
