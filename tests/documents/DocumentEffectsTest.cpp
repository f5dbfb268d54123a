// The documents' own effects, in force when nothing else is installed: writing an invoice
// posts its lines into stock and statistics, registers its identifier and (as its save does)
// generates its due dates from its payments and its customer's payment condition; deleting it
// gives every counter, due date, link, payment and identifier back exactly. A written invoice
// also goes into its customer's or supplier's running figures, and out again when deleted.
#include "documents/DocumentEffects.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/HistAction.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/PieceID.h"
#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatFrn.h"
#include "documents/CPiece.h"
#include "documents/CPieceID.h"
#include "documents/DocumentContext.h"
#include "documents/EffetsDossier.h"
#include "dossier/AppContext.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CRepresentant.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tests/documents/TransferSupport.h"
#include "tests/support/StockFixture.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>

using namespace tx::documents;
using tx::rec::Piece;

namespace tx::test {
namespace {

// Every stored record of a table; with `zeroIsMissing` a record whose bytes after its first
// `keyLength` are all zero counts as absent (a statistics year opened and emptied again).
std::multiset<std::string> Records(int table, uint32_t stored, uint32_t keyLength = 0,
                                   bool zeroIsMissing = false) {
    GDataTable t{table};
    std::multiset<std::string> records;
    for (int32_t pos = t.GetFirst(); pos >= 0; pos = t.GetNext()) {
        const char* b = reinterpret_cast<const char*>(t.GetBuffer());
        if (zeroIsMissing && std::all_of(b + keyLength, b + stored, [](char c) { return c == 0; }))
            continue;
        records.emplace(b, stored);
    }
    return records;
}

class DocumentEffectsTest : public StockFixture {
protected:
    DocumentEffectsTest() {
        societe.depots = {"", "D1"};
        DocumentContext::Get() = DocumentContext();
    }
    ~DocumentEffectsTest() override { DocumentContext::Get() = DocumentContext(); }

    void SetUp() override {
        StockFixture::SetUp();
        AddItem("A", 4);
        AddItem("B", 2.5);
        CModeRegl modes;
        modes.InitBuffer();
        modes.Rec().SetCodeModeRegl("TRT");
        modes.Rec().SetPourcentage(0, 30);
        modes.Rec().SetNbJours(1, 30);
        modes.Rec().SetPourcentage(1, 70);
        ASSERT_GE(modes.Insert(), 0);
        modes.InitBuffer();
        modes.Rec().SetCodeModeRegl("CHQ");
        ASSERT_GE(modes.Insert(), 0);
        GDataTable clients(tx::rec::Client::kTable);
        clients.InitBuffer();
        tx::rec::Client c(clients.GetBuffer());
        c.SetsCliCode("C1");
        c.SetModeReglement("TRT");
        ASSERT_GE(clients.Insert(), 0);
        GDataTable fournisseurs(tx::rec::Fourn::kTable);
        fournisseurs.InitBuffer();
        tx::rec::Fourn(fournisseurs.GetBuffer()).SetsFrnCode("F1");
        ASSERT_GE(fournisseurs.Insert(), 0);
    }

    // Invoice FA 7 of customer C1 at 20 %: 3 x A at 10.00 and 2 x B at 12.50, 66.00 to pay;
    // the same for another kind or party when asked.
    void Facture(CPiece& pieces, int kind = kFacture, const char* tiers = "C1",
                 int32_t numero = 7) {
        pieces.InitBuffer();
        Piece r = pieces.Rec();
        r.SetTypePiece(int8_t(kind));
        r.SetPrefixe("FA");
        r.SetNumero(numero);
        r.SetDatePiece(EDate(10, 3, 2026));
        r.SetCodeTiers(tiers);
        r.SetTauxTVA(1, 20);
        r.SetCodeDepot("D1");
        CLigne& lines = *pieces.Lignes();
        const struct {
            const char* item;
            double q, price;
        } specs[] = {{"A", 3, 10}, {"B", 2, 12.5}};
        int32_t number = 0;
        for (const auto& s : specs) {
            lines.InitBuffer();
            tx::rec::Ligne l = lines.Rec();
            std::memcpy(l.Data(), pieces.GetBuffer(), sizeof(sPieceKey));
            l.SetNumLigne(++number);
            l.SetOrdre(CLigne::kOrdreMax);
            l.SetTypeLigne(CLigne::kArticle);
            l.SetCodeArticle(s.item);
            l.SetQuantite(s.q);
            l.SetPrixUnitaireHT(s.price);
            l.SetCodeTVA(1);
            l.SetCodeDepot("D1");
            l.SetDateLigne(EDate(10, 3, 2026));
            ASSERT_GE(lines.Insert(), 0);
        }
    }
    void Paiement(double montant, int kind = kFacture, int32_t numero = 7) {
        GDataTable paiements(tx::rec::Paiement::kTable);
        paiements.InitBuffer();
        tx::rec::Paiement p(paiements.GetBuffer());
        p.SetCodeTiers("C1");
        p.SetNumPaiement(2);
        p.SetCodeModeRegl("CHQ");
        p.SetTypePiece(int8_t(kind));
        p.SetPrefixe("FA");
        p.SetNumero(numero);
        p.SetMontant(montant);
        p.SetMontantDevise(montant);
        ASSERT_GE(paiements.Insert(), 0);
    }

