// The order and stock-rotation rankings over the program's own start, from their menu commands:
// the figures of the PDF equal the order lines (or the exits) of the period summed by item, in
// the ranking's order, limited to the first N, grouped with a subtotal per group.
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/Ligne.h"
#include "documents/CPiece.h"
#include "platform/os/RegKey.h"
#include "print/framework/PrintDlg.h"
#include "print/options/RangeValuesPages.h"
#include "print/stats/StatPrint.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CFourn.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "windows/controls/CumulOptionsList.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace tx::print;
using namespace tx::test;
using tx::ui::ModalScript;

constexpr UINT kOrderRanking = 20146, kRotationRanking = 20139;
constexpr int kCustomerOrders = 26119, kSupplierOrders = 26120, kByValue = 26121;
constexpr int kCount = 26125, kGrouping = 27578, kLevels = 27614;
const char* const kOrderTitle = "Palmar\xE8s des articles command\xE9s ";
const char* const kRotationTitle = "Palmar\xE8s de rotation";

class RankingPrintsTest : public ListPrintTest {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        Supplier("FRN01", "Moulins Reunis");
        Supplier("FRN02", "Salins du Midi");
        Master("M1", "Farines");
        Item("A", "Farine T55", "FRN01", "M1");
        Item("B", "Farine T65", "FRN01", "M1");
        Item("C", "Sel gris", "FRN02", "");
        Item("D", "Levure", "", "");
    }
    static void Master(const char* code, const char* label) {
        ASSERT_GE(Write(tx::rec::ArtMaster::kTable,
                        [&](unsigned char* buffer) {
                            tx::rec::ArtMaster master(buffer);
                            master.SetCodeMaster(code);
                            master.SetLibelleMaster(label);
                        }),
                  0);
    }
    static void Item(const char* code, const char* designation, const char* supplier,
                     const char* master) {
        CArticle items;
        items.InitBuffer();
        tx::rec::Article item = items.Rec();
        item.SetCode(code);
        item.SetDesignation(designation);
        item.SetCodeFourn(supplier);
        item.SetCodeArtMaster(master);
        item.SetQteDernierAchat(100);
        ASSERT_GE(items.Insert(), 0);
    }
    void Order(EDate date, const char* party, int kind, int32_t number,
               const std::vector<LineSpec>& lines) {
        m_date = date;
        m_party = party;
        Document(kind, kind == tx::documents::kCommandeClient ? "CC" : "CF", number, lines);
    }
    // February's customer orders, with one the day before and one the day after, and a
    // supplier order.
    void WriteOrders() {
        using tx::documents::kCommandeClient;
        Order({1, 2, 2026}, "CLI0042", kCommandeClient, 1,
              {{"A", "Farine T55", 100, 1.2, 1}, {"C", "Sel", 10, 0.5, 2}});
        Order({28, 2, 2026}, "CLI0042", kCommandeClient, 2,
              {{"B", "Farine T65", 30, 1.4, 1}, {"D", "Levure", 5, 3, 1}});
        Order({15, 2, 2026}, "CLI0007", kCommandeClient, 3,
              {{"C", "Sel", 200, 0.45, 2}, {"A", "Farine T55", 20, 1.2, 1}});
        Order({31, 1, 2026}, "CLI0007", kCommandeClient, 4, {{"B", "Farine T65", 999, 1, 1}});
        Order({1, 3, 2026}, "CLI0007", kCommandeClient, 5, {{"C", "Sel", 999, 1, 2}});
        Order({10, 2, 2026}, "FRN01", tx::documents::kCommandeFournisseur, 6,
              {{"A", "Farine T55", 400, 0.6, 1}});
    }
    // Ticks the grouping level at `index` (-1: the last) and "Regrouper par :".
    static void Group(CPrintDlg& dialog, int index) {
        CWnd& general = *dialog.GetPage(0);
        Click(general, kGrouping);
        auto* levels = dynamic_cast<COptionsCumulListBox*>(general.GetDlgItem(kLevels));
        ASSERT_NE(levels, nullptr);
        EXPECT_TRUE(levels->IsWindowEnabled());
        levels->SetCheck(index < 0 ? levels->GetCount() - 1 : index, true);
    }
};

