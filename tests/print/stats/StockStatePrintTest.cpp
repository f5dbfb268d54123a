// The stock state over the program's own start, from its menu command: each item's entries,
// exits and final stock over the period as the documents posted them, a footer per family when
// the order begins with the family and a grand total; whole months, or, in the advanced mode the
// user agreed to, any days; items without stock only when asked, items that keep no stock never.
#include "print/stats/StockStatePrint.h"
#include "core/Cp1252.h"
#include "dictionary/rec/Article.h"
#include "print/options/SelectionPages.h"
#include "tables/base/AppTables.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/reference/CDepot.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WizardPageControls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace tx::print;
using namespace tx::print::stats;
using namespace tx::test;
using tx::documents::kFacture;
using tx::documents::kFactureFournisseur;
using tx::ui::ModalScript;

constexpr UINT kStockState = 20037;
constexpr uint32_t kStockStateFamilyVariable = 1124;
constexpr const char* kStockStatePdf = "Aperçu de l'état de stock";
constexpr const char* kStockStateCaption = "Impression Etat de stock";

// Expected figures pass through the report library's own formatter, so the tests look for the
// digits as the report writes them.
std::string StockQuantity(double value) {
    return tx::report::FormatNumber(value, 2, false);
}

class StockStatePrintTest : public ListPrintTest {
protected:
    // The base fixture is set up first because the records below are inserted into its data. Dates
    // read day, month, year. Within February, A receives 400 and issues 100 + 100, which leaves
    // 200. B never moves.
    void SetUp() override {
        ListPrintTest::SetUp();
        for (const auto& [code, label] : {std::pair{"F1", "Farines"}, {"F2", "Sels"}}) {
            CFamille families;
            families.InitBuffer();
            families.Rec().SetCodeFam(code);
            families.Rec().SetLibFam(label);
            ASSERT_GE(families.Insert(), 0);
        }
        Item("A", "Farine T55", "F1", false);
        Item("B", "Farine T65", "F1", false);
        Item("C", "Sel gris", "F2", false);
        Item("N", "Livraison", "F2", true);
        At({3, 2, 2026}, "FRN01", kFactureFournisseur, "FF", 1, "A", 400);
        At({2, 2, 2026}, "CLI01", kFacture, "FC", 2, "A", 100);
        At({12, 2, 2026}, "CLI02", kFacture, "FC", 3, "A", 100);
        // C's purchase lies in January: a period of February alone must not count it as an entry,
        // yet its final stock still includes it, 500 - 10 = 490.
        At({6, 1, 2026}, "FRN01", kFactureFournisseur, "FF", 4, "C", 500);
        At({2, 2, 2026}, "CLI01", kFacture, "FC", 5, "C", 10);
        // N does move, so its absence from a report comes from its no-stock flag and not from a
        // lack of movement.
        At({5, 2, 2026}, "FRN01", kFactureFournisseur, "FF", 6, "N", 50);
        // After the period.
        At({10, 3, 2026}, "CLI01", kFacture, "FC", 7, "A", 99);
    }
    // The setters write through the record obtained from the table object, and Insert then stores
    // that record; InitBuffer has to come before them so that no field is left over.
    static void Item(const char* code, const char* designation, const char* family, bool noStock) {
        CArticle items;
        items.InitBuffer();
        tx::rec::Article item = items.Rec();
        item.SetCode(code);
        item.SetDesignation(designation);
        item.SetCodeFam(family);
        item.SetbNonStocke(noStock ? 1 : 0);
        ASSERT_GE(items.Insert(), 0);
    }
    // Document is given neither date nor party: it takes them from the members set here, which
    // keep their values until the next call. The warehouse works the same way through m_depot.
    void At(EDate date, const char* party, int kind, const char* prefix, int32_t number,
            const char* item, double quantity) {
        m_date = date;
        m_party = party;
        Document(kind, prefix, number, {{item, item, quantity, 1, 1}});
    }
    // The stock state from `start` to `end` kept for the monthly dialog, `act` choosing in it.
    std::string StockState(const char* start, const char* end,
                           std::function<void(CPrintDlg&)> act = nullptr) {
        // The order matters: the period must be kept and the dialog's answers scripted before
        // RunMenu, because the menu command opens the dialog and returns only once the script has
        // driven it. An empty Verify means the script ran as planned.
        KeepPeriod(kStockStateCaption, 14, start, end);
        ModalScript script;
        ToPdf(script, std::move(act));
        RunMenu(kStockState);
        EXPECT_EQ(script.Verify(), "");
        return Pdf(kStockStatePdf);
    }
    // The item's line: its entries, exits and final stock.
    static size_t ItemLines(const std::string& text, const char* designation, double entries,
                            double exits, double final) {
        return tx::test::LinesWith(text, {designation, StockQuantity(entries), StockQuantity(exits),
                                          StockQuantity(final)});
    }
};

