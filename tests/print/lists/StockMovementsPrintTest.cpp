// The stock movements over the program's own start, from "&Impressions" > "Stoc&k": the
// receptions and deliveries of the period line by line, each with its warehouse, quantity and
// value, closed by the totals of each day and item and by the grand total; a range of warehouses
// prints its own lines only, under its header and footer, and is kept for the next print.
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Ligne.h"
#include "platform/os/RegKey.h"
#include "print/framework/lists/StockMovements.h"
#include "tables/base/AppTables.h"
#include "tables/items/CArticle.h"
#include "tables/items/CGamme.h"
#include "tables/reference/CDepot.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace {

using namespace tx::print;
using namespace tx::test;
using tx::documents::kBonLivraison;
using tx::documents::kReception;

constexpr UINT kStockMovements = 20034;
constexpr const char* kStockMovementsPdf = "Aperçu des mouvements de stock";
constexpr const char* kStockMovementsCaption = "Impression Mouvements de stock";
constexpr uint32_t kMovementItemOrder = 18658;

std::string MovementQuantity(double value) {
    return tx::report::FormatNumber(value, 2, false);
}

class StockMovementsPrintTest : public ListPrintTest {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        CDepot depots;
        depots.InitBuffer();
        depots.Rec().SetCode("D2");
        depots.Rec().SetLibelle("Entrepot Sud");
        ASSERT_GE(depots.Insert(), 0);
        m_main = std::string(AppTables::Get().DepotDefaut().c_str());
        ASSERT_FALSE(m_main.empty());
        Item("A", "Farine T55", false);
        Item("B", "Sel gris", false);
        Item("N", "Livraison", true);
        Move({2, 2, 2026}, kReception, "BR", 1, "A", 100, 1.25, m_main.c_str());
        Move({3, 2, 2026}, kReception, "BR", 2, "A", 40, 1.25, "D2");
        Move({2, 2, 2026}, kReception, "BR", 3, "B", 30, 0.40, m_main.c_str());
        Move({5, 2, 2026}, kBonLivraison, "BL", 4, "A", 30, 1.25, m_main.c_str());
        Move({6, 2, 2026}, kBonLivraison, "BL", 5, "A", 15, 1.25, "D2");
        Move({10, 2, 2026}, kBonLivraison, "BL", 6, "B", 12, 0.40, m_main.c_str());
        Move({7, 2, 2026}, kBonLivraison, "BL", 7, "N", 5, 0, m_main.c_str());
        // After the period.
        Move({10, 3, 2026}, kBonLivraison, "BL", 8, "A", 99, 1.25, m_main.c_str());
    }
    static const char* Designation(const char* code) {
        return code[0] == 'A' ? "Farine T55" : code[0] == 'B' ? "Sel gris" : "Livraison";
    }
    static void Item(const char* code, const char* designation, bool noStock) {
        CArticle items;
        items.InitBuffer();
        tx::rec::Article item = items.Rec();
        item.SetCode(code);
        item.SetDesignation(designation);
        item.SetbNonStocke(noStock ? 1 : 0);
        ASSERT_GE(items.Insert(), 0);
    }
    // Document `kind` <number> of `date` moving `quantity` of `item` at `cost` in `depot`.
    void Move(EDate date, int kind, const char* prefix, int32_t number, const char* item,
              double quantity, double cost, const char* depot) {
        m_date = date;
        m_party = kind == kReception ? "FRN01" : "CLI01";
        m_depot = depot;
        Document(kind, prefix, number, {{item, Designation(item), quantity, cost, 1, cost}});
    }
    // The movements of February 2026 by item, `act` choosing in the dialog.
    std::string Movements(std::function<void(CPrintDlg&)> act = nullptr) {
        KeepPeriod(kStockMovementsCaption, "2026-02-01", "2026-02-28");
        tx::ui::ModalScript script;
        ToPdf(script, [act](CPrintDlg& dialog) {
            EXPECT_EQ(dialog.GetWindowText(), kStockMovementsCaption);
            ChooseOrder(dialog, kMovementItemOrder);
            if (act)
                act(dialog);
        });
        RunMenu(kStockMovements);
        EXPECT_EQ(script.Verify(), "");
        return Pdf(kStockMovementsPdf);
    }
    // A line or footer holding `label`, the quantity and the value.
    static size_t Lines(const std::string& text, const std::string& label, double quantity,
                        double value) {
        return LinesWith(text, {label, MovementQuantity(quantity), Amount(value)});
    }
    std::string m_main;
};