    // What a document's effects reach besides its own record and lines.
    std::map<std::string, std::multiset<std::string>> Effects() {
        using namespace tx::rec;
        return {{"items", Records(Article::kTable, Article::kStoredLength)},
                {"statistics", Records(StatArt::kTable, StatArt::kStoredLength, 24, true)},
                {"due dates", Records(GEcheance::kTable, GEcheance::kStoredLength)},
                {"links", Records(EchLink::kTable, EchLink::kStoredLength)},
                {"payments", Records(tx::rec::Paiement::kTable, tx::rec::Paiement::kStoredLength)},
                {"identifiers", Records(PieceID::kTable, PieceID::kStoredLength)}};
    }
    // The customer C1's running figures.
    static tx::rec::Client Client(GDataTable& clients) {
        EXPECT_GE(clients.GetEqual(0, std::string("C1").append(9, '\0').data(), 11), 0);
        return tx::rec::Client(clients.GetBuffer());
    }
    struct Due {
        double montant, regle;
        EDate date;
    };
    std::vector<Due> DueDates(const CPiece& pieces) {
        CGEcheance e;
        e.SetCurKey(0);
        e.SetKeyRange(0, pieces.GetBuffer(), sizeof(sPieceKey), nullptr, 0);
        std::vector<Due> dues;
        for (int32_t pos = e.GetFirst(); pos >= 0; pos = e.GetNext())
            dues.push_back({e.Rec().Montant(), e.Rec().Regle(), e.Rec().DateEcheance()});
        return dues;
    }
};

TEST_F(DocumentEffectsTest, WritingAnInvoicePostsItAndDeletingItGivesEverythingBack) {
    const auto empty = Effects();
    // The first pass leaves the items with the figures the stock code keeps in their records;
    // every pass after it must leave every record exactly as it found it.
    std::map<std::string, std::multiset<std::string>> before;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        CPiece pieces;
        Facture(pieces);
        Paiement(20);
        ASSERT_GE(pieces.CalcAndWrite(true, true, nullptr, 0), 0);
        // The save generates the due dates once the document is written.
        ASSERT_TRUE(DocumentEffects::Get().GenereEcheances(pieces));

        ASSERT_GE(pieces.GetEqualPiece(pieces.Key()), 0);
        EXPECT_DOUBLE_EQ(pieces.Rec().NetTTC(), 66);
        EXPECT_DOUBLE_EQ(pieces.Rec().TotalPaiements(), 20);
        EXPECT_DOUBLE_EQ(pieces.Rec().TotalEcheances(), 66);
        EXPECT_DOUBLE_EQ(pieces.Rec().TotalMarge(), 55 - 3 * 4 - 2 * 2.5);
        // The payment settles a due date of its own; 30 % and 70 % of the 46.00 left follow.
        const std::vector<Due> dues = DueDates(pieces);
        ASSERT_EQ(dues.size(), 3u);
        EXPECT_DOUBLE_EQ(dues[0].montant, 20);
        EXPECT_DOUBLE_EQ(dues[0].regle, 20);
        EXPECT_DOUBLE_EQ(dues[1].montant, 13.8);
        EXPECT_EQ(dues[1].date, EDate(10, 3, 2026));
        EXPECT_DOUBLE_EQ(dues[2].montant, 32.2);
        EXPECT_EQ(dues[2].date, EDate(9, 4, 2026));
        EXPECT_EQ(Records(tx::rec::EchLink::kTable, tx::rec::EchLink::kStoredLength).size(), 1u);
        EXPECT_DOUBLE_EQ(Item("A").QteSorties(), 3);
        EXPECT_DOUBLE_EQ(Item("B").QteSorties(), 2);
        // March's sales: quantity then value, month by month.
        constexpr uint32_t kMars = tx::rec::StatArt::kVentesOffset + 2 * 2 * 8;
        EXPECT_DOUBLE_EQ(Stat(stock.stats, "A", "D1", 2026, kMars), 3);
        EXPECT_DOUBLE_EQ(Stat(stock.stats, "A", "D1", 2026, kMars + 8), 12);
        EXPECT_EQ(Records(tx::rec::PieceID::kTable, tx::rec::PieceID::kStoredLength).size(), 1u);

        ASSERT_TRUE(pieces.DeleteOne());
        const auto after = Effects();
        for (const auto& [name, records] : empty) {
            SCOPED_TRACE(name);
            if (name == "items")
                EXPECT_TRUE(pass == 0 || after.at(name) == before.at(name));
            else
                EXPECT_TRUE(after.at(name) == records);
        }
        before = after;
    }
}

// A line carried into another document is stored with the costs it was posted with, so that
// taking it off later moves the statistics back by the very same value.
TEST_F(DocumentEffectsTest, APostedLineKeepsTheCostsItWasPostedWith) {
    const auto before = Effects();
    CPiece pieces;
    Facture(pieces);
    pieces.SetKeyRangeLignes(false);
    CLigne& lines = *pieces.Lignes();
    ASSERT_GE(lines.GetFirst(), 0);
    DocumentEffects& effects = DocumentEffects::Get();
    ASSERT_TRUE(effects.PosteLigne(lines.GetBuffer(), pieces.GetBuffer(), true));
    EXPECT_DOUBLE_EQ(lines.Rec().CoutMoyen(), 4);
    // The item's cost moves before the line is taken off.
    CArticle& articles = stock.articles;
    ASSERT_TRUE(stock.LitArticle("A"));
    ASSERT_TRUE(articles.Lock(articles.GetCurrent(), true));
    articles.Rec().SetPxRevient(9);
    ASSERT_GE(articles.Update(-1), 0);
    ASSERT_TRUE(effects.PosteLigne(lines.GetBuffer(), pieces.GetBuffer(), false));
    const auto after = Effects();
    EXPECT_TRUE(after.at("statistics") == before.at("statistics"));
}

// The invoiced total of a customer or supplier follows its invoice as it is written, rewritten
// with another amount and deleted; the deletion gives its record and statistics back exactly.
TEST_F(DocumentEffectsTest, AnInvoiceMovesItsPartysRunningFigures) {
    using namespace tx::rec;
    const struct {
        int kind;
        const char* tiers;
        int table, stats;
        uint32_t stored, statsStored, totalOffset;
    } cases[] = {
        {kFacture, "C1", Client::kTable, StatCli::kTable, Client::kStoredLength,
         StatCli::kStoredLength, Client::kTotalFactureOffset},
        {kFactureFournisseur, "F1", Fourn::kTable, StatFrn::kTable, Fourn::kStoredLength,
         StatFrn::kStoredLength, Fourn::kTotalFactureOffset},
    };
    // A customer's status keeps that it bought, whatever becomes of the invoice; statuses stay
    // here so that everything else can be compared.
    CSociete societe;
    ASSERT_GE(societe.GetFirst(), 0);
    societe.Rec().SetModeStatutsClient(0);
    ASSERT_GE(societe.Update(), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto party = [&] { return Records(c.table, c.stored); };
        const auto stats = [&] { return Records(c.stats, c.statsStored, 13, true); };
        const auto total = [&] {
            GDataTable parties(c.table);
            const int32_t code =
                parties.GetEqual(0, std::string(c.tiers).append(9, '\0').data(), 11);
            EXPECT_GE(code, 0);
            double value = 0;
            std::memcpy(&value, parties.GetBuffer() + c.totalOffset, sizeof value);
            return value;
        };
        const auto partyBefore = party(), statsBefore = stats();
        CPiece pieces;
        Facture(pieces, c.kind, c.tiers);
        ASSERT_GE(pieces.CalcAndWrite(true, true, nullptr, 0), 0);
        EXPECT_DOUBLE_EQ(total(), 66);

        // 5 x A instead of 3: 90.00 to pay, and only that in the total.
        pieces.SetKeyRangeLignes(false);
        CLigne& lines = *pieces.Lignes();
        ASSERT_GE(lines.GetFirst(), 0);
        ASSERT_TRUE(lines.Lock(lines.GetCurrent()));
        lines.Rec().SetQuantite(5);
        ASSERT_GE(lines.Update(-1), 0);
        ASSERT_GE(pieces.GetEqualPiece(pieces.Key()), 0);
        ASSERT_GE(pieces.CalcAndWrite(false, true, nullptr, 0), 0);
        EXPECT_DOUBLE_EQ(pieces.Rec().NetAPayer(), 90);
        EXPECT_DOUBLE_EQ(total(), 90);

        ASSERT_TRUE(pieces.DeleteOne());
        EXPECT_TRUE(party() == partyBefore);
        EXPECT_TRUE(stats() == statsBefore);
    }
}

// A party that cannot take a document back (its record held elsewhere) stops the rewrite and
// the deletion as a whole: the document, its lines and the figures stay as they were.
TEST_F(DocumentEffectsTest, APartyThatCannotTakeTheInvoiceBackStopsItsRewriteAndDeletion) {
    struct Refuse : EffetsDossier {
        bool RetireTiers(const unsigned char*, bool) override { return false; }
    } refuse;
    CPiece pieces;
    Facture(pieces);
    ASSERT_GE(pieces.CalcAndWrite(true, true, nullptr, 0), 0);
    const auto written = Records(Piece::kTable, Piece::kStoredLength);
    const auto lines = Records(tx::rec::Ligne::kTable, tx::rec::Ligne::kStoredLength);
    const auto clients = Records(tx::rec::Client::kTable, tx::rec::Client::kStoredLength);
    DocumentEffects::Install(&refuse);
    ASSERT_GE(pieces.GetEqualPiece(pieces.Key()), 0);
    EXPECT_LT(pieces.CalcAndWrite(false, true, nullptr, 0), 0);
    ASSERT_GE(pieces.GetEqualPiece(pieces.Key()), 0);
    EXPECT_FALSE(pieces.DeleteOne());
    DocumentEffects::Install(nullptr);
    EXPECT_TRUE(Records(Piece::kTable, Piece::kStoredLength) == written);
    EXPECT_TRUE(Records(tx::rec::Ligne::kTable, tx::rec::Ligne::kStoredLength) == lines);
    EXPECT_TRUE(Records(tx::rec::Client::kTable, tx::rec::Client::kStoredLength) == clients);
}

// An order carried over to an invoice: the invoice goes into its customer's figures with the
// payments it took over, and the order, which was there with them, leaves them: the customer
// has the invoice and its payments once.
TEST_F(DocumentEffectsTest, ATransferPostsItsTargetAndTakesItsSourceBack) {
    CPiece pieces;
    Facture(pieces, kCommandeClient);
    Paiement(30, kCommandeClient);
    ASSERT_GE(pieces.CalcAndWrite(true, true, nullptr, 0), 0);
    GDataTable clients(tx::rec::Client::kTable);
    EXPECT_DOUBLE_EQ(Client(clients).TotalRegle(), 30) << "the order's down payment";
    EXPECT_DOUBLE_EQ(Client(clients).TotalFacture(), 0);

    CPiece factures;
    pieces.PrepareTransfert(factures, kFacture);
    sTransfert how;
    how.kind = kFacture;
    const int32_t pos = pieces.TransferePiece(factures, how);
    ASSERT_GE(pos, 0);
    EXPECT_DOUBLE_EQ(factures.Rec().TotalPaiements(), 30);
    EXPECT_DOUBLE_EQ(Client(clients).TotalRegle(), 30) << "counted once";
    EXPECT_DOUBLE_EQ(Client(clients).TotalFacture(), 66);
    const sPieceKey facture = factures.Key();
    EXPECT_NE(CPieceID::GetPieceId(facture.type, facture.Prefixe(), facture.numero), 0)
        << "the invoice is registered";
}

// The customer's history: how many records each document of a kind has there.
std::map<int32_t, int> Historique(int kind) {
    GDataTable historique(tx::rec::HistAction::kTable);
    std::map<int32_t, int> counts;
    for (int32_t pos = historique.GetFirst(); pos >= 0; pos = historique.GetNext()) {
        const tx::rec::HistAction h(historique.GetBuffer());
        if (h.TypePiece() == kind)
            ++counts[h.Numero()];
    }
    return counts;
}

// An order of 100.00 at no VAT (5 x A at 10.00, 4 x B at 12.50) with a 30.00 down payment,
// delivered whole or in two parts (4 x A, 40.00, then the 60.00 left): each part leaves the
// customer's figures counting what is left of the order, so that two parts leave what one full
// delivery leaves (the down payment once, the order gone from the history, every delivery in
// it). Deleting the last part opens the order again with its 60.00 left, the figures as after
// the part before.
TEST_F(DocumentEffectsTest, AnOrderDeliveredInPartsLeavesTheFiguresOfOneDelivery) {
    GDataTable clients(tx::rec::Client::kTable);
    Client(clients).SetHistoriserPieces(1);
    ASSERT_GE(clients.Update(), 0);
    using Part = std::map<int32_t, double>; // quantity by line number; lines not given: the rest
    const struct {
        int32_t order;
        std::vector<Part> parts;
    } cases[] = {{7, {Part{}}}, {8, {Part{{1, 4}, {2, 0}}, Part{}}}};
    double regle = Client(clients).TotalRegle();
    int32_t livraison = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        CPiece pieces;
        Facture(pieces, kCommandeClient, "C1", c.order);
        CLigne& lines = *pieces.Lignes();
        pieces.SetKeyRangeLignes(false);
        for (const double q : {5.0, 4.0}) {
            ASSERT_GE(q == 5 ? lines.GetFirst() : lines.GetNext(), 0);
            ASSERT_TRUE(lines.Lock(lines.GetCurrent()));
            lines.Rec().SetQuantite(q);
            lines.Rec().SetCodeTVA(0); // exempt
            ASSERT_GE(lines.Update(-1), 0);
        }
        Paiement(30, kCommandeClient, c.order);
        ASSERT_GE(pieces.CalcAndWrite(true, true, nullptr, 0), 0);
        ASSERT_DOUBLE_EQ(pieces.Rec().NetAPayer() + pieces.Rec().TotalPaiements(), 100);
        EXPECT_DOUBLE_EQ(Client(clients).TotalRegle(), regle + 30);

        std::vector<unsigned char> avantDerniere;
        for (const Part& part : c.parts) {
            Client(clients);
            avantDerniere.assign(clients.GetBuffer(),
                                 clients.GetBuffer() + tx::rec::Client::kStoredLength);
            CPiece livraisons;
            ASSERT_GE(pieces.GetEqualPiece(pieces.Key()), 0);
            pieces.PrepareTransfert(livraisons, kBonLivraison);
            livraisons.Rec().SetNumero(++livraison);
            sTransfert how;
            how.kind = kBonLivraison;
            how.numeroter = false;
            how.quantites = part;
            ASSERT_GE(pieces.TransferePiece(livraisons, how), 0);
            EXPECT_DOUBLE_EQ(Client(clients).TotalRegle(), regle + 30) << "counted once";
            ASSERT_GE(pieces.GetEqualPiece(pieces.Key()), 0);
            EXPECT_EQ(Historique(kCommandeClient).count(c.order),
                      pieces.Rec().EtatTransfert() == 0 ? 1u : 0u)
                << "the order is in the history while some of it is left";
        }
        EXPECT_EQ(pieces.Rec().EtatTransfert(), 1);
        EXPECT_EQ(Historique(kBonLivraison).size(), size_t(livraison));
        if (c.parts.size() > 1) {
            CPiece livraisons;
            sPieceKey key = pieces.Key();
            key.type = kBonLivraison;
            key.numero = livraison;
            ASSERT_GE(livraisons.GetEqualPiece(key), 0);
            ASSERT_TRUE(livraisons.DeleteOne());
            ASSERT_GE(pieces.GetEqualPiece(pieces.Key()), 0);
            EXPECT_EQ(pieces.Rec().EtatTransfert(), 0);
            EXPECT_EQ(pieces.Rec().PartiellementLivre(), 1);
            double reste = 0;
            pieces.SetKeyRangeLignes(false);
            for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
                reste += (lines.Rec().Quantite() - lines.Rec().QuantiteLivree()) *
                         lines.Rec().PrixUnitaireHT();
            EXPECT_DOUBLE_EQ(reste, 60);
            EXPECT_EQ(Historique(kCommandeClient).count(c.order), 1u);
            Client(clients);
            EXPECT_TRUE(std::equal(avantDerniere.begin(), avantDerniere.end(), clients.GetBuffer()))
                << "the figures as after the first part";
        }
        regle = Client(clients).TotalRegle();
    }
}

