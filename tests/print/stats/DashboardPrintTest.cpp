// The printed dashboard over the program's own start, from its menu command: the years of the
// range chosen, each with its months and totals, then over several years their total, the
// month-by-month comparison with its evolutions and the distribution between the years.
#include "core/Cp1252.h"
#include "platform/os/RegKey.h"
#include "tables/reference/CTableauBord.h"
#include "tests/support/ListPrintFixture.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/PeriodCombo.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace tx::test;

constexpr UINT kDashboardPrint = 20138;
// The year pickers "De :" and "A :" of its page.
constexpr int kStartYear = 25265, kEndYear = 25267;
const std::string kDashboardTitle = tx::core::Utf8ToCp1252Lossy("Impression du Tableau de bord");

class DashboardPrintTest : public ListPrintTest {
protected:
    // The customer year `year` of the dossier's dashboard: turnover and margin by month
    // (January first).
    static void Year(int16_t year, std::map<int, std::pair<double, double>> months) {
        CTableauBord dashboard;
        dashboard.InitBuffer();
        tx::rec::TableauBord record = dashboard.Rec();
        record.SetTypeEnreg(CTableauBord::kTypeClients);
        record.SetAnnee(year);
        for (const auto& [month, figures] : months) {
            record.SetMontantHT(month - 1, figures.first);
            record.SetMarge(month - 1, figures.second);
        }
        ASSERT_GE(dashboard.Insert(), 0);
    }
    // The years the print opens on, as the day dates kept under its title.
    static void KeepYears(const sDate& start, const sDate& end) {
        EComboDefaultDate::SaveDate(kDashboardTitle.c_str(),
                                    "Date D\xE9"
                                    "but",
                                    start);
        EComboDefaultDate::SaveDate(kDashboardTitle.c_str(), "Date Fin", end);
    }
    static sDate Kept(const char* value) {
        sDate date;
        EXPECT_TRUE(EComboDefaultDate::ReadSavedDate(kDashboardTitle.c_str(), value, date));
        return date;
    }
};

TEST_F(DashboardPrintTest, ThreeYearsOfSixPrintTheirMonthsTotalComparisonAndDistribution) {
    for (const int16_t outside : {2019, 2020, 2024})
        Year(outside, {{1, {99999, 1}}});
    Year(2021, {{1, {1000.4, 300.25}}, {3, {-200, 0}}});
    Year(2022, {{1, {1500, 0}}, {2, {800, 0}}, {3, {100, 0}}});
    Year(2023, {{1, {3000, 0}}, {2, {400, 0}}, {3, {50, 0}}});
    KeepYears({15, 6, 2021}, {2, 3, 2023});
    const std::string text = PrintedPdf(kDashboardPrint, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetReportTitle(), kDashboardTitle.c_str());
    });
    ASSERT_FALSE(text.empty());
    // Each year: its months whole, a negative month with its sign, its totals.
    EXPECT_EQ(LinesWith(text, {"1 000,00", "300,25"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"-200,00"}), 2u) << text; // its month and the comparison
    for (const auto& [turnover, margin] : {std::pair{"800,00", "300,25"},
                                           {"2 400,00", "0,00"},
                                           {"3 450,00", "0,00"},
                                           {"6 650,00", "300,25"}})
        EXPECT_EQ(LinesWith(text, {"Total", turnover, margin}), 1u) << turnover << "\n" << text;
    EXPECT_LT(text.find("3 450,00"), text.find("6 650,00")) << "the total follows the years";
    // The total of the three years month by month, then the comparison of the years and their
    // evolutions in percent (0 beside a month of no turnover), then the distribution.
    EXPECT_EQ(LinesWith(text, {"5 500,00", "300,25"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"1 200,00"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"2021", "1 000,00", "-200,00", "800,00"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"2022", "1 500,00", "800,00", "100,00", "2 400,00"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"2021", "50,00 %", "0,00 %", "200,00 %"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"2022", "100,00 %", "-50,00 %", "-50,00 %", "43,75 %"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"2023", "3 450,00"}), 2u) << text; // comparison, distribution
    EXPECT_EQ(text.find("99 999"), std::string::npos) << text;
    // The period kept is whole years, whatever days the pickers held.
    EXPECT_EQ(Kept("Date D\xE9"
                   "but"),
              sDate(1, 1, 2021));
    EXPECT_EQ(Kept("Date Fin"), sDate(31, 12, 2023));
}

// One year alone ends the print after it; its turnovers are whole, in thousands when the company
// dashboard window asked for it, its margins as they are.
TEST_F(DashboardPrintTest, OneYearPrintsAloneWithTurnoversWholeOrInThousands) {
    Year(2025, {{1, {12345.67, 1234.56}}});
    Year(2026, {{1, {777, 0}}});
    KeepYears({1, 1, 2025}, {31, 12, 2025});
    ERegValue thousands(ERegKey(kRegAppUser, "Tableau Bord"), "KF");
    for (const auto& [inThousands, turnover] : {std::pair{false, "12 346,00"}, {true, "12,00"}}) {
        thousands.Set(inThousands ? 1 : 0);
        const std::string text = PrintedPdf(kDashboardPrint);
        ASSERT_FALSE(text.empty());
        // January, then the year's total.
        EXPECT_EQ(LinesWith(text, {turnover, "1 234,56"}), 2u) << inThousands << "\n" << text;
        EXPECT_EQ(LinesWith(text, {"Total", turnover, "1 234,56"}), 1u) << text;
        for (const char* absent : {"777,00", "Total des ann", "Comparaison", "%"})
            EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
    }
}

// The year pickers show the years alone and take a year typed alone: the print runs over it.
TEST_F(DashboardPrintTest, YearPickersShowAndTakeTheYearsAlone) {
    Year(2025, {{1, {12345.67, 1234.56}}});
    Year(2026, {{1, {777, 0}}});
    KeepYears({1, 1, 2026}, {31, 12, 2026});
    const std::string text = PrintedPdf(kDashboardPrint, [](CPrintDlg& dialog) {
        CWnd& page = ShowPage(dialog, 0);
        for (const int id : {kStartYear, kEndYear}) {
            auto* edit = dynamic_cast<CDateEdit*>(page.GetDlgItem(id));
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->GetWindowText(), "2026");
            edit->SetWindowText("2025");
            EXPECT_TRUE(edit->ValidateOnLeave(nullptr));
        }
    });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(LinesWith(text, {"Total", "12 346,00", "1 234,56"}), 1u) << text;
    EXPECT_EQ(text.find("777,00"), std::string::npos) << text;
    EXPECT_EQ(Kept("Date D\xE9"
                   "but"),
              sDate(1, 1, 2025));
    EXPECT_EQ(Kept("Date Fin"), sDate(31, 12, 2025));
}

} // namespace
