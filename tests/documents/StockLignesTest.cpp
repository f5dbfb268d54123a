// Posting every line of a written document: the progress window names each line, and
// purchase-side lines are valued at the cost their own prices give and keep it (with the
// item's average cost after the posting), so taking them off gives back what they posted.
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "tests/documents/StoreRecord.h"
#include "tests/tables/stats/StockFixture.h"
#include "tests/upgrade/RecordingProgress.h"

#include <string>
#include <vector>

using namespace tx::documents;

namespace tx::test {
namespace {

const EDate kDate(12, 3, 2025);

struct LigneDoc {
    int type;
    const char* article;
    double quantite, prix, remise, revient;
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
    ~StockLignes() override { DocumentContext::Get() = DocumentContext(); }

    void Piece(CPiece& piece, int kind, const std::vector<LigneDoc>& lignes) {
        Store<tx::rec::Piece>([&](tx::rec::Piece& p) {
            p.SetTypePiece(int8_t(kind));
            p.SetPrefixe("P");
            p.SetNumero(1);
            p.SetDatePiece(kDate);
            p.SetCodeDepot("D1");
        });
        int n = 0;
        for (const LigneDoc& d : lignes) {
            Store<tx::rec::Ligne>([&](tx::rec::Ligne& l) {
                l.SetTypePiece(int8_t(kind));
                l.SetPrefixe("P");
                l.SetNumero(1);
                l.SetNumLigne(++n);
                l.SetOrdre(n);
                l.SetTypeLigne(int8_t(d.type));
                l.SetCodeArticle(d.article);
                l.SetDesignation(std::string("Line ") + std::to_string(n));
                l.SetQuantite(d.quantite);
                l.SetPrixUnitaireHT(d.prix);
                l.SetTauxRemise(d.remise);
                l.SetPrixRevient(d.revient);
                l.SetDateLigne(kDate);
                l.SetCodeDepot("D1");
                l.SetCodeDevise("EUR");
            });
        }
        ASSERT_GE(piece.GetLast(), 0);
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

} // namespace
} // namespace tx::test
