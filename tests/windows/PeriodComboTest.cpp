// Period combos: the dates of each named period (a month's year, the month form, custom and
// inventory dates), the entries offered, the opening period and the kept settings.
#include "windows/controls/PeriodCombo.h"
#include "MainFrameTest.h"
#include "env/DateFmt.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "windows/controls/DateEdits.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

using tx::period::Entry;

// Checks the date arithmetic of the periods on its own, then the combos that offer them in real
// windows. ApplyEntry receives today and the inventory date as arguments, so its cases do not
// depend on the clock. The combo tests go through Create, an optional SetTable, Init and
// ApplyPeriod, in that order, and read the result in the fixture's `start` and `end`, which the
// combo writes through pointers. Settings kept under a sub key go to a temporary folder that lives
// for one test.
TEST(PeriodDates, EachEntryGivesItsDates) {
    const sDate today(15, 1, 2025);
    const sDate inventory(30, 11, 2024);
    const sDate invalid(31, 2, 2024);
    // Today is in January, so a later month belongs to the year before: month 2 gives 1 to 29
    // February 2024, a leap year. In the month form both dates are first days, and twelve months
    // run from 1/2/2024 to 1/1/2025, both months counted. For a custom period an invalid date
    // becomes today and a valid one stays.
    const struct {
        Entry entry;
        int month;
        bool monthly;
        sDate start0, end0; // the dates before
        sDate start, end;
    } cases[] = {
        {Entry::Today, 0, false, {}, {}, today, today},
        {Entry::Yesterday, 0, false, {}, {}, {14, 1, 2025}, {14, 1, 2025}},
        {Entry::TwelveMonths, 0, false, {}, {}, {15, 1, 2024}, today},
        {Entry::CurrentYear, 0, false, {}, {}, {1, 1, 2025}, {31, 12, 2025}},
        {Entry::Month, 12, false, {}, {}, {1, 12, 2024}, {31, 12, 2024}}, // December in January
        {Entry::Month, 1, false, {}, {}, {1, 1, 2025}, {31, 1, 2025}},
        {Entry::Month, 2, false, {}, {}, {1, 2, 2024}, {29, 2, 2024}},
        {Entry::Custom, 0, false, invalid, {3, 3, 2024}, today, {3, 3, 2024}},
        {Entry::LastInventory, 0, false, {}, {}, inventory, today},
        {Entry::TwelveMonths, 0, true, {}, {}, {1, 2, 2024}, {1, 1, 2025}},
        {Entry::CurrentYear, 0, true, {}, {}, {1, 1, 2025}, {1, 12, 2025}},
        {Entry::Month, 12, true, {}, {}, {1, 12, 2024}, {1, 12, 2024}},
    };
    for (const auto& c : cases) {
        // Copies, because ApplyEntry changes the dates in place and the custom entry also reads
        // them.
        sDate start = c.start0, end = c.end0;
        tx::period::ApplyEntry(c.entry, c.month, today, inventory, c.monthly, start, end);
        EXPECT_EQ(start, c.start) << int(c.entry) << " " << c.month << " " << c.monthly;
        EXPECT_EQ(end, c.end) << int(c.entry) << " " << c.month << " " << c.monthly;
    }
    // Today, 1/6/2019, comes before the inventory of 30/11/2024, so ending on today would put the
    // end before the start.
    sDate start, end(1, 1, 2020); // an end before the inventory is raised to it
    tx::period::ApplyEntry(Entry::LastInventory, 0, sDate(1, 6, 2019), inventory, false, start,
                           end);
    EXPECT_EQ(end, inventory);
}

class PeriodComboTest : public MainFrameTest {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running at the same time out of each
        // other's settings.
        m_folder =
            std::filesystem::temp_directory_path() / ("tx-period-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        ::setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
        MainFrameTest::SetUp();
    }
    void TearDown() override {
        // The frame goes while the variable still points to the temporary folder, so a setting
        // written at that moment lands there and is removed with it.
        MainFrameTest::TearDown();
        ::unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(m_folder);
    }
    // `combo` made with the edits `from` and `to` linked to it, both on no date.
    void MakeLinked(EComboDefaultDate& combo, CDateEdit& from, CDateEdit& to, int warehouses) {
        // Both dates are emptied before the edits are bound to them. Edits and combo then share
        // these two variables.
        start = end = sDate();
        ASSERT_TRUE(from.Create(nullptr, "", WS_CHILD, CRect(0, 30, 100, 50), main, 81));
        ASSERT_TRUE(to.Create(nullptr, "", WS_CHILD, CRect(0, 60, 100, 80), main, 82));
        ASSERT_TRUE(from.BindDate(&start));
        ASSERT_TRUE(to.BindDate(&end));
        ASSERT_TRUE(combo.Create(nullptr, "", WS_CHILD, CRect(0, 0, 150, 20), main, 80));
        combo.m_notifyAtInit = false;
        combo.Init(&from, &to, &start, &end, nullptr, false, sDate(), warehouses);
    }
    // `table` is the table listed by the host (0: none); no dossier is open here, so "Toutes"
    // keeps today's dates.
    void Make(EComboDefaultDate& combo, const char* subKey, bool inventory = false,
              int warehouses = 1, uint32_t table = 0) {
        ASSERT_TRUE(combo.Create(nullptr, "", WS_CHILD, CRect(0, 0, 150, 20), main, 80));
        combo.m_notifyAtInit = false;
        // The table has to be known before Init, which chooses the opening period: with a table it
        // is "Toutes".
        if (table != 0)
            combo.SetTable(table, 1);
        combo.Init(nullptr, nullptr, &start, &end, subKey, inventory, sDate(30, 11, 2024),
                   warehouses);
        // Init only selects the opening entry here; this call brings its dates into `start` and
        // `end`.
        combo.ApplyPeriod();
    }
    std::filesystem::path m_folder;
    sDate start, end;
};

