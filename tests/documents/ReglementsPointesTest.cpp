// An invoice whose due dates are settled by payments: a remitted payment of a document warns
// (or refuses the deletion) once, a payment settled apart from any document must first be
// released, each message shown once however many payments give it.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Paiement.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/GenerationEcheances.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tests/support/TablesFixture.h"

#include <string>
#include <vector>

using namespace tx::documents;
using tx::rec::Piece;

namespace {

// Describes one payment to create. The flags are independent, so a payment can carry the matching
// number without being linked to the due date.
struct Paye {
    bool dePiece; // taken with the invoice itself
    bool remis;   // remitted to the bank (paid out on the supplier side)
    bool lie;     // linked to the due date
};

class ReglementsPointesTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        // The same currency as the invoices created below. The context is shared, which is why
        // TearDown replaces it.
        DocumentContext::Get().dossierCurrency = "EUR";
        GDataTable clients(tx::rec::Client::kTable);
        clients.InitBuffer();
        tx::rec::Client(clients.GetBuffer()).SetsCliCode("C1");
        ASSERT_GE(clients.Insert(), 0);
        // The supplier gets the same code as the customer, so Facture can write C1 as the party
        // whichever kind of invoice it makes.
        GDataTable fourns(tx::rec::Fourn::kTable);
        fourns.InitBuffer();
        tx::rec::Fourn(fourns.GetBuffer()).SetsFrnCode("C1");
        ASSERT_GE(fourns.Insert(), 0);
        GDataTable modes(tx::rec::ModeRegl::kTable);
        modes.InitBuffer();
        tx::rec::ModeRegl m(modes.GetBuffer());
        // The code and the label both appear in the message that asks for a payment to be
        // released, as "CHQ Cheque", so changing them changes an expected text.
        m.SetCodeModeRegl("CHQ");
        m.SetLibelle("Cheque");
        ASSERT_GE(modes.Insert(), 0);
    }
    void TearDown() override {
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }

    // An invoice of `kind` of 100.00 with its due dates, the first one matched (number 10) to
    // the payments given.
    void Facture(CPiece& pieces, int kind, int32_t numeroPiece, const std::vector<Paye>& payes) {
        pieces.InitBuffer();
        Piece r = pieces.Rec();
        r.SetTypePiece(int8_t(kind));
        r.SetPrefixe("FA");
        r.SetNumero(numeroPiece);
        r.SetDatePiece(EDate(5, 1, 2026));
        r.SetCodeTiers("C1");
        r.SetCodeDevise("EUR");
        r.SetNetAPayer(100);
        // The qualified call runs the insert of GDataTable itself, even if CPiece has one of its
        // own. The record is stored before its due dates are generated from it.
        ASSERT_GE(pieces.GDataTable::Insert(), 0);
        EcheancesPiece echeancier;
        ASSERT_TRUE(echeancier.GenereEcheances(pieces, true));
        CGEcheance echeances;
        echeances.SetKeyRange(0, pieces.GetBuffer(), sizeof(sPieceKey), nullptr, 0);
        ASSERT_GE(echeances.GetFirst(), 0);
        // The due date gets the number 10 only if there are payments to match, and 0 otherwise. It
        // stays current in its buffer, which the links further down are made from.
        echeances.Rec().SetNumLettrage(payes.empty() ? 0 : 10);
        ASSERT_GE(echeances.GDataTable::Update(-1), 0);
        // Customer invoices use side 0 and any other kind side 2. The payments and their links
        // must carry the same side.
        const uint8_t side = kind == kFacture ? 0 : 2;
        GDataTable paiements(tx::rec::Paiement::kTable);
        CEchLink liens;
        for (const Paye& p : payes) {
            paiements.InitBuffer();
            tx::rec::Paiement pay(paiements.GetBuffer());
            pay.SetCote(side);
            pay.SetCodeTiers("C1");
            pay.SetNumPaiement(m_numeroPaiement++);
            pay.SetCodeModeRegl("CHQ");
            pay.SetDatePaiement(EDate(7, 2, 2026));
            pay.SetMontant(40);
            pay.SetMontantDevise(40);
            // All payments get this number, linked or not. The row with an unlinked payment
            // expects no message, which shows that the number alone does not tie a payment to the
            // due date.
            pay.SetNumLettrage(10);
            pay.SetRemisEnBanque(p.remis ? 1 : 0);
            // A payment apart from any document keeps the empty document key left by InitBuffer.
            // Filling in the key is all that makes it the invoice's own.
            if (p.dePiece) {
                pay.SetTypePiece(uint8_t(kind));
                pay.SetPrefixe("FA");
                pay.SetNumero(numeroPiece);
            }
            ASSERT_GE(paiements.Insert(), 0);
            if (p.lie) {
                // The link is built from the two record buffers, so the payment must be inserted
                // and the due date current before this call.
                ASSERT_GE(
                    liens.InsertLien(side, paiements.GetBuffer(), echeances.GetBuffer(), true), 0);
            }
        }
    }

    // Goes on counting across the invoices of a test, so no two payments created by Facture share
    // a number.
    int32_t m_numeroPaiement = 2;
};