// The kept dates fall mid-month on purpose: 15 March 2025 to 20 February 2026 must widen to 1
// March to 28 February, which makes the twelve months of the title.
TEST_F(StockStatePrintTest, TwelveWholeMonthsByFamilyWithTheirFootersAndTheGrandTotal) {
    const std::string text = StockState("2025-03-15", "2026-02-20", [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), kStockStateCaption);
        ChooseOrder(dialog, kStockStateFamilyVariable);
    });
    ASSERT_FALSE(text.empty());
    // Whole months: March to February, twelve of them.
    EXPECT_NE(text.find("Etat de stock sur 12 mois"), std::string::npos) << text;
    EXPECT_GE(tx::test::LinesWith(text, {"Du 01/03/2025", "au 28/02/2026"}), 1u) << text;
    // 400 - (100 + 100) = 200; the 99 issued on 10 March would show here if the period's end were
    // not respected.
    EXPECT_EQ(ItemLines(text, "Farine T55", 400, 200, 200), 1u) << text;
    EXPECT_EQ(ItemLines(text, "Sel gris", 500, 10, 490), 1u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Total famille", "Farines", StockQuantity(200)}), 1u)
        << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Total famille", "Sels", StockQuantity(490)}), 1u) << text;
    // Entries 400 + 500, exits 200 + 10, stock 200 + 490. Counting N's 50 would give 950 entries.
    EXPECT_EQ(tx::test::LinesWith(text, {"Total général", StockQuantity(900), StockQuantity(210),
                                         StockQuantity(690)}),
              1u)
        << text;
    // Only the family label contains "Farines", since the items read "Farine", so this places the
    // first family's text before the second family's item.
    EXPECT_LT(text.find("Farines"), text.find("Sel gris")) << text;
    // Without stock nor movement, and keeping no stock.
    for (const char* absent : {"Farine T65", "Livraison"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
}

TEST_F(StockStatePrintTest, ItemsWithoutStockPrintOnlyWhenAskedItemsKeepingNoneNever) {
    const std::string text = StockState("2026-02-01", "2026-02-28", [](CPrintDlg& dialog) {
        Click(ShowPage(dialog, 0), IDC_ZERO_STOCK);
    });
    ASSERT_FALSE(text.empty());
    // One month takes this title, where the twelve-month period is headed "sur 12 mois".
    EXPECT_NE(text.find("Etat de stock périodique"), std::string::npos) << text;
    EXPECT_EQ(ItemLines(text, "Farine T65", 0, 0, 0), 1u) << text;
    EXPECT_EQ(text.find("Livraison"), std::string::npos) << text;
    // No order chosen by family: no footer.
    EXPECT_EQ(text.find("Total famille"), std::string::npos) << text;
}

// The items page (by family) and, in a dossier of ranges, the generic items page bound the stock
// state's items as they do the item lists'.
TEST_F(StockStatePrintTest, TheItemsAndGenericItemsPagesKeepTheItemsChosen) {
    // The ranges and the variant must exist before the menu command runs, as the second report
    // below selects A through its master FARINES.
    Ranges(1, {"FARINES"}, {{tx::rec::Gamme1::kTable, "S"}});
    MakeVariant("A", "FARINES", "S");
    std::string text = StockState("2026-02-01", "2026-02-28", [](CPrintDlg& dialog) {
        // Starting from F2 leaves out the whole of F1, hence A.
        TypeText(ShowPage(dialog, 1), COptionArticle::IDC_FAMILY_FROM, "F2");
    });
    EXPECT_EQ(ItemLines(text, "Sel gris", 0, 10, 490), 1u) << text;
    EXPECT_EQ(text.find("Farine T55"), std::string::npos) << text;
    text = StockState("2026-02-01", "2026-02-28", [](CPrintDlg& dialog) {
        TypeText(ShowPage(dialog, 2), COptionArticleGenerique::IDC_MASTER_FROM, "FARINES");
    });
    // A belongs to F1, so finding it also shows that the F2 bound typed in the first run was not
    // carried into this one.
    EXPECT_EQ(ItemLines(text, "Farine T55", 400, 200, 200), 1u) << text;
    EXPECT_EQ(text.find("Sel gris"), std::string::npos) << text;
}

// No item to state: the program says there is nothing to print and writes no PDF.
TEST_F(StockStatePrintTest, NoItemSaysThereIsNothingToPrint) {
    CArticle items;
    // Each pass starts again from the first record, because the current one has just been deleted.
    // A failed deletion ends the test, where the loop would otherwise never finish.
    for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetFirst())
        ASSERT_TRUE(items.DeleteOne(pos));
    // The steps of StockState are repeated here without its last one, which reads the PDF that
    // this case must not produce.
    KeepPeriod(kStockStateCaption, 14, "2026-02-01", "2026-02-28");
    ModalScript script;
    ToPdf(script);
    RunMenu(kStockState);
    EXPECT_EQ(script.Verify(), "");
    // The box text is in the program's Windows-1252 character set, where \xE0 is "à". Comparing
    // the whole list also proves that no other box was shown.
    EXPECT_EQ(m_boxes.shown, std::vector<std::string>{"Il n'y a rien \xE0 imprimer"});
    m_boxes.shown.clear();
    EXPECT_FALSE(std::filesystem::exists(m_folder / (std::string(kStockStatePdf) + ".pdf")));
}

TEST_F(StockStatePrintTest, TheAdvancedModeTakesAnyDaysOnceTheUserAgreed) {
    KeepPeriod(kStockStateCaption, 14, "2026-02-01", "2026-02-28");
    ModalScript script;
    ToPdf(script, [this](CPrintDlg& printDialog) {
        // Casting to a reference throws if the command opened another kind of dialog.
        auto& dialog = dynamic_cast<CDlgPrintInventaire&>(printDialog);
        // Cancelled: the months stay.
        m_boxes.answer = kResultCancel;
        Click(ShowPage(dialog, 0), IDC_ADVANCED_MODE);
        Pump();
        EXPECT_TRUE(dialog.IsMonthly());
        m_boxes.answer = kResultOk;
        Click(ShowPage(dialog, 0), IDC_ADVANCED_MODE);
        Pump();
        EXPECT_FALSE(dialog.IsMonthly());
        // One box for each click, the cancelled one included.
        ASSERT_EQ(m_boxes.shown.size(), 2u);
        // The box is converted to UTF-8 first, to match the encoding of the literal.
        EXPECT_NE(tx::core::Cp1252ToUtf8(m_boxes.shown[1]).find("en mode avancé l'état du sotck"),
                  std::string::npos);
        EXPECT_EQ(m_boxes.lastButtons, unsigned(kTaskOk | kTaskCancel));
        m_boxes.shown.clear();
        CWnd& general = ShowPage(dialog, 0);
        EXPECT_FALSE(Shown(general, IDC_ADVANCED_MODE));
        TypePageDate(general, COptionPeriode::IDC_START, "01/02/2026");
        // The 9th falls between A's exits of the 2nd and the 12th, so the final stock is 400 - 100
        // = 300; a whole month would give 200.
        TypePageDate(general, COptionPeriode::IDC_END, "09/02/2026");
        Pump();
    });
    RunMenu(kStockState);
    EXPECT_EQ(script.Verify(), "");
    const std::string text = Pdf(kStockStatePdf);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("Etat de stock périodique"), std::string::npos) << text;
    EXPECT_GE(tx::test::LinesWith(text, {"Du 01/02/2026", "au 09/02/2026"}), 1u) << text;
    // The exit of the 12th falls after the period.
    EXPECT_EQ(ItemLines(text, "Farine T55", 400, 100, 300), 1u) << text;
}