TEST_F(PeriodComboTest, OpensOnTodayWithoutSettingsAndOnTwelveMonthsWithThem) {
    sDate today;
    today.Today();
    EComboDefaultDate plain;
    Make(plain, nullptr);
    EXPECT_EQ(plain.GetLBText(plain.GetCurSel()), "Aujourd'hui");
    // Checked before the second combo is made, since that one writes to the same two dates.
    EXPECT_EQ(start, today);
    EComboDefaultDate kept;
    Make(kept, "Tests\\Periode");
    EXPECT_EQ(kept.GetLBText(kept.GetCurSel()), "Douze derniers mois");
    EXPECT_EQ(plain.GetCount(), 17); // 2 + 2 + 12 months + custom
}

TEST_F(PeriodComboTest, InventoryEntryNeedsPermissionFewWarehousesAndADate) {
    // 18 is the usual 17 entries plus the inventory. Two warehouses still allow it, three do not,
    // and without permission a single warehouse is not enough. Make passes a valid inventory date
    // in all three cases.
    const struct {
        bool allowed;
        int warehouses;
        int count;
    } cases[] = {{true, 2, 18}, {true, 3, 17}, {false, 1, 17}};
    for (const auto& c : cases) {
        EComboDefaultDate combo;
        Make(combo, nullptr, c.allowed, c.warehouses);
        EXPECT_EQ(combo.GetCount(), c.count) << c.allowed << c.warehouses;
        // The next round creates its combo under the same parent with the same id.
        combo.DestroyWindow();
    }
}

TEST_F(PeriodComboTest, KeepsThePeriodAndCustomDatesForTheNextOpening) {
    {
        EComboDefaultDate combo;
        Make(combo, "Tests\\Custom", false, 1, 2005);
        EXPECT_EQ(combo.GetLBText(combo.GetCurSel()), "Toutes") << "a table opens on Toutes";
        // The literal is split because a hexadecimal escape takes every hex digit that follows:
        // "\xE9e" would be read as one number instead of the accented letter and an "e".
        combo.SetCurSel(combo.FindStringExact(-1, "Personnalis\xE9"
                                                  "e"));
        // Set after the entry is selected and before it is applied: the custom entry keeps valid
        // dates as they are, and these are the ones saved.
        start = sDate(2, 3, 2023);
        end = sDate(4, 5, 2023);
        ASSERT_TRUE(combo.ApplyPeriod());
        combo.SaveSettings();
    }
    // Emptied, so that the dates found after reopening can only come from the settings.
    start = end = sDate();
    EComboDefaultDate again;
    Make(again, "Tests\\Custom", false, 1, 2005);
    EXPECT_EQ(again.GetLBText(again.GetCurSel()), "Personnalis\xE9"
                                                  "e");
    EXPECT_EQ(start, sDate(2, 3, 2023));
    EXPECT_EQ(end, sDate(4, 5, 2023));
    // Without a table, the custom dates are not read back, even at the first choice.
    EComboDefaultDate plain;
    ASSERT_TRUE(plain.Create(nullptr, "", WS_CHILD, CRect(0, 0, 150, 20), main, 81));
    plain.m_notifyAtInit = false;
    plain.Init(nullptr, nullptr, &start, &end, "Tests\\Custom", false, sDate(), 1);
    plain.SetCurSel(plain.FindStringExact(-1, "Personnalis\xE9"
                                              "e"));
    // With both dates invalid, the custom entry falls back to today at each end. The saved dates
    // of 2023 would show here if they had been read.
    start = end = sDate();
    ASSERT_TRUE(plain.ApplyPeriod());
    sDate today;
    today.Today();
    EXPECT_EQ(start, today);
    EXPECT_EQ(end, today);
}