TEST_F(ReglementsPointesTest, MatchedPaymentsStopOrWarnOnceEach) {
    // The flags stand in the order own, remitted, linked. For example, libreRemis is a remitted
    // payment linked to the due date but belonging to no document.
    const Paye propreRemis{true, true, true}, propre{true, false, true}, libre{false, false, true},
        libreRemis{false, true, true}, nonLie{false, false, false};
    // Each row gives the payments, then the answer, the out value, the box titles in order, and
    // the text and icon of the last box. In these rows out is 1 only where the invoice's own
    // payment is remitted. With {libre, libreRemis, propre} it stays 0 although two boxes are
    // shown.
    const struct {
        const char* name;
        int kind;
        bool suppression;
        std::vector<Paye> payes;
        bool answer;
        int out;
        std::vector<std::string> titles;
        std::string lastContent;
        TaskIcon icon;
    } cases[] = {
        {"nothing matched", kFacture, true, {}, true, 0, {}, "", TaskIcon::None},
        {"own payment not remitted", kFacture, true, {propre}, true, 0, {}, "", TaskIcon::None},
        {"payment not linked to the due date",
         kFacture,
         true,
         {nonLie},
         true,
         0,
         {},
         "",
         TaskIcon::None},
        {"own payment remitted, deleting",
         kFacture,
         true,
         {propreRemis, propreRemis},
         false,
         1,
         {"Suppression impossible !"},
         "Paiement : 40,00 du 07/02/2026 remis en banque !",
         TaskIcon::Error},
        {"own payment remitted, opening",
         kFacture,
         false,
         {propreRemis},
         false,
         1,
         {"Attention !"},
         "Paiement : 40,00 du 07/02/2026 remis en banque !",
         TaskIcon::Information},
        {"supplier invoice paid out",
         kFactureFournisseur,
         true,
         {propreRemis},
         false,
         1,
         {"Suppression impossible !"},
         "Paiement : 40,00 du 07/02/2026 d\xE9\x63\x61iss\xE9 !",
         TaskIcon::Error},
        {"payments apart from a document, once",
         kFacture,
         true,
         {libre, libre},
         false,
         0,
         {"Acc\xE8s interdit !"},
         "Vous devez d\xE9pointer la ligne de r\xE8glement : CHQ Cheque 40,00 du 07/02/2026",
         TaskIcon::Error},
        {"both reasons",
         kFacture,
         true,
         {libre, libreRemis, propre},
         false,
         0,
         {"Acc\xE8s interdit !", "Suppression impossible !"},
         "Paiement : 40,00 du 07/02/2026 remis en banque !",
         TaskIcon::Error},
    };
    // The tables are kept from one row to the next, so each invoice needs a new number to have its
    // own due dates and payments.
    int32_t numero = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPiece pieces;
        Facture(pieces, c.kind, numero++, c.payes);
        // The boxes remember what earlier rows showed. Without this reset, a row that expects no
        // message would find the titles and text of the row before it.
        boxes.shown.clear();
        boxes.lastContent.clear();
        boxes.lastIcon = TaskIcon::None;
        int out = 0;
        EXPECT_EQ(pieces.CheckReglementsPointes(&out, c.suppression), c.answer);
        EXPECT_EQ(out, c.out);
        // Comparing the whole list checks the order and the number of boxes: two payments of the
        // same sort must give one title, not two.
        EXPECT_EQ(boxes.shown, c.titles);
        EXPECT_EQ(boxes.lastContent, c.lastContent);
        EXPECT_EQ(boxes.lastIcon, c.icon);
    }
}

} // namespace
