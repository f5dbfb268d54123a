// The measures of the lists' operations kept per user: the last 20 runs of an operation on a
// table, the counters' increase over the run, one measure at a time in the process.
#include "lists/browse/ListTiming.h"

#include "lists/grid/GridCtrl.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/os/RegKey.h"
#include "tables/items/CArticle.h"
#include "tests/lists/ListsFixture.h"

#include <memory>
#include <string>

namespace {

class ListTimingTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        table = std::make_unique<CClient>();
    }
    void TearDown() override {
        table.reset();
        ListsTest::TearDown();
    }
    Chaine ListKey(const char* name) {
        return Chaine("GDataCount\\") + name + "\\" + table->GetRubric()->GetFileName();
    }
    ERegKey Run(const char* name, int run) {
        return ERegKey(kRegAppUser, ListKey(name) + ("\\" + std::to_string(run)).c_str());
    }
    int32_t Number(const ERegKey& key, const char* value) { return ERegValue(key, value).Get(-1); }
    std::string Text(const ERegKey& key, const char* value) {
        return ERegValue(key, value).Get("").c_str();
    }

    std::unique_ptr<CClient> table;
    CGridCtrl grid; // no window: no row shown
};

TEST_F(ListTimingTest, TheLastTwentyRunsAreKeptAndNumberedOn) {
    AddClients(*table, 3);
    CListTiming timing(true);
    for (int run = 1; run <= 21; ++run) {
        ASSERT_TRUE(timing.Measure(true, "OnGridRefresh", table.get(), &grid));
        ASSERT_TRUE(timing.Measure(false, nullptr, table.get(), &grid));
    }
    EXPECT_EQ(Number(ERegKey(kRegAppUser, ListKey("OnGridRefresh")), "RefreshCount"), 21);
    EXPECT_FALSE(Run("OnGridRefresh", 1).Exists());
    EXPECT_TRUE(Run("OnGridRefresh", 2).Exists());
    const ERegKey last = Run("OnGridRefresh", 21);
    EXPECT_EQ(Number(last, "NumRows (DataBase)"), 3);
    EXPECT_EQ(Number(last, "Filter"), 0);
    EXPECT_EQ(Number(last, "NumRows (Display)"), 0);
    const std::string total = Text(last, "Total time");
    EXPECT_EQ(total.back(), 's') << total;
    // No row shown: the time per line is over one line, not a division by nothing.
    const std::string perLine = Text(last, "Time / line (Display)");
    EXPECT_EQ(perLine.substr(perLine.size() - 2), "\xB5s") << perLine;
    EXPECT_EQ(perLine.find("inf"), std::string::npos) << perLine;
    EXPECT_EQ(Text(last, "Version").empty(), false);
}

TEST_F(ListTimingTest, TheCountersIncreaseOverTheRunIsWritten) {
    CArticle items;
    CListTiming timing(true);
    ASSERT_TRUE(timing.Measure(true, "OnInitialUpdate", table.get(), nullptr));
    const int32_t before = Number(Run("OnInitialUpdate", 1), "B4 - GData Construct");
    {
        GDataTable one(1190);
        GDataTable two(1190);
        one.ReadLinks();
    }
    ASSERT_TRUE(timing.Measure(false, nullptr, table.get(), nullptr));
    const ERegKey run = Run("OnInitialUpdate", 1);
    EXPECT_EQ(before, int32_t(GDataTable::NbGDataConstruct - 2));
    EXPECT_EQ(Number(run, "Delta - GData Construct"), 2);
    EXPECT_EQ(Number(run, "Delta - GData ReadLinks"), 1);
    EXPECT_EQ(Number(run, "Delta - CArticle CalcExt"), 0);
    // Without a grid nothing is said of the rows shown.
    EXPECT_FALSE(ERegValue(run, "NumRows (Display)").Exists());

    ASSERT_TRUE(timing.Measure(true, "OnInitialUpdate", nullptr, nullptr));
    items.CalcExtensions();
    items.CalcExtensions();
    ASSERT_TRUE(timing.Measure(false, nullptr, nullptr, nullptr));
    const ERegKey noTable(kRegAppUser, "GDataCount\\OnInitialUpdate\\???\\1");
    EXPECT_EQ(Number(noTable, "Delta - CArticle CalcExt"), 2);
    EXPECT_FALSE(ERegValue(noTable, "NumRows (DataBase)").Exists());
}

TEST_F(ListTimingTest, OnlyTheOutermostOperationIsMeasured) {
    CListTiming timing(true);
    EXPECT_FALSE(timing.Measure(false, nullptr, table.get(), nullptr)) << "nothing to stop";
    ASSERT_TRUE(timing.Measure(true, "OnSelchangeComboTri", table.get(), nullptr));
    // Another list's start while this one runs: refused, nothing written.
    EXPECT_FALSE(timing.Measure(true, "OnGridRefresh", table.get(), nullptr));
    EXPECT_FALSE(ERegKey(kRegAppUser, ListKey("OnGridRefresh")).Exists());
    EXPECT_TRUE(timing.Measure(false, nullptr, table.get(), nullptr));
    EXPECT_FALSE(timing.Measure(false, nullptr, table.get(), nullptr));

    // Timing off: calls are refused and nothing is written.
    CListTiming off(false);
    EXPECT_FALSE(off.Measure(true, "OnRecordLast", table.get(), nullptr));
    EXPECT_FALSE(off.Measure(false, nullptr, table.get(), nullptr));
    EXPECT_FALSE(ERegKey(kRegAppUser, ListKey("OnRecordLast")).Exists());
}

} // namespace
