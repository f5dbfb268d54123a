// Stock, statistics and margin effects of document lines: posting and taking off are mirrors.
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatArtMaster.h"
#include "dictionary/rec/StatCollection.h"
#include "dictionary/rec/StatFamArt.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "tables/items/CArtMaster.h"
#include "tests/support/StockFixture.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <set>

using namespace tx::documents;

namespace tx::test {
namespace {

// Every stored record of a table by its key; with `zeroIsMissing` a record whose bytes after
// the key are all zero counts as absent (a statistics year that was opened and emptied).
using Snapshot = std::map<std::string, std::string>;

Snapshot Prend(uint32_t table, uint32_t stored, uint32_t keyLength, bool zeroIsMissing) {
    GDataTable t{int(table)};
    Snapshot s;
    for (int32_t pos = t.GetFirst(); pos >= 0; pos = t.GetNext()) {
        const char* b = reinterpret_cast<const char*>(t.GetBuffer());
        if (zeroIsMissing && std::all_of(b + keyLength, b + stored, [](char c) { return c == 0; }))
            continue;
        s[std::string(b, keyLength)] = std::string(b, stored);
    }
    return s;
}

// The stock counters of a stored item record.
std::vector<double> Compteurs(const std::string& record) {
    std::vector<unsigned char> b(record.begin(), record.end());
    const tx::rec::Article a(b.data());
    return {a.QteInventaire(), a.ValInventaire(), a.QteEntrees(),       a.ValEntrees(),
            a.QteSorties(),    a.ValSorties(),    a.QteCdeClient(),     a.ValCdeClient(),
            a.QteCdeFourn(),   a.ValCdeFourn(),   a.QteVentesTickets(), a.ValVentesTickets()};
}

class StockMirror : public StockFixture {
protected:
    StockMirror() {
        societe.depots = {"", "D1", "D2", "D3"};
        DocumentContext::Get() = DocumentContext();
    }
    ~StockMirror() override { DocumentContext::Get() = DocumentContext(); }

    // Posts (or takes off) every line of a document held in memory; each line keeps the costs
    // it was posted with, as the rewritten line does.
    void Passe(CPiece& piece, std::vector<LigneTest>& lignes, bool apply) {
        tx::stats::SArticleStock& s = stock;
        for (LigneTest& l : lignes) {
            unsigned char* buffer = piece.Lignes()->GetBuffer();
            std::memcpy(buffer, l.buffer.data(), l.buffer.size());
            ASSERT_TRUE(piece.MajStockLigne(s, apply, true));
            std::memcpy(l.buffer.data(), buffer, l.buffer.size());
        }
    }

    std::vector<Snapshot> Tout() {
        using namespace tx::rec;
        return {Prend(Article::kTable, Article::kStoredLength, 17, false),
                Prend(ArtMaster::kTable, ArtMaster::kStoredLength, 8, false),
                Prend(StatArt::kTable, StatArt::kStoredLength, 24, true),
                Prend(StatFamArt::kTable, StatFamArt::kStoredLength, 16, true),
                Prend(StatCollection::kTable, StatCollection::kStoredLength, 14, true),
                Prend(StatArtMaster::kTable, StatArtMaster::kStoredLength, 15, true)};
    }
};

TEST_F(StockMirror, TakingOffTheLinesGivesBackTheSameMargin) {
    AddItem("A", 4);
    CPiece piece;
    piece.InitBuffer();
    piece.Rec().SetTypePiece(kFacture);
    std::vector<LigneTest> lignes;
    const EDate date(2, 5, 2024);
    for (int caisse : {0, 3}) {
        lignes.emplace_back(kTicket, "A", 3, date);
        tx::rec::Ligne l = lignes.back().Rec();
        l.SetTypeCaisse(uint8_t(caisse));
        // Priced as a typed line is: posting works its amounts out again from its prices.
        l.SetPrixUnitaireHT(10);
        l.SetMontantNetHT(30);
        l.SetNetHTApresRemises(30);
    }
    Passe(piece, lignes, true);
    // Cost 4 a unit: 30 - 12; the till line of type 3 adds nothing to the margin.
    EXPECT_DOUBLE_EQ(piece.Rec().TotalMarge(), 18);
    EXPECT_DOUBLE_EQ(Item("A").QteSorties(), 3);
    Passe(piece, lignes, false);
    EXPECT_EQ(piece.Rec().TotalMarge(), 0);
    EXPECT_EQ(Item("A").QteSorties(), 0);
}

TEST_F(StockMirror, OrderLinePostsWhatRemainsToDeliver) {
    struct Case {
        double quantite, livree, aLivrer, poste;
    } cases[] = {{10, 4, 0, 6}, {10, 4, 8, 6}, {10, 4, 3, 3}, {2, 5, 0, 0}, {10, 10, 2, 2}};
    AddItem("A", 4);
    CPiece piece;
    piece.InitBuffer();
    piece.Rec().SetTypePiece(kCommandeClient);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aLivrer);
        std::vector<LigneTest> lignes;
        lignes.emplace_back(kCommandeClient, "A", c.quantite, EDate(2, 5, 2024));
        lignes.back().Rec().SetQuantiteLivree(c.livree);
        lignes.back().Rec().SetQuantiteALivrer(c.aLivrer);
        Passe(piece, lignes, true);
        EXPECT_DOUBLE_EQ(Item("A").QteCdeClient(), c.poste);
        Passe(piece, lignes, false);
    }
}

