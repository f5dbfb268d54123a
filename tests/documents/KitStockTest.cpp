// Stock effects beyond the line itself: the components of kit lines, posted in their own
// items' stock and statistics (the kit line's costs rebuilt from them), and the order line a
// delivered line came from.
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/StatArt.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/ValidationInventaire.h"
#include "tables/base/TextesCles.h"
#include "tests/documents/StatRecords.h"
#include "tests/support/StockFixture.h"
#include "tests/support/StoreRecord.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace tx::documents;

namespace tx::test {
namespace {

const EDate kDate(12, 3, 2025);

class KitStock : public StockFixture {
protected:
    KitStock() {
        societe.depots = {"", "D1"};
        DocumentContext::Get() = DocumentContext();
        DocumentContext::Get().dossierCurrency = "EUR";
        AddItem("KIT", 40);
        AddItem("C1", 3);
        AddItem("C2", 5);
        AddItem("A", 4);
    }
    ~KitStock() override { DocumentContext::Get() = DocumentContext(); }

    void SetType(const char* code, int type) {
        ASSERT_TRUE(stock.LitArticle(code));
        stock.articles.Rec().SetTypeArticle(uint8_t(type));
        ASSERT_GE(stock.articles.Update(), 0);
    }
    void SetPxRevient(const char* code, double px) {
        ASSERT_TRUE(stock.LitArticle(code));
        stock.articles.Rec().SetPxRevient(px);
        ASSERT_GE(stock.articles.Update(), 0);
    }

    // A document of `kind` in the piece's buffer and one kit line of 2 in its lines' buffer,
    // with two stored components: 1 C1 at 20 and 2 C2 at 15 per kit.
    void KitLine(CPiece& piece, int kind, int caisse = 0) {
        piece.InitBuffer();
        tx::rec::Piece doc = piece.Rec();
        doc.SetTypePiece(int8_t(kind));
        doc.SetPrefixe("K");
        doc.SetNumero(1);
        doc.SetCodeDevise("EUR");
        doc.SetCodeDepot("D1");
        LigneTest ligne(kind, "KIT", 2, kDate);
        tx::rec::Ligne l = ligne.Rec();
        l.SetPrefixe("K");
        l.SetNumLigne(1);
        l.SetOrdre(1);
        l.SetCodeDevise("EUR");
        l.SetPrixUnitaireHT(50);
        l.SetMontantNetHT(100);
        l.SetNetHTApresRemises(100);
        l.SetTypeCaisse(uint8_t(caisse));
        std::memcpy(piece.Lignes()->GetBuffer(), ligne.buffer.data(), ligne.buffer.size());
        int n = 0;
        for (auto [code, q, pu] : {std::tuple{"C1", 2.0, 20.0}, std::tuple{"C2", 4.0, 15.0}}) {
            Store<tx::rec::LigneComp>([&](tx::rec::LigneComp& c) {
                std::memcpy(c.Data(), ligne.buffer.data(), CLigneComp::kLineKeyLength);
                c.SetNumComposant(int16_t(++n));
                c.SetCodeArticle(code);
                c.SetQuantite(q);
                c.SetPrixUnitaireHT(pu);
                c.SetDateLigne(kDate);
            });
        }
    }

