// The cross statistics over the program's own start, from their menu commands: the sales (or
// purchase) lines of the period added up per combination of the axes, nested in the order kept
// for the print, with the subtotals of the axes totalled and the grand total.
#include "core/Cp1252.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "platform/os/RegKey.h"
#include "print/options/CriteriaTree.h"
#include "print/options/OptionPeriodeJours.h"
#include "print/options/RangeValuesPages.h"
#include "tables/base/AppTables.h"
#include "tests/support/ItemRecords.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "windows/controls/ProgressDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using namespace tx::print;
using namespace tx::test;

constexpr UINT kCustomerCrossStatistics = 20081;
constexpr UINT kSupplierCrossStatistics = 20083;
constexpr const char* kCustomerCrossTitle = "Statistiques crois\xC3\xA9"
                                            "es (Clients)";
constexpr const char* kSupplierCrossTitle = "Statistiques crois\xC3\xA9"
                                            "es (Fournisseurs)";

class CrossStatsTest : public ListPrintTest {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        tx::test::InsertFamily("F1", "Farines", false);
        tx::test::InsertFamily("F2", "Sels", true);
        tx::test::InsertItem("A", "Farine T55", "F1");
        tx::test::InsertItem("B", "Farine T65", "F1");
        tx::test::InsertItem("C", "Sel gris", "F2");
        Customer("CLI0042", "Boulangerie Martin");
        Customer("CLI0007", "Patisserie Durand");
    }
    // Document `kind` <number> of `customer` on `date`, its lines naming the customer as the
    // program's entry does.
    void At(EDate date, const char* customer, int kind, int32_t number,
            const std::vector<LineSpec>& lines) {
        m_date = date;
        m_party = customer;
        Document(kind, "PC", number, lines);
        ChangeLines(kind, number, [&](tx::rec::Ligne& line) { line.SetCodeTiers(customer); });
    }
    // Document `kind` <number> carried into another one.
    static void MarkTransferred(int kind, int32_t number) {
        GDataTable documents{int(tx::rec::Piece::kTable)};
        for (int32_t pos = documents.GetFirst(); pos >= 0; pos = documents.GetNext()) {
            tx::rec::Piece document(documents.GetBuffer());
            if (document.TypePiece() == kind && document.Numero() == number) {
                document.SetEtatTransfert(1);
                ASSERT_GE(documents.Update(pos), 0);
            }
        }
    }
    // February and March counted; a transferred delivery note and April not.
    void WriteSales() {
        using namespace tx::documents;
        At({2, 2, 2026}, "CLI0042", kFacture, 1, {{"A", "A", 100, 1.2, 1}, {"C", "C", 10, 0.5, 2}});
        At({9, 3, 2026}, "CLI0042", kFacture, 2, {{"A", "A", 50, 1.2, 1}});
        At({9, 2, 2026}, "CLI0007", kFacture, 3, {{"B", "B", 20, 2, 1}});
        At({10, 2, 2026}, "CLI0007", kCommandeClient, 4, {{"A", "A", 5, 1, 1}});
        At({11, 2, 2026}, "CLI0007", kBonLivraison, 5, {{"A", "A", 7, 3, 1}});
        MarkTransferred(kBonLivraison, 5);
        At({1, 4, 2026}, "CLI0007", kFacture, 6, {{"A", "A", 9, 8, 1}});
    }
    // The settings the print titled `title` opens on: February to March, the axes totalled and
    // their order (customers: year 0, month 1, representative 2, customer 3, family 4, item 5;
    // suppliers: year 0, month 1, supplier 2, family 3, item 4), outermost first.
    static void KeepChoices(std::vector<const char*> totalled, std::vector<int> order,
                            const char* title = kCustomerCrossTitle) {
        const std::string key = tx::core::Utf8ToCp1252Lossy(title);
        KeepPeriod(key.c_str(), 14, "2026-02-01", "2026-03-31");
        const ERegKey settings(kRegAppUser, key.c_str());
        for (const char* axis : totalled)
            ERegValue(settings, tx::core::Utf8ToCp1252Lossy(axis).c_str()).Set(1);
        for (size_t pos = 0; pos < order.size(); ++pos)
            ERegValue(settings, ("Ordre" + std::to_string(pos)).c_str()).Set(order[pos]);
    }
    // The tree of the general page: the nesting order, outermost first, under its root.
    static CCriteriaTree& OrderTree(CPrintDlg& dialog) {
        auto* tree = dynamic_cast<CCriteriaTree*>(ShowPage(dialog, 0).GetDlgItem(25768));
        EXPECT_NE(tree, nullptr);
        return *tree;
    }
};

