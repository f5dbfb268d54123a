// The lines following a change of their document's header: the representative or the second
// date copied into item lines only, prices taken again from the items with each subtotal
// equal to the lines since the previous one, a line whose item is gone left as it was, and
// the purchase VAT codes of the items.
#include "dictionary/rec/Article.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "tables/base/TextesCles.h"
#include "tests/support/StockFixture.h"

#include <cstring>
#include <string>
#include <vector>

using namespace tx::documents;
using tx::rec::Ligne;
using tx::rec::Piece;

namespace tx::test {
namespace {

class HeaderChangeLinesTest : public StockFixture {
protected:
    HeaderChangeLinesTest() { DocumentContext::Get() = DocumentContext(); }
    ~HeaderChangeLinesTest() override { DocumentContext::Get() = DocumentContext(); }

    void SetUp() override {
        StockFixture::SetUp();
        DocumentContext::Get().dossierCurrency = "EUR";
        const struct {
            const char* code;
            double prix;
            int achat;
        } items[] = {{"A", 10, 2}, {"B", 2.5, 3}, {"Z", 7, 2}};
        for (const auto& i : items) {
            // Price list 0 is twice the cost.
            AddItem(i.code, i.prix / 2);
            CArticle& t = stock.articles;
            ASSERT_GE(t.GetEqual(0, KeyText(i.code, 17).data(), 17), 0);
            tx::rec::Article a = t.Rec();
            a.SetCodeTVA(0, 1);
            a.SetTVAAchat(uint8_t(i.achat));
            ASSERT_GE(t.Update(), 0);
        }
        m_pieces.InitBuffer();
        Piece h = m_pieces.Rec();
        h.SetTypePiece(kFacture);
        h.SetPrefixe("FA");
        h.SetNumero(3);
        h.SetDatePiece(EDate(10, 3, 2026));
        h.SetDateSeconde(EDate(20, 3, 2026));
        h.SetCodeRepresentant("R2");
        h.SetCodeDevise("EUR");
        h.SetTauxDevise(1);
        h.SetTauxTVA(1, 20);
        // 2 x A, 4 x B | subtotal | 1 x Z, 3 x A | subtotal; every price entered as 1.
        const struct {
            int kind;
            const char* item;
            double q;
        } lines[] = {{CLigne::kArticle, "A", 2},  {CLigne::kArticle, "B", 4},
                     {CLigne::kSousTotal, "", 0}, {CLigne::kArticle, "Z", 1},
                     {CLigne::kArticle, "A", 3},  {CLigne::kSousTotal, "", 0}};
        CLigne& l = *m_pieces.Lignes();
        int32_t number = 0;
        for (const auto& s : lines) {
            l.InitBuffer();
            Ligne r = l.Rec();
            std::memcpy(r.Data(), m_pieces.GetBuffer(), sizeof(sPieceKey));
            r.SetNumLigne(++number);
            r.SetOrdre(CLigne::kOrdreMax);
            r.SetTypeLigne(uint8_t(s.kind));
            r.SetCodeArticle(s.item);
            r.SetQuantite(s.q);
            r.SetPrixUnitaireHT(s.kind == CLigne::kArticle ? 1 : 0);
            r.SetCodeTVA(1);
            r.SetCodeDevise("EUR");
            r.SetCodeRepresentant("R1");
            ASSERT_GE(l.Insert(), 0);
        }
    }

    std::vector<std::vector<unsigned char>> Lines() {
        std::vector<std::vector<unsigned char>> all;
        CLigne& l = *m_pieces.Lignes();
        m_pieces.SetKeyRangeLignes(false);
        for (int32_t pos = l.GetFirst(); pos >= 0; pos = l.GetNext())
            all.emplace_back(l.GetBuffer(), l.GetBuffer() + l.GetSizeBuffer());
        return all;
    }
    static Ligne View(std::vector<unsigned char>& line) { return Ligne(line.data()); }

