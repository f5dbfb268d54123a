// Initial prices of a line from its item by document side and price grid, and the check of
// prices and costs after a change of currency.
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "documents/DocumentContext.h"
#include "documents/PricingReader.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tests/support/StoreRecord.h"
#include "tests/support/TablesFixture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

using tx::rec::Ligne;
using tx::rec::Piece;

namespace {

// Stores one item with a sale price, a purchase price, a supplier price and two price grids, then
// prices a document line from it and compares the figures. SetUp stores the records and installs
// the VAT rates before it creates the line, item and reader objects. Price fills a header, lets
// the case alter it, finds the item and has the line initialised from both. The tests work on that
// one line buffer, so a call to Price replaces the previous result.
class InitialPricesTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        DocumentContext::Get().dossierCurrency = "EUR";
        // Code 1 takes the item's 50 before tax to 60 with tax; code 2 belongs to the family grid,
        // where 40 becomes 42.2.
        societe.tauxTva[1] = 20;
        societe.tauxTva[2] = 5.5;
        ArticleSociete::Install(&societe);
        Store<tx::rec::Article>([](tx::rec::Article& a) {
            a.SetCode("ITEM");
            a.SetCodeFam("FAM");
            a.SetCodeTVA(1, 1);
            a.SetPxVenteHT(1, 50);
            a.SetPxAchat(30);
            a.SetOperateur(0, 2); // cost = purchase price x 1.1
            a.SetOperande(0, 1.1);
            a.SetTVAAchat(1);
        });
        // The grid "FG" prices the family; "IG" points the item at its own prices.
        Grid("FG", 1, "FAM", 40, 2, false);
        // The price of 0 and the VAT code 2 must not reach the line: sale_grid_own_prices still
        // expects the item's 50, 60 and code 1.
        Grid("IG", 0, "ITEM", 0, 2, true);
        // 28 differs from the item's own 30, so the result shows which purchase price was taken.
        Store<tx::rec::ArtFourn>([](tx::rec::ArtFourn& f) {
            f.SetCodeArticle("ITEM");
            f.SetCodeFournisseur("SUPP");
            f.SetPxAchatFourn(28);
        });
        m_lines = std::make_unique<CLigne>();
        m_items = std::make_unique<CArticle>();
        m_reader = std::make_unique<DossierPricingReader>();
    }
    // The company is a member of this fixture, so its pointer is withdrawn before the fixture
    // goes. The context is shared: without the reset, the cost setting of the last pricing case
    // would reach later tests.
    void TearDown() override {
        m_reader.reset();
        m_items.reset();
        m_lines.reset();
        ArticleSociete::Install(nullptr);
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }
    static void Grid(const char* grid, int target, const char* code, double ht, int tva,
                     bool ownPrices) {
        Store<tx::rec::GTArtFam>([&](tx::rec::GTArtFam& g) {
            g.SetCodeGrille(grid);
            g.SetTypeLigne(uint8_t(target));
            g.SetCode(code);
            g.SetPrixHT(ht);
            // The factor matches VAT code 2, which both grids pass; a grid with another code needs
            // another factor.
            g.SetPrixTTC(ht * 1.055);
            g.SetCodeTVA(uint8_t(tva));
            g.SetPrixArticle(ownPrices ? 1 : 0);
        });
    }
    // A line of the item on a document of `kind` set up by `setup`, priced from the item.
    CLigne& Price(int kind, const std::function<void(Piece&)>& setup) {
        std::fill(header.begin(), header.end(), 0);
        Piece h(header.data());
        h.SetTypePiece(uint8_t(kind));
        h.SetCategoriePrix(1);
        h.SetCodeTiers("SUPP");
        h.SetCodeDevise("EUR");
        // Runs after the defaults so that a case can replace them, as the purchases from OTHER do
        // with the supplier.
        setup(h);
        lines().SetHeader(header.data());
        lines().InitBuffer();
        Ligne l = lines().Rec();
        l.SetTypePiece(uint8_t(kind));
        l.SetCodeArticle("ITEM");
        l.SetCodeDevise("EUR");
        l.SetQuantite(1);
        // The search reads 17 bytes, hence 4 letters and 13 nulls.
        const std::string key = "ITEM" + std::string(13, '\0');
        EXPECT_GE(items().GetEqual(0, key.data(), 17), 0);
        const PriceInputs inputs{"ITEM", "FAM", "", ""};
        lines().InitPrixArticle(*m_reader, items(), inputs, true);
        return lines();
    }

    ArticleSociete societe;
    // Braces around the length would make a vector of one element instead of a buffer of that
    // size.
    std::vector<unsigned char> header = std::vector<unsigned char>(Piece::kBufferLength);
    // Opened once the dossier is set up.
    std::unique_ptr<CLigne> m_lines;
    std::unique_ptr<CArticle> m_items;
    std::unique_ptr<DossierPricingReader> m_reader;
    CLigne& lines() { return *m_lines; }
    CArticle& items() { return *m_items; }
};

