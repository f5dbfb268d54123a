// A document line filled from an item: quantity rules, eco-contributions by regime, texts, and
// the supplier's delay and reference on purchases.
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "documents/DocumentContext.h"
#include "tables/items/CArticle.h"
#include "tests/support/StoreRecord.h"
#include "tests/support/TablesFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using tx::rec::Article;
using tx::rec::Ligne;
using tx::rec::Piece;

namespace {

// Stores items, a levy and a supplier's record for one item, then checks the document line that
// CLigne::InitFromArticle builds from them. Each test creates its items with Item and calls Fill,
// which rewrites the header, loads the item and has the line filled from both. The results vary
// with the document kind and the tax regime that Fill puts in the header. The Ligne it returns is
// a view on the shared m_lines buffer, so a result has to be checked before the next Fill.
class LineFromItemTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        DocumentContext::Get().dossierCurrency = "EUR";
        Store<tx::rec::DEEE>([](tx::rec::DEEE& d) {
            d.SetNumDEEE(4);
            d.SetMontantTTC(0.5);
        });
        Store<tx::rec::ArtFourn>([](tx::rec::ArtFourn& f) {
            f.SetCodeArticle("STOCKED");
            f.SetCodeFournisseur("SUPP");
            f.SetRefFournisseur("REF-77");
            f.SetDelaiLivraison(10);
        });
        m_items = std::make_unique<CArticle>();
        m_lines = std::make_unique<CLigne>();
    }
    void TearDown() override {
        // The fixture's members are destroyed after TearDown has run, so the tables are released
        // here, ahead of the base class's own teardown.
        m_lines.reset();
        m_items.reset();
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }
    static void Item(const char* code, const std::function<void(Article&)>& fill) {
        Store<Article>([&](Article& a) {
            a.SetCode(code);
            a.SetDesignation(code);
            a.SetTexteFam3("NOTE");
            a.SetReglageFamCourt2(4); // DEEE levy 4
            // Runs last so that a test can override the values above.
            fill(a);
        });
    }
    // The line of `code` on a document of `kind` under tax regime `regime`.
    Ligne Fill(const char* code, int kind, int regime = 0) {
        std::fill(header.begin(), header.end(), 0);
        Piece h(header.data());
        h.SetTypePiece(uint8_t(kind));
        h.SetPrefixe("X");
        h.SetNumero(1);
        h.SetCodeTiers("SUPP");
        h.SetCodeDevise("EUR");
        h.SetRegimeTVA(uint8_t(regime));
        h.SetDatePiece(EDate(25, 2, 2028));
        h.SetDateSeconde(EDate(25, 2, 2028));
        // The key is the code padded with NULs to 17 bytes: STOCKED gets ten of them. Codes must
        // not exceed 17 characters, as the subtraction is unsigned.
        const std::string key = code + std::string(17 - std::string(code).size(), '\0');
        EXPECT_GE(m_items->GetEqual(0, key.data(), 17), 0) << code;
        m_lines->InitBuffer();
        Ligne l = m_lines->Rec();
        l.SetTypePiece(uint8_t(kind));
        m_lines->InitFromArticle(*m_items, header.data());
        return m_lines->Rec();
    }

    std::vector<unsigned char> header = std::vector<unsigned char>(Piece::kBufferLength);
    std::unique_ptr<CArticle> m_items;
    std::unique_ptr<CLigne> m_lines;
};

TEST_F(LineFromItemTest, QuantityFollowsDefaultStockAndNegativeStatus) {
    Item("STOCKED", [](Article&) {});
    Item("SERVICE", [](Article& a) { a.SetbNonStocke(1); });
    Item("PAIR", [](Article& a) { a.SetQuantiteDefaut(2); });
    Item("RETURN", [](Article& a) {
        a.SetQuantiteDefaut(2);
        a.SetStatut(2);
    });
    Item("RETURN1", [](Article& a) { a.SetStatut(2); });
    // Without a default quantity a stocked item gives 0 and a non-stocked one 1. Status 2 turns
    // the sign on kind 23 but not on kind 10. With no default it counts as one unit, so RETURN1
    // gives -1 although it is stocked.
    struct {
        const char* code;
        int kind;
        double quantity;
    } cases[] = {{"STOCKED", 23, 0}, {"SERVICE", 23, 1}, {"PAIR", 23, 2},
                 {"RETURN", 23, -2}, {"RETURN", 10, 2},  {"RETURN1", 23, -1}};
    for (const auto& c : cases) {
        const Ligne l = Fill(c.code, c.kind);
        EXPECT_DOUBLE_EQ(l.Quantite(), c.quantity) << c.code << " " << c.kind;
        EXPECT_DOUBLE_EQ(l.QuantiteBase(), c.quantity) << c.code << " " << c.kind;
        EXPECT_EQ(l.Designation(), c.code);
        EXPECT_EQ(l.TexteArticle(), "NOTE");
    }
}

TEST_F(LineFromItemTest, DEEELevyFollowsTheRegime) {
    Item("STOCKED", [](Article&) {});
    // Regimes 0 and 4 keep the item's levy number and its 0.50 amount; 2 and 5 clear both.
    struct {
        int regime;
        int code;
        double unit;
    } cases[] = {{0, 4, 0.5}, {2, 0, 0}, {4, 4, 0.5}, {5, 0, 0}};
    for (const auto& c : cases) {
        const Ligne l = Fill("STOCKED", 23, c.regime);
        EXPECT_EQ(l.CodeDEEE(), c.code) << c.regime;
        EXPECT_DOUBLE_EQ(l.DEEEUnitaireTTC(), c.unit) << c.regime;
    }
}

TEST_F(LineFromItemTest, SupplierOrdersTakeTheSuppliersDelayAndReference) {
    Item("STOCKED", [](Article&) {});
    const Ligne order = Fill("STOCKED", 10);
    EXPECT_EQ(order.ReferenceFournisseur(), "REF-77");
    // 25 February plus 10 days: four reach the 29th, six more give 6 March.
    EXPECT_EQ(order.DateLivraison(), EDate(6, 3, 2028)); // over the leap day
    const Ligne reception = Fill("STOCKED", 11);
    EXPECT_EQ(reception.ReferenceFournisseur(), "REF-77");
    // Kind 11 takes the reference but not the delay: the date stays that of the header.
    EXPECT_EQ(reception.DateLivraison(), EDate(25, 2, 2028));
}

} // namespace
