// The stock through the sales and purchase cycles, on each storage: every transfer from one
// stage to a later one (whole or in part, from one document or grouping several) leaves the
// items' entries, exits and ordered quantities equal to what the documents' lines post, and so
// does deleting the document it made. Kits go the same road: the kit item as any item, and its
// components as its kind says.
#include "dictionary/rec/StatArt.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/RegroupementPieces.h"
#include "tables/base/TextesCles.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"
#include "tables/stats/CStatArt.h"
#include "tests/documents/TransferSupport.h"
#include "tests/support/PgCluster.h"
#include "tests/support/TablesFixture.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace tx::documents;
using tx::rec::Ligne;
using tx::rec::Piece;

namespace {

using tx::test::Store;
using tx::test::StoreName;

// An item's counters: entries, exits, ordered by customers, ordered from suppliers.
struct Counters {
    double entrees = 0, sorties = 0, cdeClient = 0, cdeFourn = 0;
    bool operator==(const Counters&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counters& c) {
    return out << "{in " << c.entrees << ", out " << c.sorties << ", customer orders "
               << c.cdeClient << ", supplier orders " << c.cdeFourn << "}";
}

class StockCycle : public TablesFixture, public ::testing::WithParamInterface<Store> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(tx::test::UseStore(GetParam(), m_server));
        TablesFixture::SetUp();
        m_societe.depots = {"", "D1"};
        m_societe.depotDefaut = "D1";
        ArticleSociete::Install(&m_societe);
        DocumentContext::Get() = DocumentContext();
        DocumentContext::Get().defaultWarehouse = "D1";
        for (const char* code : {"A", "B"}) {
            CArticle items;
            items.InitBuffer();
            items.Rec().SetCode(code);
            items.Rec().SetDesignation(std::string("Item ") + code);
            items.Rec().SetPxAchat(1.5);
            items.Rec().SetPxRevient(1.5);
            ASSERT_GE(items.Insert(), 0);
        }
        // One kit of each kind, each of two of its own component.
        for (const Kit& kit : kKits) {
            for (const auto& [code, type] : {std::pair{kit.code, kit.type}, {kit.component, 0}}) {
                CArticle items;
                items.InitBuffer();
                items.Rec().SetCode(code);
                items.Rec().SetDesignation(code);
                items.Rec().SetPxRevient(1.5);
                items.Rec().SetPxVenteHT(0, 2.25);
                items.Rec().SetTypeArticle(type);
                ASSERT_GE(items.Insert(), 0);
            }
            CComposant definition;
            definition.InitBuffer();
            definition.Rec().SetCodeArticleCompose(kit.code);
            definition.Rec().SetCodeArticle(kit.component);
            definition.Rec().SetQuantite(2);
            ASSERT_GE(definition.Insert(), 0);
        }
    }
    void TearDown() override {
        DocumentContext::Get() = DocumentContext();
        ArticleSociete::Install(nullptr);
        TablesFixture::TearDown();
    }
    std::string DataLocation() override {
        return m_server.empty() ? TablesFixture::DataLocation() : m_server;
    }

    // A kind of kit: its item and the one component it holds two of.
    struct Kit {
        const char* code;
        uint8_t type;
        const char* component;
    };
    static constexpr Kit kKits[] = {
        {"KITCOMPOSE", 1, "COMPOSANT1"}, // made beforehand: it sells itself
        {"KITFORFAIT", 2, "COMPOSANT2"}, // sold in its components' place
        {"KITMENU", 3, "COMPOSANT3"},    // its components leave with the invoice
    };
    // The lines of the kits after A and B.
    static constexpr int32_t kFirstKitLine = 4;

