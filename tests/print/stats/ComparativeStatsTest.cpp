// The comparative statistics over the program's own start, from their menu commands: per
// customer (supplier) the item lines of four periods summed from the documents, ranked by their
// total, with the evolutions from period to period and the grand total.
#include "core/ResourceText.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Ligne.h"
#include "env/DateFmt.h"
#include "platform/os/RegKey.h"
#include "print/options/RangeValuesPages.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tests/support/ItemRecords.h"
#include "tests/support/ListPrintFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace tx::print;
using namespace tx::test;

constexpr UINT kCustomerComparatives = 20038, kSupplierComparatives = 20787;
// The turnover bounds of the periods page.
constexpr int kTurnoverFrom = 7403, kTurnoverTo = 7404;

class ComparativeStatsTest : public ListPrintTest {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        Customer("C1", "Alpha");
        Customer("C2", "Beta");
        Customer("C3", "Gamma");
        Customer("C4", "Delta");
        Supplier("F1", "Moulins Reunis");
    }
    // Document `kind` <number> of `party` on `date` with its lines, which name the party as the
    // program's entry does.
    void At(EDate date, const char* party, int kind, int32_t number,
            const std::vector<LineSpec>& lines) {
        m_date = date;
        m_party = party;
        Document(kind, "PC", number, lines);
        ChangeLines(kind, number, [&](tx::rec::Ligne& line) { line.SetCodeTiers(party); });
    }
    // The four periods the dialog opens on: the months of January to April 2026.
    static void KeepFourMonths() {
        const char* const ends[] = {"2026-01-31", "2026-02-28", "2026-03-31", "2026-04-30"};
        for (int k = 0; k < 4; ++k) {
            const std::string key = "Stat.Comp Date" + std::to_string(k + 1);
            const ERegKey settings(kRegAppUser, key.c_str());
            ERegValue(settings, "Date D\xE9"
                                "but")
                .Set(Chaine(("2026-0" + std::to_string(k + 1) + "-01").c_str()));
            ERegValue(settings, "Date Fin").Set(Chaine(ends[k]));
        }
    }
    // The sales of the customers over the four months.
    void WriteSales() {
        using namespace tx::documents;
        At({15, 1, 2026}, "C1", kFacture, 1, {{"A", "A", 10, 100, 1}});
        At({1, 2, 2026}, "C1", kFacture, 2, {{"A", "A", 10, 125, 1}});
        At({30, 4, 2026}, "C1", kFacture, 3, {{"B", "B", 5, 100, 1}});
        At({10, 1, 2026}, "C1", kCommandeClient, 4, {{"A", "A", 1, 777, 1}}); // an order
        At({1, 5, 2026}, "C1", kFacture, 5, {{"A", "A", 1, 888, 1}});         // after the periods
        At({20, 1, 2026}, "C2", kTicket, 6, {{"A", "A", 20, 100, 1}});
        At({5, 4, 2026}, "C2", kFacture, 7, {{"B", "B", 1, 750, 1}});
        At({28, 2, 2026}, "C3", kFacture, 8, {{"A", "A", 30, 100, 1}});
        At({1, 3, 2026}, "C3", kFacture, 9, {{"B", "B", -1, 100, 1}}); // taken back
        At({1, 3, 2026}, "F1", kFactureFournisseur, 10, {{"A", "A", 1, 999, 1}});
    }
};