// An order of 66.00 with a 30.00 down payment, delivered in two parts by transfer or by
// grouping: the first delivery takes the payment, which the order then counts as carried over,
// so that it still has its 36.00 to pay; the second carries neither the payment nor that
// amount again.
TEST_F(DocumentEffectsTest, PaymentsCarriedOverStayCountedOnTheOrder) {
    int32_t number = 20;
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "grouped" : "transferred");
        CPiece order;
        Facture(order, kCommandeClient, "C1", ++number);
        Paiement(30, kCommandeClient, number);
        const int32_t pos = order.CalcAndWrite(true, true, nullptr, 0);
        ASSERT_GE(pos, 0);
        ASSERT_DOUBLE_EQ(order.Rec().NetAPayer(), 36);
        const auto deliver = [&](std::map<int32_t, double> quantities) {
            CPiece target;
            EXPECT_GE(order.RePos(pos), 0);
            if (grouped)
                Group(order, pos, kBonLivraison, quantities, target);
            else
                EXPECT_GE(Transfer(order, target, Vers(kBonLivraison, quantities)), 0);
            return std::pair(target.Rec().TotalPaiements(), target.Rec().AcomptesFactures());
        };
        EXPECT_EQ(deliver({{1, 1}, {2, 0}}), std::pair(30.0, 0.0)) << "the payment goes";
        ASSERT_GE(order.RePos(pos), 0);
        EXPECT_DOUBLE_EQ(order.Rec().TotalPaiements(), 0);
        EXPECT_DOUBLE_EQ(order.Rec().AcomptesFactures(), 30);
        EXPECT_DOUBLE_EQ(order.Totaux().CalcNetAPayer(), 36) << "what is left to pay";
        EXPECT_EQ(deliver({}), std::pair(0.0, 0.0)) << "carried over once";
    }
}

