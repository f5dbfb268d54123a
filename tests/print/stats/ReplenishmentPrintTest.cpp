// The replenishment print over the program's own start, from its menu command: the items whose
// projected stock fell to their minimum, each with the quantity that brings it back to its
// maximum in whole multiples of its main supplier's, grouped by main supplier when the order
// begins with it; the orders counted, the states taken and the item bounds as the pages say.
#include "print/stats/ReplenishmentPrint.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Gamme1.h"
#include "print/options/RangeValuesPages.h"
#include "tables/items/CArticle.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/SavedFilters.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace tx::print;
using namespace tx::print::stats;
using namespace tx::test;
using tx::documents::kCommandeClient;
using tx::documents::kFactureFournisseur;

constexpr UINT kReplenishment = 20041;
constexpr uint32_t kMainSupplierVariable = 1138;
constexpr const char* kReplenishmentPdf = "Aperçu du réapprovisionnement";

std::string ReplenishmentQuantity(double value) {
    return tx::report::FormatNumber(value, 2, false);
}

class ReplenishmentPrintTest : public ListPrintTest {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        Supplier("FRN01", "Minoterie Dubois");
        Supplier("FRN02", "Salines du Midi");
        Item("A", "Farine T55", "FRN01", 50, 200, 1);
        Item("B", "Sel gros", "FRN02", 10, 40, 1);
        Item("C", "Sucre", "FRN02", 10, 40, 1);
        Item("D", "Seigle", "FRN01", 10, 20, 2);
        Item("N", "Livraison", "FRN01", 10, 20, 1, true);
        // The main supplier of A sells it by 25; B's has no link.
        ASSERT_GE(Write(tx::rec::ArtFourn::kTable,
                        [](unsigned char* record) {
                            tx::rec::ArtFourn link(record);
                            link.SetCodeArticle("A");
                            link.SetCodeFournisseur("FRN01");
                            link.SetMultipleReappro(25);
                            link.SetFournPrincipal(1);
                        }),
                  0);
        m_party = "FRN01";
        Document(kFactureFournisseur, "FF", 1, {{"A", "Farine T55", 30, 1, 1}});
        Document(kFactureFournisseur, "FF", 2, {{"B", "Sel gros", 5, 1, 1}});
        Document(kFactureFournisseur, "FF", 3, {{"C", "Sucre", 100, 1, 1}});
        m_party = "CLI01";
        Document(kCommandeClient, "CC", 4, {{"A", "Farine T55", 20, 1, 1}});
    }
    static void Item(const char* code, const char* designation, const char* supplier, float mini,
                     float maxi, int16_t state, bool noStock = false) {
        CArticle items;
        items.InitBuffer();
        tx::rec::Article item = items.Rec();
        item.SetCode(code);
        item.SetDesignation(designation);
        item.SetCodeFourn(supplier);
        item.SetStockMini(mini);
        item.SetStockMaxi(maxi);
        item.SetStatut(state);
        item.SetbNonStocke(noStock ? 1 : 0);
        ASSERT_GE(items.Insert(), 0);
    }
    std::string Replenishment(std::function<void(CPrintDlg&)> act = nullptr) {
        tx::ui::ModalScript script;
        ToPdf(script, [act](CPrintDlg& dialog) {
            EXPECT_EQ(dialog.GetWindowText(), "Impression Etat de r\xE9"
                                              "approvisionnement");
            if (act)
                act(dialog);
        });
        RunMenu(kReplenishment);
        EXPECT_EQ(script.Verify(), "");
        return Pdf(kReplenishmentPdf);
    }
    static size_t ItemLines(const std::string& text, const char* designation, double stock,
                            double toOrder) {
        return LinesWith(
            text, {designation, ReplenishmentQuantity(stock), ReplenishmentQuantity(toOrder)});
    }
};