    CPiece m_pieces;
};

TEST_F(HeaderChangeLinesTest, RepresentantAndSecondDateOnlyReachItemLines) {
    auto before = Lines();
    ASSERT_TRUE(m_pieces.MajLignes(CPiece::kMajRepresentant));
    ASSERT_TRUE(m_pieces.MajLignes(CPiece::kMajDateSeconde));
    auto after = Lines();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        const Ligne l = View(after[i]);
        if (l.TypeLigne() == CLigne::kSousTotal) {
            EXPECT_EQ(l.CodeRepresentant(), "R1") << "subtotals are left as they are";
            continue;
        }
        EXPECT_EQ(l.CodeRepresentant(), "R2");
        EXPECT_EQ(l.DateLivraison(), EDate(20, 3, 2026));
        EXPECT_DOUBLE_EQ(l.PrixUnitaireHT(), View(before[i]).PrixUnitaireHT()) << "not repriced";
    }
}

TEST_F(HeaderChangeLinesTest, RepricedLinesAndTheirSubtotals) {
    // Z is deleted: its line keeps its price and amount.
    CArticle& t = stock.articles;
    ASSERT_GE(t.GetEqual(0, KeyText("Z", 17).data(), 17), 0);
    ASSERT_TRUE(t.GDataTable::DeleteOne());
    auto before = Lines();
    ASSERT_TRUE(m_pieces.MajLignes(CPiece::kMajReprise));
    auto after = Lines();
    ASSERT_EQ(after.size(), 6u);
    const double prix[] = {10, 2.5, 0, 1, 10, 0};
    for (size_t i = 0; i < after.size(); ++i) {
        if (View(after[i]).TypeLigne() == CLigne::kArticle) {
            EXPECT_DOUBLE_EQ(View(after[i]).PrixUnitaireHT(), prix[i]) << i;
        }
    }
    EXPECT_DOUBLE_EQ(View(after[0]).MontantNetHT(), 20);
    EXPECT_DOUBLE_EQ(View(after[1]).MontantNetHT(), 10);
    EXPECT_DOUBLE_EQ(View(after[2]).MontantNetHT(), 30) << "2 x 10 + 4 x 2.50";
    EXPECT_TRUE(after[3] == before[3]) << "never rewritten";
    EXPECT_DOUBLE_EQ(View(after[4]).MontantNetHT(), 30);
    EXPECT_DOUBLE_EQ(View(after[5]).MontantNetHT(), 30)
        << "only the lines since the first, Z left out";
}

TEST_F(HeaderChangeLinesTest, PurchaseVatCodesOfTheItems) {
    ASSERT_TRUE(m_pieces.MajCodesTVALignes());
    auto after = Lines();
    const int codes[] = {2, 3, 1, 2, 2, 1};
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(View(after[i]).CodeTVA(), codes[i]) << i;
}

} // namespace
} // namespace tx::test

namespace tx::test {
namespace {

// Recalculating with the codes refreshed: item lines take their item's codes as the regime
// allows (cleared where it allows none), the dossier's rate comes with a code the document had
// no rate for, and a line whose item is gone keeps its codes.
TEST_F(HeaderChangeLinesTest, RecalculatingRefreshesTheCodesByRegime) {
    CArticle& t = stock.articles;
    ASSERT_GE(t.GetEqual(0, KeyText("A", 17).data(), 17), 0);
    t.Rec().SetCodeTVA(0, 2);
    ASSERT_GE(t.Update(), 0);
    ASSERT_GE(t.GetEqual(0, KeyText("Z", 17).data(), 17), 0);
    ASSERT_TRUE(t.GDataTable::DeleteOne());
    const struct {
        int regime;
        bool alternative;
        int a, b, z;        // VAT codes of the lines of A, B and Z after
        int achatA, achatB; // purchase VAT codes kept by the lines of A and B
    } cases[] = {
        {0, false, 2, 1, 1, 0, 0}, {2, false, 0, 0, 0, 0, 0}, {0, false, 2, 1, 0, 0, 0},
        {0, true, 0, 0, 0, 2, 3},  {4, false, 0, 0, 0, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.regime);
        Piece h = m_pieces.Rec();
        h.SetRegimeTVA(uint8_t(c.regime));
        h.SetTVAAlternative(c.alternative ? 1 : 0);
        h.SetTauxTVA(2, 0);
        ASSERT_TRUE(m_pieces.CalcLignesDefaut());
        for (auto& line : Lines()) {
            const Ligne l = View(line);
            if (l.TypeLigne() != CLigne::kArticle)
                continue;
            const std::string item(TexteChampZ(l.CodeArticle()));
            EXPECT_EQ(l.CodeTVA(), item == "A" ? c.a : item == "B" ? c.b : c.z) << item;
            if (item != "Z") {
                EXPECT_EQ(l.CodeTVAAchat(), item == "A" ? c.achatA : c.achatB) << item;
            }
        }
        EXPECT_EQ(m_pieces.Rec().TauxTVA(2) != 0, c.a == 2) << "the dossier's rate of code 2";
    }
}

} // namespace
} // namespace tx::test