TEST_F(StockMovementsPrintTest, EachMovementWithItsDayItemAndGrandTotals) {
    const std::string text = Movements();
    ASSERT_FALSE(text.empty());
    EXPECT_GE(LinesWith(text, {"Du 01/02/2026", "au 28/02/2026"}), 1u) << text;
    // The lines, with the warehouse each moved.
    EXPECT_EQ(LinesWith(text, {"02/02/2026", "BR", "Farine T55", m_main, MovementQuantity(100),
                               Amount(125)}),
              1u)
        << text;
    EXPECT_EQ(
        LinesWith(text, {"03/02/2026", "BR", "Farine T55", "D2", MovementQuantity(40), Amount(50)}),
        1u)
        << text;
    EXPECT_EQ(LinesWith(text, {"06/02/2026", "BL", "Farine T55", "D2", MovementQuantity(15),
                               Amount(18.75)}),
              1u)
        << text;
    // Deliveries come off the stock in every total.
    const struct {
        const char* label;
        double quantity, value;
    } totals[] = {
        {"Total du", 100, 125},        {"Total du", -30, -37.5},   {"Total du", -15, -18.75},
        {"Total article", 95, 118.75}, {"Total article", 18, 7.2}, {"Total article", -5, 0},
    };
    for (const auto& total : totals)
        EXPECT_EQ(Lines(text, total.label, total.quantity, total.value), 1u)
            << total.label << " " << total.quantity << "\n"
            << text;
    EXPECT_EQ(Lines(text, "Total devise", 108, 125.95), 1u) << text;
    // Item A's lines before its footer, item B after it; nothing after the period.
    EXPECT_LT(text.find("Total article"), text.find("Sel gris")) << text;
    EXPECT_EQ(text.find("99"), std::string::npos) << text;
}

// A period without a movement: the program says there is nothing to print and writes no PDF.
TEST_F(StockMovementsPrintTest, APeriodWithoutMovementSaysThereIsNothingToPrint) {
    KeepPeriod(kStockMovementsCaption, "2025-01-01", "2025-01-31");
    tx::ui::ModalScript script;
    ToPdf(script);
    RunMenu(kStockMovements);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(m_boxes.shown, std::vector<std::string>{"Il n'y a rien \xE0 imprimer"});
    m_boxes.shown.clear();
    EXPECT_FALSE(std::filesystem::exists(m_folder / (std::string(kStockMovementsPdf) + ".pdf")));
}

TEST_F(StockMovementsPrintTest, TheKindsAndTheItemsOutOfStockFollowTheBoxes) {
    const std::string text = Movements([](CPrintDlg& dialog) {
        CWnd& general = ShowPage(dialog, 0);
        Click(general, 25542); // "&BL"
        Click(general, COptionMvtStk::IDC_NOT_STOCKED);
    });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find("BL"), std::string::npos) << text;
    EXPECT_EQ(text.find("Livraison"), std::string::npos) << text;
    EXPECT_EQ(Lines(text, "Total article", 140, 175), 1u) << text;
    EXPECT_EQ(Lines(text, "Total devise", 170, 187), 1u) << text;
}

TEST_F(StockMovementsPrintTest, ARangeOfWarehousesPrintsItsOwnLinesAndIsKept) {
    const std::string text =
        // The warehouses page follows the generic items page when the dossier uses ranges.
        Movements([](CPrintDlg& dialog) {
            ChooseDepots(dialog, NbNiveauxGammes() != 0 ? 3 : 2, "D2", "D2");
        });
    ASSERT_FALSE(text.empty());
    EXPECT_GE(LinesWith(text, {"Dépôt :", "D2", "Entrepot Sud"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Farine T55", "D2"}), 2u) << text;
    EXPECT_EQ(text.find("Sel gris"), std::string::npos) << text;
    EXPECT_EQ(Lines(text, "Total dépôt", 25, 31.25), 1u) << text;
    EXPECT_EQ(Lines(text, "Total devise", 25, 31.25), 1u) << text;
    const ERegKey key(kRegAppUser, kStockMovementsCaption);
    EXPECT_EQ(ERegValue(key, "Choix Depots").Get(0), 2);
    // The next print, its page never shown, keeps to a range: the file's first to last
    // warehouse, each under its header and closed by its footer.
    const std::string next = Movements();
    EXPECT_EQ(LinesWith(next, {"Dépôt :", "D2", "Entrepot Sud"}), 1u) << next;
    EXPECT_EQ(LinesWith(next, {"Dépôt :", m_main}), 1u) << next;
    EXPECT_EQ(Lines(next, "Total dépôt", 83, 94.7), 1u) << next;
    EXPECT_EQ(Lines(next, "Total dépôt", 25, 31.25), 1u) << next;
    EXPECT_LT(next.find("Total dépôt"), next.find("Entrepot Sud")) << next;
}

} // namespace