    // The items' movement counters, then the statistics records that hold something.
    std::vector<double> Compteurs() {
        std::vector<double> v;
        for (const char* code : {"KIT", "C1", "C2"}) {
            const tx::rec::Article a = Item(code);
            for (double x : {a.QteSorties(), a.ValSorties(), a.QteCdeClient(), a.ValCdeClient(),
                             a.QteVentesTickets(), a.ValVentesTickets()})
                v.push_back(x);
        }
        return v;
    }
};

TEST_F(KitStock, KitInvoicePostsItsComponentsAtTheCostsTheyWerePostedWith) {
    SetType("KIT", 2);
    CPiece piece;
    KitLine(piece, kFacture);
    const std::vector<double> avant = Compteurs();
    ASSERT_TRUE(piece.MajStockLigne(stock, true, true));
    EXPECT_DOUBLE_EQ(Item("C1").QteSorties(), 2);
    EXPECT_DOUBLE_EQ(Item("C1").ValSorties(), 6);
    EXPECT_DOUBLE_EQ(Item("C2").QteSorties(), 4);
    EXPECT_DOUBLE_EQ(Item("C2").ValSorties(), 20);
    EXPECT_DOUBLE_EQ(Stat(stock.stats, "C2", "D1", 2025, tx::rec::StatArt::kVentesOffset + 32), 4);
    // The kit's costs come from its components: (2 x 3 + 4 x 5) / 2 kits.
    const tx::rec::Ligne l = piece.Lignes()->Rec();
    EXPECT_DOUBLE_EQ(l.CoutMoyen(), 13);
    EXPECT_DOUBLE_EQ(l.PrixRevient(), 13);
    EXPECT_DOUBLE_EQ(Item("KIT").ValSorties(), 26);
    // Components' net 100 less their cost 26.
    EXPECT_DOUBLE_EQ(piece.Rec().TotalMarge(), 74);
    // Dearer components meanwhile: taking the invoice off gives back what it posted.
    SetPxRevient("C1", 9);
    SetPxRevient("C2", 11);
    ASSERT_TRUE(piece.MajStockLigne(stock, false, true));
    EXPECT_EQ(piece.Rec().TotalMarge(), 0);
    EXPECT_EQ(Compteurs(), avant);
    EXPECT_TRUE(FilledItemStatistics().empty());
}

TEST_F(KitStock, WhichComponentsPostByKindAndKitType) {
    struct Case {
        int kind, typeKit, caisse;
        double sorties, commandes;
    } cases[] = {
        {kBonLivraison, 2, 0, 2, 0}, // a kit sold in its components' place
        {kBonLivraison, 3, 0, 0, 0}, // outside invoices, only kits of type 2
        {kFacture, 3, 0, 2, 0},        {kFacture, 1, 0, 0, 0}, // a manufactured item sells itself
        {kCommandeClient, 2, 0, 0, 2}, {kTicket, 2, 3, 0, 0}, // a till line of type 3 moves nothing
        {kTicket, 2, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " type " << c.typeKit);
        SetType("KIT", c.typeKit);
        CPiece piece;
        KitLine(piece, c.kind, c.caisse);
        ASSERT_TRUE(piece.MajStockLigne(stock, true, false));
        EXPECT_DOUBLE_EQ(Item("C1").QteSorties(), c.sorties);
        EXPECT_DOUBLE_EQ(Item("C1").QteCdeClient(), c.commandes);
        ASSERT_TRUE(piece.MajStockLigne(stock, false, false));
        EXPECT_EQ(Item("C1").QteSorties(), 0);
        EXPECT_EQ(Item("C1").QteCdeClient(), 0);
        GDataTable comps(tx::rec::LigneComp::kTable);
        while (comps.GetFirst() >= 0)
            ASSERT_TRUE(comps.DeleteOne());
    }
}

TEST_F(KitStock, AnOrdersComponentsAreValuedAtWhatRemainsToDeliver) {
    SetType("KIT", 2);
    CPiece piece;
    KitLine(piece, kCommandeClient);
    GDataTable comps(tx::rec::LigneComp::kTable);
    for (int32_t pos = comps.GetFirst(); pos >= 0; pos = comps.GetNext()) {
        tx::rec::LigneComp c(comps.GetBuffer());
        if (TexteChampZ(c.CodeArticle()) == "C1") {
            c.SetQuantiteLivree(1);
            ASSERT_GE(comps.Update(pos), 0);
        }
    }
    ASSERT_TRUE(piece.MajStockLigne(stock, true, false));
    // C1: 1 of 2 left at 3; C2: 4 at 5.
    EXPECT_DOUBLE_EQ(Item("C1").QteCdeClient(), 1);
    EXPECT_DOUBLE_EQ(Item("C1").ValCdeClient(), 3);
    EXPECT_DOUBLE_EQ(Item("C2").ValCdeClient(), 20);
    // The kit's costs still come from whole components: (2 x 3 + 4 x 5) / 2 kits.
    EXPECT_DOUBLE_EQ(piece.Lignes()->Rec().CoutMoyen(), 13);
    ASSERT_TRUE(piece.MajStockLigne(stock, false, false));
    EXPECT_EQ(Item("C1").QteCdeClient(), 0);
    EXPECT_EQ(Item("C1").ValCdeClient(), 0);
    EXPECT_EQ(Item("C2").ValCdeClient(), 0);
}

TEST_F(KitStock, ReturnedKitTurnsItsComponentsBack) {
    SetType("KIT", 2);
    CPiece piece;
    KitLine(piece, kFacture);
    piece.Lignes()->Rec().SetQuantite(-2);
    ASSERT_TRUE(piece.MajStockLigne(stock, true, false));
    EXPECT_DOUBLE_EQ(Item("C1").QteSorties(), -2);
    EXPECT_DOUBLE_EQ(Item("C2").QteSorties(), -4);
}

// Deleting a manufacturing order takes its components back out of their items' stock.
TEST_F(KitStock, DeletedManufacturingOrderTakesItsComponentsBack) {
    Store<tx::rec::Piece>([](tx::rec::Piece& p) {
        p.SetTypePiece(kOrdreFabrication);
        p.SetPrefixe("OF");
        p.SetNumero(3);
    });
    Store<tx::rec::LigneComp>([](tx::rec::LigneComp& c) {
        c.SetTypePiece(kOrdreFabrication);
        c.SetPrefixe("OF");
        c.SetNumero(3);
        c.SetNumComposant(1);
        c.SetCodeArticle("C1");
        c.SetQuantite(-3); // consumed by an assembly
        c.SetDateLigne(kDate);
        c.SetCodeDepot("D1");
    });
    CLigneComp comps;
    ASSERT_GE(comps.GetFirst(), 0);
    ASSERT_TRUE(stock.MajStatsLigneComp(comps.Rec(), comps.Rec().Quantite(), 0, true));
    ASSERT_GE(comps.Update(), 0); // with the cost it was posted at
    EXPECT_DOUBLE_EQ(Item("C1").QteSorties(), 3);
    EXPECT_DOUBLE_EQ(Item("C1").ValSorties(), 9);
    CPiece piece;
    ASSERT_GE(piece.GetFirst(), 0);
    ASSERT_TRUE(piece.DeleteOne());
    EXPECT_EQ(Item("C1").QteSorties(), 0);
    EXPECT_EQ(Item("C1").ValSorties(), 0);
    EXPECT_TRUE(FilledItemStatistics().empty());
}

// A stock line takes its cost by kind and, for a count, the stock on record in its warehouse
// (the default warehouse when it has none).
TEST_F(KitStock, StockLineFromItem) {
    DocumentContext::Get().defaultWarehouse = "D1";
    LigneTest reception(kEntreeStock, "A", 10, kDate);
    reception.Rec().SetPrixRevient(6);
    ASSERT_TRUE(stock.MajStatsLigne(reception.Rec(), true));
    struct Case {
        int kind;
        const char* depot;
        double cout, stockFichier;
    } cases[] = {
        {kEntreeStock, "D1", 4, 0}, // an entry at the item's cost price
        {kInventaire, "D1", 6, 10}, // a count at the average cost, with the stock on record
        {kInventaire, "", 6, 10},   {kInventaire, "D2", 6, 0}, {kSortieStock, "D1", 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " [" << c.depot << "]");
        ASSERT_TRUE(stock.LitArticle("A"));
        CLigne lines;
        lines.InitBuffer();
        lines.Rec().SetCodeDepot(c.depot);
        lines.InitFromArticleStock(stock.articles, c.kind);
        EXPECT_DOUBLE_EQ(lines.Rec().PrixRevient(), c.cout);
        EXPECT_DOUBLE_EQ(lines.Rec().StockTheorique(), c.stockFichier);
        EXPECT_EQ(std::string(lines.Rec().Designation()), "Item A");
    }
}

// A delivered line moves its order line's delivered quantity; the order's remaining quantity
// stays posted as the customer orders of the item.
TEST_F(KitStock, DeliveredLineMovesItsOrderLine) {
    Store<tx::rec::Piece>([](tx::rec::Piece& p) {
        p.SetTypePiece(kCommandeClient);
        p.SetPrefixe("CC");
        p.SetNumero(5);
        p.SetCodeDevise("EUR");
    });
    Store<tx::rec::Ligne>([](tx::rec::Ligne& l) {
        l.SetTypePiece(kCommandeClient);
        l.SetPrefixe("CC");
        l.SetNumero(5);
        l.SetNumLigne(1);
        l.SetIdLigne(77);
        l.SetTypeLigne(1);
        l.SetCodeArticle("A");
        l.SetQuantite(10);
        l.SetDateLigne(kDate);
        l.SetCodeDepot("D1");
    });
    CPiece commande;
    CLigne& lignes = *commande.Lignes();
    const int32_t id = 77;
    ASSERT_GE(lignes.GetEqual(13, &id, sizeof id), 0);
    ASSERT_GE(commande.GetEqual(0, lignes.GetBuffer(), sizeof(sPieceKey)), 0);
    ASSERT_GE(lignes.GetEqual(13, &id, sizeof id), 0);
    ASSERT_TRUE(commande.MajStockLigne(stock, true, false));
    ASSERT_GE(lignes.Update(lignes.GetCurrent()), 0);
    EXPECT_DOUBLE_EQ(Item("A").QteCdeClient(), 10);

    EXPECT_DOUBLE_EQ(Item("A").ValCdeClient(), 40);

    // The order line is valued at what remains of it, at the item's cost of 4.
    struct Step {
        int kind;
        bool apply;
        double livree, commandes, valeur;
    } steps[] = {{kBonLivraison, true, 4, 6, 24},
                 {kDevis, true, 4, 6, 24},
                 {kFacture, true, 10, 0, 0},
                 {kFacture, false, 4, 6, 24},
                 {kBonLivraison, false, 0, 10, 40}};
    const double quantites[] = {4, 4, 6, 6, 4};
    CPiece origine;
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(i);
        CPiece piece;
        piece.InitBuffer();
        piece.Rec().SetTypePiece(int8_t(s.kind));
        LigneTest ligne(s.kind, "A", quantites[i], kDate);
        ligne.Rec().SetIdLigneOrigine(77);
        std::memcpy(piece.Lignes()->GetBuffer(), ligne.buffer.data(), ligne.buffer.size());
        ASSERT_TRUE(piece.MajLigneOrigine(stock, origine, s.apply));
        ASSERT_GE(lignes.GetEqual(13, &id, sizeof id), 0);
        EXPECT_DOUBLE_EQ(lignes.Rec().QuantiteLivree(), s.livree);
        EXPECT_DOUBLE_EQ(Item("A").QteCdeClient(), s.commandes);
        EXPECT_DOUBLE_EQ(Item("A").ValCdeClient(), s.valeur);
    }
}

// A line stored before lines kept the value they posted: an order posted what remained of it
// at its whole quantity's value, and comes off so.
TEST_F(KitStock, AnOrderLineWithoutAKeptValueComesOffAsItWasPosted) {
    LigneTest ligne(kCommandeClient, "A", 10, kDate);
    tx::rec::Ligne l = ligne.Rec();
    l.SetQuantiteLivree(4);
    l.SetCoutMoyen(4);
    l.SetPrixRevient(4);
    ASSERT_TRUE(stock.LitArticle("A"));
    ASSERT_TRUE(stock.PosteLigne(l, 6, 40, -40, true, true));
    EXPECT_DOUBLE_EQ(Item("A").ValCdeClient(), 40);
    CPiece piece;
    piece.InitBuffer();
    piece.Rec().SetTypePiece(kCommandeClient);
    std::memcpy(piece.Lignes()->GetBuffer(), ligne.buffer.data(), ligne.buffer.size());
    ASSERT_TRUE(piece.MajStockLigne(stock, false, false));
    EXPECT_EQ(Item("A").QteCdeClient(), 0);
    EXPECT_EQ(Item("A").ValCdeClient(), 0);
    EXPECT_TRUE(FilledItemStatistics().empty());
}

// A rotating inventory of one item dated on the day a kit was invoiced: the kit's invoice goes
// back on the count for the component counted (its exit would be lost), and a counted kit goes
// back without its components (their exits, never taken off, would be doubled). The other
// items' exits stay as the invoice posted them.
class KitInventory : public KitStock, public testing::WithParamInterface<const char*> {};

TEST_P(KitInventory, TheKitInvoicedOnTheDayGoesBackForTheItemCountedAlone) {
    const char* counted = GetParam();
    SetType("KIT", 2);
    CPiece invoice;
    KitLine(invoice, kFacture);
    tx::rec::Ligne kit = invoice.Lignes()->Rec();
    kit.SetTypeLigne(CLigne::kArticle);
    ASSERT_GE(invoice.Insert(), 0);
    ASSERT_GE(invoice.Lignes()->InsertLigne(0), 0);
    ASSERT_GE(invoice.GetEqualPiece(invoice.Key()), 0);
    ASSERT_TRUE(invoice.MajStockLignes(true, nullptr, 0));
    const std::vector<double> exits = {2, 2, 4}; // KIT, C1, C2
    const auto shown = [this] {
        return std::vector<double>{Item("KIT").QteSorties(), Item("C1").QteSorties(),
                                   Item("C2").QteSorties()};
    };
    ASSERT_EQ(shown(), exits);

    CPiece inventory;
    inventory.InitBuffer();
    tx::rec::Piece doc = inventory.Rec();
    doc.SetTypePiece(int8_t(kInventaire));
    doc.SetPrefixe("INV");
    doc.SetNumero(1);
    doc.SetDatePiece(kDate);
    doc.SetCodeDepot("D1");
    doc.SetInventaireTournant(1);
    doc.SetEtatTransfert(1); // validated
    ASSERT_GE(inventory.Insert(), 0);
    LigneTest count(kInventaire, counted, 10, kDate);
    tx::rec::Ligne l = count.Rec();
    l.SetPrefixe("INV");
    l.SetNumero(1);
    l.SetNumLigne(1);
    l.SetTypeLigne(CLigne::kArticle);
    std::memcpy(inventory.Lignes()->GetBuffer(), count.buffer.data(), count.buffer.size());
    ASSERT_GE(inventory.Lignes()->InsertLigne(0), 0);
    ASSERT_GE(inventory.GetEqualPiece(inventory.Key()), 0);
    inventory.SetKeyRangeLignes(false);
    // As the inventory's save validates it: the counts applied, posted, then the day put back.
    ValidationInventaire validation(inventory.Rec());
    ASSERT_TRUE(validation.AppliqueComptes(*inventory.Lignes()));
    ASSERT_TRUE(inventory.MajStockLignes(true, nullptr, 0));
    ASSERT_TRUE(validation.Termine());
    EXPECT_DOUBLE_EQ(Item(counted).QteInventaire(), 10);
    EXPECT_EQ(shown(), exits);
}

INSTANTIATE_TEST_SUITE_P(Counted, KitInventory, testing::Values("C1", "KIT"));

} // namespace
} // namespace tx::test