TEST_F(RankingPrintsTest, CustomerOrdersOfThePeriodRankedByQuantityOrValue) {
    WriteOrders();
    KeepPeriod(kOrderTitle, "2026-02-01", "2026-02-28");
    // By quantity, the first two: C (10 + 200) then A (100 + 20); the orders of January 31st
    // and March 1st and the supplier order are not counted.
    std::string text = PrintedPdf(kOrderRanking, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), kOrderTitle);
        TypeText(*dialog.GetPage(0), kCount, "2");
    });
    ASSERT_FALSE(text.empty());
    ExpectInOrder(text, {"Sel gris", "210,00", "95,00", "Farine T55", "120,00", "144,00"});
    EXPECT_EQ(text.find("Farine T65"), std::string::npos) << text;
    EXPECT_EQ(text.find("Levure"), std::string::npos) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Total g"}), 1u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Total g", "330,00", "239,00"}), 1u) << text;

    // By value, every item: A 144, C 95, B 42 (its order of the 28th counts), D 15.
    text =
        PrintedPdf(kOrderRanking, [](CPrintDlg& dialog) { Click(*dialog.GetPage(0), kByValue); });
    ExpectInOrder(text, {"Farine T55", "Sel gris", "Farine T65", "42,00", "Levure", "15,00"});
    EXPECT_EQ(text.find("999"), std::string::npos) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Total g", "365,00", "296,00"}), 1u) << text;
}

TEST_F(RankingPrintsTest, SupplierOrdersTakeTheirOwnModels) {
    WriteOrders();
    KeepPeriod(kOrderTitle, "2026-02-01", "2026-02-28");
    const std::string text = PrintedPdf(kOrderRanking, [](CPrintDlg& dialog) {
        auto& job = *dialog.GetJob();
        EXPECT_EQ(std::string(job.ReportName.c_str()), "PalmaresCommandesArt!Client");
        Click(*dialog.GetPage(0), kSupplierOrders);
        EXPECT_EQ(std::string(job.ReportName.c_str()), "PalmaresCommandesArt!Fournisseur");
        Click(*dialog.GetPage(0), kCustomerOrders);
        EXPECT_EQ(std::string(job.ReportName.c_str()), "PalmaresCommandesArt!Client");
        Click(*dialog.GetPage(0), kSupplierOrders);
    });
    // The supplier order alone, under the suppliers' model.
    EXPECT_NE(text.find("fournisseurs"), std::string::npos) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Farine T55", "400,00", "240,00"}), 1u) << text;
    EXPECT_EQ(text.find("Sel gris"), std::string::npos) << text;
}