TEST_F(StockStatePrintTest, EachWarehouseChosenPrintsItsOwnStockUnderItsHeaderAndFooter) {
    Warehouse("ZS", "Entrepot Sud");
    // Documents posted from here on belong to ZS, while those of SetUp stay in the default
    // warehouse.
    m_depot = "ZS";
    At({4, 2, 2026}, "FRN01", kFactureFournisseur, "FF", 8, "C", 60);
    At({9, 2, 2026}, "CLI01", kFacture, "FC", 9, "C", 5);
    const std::string main(AppTables::Get().DepotDefaut().c_str());
    // Capturing main by reference is sound because the dialog is driven before StockState returns.
    const std::string text = StockState("2025-03-15", "2026-02-20", [&main](CPrintDlg& dialog) {
        ChooseDepots(dialog, dialog.GetSheet().GetPageCount() - 1, main.c_str(), "ZS");
    });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(tx::test::LinesWith(text, {"Dépôt :", main}), 1u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Dépôt :", "ZS", "Entrepot Sud"}), 1u) << text;
    EXPECT_EQ(ItemLines(text, "Sel gris", 500, 10, 490), 1u) << text;
    EXPECT_EQ(ItemLines(text, "Sel gris", 60, 5, 55), 1u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Total dépôt", main, StockQuantity(900),
                                         StockQuantity(210), StockQuantity(690)}),
              1u)
        << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Total dépôt", "ZS", StockQuantity(60), StockQuantity(5),
                                         StockQuantity(55)}),
              1u)
        << text;
    // The sum of both warehouses: 900 + 60, 210 + 5 and 690 + 55.
    EXPECT_EQ(tx::test::LinesWith(text, {"Total général", StockQuantity(960), StockQuantity(215),
                                         StockQuantity(745)}),
              1u)
        << text;
    // The first footer found must precede the second warehouse's name, so one warehouse is closed
    // before the next begins.
    EXPECT_LT(text.find("Total dépôt"), text.find("Entrepot Sud")) << text;
}

} // namespace
