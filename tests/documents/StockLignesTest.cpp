// Posting every line of a written document: the progress window names each line, and
// purchase-side lines are valued at the cost their own prices give and keep it (with the
// item's average cost after the posting), so taking them off gives back what they posted.
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/StatArt.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "dossier/AppContext.h"
#include "tests/support/RecordingProgress.h"
#include "tests/support/StockFixture.h"
#include "tests/support/StoreRecord.h"

#include <string>
#include <vector>

using namespace tx::documents;

namespace tx::test {
namespace {

const EDate kDateLignes(12, 3, 2025);

struct LigneDoc {
    int type;
    const char* article;
    double quantite, prix, remise, revient;
    double frais = 0; // the line's own unit approach costs
};

class StockLignes : public StockFixture {
protected:
    StockLignes() {
        societe.depots = {"", "D1"};
        DocumentContext::Get() = DocumentContext();
        DocumentContext::Get().dossierCurrency = "EUR";
        AddItem("A", 4);
        AddItem("B", 10);
    }
    ~StockLignes() override {
        DocumentContext::Get() = DocumentContext();
        AppContext::Get().traitementLot = 0;
    }

    void Piece(CPiece& piece, int kind, const std::vector<LigneDoc>& lignes, int numero = 1) {
        Store<tx::rec::Piece>([&](tx::rec::Piece& p) {
            p.SetTypePiece(int8_t(kind));
            p.SetPrefixe("P");
            p.SetNumero(numero);
            p.SetDatePiece(kDateLignes);
            p.SetCodeDepot("D1");
        });
        int n = 0;
        for (const LigneDoc& d : lignes) {
            Store<tx::rec::Ligne>([&](tx::rec::Ligne& l) {
                l.SetTypePiece(int8_t(kind));
                l.SetPrefixe("P");
                l.SetNumero(numero);
                l.SetNumLigne(++n);
                l.SetOrdre(n);
                l.SetTypeLigne(int8_t(d.type));
                l.SetCodeArticle(d.article);
                l.SetDesignation(std::string("Line ") + std::to_string(n));
                l.SetQuantite(d.quantite);
                l.SetPrixUnitaireHT(d.prix);
                l.SetTauxRemise(d.remise);
                l.SetPrixRevient(d.revient);
                l.SetFraisApproche(d.frais);
                l.SetDateLigne(kDateLignes);
                l.SetCodeDepot("D1");
                l.SetCodeDevise("EUR");
            });
        }
        ASSERT_GE(piece.GetLast(), 0);
    }
    // Gives the item a cost operation: its purchase price multiplied by `facteur`.
    void Operande(const std::string& code, double facteur) {
        ASSERT_TRUE(stock.LitArticle(code));
        stock.articles.Rec().SetOperande(0, facteur);
        ASSERT_GE(stock.articles.Update(), 0);
    }
    // The value entered in March 2025 in the item's statistics of D1.
    double EntreesMars(const std::string& code) {
        return Stat(stock.stats, code, "D1", 2025, tx::rec::StatArt::kEntreesOffset + 32 + 8);
    }
    // The stored lines' (unit cost, average cost).
    std::vector<std::pair<double, double>> Couts(CPiece& piece) {
        std::vector<std::pair<double, double>> c;
        piece.SetKeyRangeLignes(false);
        for (int32_t pos = piece.Lignes()->GetFirst(); pos >= 0; pos = piece.Lignes()->GetNext())
            c.emplace_back(piece.Lignes()->Rec().PrixRevient(), piece.Lignes()->Rec().CoutMoyen());
        return c;
    }
};

TEST_F(StockLignes, ProgressNamesEachLineAndStepsOrShowsTheItem) {
    const std::vector<LigneDoc> lignes = {
        {1, "A", 1, 30, 0, 0}, {2, "", 0, 0, 0, 0}, {1, "B", 2, 25, 0, 0}};
    CPiece piece;
    Piece(piece, kFacture, lignes);
    struct Case {
        int count;
        int pas;
        std::vector<int> barre;
        std::vector<std::string> textes;
    } cases[] = {
        {3, 3, {3}, {"Line 1|", "Line 2|", "Line 3|"}},
        {0, 0, {}, {"Line 1|A", "Line 2|", "Line 3|B"}},
    };
    for (const Case& c : cases) {
        RecordingProgress progression;
        progression.SetCaption("");
        ASSERT_TRUE(piece.MajStockLignes(true, &progression, c.count));
        EXPECT_EQ(progression.m_steps.back(), c.pas);
        EXPECT_EQ(progression.m_maxima, c.barre);
        EXPECT_EQ(progression.m_lines, c.textes);
        piece.AnnuleStockPiece();
    }
    EXPECT_DOUBLE_EQ(Item("A").QteSorties(), 0);
}

TEST_F(StockLignes, PurchasesAreValuedAtTheirNetPriceAndComeOffAlike) {
    // A stale unit cost of 50: the supplier invoice's own price, 10 less 10 %, values it.
    CPiece piece;
    Piece(piece, kFactureFournisseur, {{1, "A", 2, 10, 10, 50}});
    ASSERT_TRUE(piece.MajStockLignes(true));
    EXPECT_DOUBLE_EQ(Item("A").QteEntrees(), 2);
    EXPECT_DOUBLE_EQ(Item("A").ValEntrees(), 18);
    const auto couts = Couts(piece);
    ASSERT_EQ(couts.size(), 1u);
    EXPECT_DOUBLE_EQ(couts[0].first, 9);
    // The average cost the reception gave the item.
    EXPECT_DOUBLE_EQ(couts[0].second, 9);
    piece.AnnuleStockPiece();
    EXPECT_DOUBLE_EQ(Item("A").QteEntrees(), 0);
    EXPECT_DOUBLE_EQ(Item("A").ValEntrees(), 0);
}

TEST_F(StockLignes, ReceptionsComeInAtTheCostTheItemsOperationsGiveTheirPrice) {
    // Two receptions of 10, at 10 and at 12, of an item whose cost is its purchase price
    // x 1.1: unless the lines carry approach costs of their own, or purchases are priced at
    // cost already, they come in at 11 and 13.2.
    struct Case {
        const char* name;
        double facteur, frais;
        bool auCout;
        double valeur, pump, dernier;
    } cases[] = {
        {"cost operations", 1.1, 0, false, 242, 12.1, 11},
        {"approach costs on the lines", 1.1, 2, false, 220, 11, 10},
        {"purchases priced at cost", 1.1, 0, true, 220, 11, 10},
        {"neutral operations", 1, 0, false, 220, 11, 10},
    };
    int numero = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Operande("A", c.facteur);
        societe.achatsPrixRevient = c.auCout;
        CPiece piece;
        Piece(piece, kReception, {{1, "A", 10, 10, 0, 0, c.frais}, {1, "A", 10, 12, 0, 0, c.frais}},
              ++numero);
        ASSERT_TRUE(piece.MajStockLignes(true));
        EXPECT_DOUBLE_EQ(Item("A").ValEntrees(), c.valeur);
        EXPECT_DOUBLE_EQ(EntreesMars("A"), c.valeur);
        EXPECT_DOUBLE_EQ(Item("A").PUMP(), c.pump);
        EXPECT_DOUBLE_EQ(Item("A").DernierPxAchat(), c.dernier);
        // The lines keep their own prices and approach costs.
        for (const auto& cout : Couts(piece))
            EXPECT_TRUE(cout.first == 10 || cout.first == 12);
        piece.AnnuleStockPiece();
        EXPECT_DOUBLE_EQ(Item("A").QteEntrees(), 0);
        EXPECT_DOUBLE_EQ(Item("A").ValEntrees(), 0);
        EXPECT_DOUBLE_EQ(EntreesMars("A"), 0);
    }
}

TEST_F(StockLignes, APurchaseComesOffWithTheValueItPostedAfterTheItemsCostChanged) {
    Operande("A", 1.1);
    CPiece piece;
    Piece(piece, kFactureFournisseur, {{1, "A", 10, 10, 0, 0}});
    ASSERT_TRUE(piece.MajStockLignes(true));
    EXPECT_DOUBLE_EQ(Item("A").ValEntrees(), 110);
    Operande("A", 1.5);
    piece.AnnuleStockPiece();
    EXPECT_DOUBLE_EQ(Item("A").ValEntrees(), 0);
    EXPECT_DOUBLE_EQ(EntreesMars("A"), 0);
}

TEST_F(StockLignes, ABatchRunPostsALineCarryingTheItemsApproachCostsAtItsGrossPrice) {
    // Item B: purchase price 10, cost 12.5 through a cost operation x 1.25 (approach costs
    // 2.5).
    Operande("B", 1.25);
    ASSERT_EQ(Item("B").FraisApproche(), 2.5);
    struct Case {
        double frais;
        bool recalcule;
    } cases[] = {{3, false}, {2.5, true}};
    int numero = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frais);
        Operande("B", 1.25);
        AppContext::Get().traitementLot = 1;
        CPiece piece;
        Piece(piece, kReception, {{1, "B", 5, 14, 0, 0, c.frais}}, ++numero);
        ASSERT_TRUE(piece.MajStockLignes(true));
        AppContext::Get().traitementLot = 0;
        const tx::rec::Article b = Item("B");
        // The item's own approach costs clear its cost operations: the gross price 14 is
        // both its pending purchase price and the line's unit value; other approach costs
        // leave the item alone and the line comes in at 14 through its operations.
        EXPECT_DOUBLE_EQ(b.Operande(0), c.recalcule ? 1 : 1.25);
        EXPECT_DOUBLE_EQ(b.NouveauPrixAchat(), c.recalcule ? 14 : 0);
        EXPECT_DOUBLE_EQ(b.ValEntrees(), c.recalcule ? 70 : 87.5);
        piece.SetKeyRangeLignes(false);
        ASSERT_GE(piece.Lignes()->GetFirst(), 0);
        EXPECT_DOUBLE_EQ(piece.Lignes()->Rec().FraisApproche(), c.frais);
        // Taken off outside the batch run, it gives back what it posted.
        piece.AnnuleStockPiece();
        EXPECT_DOUBLE_EQ(Item("B").ValEntrees(), 0);
        EXPECT_DOUBLE_EQ(EntreesMars("B"), 0);
    }
}

} // namespace
} // namespace tx::test