// The nesting order kept from the last run, or dragged in the page's tree from the default
// order, nests the print the same way; the order dragged is kept for the next run.
TEST_F(CrossStatsTest, CustomersThenItemsThenMonthsNestTheirSubtotals) {
    WriteSales();
    constexpr int kYear = 0, kMonth = 1, kCustomer = 3, kItem = 5;
    const std::vector<int> order = {kCustomer, kItem, kMonth, kYear, 2, 4};
    struct Way {
        const char* name;
        std::vector<int> kept;
        std::function<void(CCriteriaTree&)> drag;
    };
    const Way ways[] = {{"kept", order, nullptr},
                        {"dragged", {0, 1, 2, 3, 4, 5}, [](CCriteriaTree& tree) {
                             // Onto the root an item becomes the first; onto another, it follows.
                             EXPECT_TRUE(tree.MoveItem(tree.ItemOf(kItem), tree.Root()));
                             EXPECT_TRUE(tree.MoveItem(tree.ItemOf(kCustomer), tree.Root()));
                             EXPECT_TRUE(tree.MoveItem(tree.ItemOf(kMonth), tree.ItemOf(kItem)));
                             EXPECT_FALSE(tree.MoveItem(tree.Root(), tree.ItemOf(kItem)));
                             EXPECT_FALSE(tree.MoveItem(tree.ItemOf(kYear), tree.ItemOf(kYear)));
                         }}};
    for (const Way& way : ways) {
        KeepChoices({"Tiers", "Articles", "Mois"}, way.kept);
        const std::string text = PrintedPdf(kCustomerCrossStatistics, [&way](CPrintDlg& dialog) {
            EXPECT_EQ(dialog.GetReportTitle(),
                      tx::core::Utf8ToCp1252Lossy(kCustomerCrossTitle).c_str());
            if (way.drag)
                way.drag(OrderTree(dialog));
        });
        ASSERT_FALSE(text.empty()) << way.name;
        // In text order: a month of an item inside its item inside its customer, customers in
        // code order; quantity, then amount.
        const std::vector<std::vector<std::string>> nested = {
            {"Total mois", "5,00", "5,00"},      // CLI0007, item A, February: the open order
            {"Total article", "20,00", "40,00"}, // CLI0007, item B
            {"Total client", "CLI0007", "25,00", "45,00"},
            {"Total mois", "100,00", "120,00"}, // CLI0042, item A, February
            {"Total mois", "50,00", "60,00"},   // CLI0042, item A, March
            {"Total article", "150,00", "180,00"},
            {"Total article", "10,00", "5,00"}, // item C
            {"Total client", "CLI0042", "160,00", "185,00"},
            {"Total g\xC3\xA9n\xC3\xA9ral", "185,00", "230,00"},
        };
        ExpectInTextOrder(text, nested);
        // Headers name the customers; the transferred delivery note and April count nowhere.
        EXPECT_NE(text.find("Patisserie Durand"), std::string::npos) << text;
        for (const char* absent : {"21,00", "72,00", "Total famille", "Total ann"})
            EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
        const ERegKey settings(kRegAppUser,
                               tx::core::Utf8ToCp1252Lossy(kCustomerCrossTitle).c_str());
        for (size_t pos = 0; pos < order.size(); ++pos)
            EXPECT_EQ(ERegValue(settings, ("Ordre" + std::to_string(pos)).c_str()).Get(-1),
                      order[pos])
                << way.name << " " << pos;
    }
}