TEST_F(RankingPrintsTest, GroupedBySupplierTheFirstGroupsByTheirTotalsWithSubtotals) {
    WriteOrders();
    KeepPeriod(kOrderTitle, "2026-02-01", "2026-02-28");
    // Quantities: FRN02 210 (C), FRN01 150 (A 120, B 30), D without a supplier 5.
    std::string text = PrintedPdf(kOrderRanking, [](CPrintDlg& dialog) {
        Group(dialog, -1);
        TypeText(*dialog.GetPage(0), kCount, "2");
    });
    ASSERT_FALSE(text.empty());
    ExpectInOrder(text, {"Sel gris", "Salins du Midi", "Farine T55", "Farine T65", "Moulins Reunis",
                         "Total g"});
    EXPECT_EQ(tx::test::LinesWith(text, {"Total", "Salins du Midi", "210,00", "95,00"}), 1u)
        << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Total", "Moulins Reunis", "150,00", "186,00"}), 1u)
        << text;
    EXPECT_EQ(text.find("Levure"), std::string::npos) << text;

    // Every group: D forms a group of its own, whose caption begins with its code.
    text = PrintedPdf(kOrderRanking, [](CPrintDlg& dialog) { Group(dialog, -1); });
    EXPECT_EQ(tx::test::LinesWith(text, {"Total D / ", "Aucun", "5,00", "15,00"}), 1u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Total g", "365,00", "296,00"}), 1u) << text;

    // "Regrouper par :" unchecked: the ticked level is ignored.
    text = PrintedPdf(kOrderRanking, [](CPrintDlg& dialog) {
        Group(dialog, -1);
        Click(*dialog.GetPage(0), kGrouping);
    });
    EXPECT_EQ(text.find("Salins du Midi"), std::string::npos) << text;
    ExpectInOrder(text, {"Sel gris", "Farine T55", "Farine T65", "Levure"});
}

// A dossier with range axes offers the collections page: its code bounds keep the items of
// those collections.
TEST_F(RankingPrintsTest, TheCollectionsPageKeepsTheItemsOfItsCollections) {
    AppTables::Get().societe->Rec().SetNbNiveauxGammes(1);
    ASSERT_GE(Write(tx::rec::Collection::kTable,
                    [](unsigned char* buffer) {
                        tx::rec::Collection(buffer).SetCodeCollection("HIV26");
                    }),
              0);
    CArticle items;
    const std::string key = tx::print::stats::FixedKey("C", tx::rec::Article::kCodeWidth);
    const int32_t position = items.GetEqual(0, key.data(), int(key.size()));
    ASSERT_GE(position, 0);
    items.Rec().SetCodeCollection("HIV26");
    ASSERT_GE(items.Update(position), 0);
    WriteOrders();
    KeepPeriod(kOrderTitle, "2026-02-01", "2026-02-28");
    const std::string text = PrintedPdf(kOrderRanking, [](CPrintDlg& dialog) {
        // The pages after the items page (the generic items', the collections', the
        // currencies') are the sheet's only.
        ASSERT_EQ(dialog.GetSheet().GetPageCount(), 5);
        EXPECT_NE(dynamic_cast<COptionArticleGenerique*>(dialog.GetSheet().GetPage(2)), nullptr);
        dialog.GetSheet().SetActivePage(3);
        Pump();
        CWnd& collections = *dialog.GetSheet().GetPage(3);
        EXPECT_FALSE(collections.GetDlgItem(25680)->IsWindowVisible());
        TypeText(collections, 25678, "hiv26");
        TypeText(collections, 25679, "HIV26");
    });
    EXPECT_EQ(tx::test::LinesWith(text, {"Sel gris", "210,00", "95,00"}), 1u) << text;
    EXPECT_EQ(text.find("Farine"), std::string::npos) << text;
    EXPECT_EQ(text.find("Levure"), std::string::npos) << text;
}

// The amounts kept in the orders' currencies: one ranking line per item and currency, each
// currency closing on its own total.
TEST_F(RankingPrintsTest, AmountsInTheOrdersCurrenciesRankAndTotalEachCurrency) {
    using tx::documents::kCommandeClient;
    Order({2, 2, 2026}, "CLI0042", kCommandeClient, 1, {{"A", "Farine T55", 10, 1, 1}});
    Order({3, 2, 2026}, "CLI0007", kCommandeClient, 2,
          {{"A", "Farine T55", 40, 1, 1}, {"C", "Sel", 20, 1, 2}});
    ChangeLines(kCommandeClient, 2, [](tx::rec::Ligne& line) { line.SetCodeDevise("USD"); });
    ERegValue(ERegKey(kRegAppUser, kOrderTitle), "DeviseLocale").SetBool(false);
    KeepPeriod(kOrderTitle, "2026-02-01", "2026-02-28");
    const std::string text = PrintedPdf(kOrderRanking, nullptr);
    ASSERT_FALSE(text.empty());
    // USD before the dossier's currency (currencies descending after the figure): A 40 and
    // C 20 in USD, then A 10.
    ExpectInOrder(text, {"Farine T55", "USD", "40,00", "Sel gris", "USD", "20,00", "Total g",
                         "60,00", "Farine T55", "10,00", "Total g", "10,00"});
    EXPECT_EQ(tx::test::LinesWith(text, {"Total g"}), 2u) << text;
}

// The currencies page ranks only the order lines of the currencies chosen (a line of a currency
// the dossier does not know is not one of them); the warehouses page only those of the
// warehouses chosen, each under its header and closed on its total.
TEST_F(RankingPrintsTest, TheCurrenciesAndWarehousesPagesBoundTheOrderLines) {
    using tx::documents::kCommandeClient;
    Currency("USD", "Dollar", 1.1);
    Warehouse("ZS", "Entrepot Sud");
    Order({2, 2, 2026}, "CLI0042", kCommandeClient, 1, {{"A", "Farine T55", 10, 1, 1}});
    m_depot = "ZS";
    Order({3, 2, 2026}, "CLI0007", kCommandeClient, 2,
          {{"C", "Sel", 20, 1, 2}, {"B", "Farine T65", 5, 1, 1}});
    m_depot = nullptr;
    ChangeLines(kCommandeClient, 2, [](tx::rec::Ligne& line) {
        if (std::string(line.CodeArticle()) == "B")
            line.SetCodeDevise("USD");
    });
    KeepPeriod(kOrderTitle, "2026-02-01", "2026-02-28");
    // The currencies' page, then the warehouses', after the general, items, generic items and
    // collections pages.
    const struct {
        const char* name;
        std::function<void(CPrintDlg&)> act;
        std::vector<std::string> printed;
        bool perWarehouse;
    } cases[] = {
        {"the dollars",
         [](CPrintDlg& dialog) { ChooseCurrencies(ShowPage(dialog, 4), "Dollar", "Dollar"); },
         {"Farine T65"},
         false},
        {"the south warehouse",
         [](CPrintDlg& dialog) { ChooseDepots(dialog, 5, "ZS", "ZS"); },
         {"Sel gris", "Farine T65"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = PrintedPdf(kOrderRanking, c.act);
        std::vector<std::string> printed;
        for (const char* item : {"Sel gris", "Farine T55", "Farine T65"})
            if (text.find(item) != std::string::npos)
                printed.push_back(item);
        EXPECT_EQ(printed, c.printed) << text;
        if (c.perWarehouse)
            ExpectInOrder(text, {"Dépôt ZS", "Entrepot Sud", "Sel gris", "20,00", "Farine T65",
                                 "Total dépôt ZS", "Total g", "25,00"});
        else
            EXPECT_EQ(text.find("ZS"), std::string::npos) << text;
    }
}

TEST_F(RankingPrintsTest, NothingOrderedInThePeriodPrintsNothing) {
    WriteOrders();
    KeepPeriod(kOrderTitle, "2025-02-01", "2025-02-28");
    ModalScript script;
    ToPdf(script);
    RunMenu(kOrderRanking);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0], "Il n'y a rien \xE0 imprimer");
    m_boxes.shown.clear();
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        EXPECT_NE(entry.path().extension(), ".pdf") << entry.path();
}

TEST_F(RankingPrintsTest, RotationRanksTheDailyExitsOfTheCurrentWarehouse) {
    using tx::documents::kFacture;
    m_date = {10, 1, 2026};
    m_party = "FRN01";
    Document(tx::documents::kFactureFournisseur, "FF", 1,
             {{"A", "Farine T55", 500, 0.6, 1}, {"C", "Sel", 100, 0.1, 2}});
    Order({3, 2, 2026}, "CLI0042", kFacture, 2, {{"A", "Farine T55", 50, 1.2, 1}});
    Order({27, 2, 2026}, "CLI0042", kFacture, 3,
          {{"A", "Farine T55", 6, 1.2, 1}, {"C", "Sel", 14, 0.5, 2}, {"B", "Farine", 1, 2, 1}});
    Order({2, 3, 2026}, "CLI0042", kFacture, 4, {{"C", "Sel", 80, 0.5, 2}});
    KeepPeriod(kRotationTitle, 14, "2026-02-01", "2026-02-28");
    // February, 28 days: A 56 out, 2,00 a day, its stock of 444 lasts 222 days and its last
    // purchase of 100 lasts 50; C 14 out, 0,50 a day; B 1 out, 0,04 a day; D nothing.
    std::string text = PrintedPdf(kRotationRanking, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), kRotationTitle);
    });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(tx::test::LinesWith(text, {"Farine T55", "56,00", "2,00", "222,00", "50,00"}), 1u)
        << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Sel gris", "14,00", "0,50", "172,00", "200,00"}), 1u)
        << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Farine T65", "1,00", "0,04"}), 1u) << text;
    ExpectInOrder(text, {"Farine T55", "Sel gris", "Farine T65"});
    EXPECT_EQ(text.find("Levure"), std::string::npos) << text;

    // By generic item, the first group only: M1 (A and B, 57 out) before C (14).
    text = PrintedPdf(kRotationRanking, [](CPrintDlg& dialog) {
        Group(dialog, 0);
        TypeText(*dialog.GetPage(0), kCount, "1");
    });
    ExpectInOrder(text, {"Farine T55", "Farine T65", "Farines"});
    EXPECT_EQ(tx::test::LinesWith(text, {"Total", "Farines", "2,04"}), 1u) << text;
    EXPECT_EQ(text.find("Sel gris"), std::string::npos) << text;
}

} // namespace