// A quick save stamps the user outside batch work, rewrites a stored document with what the
// buffer holds, and inserts a new one with its identifier.
TEST_F(DocumentEffectsTest, QuickSaveRewritesOrInsertsWithTheUser) {
    DocumentContext::Get().currentUser = "MARIE";
    for (const bool lot : {false, true}) {
        SCOPED_TRACE(lot);
        AppContext::Get().traitementLot = lot;
        CPiece pieces;
        pieces.InitBuffer();
        pieces.Rec().SetTypePiece(kFacture);
        pieces.Rec().SetPrefixe("FA");
        pieces.Rec().SetNumero(lot ? 8 : 7);
        pieces.Rec().SetCodeTiers("C1");
        pieces.Rec().SetCodeUtilisateur("PAUL");
        const int32_t pos = pieces.SavePiece();
        ASSERT_GE(pos, 0);
        const sPieceKey key = pieces.Key();
        EXPECT_NE(CPieceID::GetPieceId(key.type, key.Prefixe(), key.numero), 0);
        pieces.Rec().SetMontantPortHT(4.5);
        EXPECT_EQ(pieces.SavePiece(), pos) << "rewritten in place";
        CPiece relue;
        ASSERT_EQ(relue.GetEqualPiece(pieces.Key()), pos);
        EXPECT_DOUBLE_EQ(relue.Rec().MontantPortHT(), 4.5);
        EXPECT_EQ(relue.Rec().CodeUtilisateur(), lot ? "PAUL" : "MARIE");
    }
    AppContext::Get().traitementLot = false;
}

// A sale makes its inactive representative active again; taking it back leaves the status.
TEST_F(DocumentEffectsTest, ASaleMakesItsRepresentativeActiveAgain) {
    CRepresentant representants;
    representants.InitBuffer();
    representants.Rec().SetCodeRepresentant("R1");
    representants.Rec().SetStatut(1);
    const int32_t rep = representants.Insert();
    ASSERT_GE(rep, 0);
    CPiece pieces;
    Facture(pieces);
    pieces.Rec().SetCodeRepresentant("R1");
    ASSERT_GE(pieces.CalcAndWrite(true, true, nullptr, 0), 0);
    ASSERT_GE(representants.RePos(rep), 0);
    EXPECT_EQ(representants.Rec().Statut(), 0);
    ASSERT_TRUE(pieces.DeleteOne());
    ASSERT_GE(representants.RePos(rep), 0);
    EXPECT_EQ(representants.Rec().Statut(), 0);
}

} // namespace
} // namespace tx::test