// Day by day, the period counts the days typed, not their whole months; back to months, the
// month controls come back.
TEST_F(CrossStatsTest, TheDailyFormCountsTheDaysTyped) {
    WriteSales();
    KeepChoices({}, {});
    const std::string text = PrintedPdf(kCustomerCrossStatistics, [](CPrintDlg& dialog) {
        CWnd& general = ShowPage(dialog, 0);
        const auto shown = [&general](UINT id) {
            return general.GetDlgItem(int(id))->GetWidget()->isVisibleTo(general.GetWidget());
        };
        EXPECT_TRUE(shown(COptionPeriodeJours::IDC_START));
        EXPECT_FALSE(shown(COptionPeriodeJours::IDC_DAY_START));
        Click(general, COptionPeriodeJours::IDC_DAILY);
        Pump();
        EXPECT_FALSE(shown(COptionPeriodeJours::IDC_START));
        EXPECT_TRUE(shown(COptionPeriodeJours::IDC_DAY_START));
        for (auto [id, day] : {std::pair{UINT(COptionPeriodeJours::IDC_DAY_START), "05/02/2026"},
                               {COptionPeriodeJours::IDC_DAY_END, "31/03/2026"}}) {
            auto* edit = dynamic_cast<CDateEdit*>(general.GetDlgItem(int(id)));
            ASSERT_NE(edit, nullptr);
            edit->SetWindowText(day);
            edit->ValidateOnLeave(nullptr);
        }
        Pump();
    });
    // The invoice of 2 February is left out: 50 + 20 + 5 units for 60 + 40 + 5.
    EXPECT_EQ(LinesWith(text, {"Total g\xC3\xA9n\xC3\xA9ral", "75,00", "105,00"}), 1u) << text;
}