TEST_F(ReplenishmentPrintTest, ItemsAtTheirMinimumByMainSupplierWithWholeMultiplesAndTotals) {
    const std::string text =
        Replenishment([](CPrintDlg& dialog) { ChooseOrder(dialog, kMainSupplierVariable); });
    ASSERT_FALSE(text.empty());
    // A: 30 in stock less 20 on order = 10, up to 200 by 25: 200.
    EXPECT_EQ(ItemLines(text, "Farine T55", 30, 200), 1u) << text;
    // B: 5 up to 40, no multiple.
    EXPECT_EQ(ItemLines(text, "Sel gros", 5, 35), 1u) << text;
    EXPECT_EQ(
        LinesWith(text, {"Total fournisseur", "Minoterie Dubois", ReplenishmentQuantity(200)}), 1u)
        << text;
    EXPECT_EQ(LinesWith(text, {"Total fournisseur", "Salines du Midi", ReplenishmentQuantity(35)}),
              1u)
        << text;
    EXPECT_EQ(LinesWith(text, {"Total général", ReplenishmentQuantity(235)}), 1u) << text;
    // The first supplier's items, then its footer, before the second's.
    EXPECT_LT(text.find("Farine T55"), text.find("Total fournisseur")) << text;
    EXPECT_LT(text.find("Total fournisseur"), text.find("Sel gros")) << text;
    // Above its minimum, sleeping, or keeping no stock.
    for (const char* absent : {"Sucre", "Seigle", "Livraison"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
}

TEST_F(ReplenishmentPrintTest, TheCurrentStockAloneTheSleepingItemsAndTheItemBounds) {
    const std::string text = Replenishment([](CPrintDlg& dialog) {
        CWnd& general = ShowPage(dialog, 0);
        Click(general, COptionReappro::IDC_CURRENT_STOCK);
        Click(general, COptionReappro::IDC_SLEEPING);
        CWnd& items = ShowPage(dialog, 1);
        TypeText(items, 25079, "A");
        TypeText(items, 25080, "D");
    });
    ASSERT_FALSE(text.empty());
    // The customer order no longer counts: 30 up to 200 by 25 is 175.
    EXPECT_EQ(ItemLines(text, "Farine T55", 30, 175), 1u) << text;
    EXPECT_EQ(ItemLines(text, "Seigle", 0, 20), 1u) << text;
    EXPECT_EQ(ItemLines(text, "Sel gros", 5, 35), 1u) << text;
    // No order by supplier: no footer.
    EXPECT_EQ(text.find("Total fournisseur"), std::string::npos) << text;
    EXPECT_EQ(LinesWith(text, {"Total général", ReplenishmentQuantity(230)}), 1u) << text;
    EXPECT_EQ(text.find("Livraison"), std::string::npos) << text;
}

// In a dossier of ranges the generic items page follows the items page and keeps the variants
// of the generic items chosen; the items page's saved filter keeps the items it holds.
TEST_F(ReplenishmentPrintTest, TheGenericItemsPageAndTheSavedFilterKeepTheirItems) {
    Ranges(1, {"FARINES"}, {{tx::rec::Gamme1::kTable, "S"}});
    MakeVariant("A", "FARINES", "S");
    std::string text = Replenishment([](CPrintDlg& dialog) {
        ASSERT_NE(dynamic_cast<COptionArticleGenerique*>(dialog.GetSheet().GetPage(2)), nullptr);
        TypeText(ShowPage(dialog, 2), COptionArticleGenerique::IDC_MASTER_FROM, "FARINES");
    });
    EXPECT_EQ(ItemLines(text, "Farine T55", 30, 200), 1u) << text;
    EXPECT_EQ(text.find("Sel gros"), std::string::npos) << text;
    constexpr uint32_t kDesignation = 1122;
    ASSERT_GT(SaveTableFilter(CArticle(), kDesignation, "Sels", EConditionOp::StartsWith, "Sel"),
              0);
    text = Replenishment([](CPrintDlg& dialog) {
        EXPECT_TRUE(Choose(ShowPage(dialog, 1), int(IDC_FILTER_COMBO), "Sels"));
    });
    EXPECT_EQ(ItemLines(text, "Sel gros", 5, 35), 1u) << text;
    EXPECT_EQ(text.find("Farine T55"), std::string::npos) << text;
}

TEST_F(ReplenishmentPrintTest, NothingToOrderIsToldAndMakesNoFile) {
    tx::ui::ModalScript script;
    ToPdf(script, [](CPrintDlg& dialog) {
        CWnd& items = ShowPage(dialog, 1);
        TypeText(items, 25079, "C");
        TypeText(items, 25080, "C");
    });
    RunMenu(kReplenishment);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0], "Il n'y a rien \xE0 imprimer");
    m_boxes.shown.clear();
    EXPECT_FALSE(std::filesystem::exists(m_folder / (std::string(kReplenishmentPdf) + ".pdf")));
}

} // namespace