// The period chosen is kept as the window goes, with nothing else to ask for it.
TEST_F(PeriodComboTest, KeepsThePeriodChosenWhenItsWindowGoes) {
    {
        EComboDefaultDate combo;
        Make(combo, "Tests\\Gone");
        combo.SetCurSel(combo.FindStringExact(-1, "Ann\xE9"
                                                  "e en cours"));
        ASSERT_TRUE(combo.ApplyPeriod());
        combo.DestroyWindow();
    }
    EComboDefaultDate again;
    Make(again, "Tests\\Gone");
    EXPECT_EQ(again.GetLBText(again.GetCurSel()), "Ann\xE9"
                                                  "e en cours");
}

TEST_F(PeriodComboTest, ADateTypedInALinkedEditChoosesTheCustomOrInventoryEntry) {
    EComboDefaultDate combo;
    Make(combo, nullptr, true); // inventory of 30/11/2024 offered
    // The edit has its own date, apart from the combo's `start` and `end`. The two controls are
    // linked through SetComboPeriode alone.
    sDate field(1, 1, 2024);
    CDateEdit edit;
    ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD, CRect(0, 30, 100, 50), main, 81));
    ASSERT_TRUE(edit.BindDate(&field));
    edit.SetComboPeriode(&combo);
    edit.ValueInString();
    // Typed as day/month/year. Only the exact inventory date chooses its entry; 01/12/2024, one
    // day later, is already a custom date.
    const struct {
        const char* typed;
        const char* entry;
    } cases[] = {{"05/03/2024", "Personnalis\xE9"
                                "e"},
                 {"30/11/2024", "Dernier Inventaire"},
                 {"01/12/2024", "Personnalis\xE9"
                                "e"}};
    for (const auto& c : cases) {
        // Back to the first entry, so that the selection checked below is the work of this case
        // and not left from the one before.
        combo.SetCurSel(0);
        edit.SetWindowText(c.typed);
        ASSERT_TRUE(edit.ValidateOnLeave(nullptr)) << c.typed;
        EXPECT_EQ(combo.GetLBText(combo.GetCurSel()), c.entry) << c.typed;
    }
}

// The linked edits show the dates of each period chosen, also when they opened on no date.
TEST_F(PeriodComboTest, TheLinkedEditsShowThePeriodsDates) {
    sDate today;
    today.Today();
    const DateFmt shown(Chaine("dd/MM/yyyy"));
    auto text = [&](const sDate& date) { return std::string(date.Format(shown).c_str()); };
    const struct {
        const char* entry;
        std::string start, end;
    } cases[] = {
        {"Ann\xE9"
         "e en cours",
         text(sDate(1, 1, today.year)), text(sDate(31, 12, today.year))},
        {"Aujourd'hui", text(today), text(today)},
    };
    for (const auto& c : cases) {
        // New controls in each round, so each period is applied to edits that opened empty. The
        // combo is declared last and so destroyed before the edits it points to.
        CDateEdit startEdit, endEdit;
        EComboDefaultDate combo;
        MakeLinked(combo, startEdit, endEdit, 1);
        ASSERT_EQ(startEdit.GetWindowText(), "");
        combo.SetCurSel(combo.FindStringExact(-1, c.entry));
        ASSERT_TRUE(combo.ApplyPeriod());
        EXPECT_EQ(startEdit.GetWindowText(), c.start) << c.entry;
        EXPECT_EQ(endEdit.GetWindowText(), c.end) << c.entry;
    }
}

TEST_F(PeriodComboTest, MonthComboHasTheShortListAndFirstDays) {
    EComboDefaultMonth month;
    Make(month, nullptr);
    // Two entries fewer than the 17 of the day form, and the twelve months now come first.
    EXPECT_EQ(month.GetCount(), 15);
    EXPECT_EQ(month.GetLBText(0), "Douze derniers mois");
    // The end is a first day as well: in this form a date stands for its whole month.
    EXPECT_EQ(start.day, 1);
    EXPECT_EQ(end.day, 1);
}

// The month form of a print opens with no dates kept: its period's dates show in both edits.
TEST_F(PeriodComboTest, APeriodChosenOverEmptyDatesShowsThemInItsEdits) {
    CDateEdit from, to;
    EComboDefaultMonth month;
    MakeLinked(month, from, to, 0);
    // No entry is selected by the test, so the period applied is the one Init opened on.
    ASSERT_TRUE(month.ApplyPeriod());
    // The pairs copy `start` and `end` after the period is applied, so they hold the new dates.
    for (auto [edit, date] : {std::pair{&from, start}, {&to, end}}) {
        // Rules out a match between an empty edit and a date that was never set.
        ASSERT_TRUE(date.IsValid());
        EXPECT_EQ(std::string(edit->GetWindowText().c_str()),
                  std::string(date.Format(DateFmt(Chaine("dd/MM/yyyy"))).c_str()));
    }
}

} // namespace