TEST_F(CrossStatsTest, AFamilySumsQuantitiesOnlyWhenItSaysSoAndUntotalledAxesKeepTheirHeaders) {
    WriteSales();
    KeepChoices({"Mois", "Familles d'articles"}, {0, 1, 2, 3, 4, 5});
    const std::string text = PrintedPdf(kCustomerCrossStatistics);
    ASSERT_FALSE(text.empty());
    // F1 shows its amounts without quantities; F2 adds its quantities.
    EXPECT_EQ(LinesWith(text, {"Total famille", "F1", "120,00"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total famille", "F1", "100,00"}), 0u) << text;
    EXPECT_EQ(LinesWith(text, {"Total famille", "F2", "10,00", "5,00"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total mois", "135,00", "170,00"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total mois", "50,00", "60,00"}), 1u) << text;
    // The customers are not totalled but still head their lines.
    EXPECT_EQ(text.find("Total client"), std::string::npos) << text;
    EXPECT_NE(text.find("Boulangerie Martin"), std::string::npos) << text;
}

// Purchases by supplier, then item, then month: a supplier order counts what is still to be
// received, a transferred reception, April and the sales nothing, and an item whose amounts are
// all 0 gets no subtotal although its quantity counts.
TEST_F(CrossStatsTest, SuppliersThenItemsThenMonthsCountWhatIsStillToBeReceived) {
    using namespace tx::documents;
    tx::test::InsertItem("D", "Sachets", "F2");
    Supplier("FRN01", "Minoterie Dupuis");
    Supplier("FRN02", "Salines de l'Ouest");
    At({2, 2, 2026}, "FRN01", kFactureFournisseur, 1,
       {{"A", "A", 100, 1.2, 1}, {"C", "C", 10, 0.5, 2}, {"D", "D", 4, 0, 1}});
    At({9, 2, 2026}, "FRN02", kReception, 2, {{"B", "B", 20, 2, 1}});
    At({10, 2, 2026}, "FRN01", kCommandeFournisseur, 3, {{"A", "A", 5, 1, 1}});
    ChangeLines(kCommandeFournisseur, 3, [](tx::rec::Ligne& line) { line.SetQuantiteLivree(2); });
    At({11, 2, 2026}, "FRN02", kReception, 4, {{"A", "A", 7, 3, 1}});
    MarkTransferred(kReception, 4);
    At({1, 4, 2026}, "FRN01", kFactureFournisseur, 5, {{"A", "A", 9, 8, 1}});
    At({3, 2, 2026}, "CLI0042", kFacture, 6, {{"A", "A", 1000, 1, 1}});
    KeepChoices({"Tiers", "Articles", "Mois"}, {2, 4, 1, 0, 3}, kSupplierCrossTitle);
    const std::string text = PrintedPdf(kSupplierCrossStatistics, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetReportTitle(),
                  tx::core::Utf8ToCp1252Lossy(kSupplierCrossTitle).c_str());
    });
    ASSERT_FALSE(text.empty());
    ExpectInTextOrder(text, {
                                {"Minoterie Dupuis"},
                                {"Total mois", "103,00", "125,00"}, // 100 invoiced + 3 awaited
                                {"Total article", "103,00", "125,00"},
                                {"Total article", "10,00", "5,00"}, // item C
                                {"Total fournisseur", "FRN01", "117,00", "130,00"},
                                {"Salines de l'Ouest"},
                                {"Total article", "20,00", "40,00"},
                                {"Total fournisseur", "FRN02", "20,00", "40,00"},
                                {"Total g\xC3\xA9n\xC3\xA9ral", "137,00", "170,00"},
                            });
    EXPECT_EQ(LinesWith(text, {"Total article", "4,00"}), 0u) << text;
    for (const char* absent : {"21,00", "72,00", "1 000,00", "Total commercial", "Total ann"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
}

// The lines are counted behind a progress window; a user who stops it at once gets what was
// counted so far.
TEST_F(CrossStatsTest, StoppedWhileCountingItPrintsWhatWasCounted) {
    WriteSales();
    KeepChoices({"Tiers"}, {3, 5, 1, 0, 2, 4});
    bool pressed = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&pressed] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = dynamic_cast<CProgressPrintDlg*>(CWnd::FromHandlePermanent(window));
            if (pressed || progress == nullptr || !window->isVisible())
                continue;
            EXPECT_EQ(progress->GetWindowText(), "Pr\xE9paration de l'impression...");
            qobject_cast<QAbstractButton*>(progress->GetDlgItem(IDCANCEL)->GetWidget())->click();
            pressed = true;
        }
    });
    user.start(0);
    const std::string text = PrintedPdf(kCustomerCrossStatistics);
    user.stop();
    EXPECT_TRUE(pressed);
    // Every line would total 185 units; one line was counted.
    ASSERT_EQ(LinesWith(text, {"Total g\xC3\xA9n\xC3\xA9ral"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total g\xC3\xA9n\xC3\xA9ral", "185,00"}), 0u) << text;
    EXPECT_EQ(LinesWith(text, {"Total client"}), 1u) << text;
}

// Per warehouse, each warehouse chosen crosses its own lines under its header, closes its open
// subtotals and its own subtotal, and the next one starts on a page of its own.
TEST_F(CrossStatsTest, EachWarehouseChosenCrossesItsOwnLinesUnderItsHeader) {
    WriteSales();
    Warehouse("ZS", "Entrepot Sud");
    m_depot = "ZS";
    At({12, 2, 2026}, "CLI0007", tx::documents::kFacture, 7, {{"C", "C", 4, 2.5, 2}});
    const std::string main(AppTables::Get().DepotDefaut().c_str());
    KeepChoices({"Tiers"}, {3, 5, 1, 0, 2, 4});
    const std::string text = PrintedPdf(kCustomerCrossStatistics, [&main](CPrintDlg& dialog) {
        ChooseDepots(dialog, dialog.GetSheet().GetPageCount() - 1, main.c_str(), "ZS");
    });
    ASSERT_FALSE(text.empty());
    ExpectInTextOrder(text, {
                                {"D\xC3\xA9p\xC3\xB4t :", main},
                                {"Total client", "CLI0007", "25,00", "45,00"},
                                {"Total client", "CLI0042", "160,00", "185,00"},
                                {"Total d\xC3\xA9p\xC3\xB4t", main, "185,00", "230,00"},
                                {"D\xC3\xA9p\xC3\xB4t :", "ZS", "Entrepot Sud"},
                                {"Total client", "CLI0007", "4,00", "10,00"},
                                {"Total d\xC3\xA9p\xC3\xB4t", "ZS", "4,00", "10,00"},
                                {"Total g\xC3\xA9n\xC3\xA9ral", "189,00", "240,00"},
                            });
}

// In a dossier of ranges the generic items page follows the items page and keeps the sales of
// the variants of the generic items chosen.
TEST_F(CrossStatsTest, TheGenericItemsPageKeepsTheVariantsOfTheGenericItemsChosen) {
    WriteSales();
    Ranges(1, {"FARINES"}, {{tx::rec::Gamme1::kTable, "S"}});
    MakeVariant("B", "FARINES", "S");
    KeepChoices({"Tiers", "Articles", "Mois"}, {3, 5, 1, 0, 2, 4});
    const std::string text = PrintedPdf(kCustomerCrossStatistics, [](CPrintDlg& dialog) {
        ASSERT_NE(dynamic_cast<COptionArticleGenerique*>(dialog.GetSheet().GetPage(2)), nullptr);
        TypeText(ShowPage(dialog, 2), COptionArticleGenerique::IDC_MASTER_FROM, "FARINES");
    });
    ExpectInTextOrder(text, {{"Total article", "20,00", "40,00"},
                             {"Total client", "CLI0007", "20,00", "40,00"},
                             {"Total g\xC3\xA9n\xC3\xA9ral", "20,00", "40,00"}});
    EXPECT_EQ(text.find("CLI0042"), std::string::npos) << text;
}

} // namespace
