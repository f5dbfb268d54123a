// Stock shortage check before sales documents are copied or transferred.
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/RuptureStock.h"
#include "tables/CSociete.h"
#include "tests/tables/stats/StockFixture.h"

#include <cstring>

using namespace tx::documents;

namespace tx::test {
namespace {

class RuptureStock : public StockFixture {
protected:
    RuptureStock() { DocumentContext::Get() = DocumentContext(); }
    ~RuptureStock() override { DocumentContext::Get() = DocumentContext(); }

    void EnStock(const std::string& code, double quantite) {
        AddItem(code, 1);
        stock.articles.Rec().SetQteEntrees(quantite);
        ASSERT_GE(stock.articles.Update(), 0);
    }
    // A document with its item lines (item, quantity, quantity still to deliver).
    void Piece(CPiece& pieces, int kind, int32_t numero,
               std::vector<std::tuple<std::string, double, double>> lignes) {
        pieces.InitBuffer();
        pieces.Rec().SetTypePiece(int8_t(kind));
        pieces.Rec().SetPrefixe("P");
        pieces.Rec().SetNumero(numero);
        pieces.Rec().SetNomTiers("Client");
        ASSERT_GE(pieces.Insert(), 0);
        int n = 0;
        for (const auto& [code, q, reste] : lignes) {
            CLigne& l = *pieces.Lignes();
            l.InitBuffer();
            std::memcpy(l.GetBuffer(), pieces.GetBuffer(), 9);
            l.Rec().SetNumLigne(++n);
            l.Rec().SetOrdre(n);
            l.Rec().SetTypeLigne(CLigne::kArticle);
            l.Rec().SetCodeArticle(code);
            l.Rec().SetQuantite(q);
            l.Rec().SetQuantiteALivrer(reste);
            l.Rec().SetCodeDepot("D1");
            ASSERT_GE(l.Insert(), 0);
        }
    }
};

TEST_F(RuptureStock, NeedsAddUpPerItemAcrossLinesAndDocuments) {
    EnStock("A", 10);
    EnStock("B", 100);
    struct Case {
        int kind;
        bool negation;
        bool partielle;  // a customer order that needs only what remains to deliver
        std::vector<std::string> ruptures;
    } cases[] = {
        {kFacture, false, false, {"A"}},
        {kFacture, true, false, {}},
        {kReception, false, false, {}},
        {kCommandeClient, false, true, {}},
        {kCommandeClient, false, false, {"A"}},
    };
    int32_t numero = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CPiece pieces;
        Piece(pieces, c.kind, ++numero, {{"A", 6, 1}, {"B", 5, 1}, {"A", 5, 1}});
        pieces.Rec().SetEtatTransfertSuite2(c.partielle);
        CRuptureStock check;
        check.AjoutePiece(pieces, c.negation);
        std::vector<std::string> vus;
        for (const RuptureDocument& d : check.Ruptures())
            for (const auto& [article, depot] : d.articles)
                vus.push_back(article);
        EXPECT_EQ(vus, c.ruptures);
    }
}

TEST_F(RuptureStock, LaterDocumentsCountTheEarlierNeeds) {
    EnStock("A", 10);
    CPiece p1, p2;
    Piece(p1, kFacture, 1, {{"A", 6, 0}});
    Piece(p2, kBonLivraison, 2, {{"A", 6, 0}});
    CRuptureStock check;
    check.AjoutePiece(p1, false);
    EXPECT_TRUE(check.Ruptures().empty());
    check.AjoutePiece(p2, false);
    ASSERT_EQ(check.Ruptures().size(), 1u);
    EXPECT_DOUBLE_EQ(check.Besoin("A", "D1"), 12);
    EXPECT_EQ(std::string(check.Details(false).c_str()), "P 2 (Client)\n    - A Item A");
    EXPECT_EQ(std::string(check.Details(true).c_str()), "A Item A");
}

TEST_F(RuptureStock, SwitchedOffTheCheckAsksNothing) {
    EnStock("A", 0);
    CSociete societe;
    ASSERT_GE(societe.ReadSociete(), 0);
    CPiece pieces;
    Piece(pieces, kFacture, 1, {{"A", 6, 0}});
    for (bool controle : {false, true}) {
        societe.Rec().SetControleRuptureStock(controle);
        ASSERT_GE(societe.Update(), 0);
        boxes.shown.clear();
        EXPECT_EQ(pieces.CheckRuptureStock(true, false), !controle);
        EXPECT_EQ(boxes.shown.size(), controle ? 1u : 0u);
    }
}

} // namespace
} // namespace tx::test