TEST_F(ComparativeStatsTest, CustomersAreRankedByTheirTotalWithTheirEvolutions) {
    WriteSales();
    KeepFourMonths();
    const std::string text = PrintedPdf(kCustomerComparatives, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Statistiques comparatives");
    });
    ASSERT_FALSE(text.empty());
    // Rank, code, the four periods, the total and the evolutions 2/1, 3/2, 4/3 (0 beside an
    // empty period); a period taken back prints with its sign.
    const struct {
        const char* rank;
        const char* code;
        std::vector<std::string> figures;
    } lines[] = {
        {"1", "C3", {"0,00", "3 000,00", "-100,00", "2 900,00", "-1,03"}},
        {"2", "C1", {"1 000,00", "1 250,00", "500,00", "2 750,00", "0,25"}},
        {"3", "C2", {"2 000,00", "750,00", "2 750,00"}},
    };
    size_t previous = 0;
    for (const auto& line : lines) {
        std::istringstream rows(text);
        bool found = false;
        for (std::string row; std::getline(rows, row) && !found;) {
            found = row.find(std::string(line.rank) + " ") != std::string::npos &&
                    row.find(std::string(line.code) + " ") != std::string::npos;
            for (const std::string& figure : line.figures)
                found = found && row.find(figure) != std::string::npos;
            if (found) {
                EXPECT_GT(text.find(row), previous) << line.code << "\n" << text;
                previous = text.find(row);
            }
        }
        EXPECT_TRUE(found) << line.code << "\n" << text;
    }
    EXPECT_EQ(tx::test::LinesWith(text, {"Total général", "3 000,00", "4 250,00", "-100,00",
                                         "1 250,00", "8 400,00", "0,42", "-1,02", "-13,50"}),
              1u)
        << text;
    // No sales, an order, a supplier invoice and a line after the periods print nothing.
    for (const char* absent : {"Delta", "777", "888", "999"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
    // The total chart shows the first period's total under its label.
    EXPECT_EQ(tx::test::LinesWith(text, {"3000,00"}), 1u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Du 01/01/2026 Au 31/01/2026"}), 1u) << text;
}

TEST_F(ComparativeStatsTest, TheTurnoverBoundsKeepTheTotalsWithinThemInThousands) {
    WriteSales();
    KeepFourMonths();
    const std::string text = PrintedPdf(kCustomerComparatives, [](CPrintDlg& dialog) {
        CWnd& periods = ShowPage(dialog, 0);
        Click(periods, IDC_THOUSANDS);
        TypeText(periods, kTurnoverFrom, "2,8");
        TypeText(periods, kTurnoverTo, "3");
    });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(tx::test::LinesWith(text, {"C3", "3,00", "-0,10", "2,90"}), 1u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Total général", "3,00", "-0,10", "2,90"}), 1u) << text;
    EXPECT_EQ(text.find("Alpha"), std::string::npos) << text;
    EXPECT_EQ(text.find("Beta"), std::string::npos) << text;
}

// Bounds no account reaches leave nothing to print: the user is told so and no file is made.
TEST_F(ComparativeStatsTest, BoundsNoAccountReachesAreToldThereIsNothingToPrint) {
    WriteSales();
    KeepFourMonths();
    tx::ui::ModalScript script;
    ToPdf(script, [](CPrintDlg& dialog) {
        CWnd& periods = ShowPage(dialog, 0);
        TypeText(periods, kTurnoverFrom, "100000");
        TypeText(periods, kTurnoverTo, "200000");
    });
    RunMenu(kCustomerComparatives);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(m_boxes.shown, std::vector<std::string>{std::string(
                                 tx::core::ResourceText(tx::res::ids::kRienAImprimer).c_str())});
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        EXPECT_NE(entry.path().extension(), ".pdf") << entry.path();
}

TEST_F(ComparativeStatsTest, SuppliersComparedOverFourQuartersEndingThisMonthByDefault) {
    using namespace tx::documents;
    EDate today, firstDay, dayBefore;
    today.Today();
    firstDay = today;
    firstDay.day = 1;
    firstDay.SetNbMonths(-11); // the first day of the first quarter
    dayBefore = firstDay;
    dayBefore.Add(-1, 0, 0);
    At(today, "F1", kFactureFournisseur, 1, {{"A", "A", 1, 40, 1}});
    At(firstDay, "F1", kFactureFournisseur, 2, {{"A", "A", 1, 10, 1}});
    At(dayBefore, "F1", kFactureFournisseur, 3, {{"A", "A", 1, 666, 1}});
    At(today, "C1", kFacture, 4, {{"A", "A", 1, 555, 1}});
    const std::string text = PrintedPdf(kSupplierComparatives, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Statistiques comparatives founisseurs");
    });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(tx::test::LinesWith(text, {"F1", "Moulins Reunis", "10,00", "40,00", "50,00"}), 1u)
        << text;
    for (const char* absent : {"666", "555", "Alpha"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
    // The periods shown are kept for the next print.
    EDate end = today;
    end.SetLastDayOfMonth();
    EXPECT_EQ(
        std::string(ERegValue(ERegKey(kRegAppUser, "Stat.Comp Date4"), "Date Fin").Get("").c_str()),
        std::string(end.Format(DateFmt(Chaine("yyyy-MM-dd"))).c_str()));
}

// Per warehouse, each warehouse chosen ranks its own accounts under its header and closes on its
// subtotal; the grand total sums them all.
TEST_F(ComparativeStatsTest, EachWarehouseChosenRanksItsOwnAccounts) {
    WriteSales();
    KeepFourMonths();
    Warehouse("ZS", "Entrepot Sud");
    m_depot = "ZS";
    At({10, 2, 2026}, "C1", tx::documents::kFacture, 11, {{"A", "A", 10, 50, 1}});
    At({10, 3, 2026}, "C4", tx::documents::kFacture, 12, {{"A", "A", 1, 200, 1}});
    const std::string main(AppTables::Get().DepotDefaut().c_str());
    const std::string text = PrintedPdf(kCustomerComparatives, [&main](CPrintDlg& dialog) {
        ChooseDepots(dialog, dialog.GetSheet().GetPageCount() - 1, main.c_str(), "ZS");
    });
    ASSERT_FALSE(text.empty());
    const std::vector<std::vector<std::string>> rows = {
        {"Dépôt :", main},
        {"C3 ", "2 900,00"},
        {"Total dépôt", main, "8 400,00"},
        {"Dépôt :", "ZS", "Entrepot Sud"},
        {"C1 ", "500,00"},
        {"C4 ", "Delta", "200,00"},
        {"Total dépôt", "ZS", "500,00", "200,00", "700,00"},
        {"Total général", "9 100,00"},
    };
    ExpectInTextOrder(text, rows);
}

// In a dossier of ranges the generic items page follows the items page and keeps the sales of
// the variants of the generic items chosen.
TEST_F(ComparativeStatsTest, TheGenericItemsPageKeepsTheVariantsOfTheGenericItemsChosen) {
    tx::test::InsertItem("A", "Farine T55", "");
    tx::test::InsertItem("B", "Farine T65", "");
    WriteSales();
    KeepFourMonths();
    Ranges(1, {"FARINES"}, {{tx::rec::Gamme1::kTable, "S"}});
    MakeVariant("B", "FARINES", "S");
    const std::string text = PrintedPdf(kCustomerComparatives, [](CPrintDlg& dialog) {
        ASSERT_NE(dynamic_cast<COptionArticleGenerique*>(dialog.GetSheet().GetPage(3)), nullptr);
        TypeText(ShowPage(dialog, 3), COptionArticleGenerique::IDC_MASTER_FROM, "FARINES");
    });
    // Only B's sales: C1's and C2's in April, C3's taken back in March.
    EXPECT_EQ(tx::test::LinesWith(text, {"C2 ", "750,00"}), 1u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"C1 ", "500,00"}), 1u) << text;
    for (const char* absent : {"1 000,00", "3 000,00", "2 000,00"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
}

} // namespace
