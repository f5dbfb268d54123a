// Outstanding quantities of open orders for the replenishment proposal: what remains to deliver
// on the lines and component lines of the documents of a kind not yet transferred, read for each
// item or from the cache built once per kind group.
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Piece.h"
#include "documents/QteReappro.h"
#include "tests/support/StockFixture.h"
#include "tests/support/StoreRecord.h"

using namespace tx::documents;

namespace tx::test {
namespace {

const EDate kDateEnCours(12, 3, 2025);

class QteEnCours : public StockFixture {
protected:
    void Commande(int kind, int32_t numero, int transfert) {
        Store<tx::rec::Piece>([&](tx::rec::Piece& p) {
            p.SetTypePiece(int8_t(kind));
            p.SetPrefixe("C");
            p.SetNumero(numero);
            p.SetDatePiece(kDateEnCours);
            p.SetEtatTransfert(uint8_t(transfert));
        });
    }
    void Ligne(int kind, int32_t numero, int n, const char* article, double q, double livree,
               const char* depot) {
        Store<tx::rec::Ligne>([&](tx::rec::Ligne& l) {
            l.SetTypePiece(int8_t(kind));
            l.SetPrefixe("C");
            l.SetNumero(numero);
            l.SetNumLigne(n);
            l.SetOrdre(n);
            l.SetTypeLigne(1);
            l.SetCodeArticle(article);
            l.SetQuantite(q);
            l.SetQuantiteLivree(livree);
            l.SetCodeDepot(depot);
            l.SetDateLigne(kDateEnCours);
        });
    }
    void Composant(int kind, int32_t numero, int n, const char* article, double q,
                   const EDate& date) {
        Store<tx::rec::LigneComp>([&](tx::rec::LigneComp& c) {
            c.SetTypePiece(int8_t(kind));
            c.SetPrefixe("C");
            c.SetNumero(numero);
            c.SetNumLigne(1);
            c.SetOrdre(1);
            c.SetNumComposant(int16_t(n));
            c.SetCodeArticle(article);
            c.SetQuantite(q);
            c.SetCodeDepot("D1");
            c.SetDateLigne(date);
        });
    }
};

TEST_F(QteEnCours, RemainingQuantitiesOfTheKindsOpenDocuments) {
    Commande(kCommandeClient, 1, 0);
    Ligne(kCommandeClient, 1, 1, "A", 10, 4, "D1");
    Ligne(kCommandeClient, 1, 2, "A", 3, 0, "D2");
    Ligne(kCommandeClient, 1, 3, "B", 5, 5, "D1"); // delivered: nothing outstanding
    Composant(kCommandeClient, 1, 1, "A", 2, kDateEnCours);
    Composant(kCommandeClient, 1, 2, "A", 7, EDate(13, 3, 2025)); // dated after its document
    Commande(kCommandeClient, 2, 1);                              // transferred: no longer open
    Ligne(kCommandeClient, 2, 1, "A", 100, 0, "D1");
    Commande(kCommandeFournisseur, 3, 0);
    Ligne(kCommandeFournisseur, 3, 1, "A", 8, 0, "D1");
    struct Case {
        int kind;
        const char* article;
        const char* depot;
        double direct, cache;
    } cases[] = {
        // 6 + 3 on the lines, 2 + 7 on the components; the cache counts only the components
        // dated as their document.
        {kCommandeClient, "A", nullptr, 18, 11},
        {kCommandeClient, "A", "D2", 3, 3},
        {kCommandeClient, "B", nullptr, 0, 0},
        {kCommandeFournisseur, "A", nullptr, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << c.article << (c.depot ? c.depot : "-"));
        QteEnCoursArticle direct;
        EXPECT_DOUBLE_EQ(direct.CalcQteEnCours(c.article, c.kind, c.depot), c.direct);
        CArticleQteReappro cache;
        EXPECT_DOUBLE_EQ(cache.CalcQteEnCours(c.article, c.kind, c.depot), c.cache);
    }
}

TEST_F(QteEnCours, TheCacheAnswersFromMemoryUntilRebuilt) {
    Commande(kCommandeClient, 1, 0);
    Ligne(kCommandeClient, 1, 1, "A", 10, 0, "D1");
    CArticleQteReappro cache;
    EXPECT_DOUBLE_EQ(cache.CalcQteEnCours("A", kCommandeClient, nullptr), 10);
    Ligne(kCommandeClient, 1, 2, "A", 5, 0, "D1");
    // Built with the first call's warehouse; another warehouse reads the same cache.
    EXPECT_DOUBLE_EQ(cache.CalcQteEnCours("A", kCommandeClient, "D2"), 10);
    cache.Reconstruire();
    EXPECT_DOUBLE_EQ(cache.CalcQteEnCours("A", kCommandeClient, nullptr), 15);
}

TEST_F(QteEnCours, TheProjectionCountsKitComponentsOnlyOnTheOrdersItCounts) {
    // Kit components on a supplier order alone.
    Composant(kCommandeFournisseur, 1, 1, "A", 2, kDateEnCours);
    const std::pair<int, int> onSupplierOrders[] = {{0, 4}, {1, 1}, {2, 6}, {3, 3}, {7, 3}};
    for (const auto& [orders, mode] : onSupplierOrders)
        EXPECT_EQ(ModeReappro(orders), mode) << orders;
    Composant(kCommandeClient, 2, 1, "A", 2, kDateEnCours);
    EXPECT_EQ(ModeReappro(1), 5);
}

} // namespace
} // namespace tx::test