// Random documents of every kind posted then taken off in another order leave the items'
// counters and every statistics record exactly as they were, above a base of documents that
// stay posted.
TEST_F(StockMirror, RandomDocumentsPostedThenTakenOffLeaveEveryCounterAsBefore) {
    std::mt19937 rng(20240521);
    auto uniforme = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    AddFamille("F1");
    AddFamille("F2", false, true);
    CArtMaster masters;
    masters.InitBuffer();
    masters.Rec().SetCodeMaster("GEN0001");
    ASSERT_GE(masters.Insert(), 0);
    std::vector<std::string> codes;
    for (int i = 0; i < 12; ++i) {
        codes.push_back("I" + std::to_string(i));
        AddItem(codes.back(), 1.25 * (i + 1),
                i % 3 == 0   ? "F1"
                : i % 3 == 1 ? "F2"
                             : "",
                i % 4 == 0 ? "COL1" : "", i == 5);
        if (i == 7) {
            stock.articles.Rec().SetTypeArticle(1);
            ASSERT_GE(stock.articles.Update(), 0);
        }
    }
    // Purchases of some items come in through a cost operation, which changes before they are
    // taken off: they come off with the value they posted.
    auto operation = [&](const std::string& code, double facteur) {
        ASSERT_TRUE(stock.LitArticle(code));
        stock.articles.Rec().SetOperande(0, facteur);
        ASSERT_GE(stock.articles.Update(), 0);
    };
    const std::vector<std::string> operes = {"I1", "I4", "I8"};
    for (const std::string& code : operes)
        operation(code, 1.1);
    AddInventaireValide("I2", "D1", EDate(1, 7, 2024));
    AddInventaireValide("I3", "D2", EDate(15, 1, 2025));
    const char* depots[] = {"D1", "D2", "D3"};
    std::set<std::string> comptes; // one count per item, warehouse and year
    int32_t numero = 0;

    struct Document {
        int kind;
        int32_t numero;
        std::vector<LigneTest> lignes;
    };
    auto nouveau = [&](const std::vector<int>& kinds) {
        Document d{kinds[size_t(uniforme(0, int(kinds.size()) - 1))], ++numero, {}};
        const EDate date(uniforme(1, 28), uniforme(1, 12), uniforme(2023, 2025));
        for (int n = uniforme(1, 3); n > 0; --n) {
            const std::string& code = codes[size_t(uniforme(0, int(codes.size()) - 1))];
            const char* depot = depots[uniforme(0, 2)];
            if (d.kind == kInventaire &&
                !comptes.insert(code + depot + std::to_string(date.year)).second)
                continue;
            double q = uniforme(1, 4000) / 100.0;
            if ((d.kind == kFacture || d.kind == kFactureFournisseur) && uniforme(0, 4) == 0)
                q = -q; // a credit note
            d.lignes.emplace_back(d.kind, code, q, date, depot);
            tx::rec::Ligne l = d.lignes.back().Rec();
            l.SetPrefixe("R");
            l.SetNumero(d.numero);
            l.SetPrixRevient(uniforme(1, 5000) / 100.0);
            l.SetPrixUnitaireHT(uniforme(1, 5000) / 100.0);
            l.SetMontantNetHT(uniforme(0, 20000) / 100.0);
            l.SetNetHTApresRemises(l.MontantNetHT());
            l.SetNetTTCApresRemises(uniforme(0, 24000) / 100.0);
            l.SetQuantiteBase(q);
            l.SetCodeDepotDestination(depots[uniforme(0, 2)]);
            l.SetQuantiteLivree(uniforme(0, 2) == 0 ? q / 2 : 0);
            l.SetTypeCaisse(uint8_t(uniforme(0, 5) == 0 ? 3 : 0));
            if (uniforme(0, 3) == 0) {
                l.SetCodeArtMaster("GEN0001");
                l.SetGamme1("RED");
            }
            if (d.kind != kInventaire &&
                uniforme(0, 3) == 0) // delivered in another month, maybe another year
                l.SetDateLivraison(
                    EDate(uniforme(1, 28), uniforme(1, 12), date.year + uniforme(0, 1)));
        }
        return d;
    };
    CPiece piece;
    piece.InitBuffer();
    auto passe = [&](Document& d, bool apply) {
        piece.Rec().SetTypePiece(int8_t(d.kind));
        Passe(piece, d.lignes, apply);
    };
    // Documents that stay posted: the counters are not at zero when the run starts.
    for (int i = 0; i < 150; ++i) {
        Document d = nouveau({kEntreeStock, kBonLivraison, kSortieStock, kCommandeFournisseur,
                              kCommandeClient, kTransfert, kOrdreFabrication});
        passe(d, true);
    }
    const std::vector<Snapshot> avant = Tout();

    // One transaction for the run: the engine writes once at the end instead of per record.
    ASSERT_TRUE(stock.articles.StartTransaction());
    std::vector<Document> documents;
    for (int i = 0; i < 2000; ++i)
        documents.push_back(
            nouveau({kInventaire, kCommandeFournisseur, kReception, kFactureFournisseur,
                     kEntreeStock, kCommandeClient, kBonLivraison, kFacture, kTicket, kSortieStock,
                     kOrdreFabrication, kTransfert}));
    // Posted as a document's save posts: the records are kept through the run and written
    // once each; taken off below line by line, every record must come back as it was.
    stock.DiffereEcritures();
    for (Document& d : documents) {
        piece.Rec().SetTotalMarge(0);
        passe(d, true);
    }
    ASSERT_TRUE(stock.EcritDifferees());
    ASSERT_NE(Tout(), avant); // the run did move the counters
    for (const std::string& code : operes)
        operation(code, 1.35);
    std::shuffle(documents.begin(), documents.end(), rng);
    for (Document& d : documents)
        passe(d, false);
    ASSERT_TRUE(stock.articles.CloseTransaction());
    const std::vector<Snapshot> apres = Tout();
    ASSERT_EQ(avant.size(), apres.size());
    for (size_t t = 0; t < avant.size(); ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(avant[t].size(), apres[t].size());
        for (const auto& [key, record] : avant[t]) {
            auto it = apres[t].find(key);
            ASSERT_NE(it, apres[t].end()) << key;
            // An item whose cost operation changed keeps its counters; its prices (and the
            // last purchase price it fell back to) followed the operation.
            const bool opere = t == 0 && std::find(operes.begin(), operes.end(),
                                                   std::string(key.c_str())) != operes.end();
            if (opere)
                EXPECT_EQ(Compteurs(it->second), Compteurs(record)) << key.c_str();
            else
                EXPECT_TRUE(it->second == record) << "record " << key.c_str() << " changed";
        }
    }
}

} // namespace
} // namespace tx::test