    // A document of `kind` written and posted as a save does, with one line of A (quantity
    // `a`) and, when `b` is not 0, one of B, after a text line; with `kits`, then a line of `a`
    // of each kit with its component line.
    int32_t Document(int kind, double a, double b = 0, bool kits = false) {
        CPiece pieces;
        pieces.InitBuffer();
        Piece rec = pieces.Rec();
        rec.SetTypePiece(int8_t(kind));
        rec.SetPrefixe("T");
        rec.SetNumero(++m_number);
        rec.SetDatePiece(EDate(3, 2, 2026));
        rec.SetCodeDepot("D1");
        EXPECT_GE(pieces.Insert(), 0);
        int n = 0;
        const auto add = [&](int type, const char* item, double quantity) {
            CLigne* lines = pieces.Lignes();
            lines->InitBuffer();
            std::memcpy(lines->GetBuffer(), pieces.GetBuffer(), sizeof(sPieceKey));
            Ligne line = lines->Rec();
            line.SetNumLigne(++n);
            line.SetOrdre(n);
            line.SetTypeLigne(uint8_t(type));
            line.SetCodeArticle(item);
            line.SetDesignation(item);
            line.SetQuantite(quantity);
            line.SetQuantiteBase(quantity);
            line.SetPrixUnitaireHT(2.25);
            line.SetDateLigne(EDate(3, 2, 2026));
            line.SetCodeDepot("D1");
            EXPECT_GE(lines->InsertLigne(0), 0);
        };
        add(CLigne::kTexte, "", 0);
        add(CLigne::kArticle, "A", a);
        if (b != 0)
            add(CLigne::kArticle, "B", b);
        for (const Kit& kit : kKits) {
            if (!kits)
                break;
            add(CLigne::kArticle, kit.code, a);
            EXPECT_TRUE(pieces.LignesComp()->GenererComposants(
                pieces.Lignes()->GetBuffer(), nullptr, pieces.GetBuffer(), true, true));
        }
        const int32_t pos = pieces.GetEqualPiece(pieces.Key());
        EXPECT_TRUE(pieces.MajStockLignes(true, nullptr, 0));
        return pos;
    }
    // `source` (read again) carried to `kind`, or copied as a credit note with `avoir`: the
    // stock is not asked about, as after a user's answer.
    static bool Carry(CPiece& source, CPiece& target, int kind,
                      std::map<int32_t, double> quantities = {}, bool avoir = false) {
        sTransfert how = Vers(kind, std::move(quantities));
        how.verifierStock = false;
        how.copie = how.negatif = avoir;
        return source.GetEqualPiece(source.Key()) >= 0 && Transfer(source, target, how) >= 0;
    }
    static Counters Of(const char* code) {
        CArticle items;
        const std::string key = KeyText(code, 17);
        EXPECT_GE(items.GetEqual(0, key.data(), 17), 0);
        const tx::rec::Article a = items.Rec();
        return {a.QteEntrees(), a.QteSorties(), a.QteCdeClient(), a.QteCdeFourn()};
    }
    // What item `code` sold in February 2026, excluding taxes, by its statistics.
    static double SalesFebruary(const char* code) {
        tx::stats::CStatArt stats;
        tx::stats::CStatAnnee& years = stats;
        if (!years.OpenStat(code, "D1", 2026, false))
            return 0;
        return tx::stats::LitDouble(years.GetBuffer(), tx::rec::StatArt::kVentesNetHTOffset + 8);
    }
    // The lines of A in a document: quantity, base quantity and net amount.
    static std::vector<std::vector<double>> ItemLines(const sPieceKey& key) {
        CLigne lines;
        lines.SetKeyRange(0, &key, sizeof key, nullptr, 0);
        std::vector<std::vector<double>> all;
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
            if (lines.Rec().TypeLigne() == CLigne::kArticle && lines.Rec().CodeArticle() == "A")
                all.push_back({lines.Rec().Quantite(), lines.Rec().QuantiteBase(),
                               lines.Rec().MontantNetHT()});
        return all;
    }

    // Each kit moves as A, whose counters are `a`; the components of a "Forfait" follow it
    // two for one in sales (ordered, delivered, invoiced), those of a "Menu" leave only with an
    // invoice (`invoiced`: all of A's exits are an invoice's), those of a made kit never move.
    static void ExpectKits(const Counters& a, bool invoiced) {
        const Counters sold{0, 2 * a.sorties, 2 * a.cdeClient, 0};
        for (const Kit& kit : kKits) {
            SCOPED_TRACE(kit.code);
            EXPECT_EQ(Of(kit.code), a);
            const Counters component = kit.type == 2               ? sold
                                       : kit.type == 3 && invoiced ? Counters{0, sold.sorties, 0, 0}
                                                                   : Counters{};
            EXPECT_EQ(Of(kit.component), component);
        }
    }