TEST_F(InitialPricesTest, PricesBySideRegimeAndGrid) {
    struct {
        const char* name;
        int kind;
        std::function<void(Piece&)> setup;
        bool atCost;
        double ht, ttc;
        int tva;
        const char* grid;
    } cases[] = {
        {"sale_list_1", 23, [](Piece&) {}, false, 50, 60, 1, ""},
        {"sale_no_vat_regime", 23, [](Piece& h) { h.SetRegimeTVA(2); }, false, 50, 50, 0, ""},
        {"sale_family_grid", 23, [](Piece& h) { h.SetCodeGrille("FG"); }, false, 40, 42.2, 2, "FG"},
        {"sale_grid_own_prices", 23, [](Piece& h) { h.SetCodeGrille("IG"); }, false, 50, 60, 1,
         "IG"},
        {"sale_grid_without_item", 23, [](Piece& h) { h.SetCodeGrille("XX"); }, false, 50, 60, 1,
         ""},
        {"purchase_supplier_price", 12, [](Piece&) {}, false, 28, 0, 0, ""},
        {"purchase_other_supplier", 12, [](Piece& h) { h.SetCodeTiers("OTHER"); }, false, 30, 30, 0,
         ""},
        {"purchase_at_cost", 12, [](Piece& h) { h.SetCodeTiers("OTHER"); }, true, 33, 33, 0, ""},
    };
    for (const auto& c : cases) {
        // Set on every pass so that no case inherits it; at cost, 30 x 1.1 gives 33.
        DocumentContext::Get().achatsPrixRevient = c.atCost;
        const Ligne l = Price(c.kind, c.setup).Rec();
        EXPECT_DOUBLE_EQ(l.PrixUnitaireHT(), c.ht) << c.name;
        // A zero in the table means the price with tax is not checked.
        if (c.ttc != 0) {
            EXPECT_NEAR(l.PrixUnitaireTTC(), c.ttc, 1e-9) << c.name;
        }
        EXPECT_EQ(l.CodeTVA(), c.tva) << c.name;
        // The unknown grid XX leaves the line's grid empty, while IG is kept although the prices
        // are the item's.
        EXPECT_EQ(l.CodeGrille(), c.grid) << c.name;
    }
}

TEST_F(InitialPricesTest, CurrencyCheckConvertsOrRestoresPrices) {
    struct {
        const char* currency;
        double price, expected;
    } cases[] = {
        {"USD", 100, 100}, // already the item's price in the currency
        {"USD", 50, 100},  // converted at the rate
        {"EUR", 100, 50},  // back to the item's own price
        {"EUR", 80, 40},   // converted back
    };
    for (const auto& c : cases) {
        Price(23, [](Piece&) {});
        Ligne l = lines().Rec();
        l.SetCodeDevise(c.currency);
        l.SetPrixUnitaireHT(c.price);
        l.SetPrixRevient(7);
        lines().ResetCalcul();
        // False is expected even for the first case, whose price stays at 100.
        EXPECT_FALSE(lines().Calcul().ControlerPrixDevise(items(), true, 2.0, 1));
        // The record is a view of the line's buffer, so it shows the new price without being
        // fetched again.
        EXPECT_DOUBLE_EQ(l.PrixUnitaireHT(), c.expected) << c.currency << " " << c.price;
    }
    // Without the price check only costs move: a sale's cost of a foreign line follows the rate.
    Ligne l = lines().Rec();
    l.SetCodeDevise("USD");
    // 13 matches neither 50 nor 100, so any price conversion would show; the cost goes from 7 to 7
    // x 2 = 14.
    l.SetPrixUnitaireHT(13);
    l.SetPrixRevient(7);
    EXPECT_TRUE(lines().Calcul().ControlerPrixDevise(items(), false, 2.0, 1));
    EXPECT_DOUBLE_EQ(l.PrixUnitaireHT(), 13);
    EXPECT_DOUBLE_EQ(l.PrixRevient(), 14);
}

} // namespace