    std::string m_server;
    ArticleSociete m_societe;
    int32_t m_number = 0;
};

INSTANTIATE_TEST_SUITE_P(Stores, StockCycle, ::testing::Values(Store::Sqlite, Store::Postgres),
                         StoreName);

TEST_P(StockCycle, EveryTransferPostsTheStockOnceAndItsDeletionGivesItBack) {
    struct Case {
        const char* name;
        std::vector<int> sources; // kinds of the sources (several: grouped), each A 10 and B 4
        int target;
        std::map<int32_t, double> partial; // quantity given by line number: A is line 2, B 3
        Counters a, b;                     // after the transfer
        Counters aDeleted, bDeleted;       // after deleting the target
    } cases[] = {
        // clang-format off
        {"quote to order", {kDevis}, kCommandeClient, {},
         {0, 0, 10, 0}, {0, 0, 4, 0}, {}, {}},
        {"quote to delivery note", {kDevis}, kBonLivraison, {},
         {0, 10, 0, 0}, {0, 4, 0, 0}, {}, {}},
        {"quote to invoice", {kDevis}, kFacture, {},
         {0, 10, 0, 0}, {0, 4, 0, 0}, {}, {}},
        {"order to delivery note", {kCommandeClient}, kBonLivraison, {},
         {0, 10, 0, 0}, {0, 4, 0, 0}, {0, 0, 10, 0}, {0, 0, 4, 0}},
        {"order delivered in part", {kCommandeClient}, kBonLivraison, {{2, 6}, {3, 0}},
         {0, 6, 4, 0}, {0, 0, 4, 0}, {0, 0, 10, 0}, {0, 0, 4, 0}},
        {"order to invoice", {kCommandeClient}, kFacture, {},
         {0, 10, 0, 0}, {0, 4, 0, 0}, {0, 0, 10, 0}, {0, 0, 4, 0}},
        {"order invoiced in part", {kCommandeClient}, kFacture, {{2, 6}},
         {0, 6, 4, 0}, {0, 4, 0, 0}, {0, 0, 10, 0}, {0, 0, 4, 0}},
        {"delivery note to invoice", {kBonLivraison}, kFacture, {},
         {0, 10, 0, 0}, {0, 4, 0, 0}, {0, 10, 0, 0}, {0, 4, 0, 0}},
        {"two delivery notes to one invoice", {kBonLivraison, kBonLivraison}, kFacture, {},
         {0, 20, 0, 0}, {0, 8, 0, 0}, {0, 20, 0, 0}, {0, 8, 0, 0}},
        {"supplier order to reception", {kCommandeFournisseur}, kReception, {},
         {10, 0, 0, 0}, {4, 0, 0, 0}, {0, 0, 0, 10}, {0, 0, 0, 4}},
        {"supplier order received in part", {kCommandeFournisseur}, kReception, {{2, 6}, {3, 0}},
         {6, 0, 0, 4}, {0, 0, 0, 4}, {0, 0, 0, 10}, {0, 0, 0, 4}},
        {"supplier order to supplier invoice", {kCommandeFournisseur}, kFactureFournisseur, {},
         {10, 0, 0, 0}, {4, 0, 0, 0}, {0, 0, 0, 10}, {0, 0, 0, 4}},
        {"reception to supplier invoice", {kReception}, kFactureFournisseur, {},
         {10, 0, 0, 0}, {4, 0, 0, 0}, {10, 0, 0, 0}, {4, 0, 0, 0}},
        {"two receptions to one supplier invoice", {kReception, kReception}, kFactureFournisseur,
         {}, {20, 0, 0, 0}, {8, 0, 0, 0}, {20, 0, 0, 0}, {8, 0, 0, 0}},
        // Back to an earlier stage the source keeps its stock and the target posts its own.
        {"delivery note back to an order", {kBonLivraison}, kCommandeClient, {},
         {0, 10, 10, 0}, {0, 4, 4, 0}, {0, 10, 0, 0}, {0, 4, 0, 0}},
        {"reception back to a supplier order", {kReception}, kCommandeFournisseur, {},
         {10, 0, 0, 10}, {4, 0, 0, 4}, {10, 0, 0, 0}, {4, 0, 0, 0}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        std::vector<int32_t> sources;
        for (int kind : c.sources)
            sources.push_back(Document(kind, 10, 4, true));
        // The kits are carried as A is.
        std::map<int32_t, double> partial = c.partial;
        if (const auto a = c.partial.find(2); a != c.partial.end())
            for (int32_t line = kFirstKitLine; line < kFirstKitLine + 3; ++line)
                partial[line] = a->second;
        CPiece source, target;
        ASSERT_GE(source.RePos(sources[0]), 0);
        if (sources.size() == 1) {
            ASSERT_TRUE(Carry(source, target, c.target, partial));
        } else {
            OptionsRegroupement options;
            options.source = uint8_t(c.sources[0]);
            options.cible = uint8_t(c.target);
            options.date = EDate(4, 2, 2026);
            options.stockVerifie = true;
            RegroupementPieces run(options, nullptr, nullptr);
            ASSERT_TRUE(run.RunSelection(source, sources));
            ASSERT_EQ(run.Generees().size(), 1u);
            ASSERT_GE(target.RePos(run.Generees()[0]), 0);
        }
        EXPECT_EQ(Of("A"), c.a);
        EXPECT_EQ(Of("B"), c.b);
        ExpectKits(c.a, c.target == kFacture);
        const sPieceKey key = target.Key();
        ASSERT_GE(target.GetEqualPiece(key), 0);
        ASSERT_TRUE(target.DeleteOne());
        EXPECT_EQ(Of("A"), c.aDeleted);
        EXPECT_EQ(Of("B"), c.bDeleted);
        ExpectKits(c.aDeleted, false);
    }
}

// The sales road: a quote, its order, a delivery of 6 of 10, the invoice of that delivery, a
// credit note of the invoice, and the delivery of the rest; the kits as A.
TEST_P(StockCycle, QuoteOrderPartialDeliveryInvoiceCreditNoteAndTheRest) {
    using Lines = std::vector<std::vector<double>>;
    CPiece quote, order, delivery, invoice, credit, rest;
    ASSERT_GE(quote.RePos(Document(kDevis, 10, 4, true)), 0);
    ASSERT_TRUE(Carry(quote, order, kCommandeClient));
    // The order's lines: the one naming the quote, the quote's text line left out, A, B and
    // the kits.
    ASSERT_TRUE(Carry(order, delivery, kBonLivraison, {{3, 6}, {4, 0}, {5, 6}, {6, 6}, {7, 6}}));
    EXPECT_EQ(Of("A"), (Counters{0, 6, 4, 0}));
    ExpectKits(Of("A"), false);
    EXPECT_EQ(ItemLines(delivery.Key()), (Lines{{6, 6, 13.5}})) << "its own line: 6 at 2.25";

    ASSERT_TRUE(Carry(delivery, invoice, kFacture));
    EXPECT_EQ(Of("A"), (Counters{0, 6, 4, 0})) << "the invoice takes the delivery's stock over";
    ExpectKits(Of("A"), true);
    EXPECT_EQ(ItemLines(invoice.Key()), (Lines{{6, 6, 13.5}}));
    EXPECT_DOUBLE_EQ(SalesFebruary("A"), 13.5) << "the invoice's sale in the item's statistics";

    ASSERT_TRUE(Carry(invoice, credit, kFacture, {}, true));
    EXPECT_EQ(Of("A"), (Counters{0, 0, 4, 0})) << "the credit note takes the goods back";
    ExpectKits(Of("A"), true);
    EXPECT_EQ(ItemLines(credit.Key()), (Lines{{-6, -6, -13.5}}));
    EXPECT_DOUBLE_EQ(SalesFebruary("A"), 0);

    ASSERT_TRUE(Carry(order, rest, kBonLivraison));
    EXPECT_EQ(Of("A"), (Counters{0, 4, 0, 0}));
    EXPECT_EQ(Of("B"), (Counters{0, 4, 0, 0}));
    ExpectKits(Of("A"), false);
}

} // namespace
