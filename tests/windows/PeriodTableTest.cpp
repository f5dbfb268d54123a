// "Toutes" in a period combo over a table of a real dossier: the dates of the earliest and latest
// records of the host's kind, whatever their prefixes; a kind without records leaves today's
// dates.
#include "platform/engine/EDataTable.h"
#include "tests/support/TablesFixture.h"
#include "windows/controls/PeriodCombo.h"

#include <QApplication>
#include <cstring>

namespace {

class PeriodTableTest : public TablesFixture {
protected:
    static void AddDocument(EDataTable& pieces, uint8_t kind, int32_t number, const sDate& date,
                            const char* prefix = "FA") {
        pieces.InitBuffer();
        unsigned char* rec = pieces.GetBuffer();
        rec[0] = kind;
        std::memcpy(rec + 1, prefix, 2);
        std::memcpy(rec + 5, &number, sizeof number);
        std::memcpy(rec + 9, &date, sizeof date);
        ASSERT_GE(pieces.Insert(), 0);
    }
};

TEST_F(PeriodTableTest, AllTakesTheEarliestAndLatestDatesOfTheKind) {
    {
        EDataTable pieces(2005);
        AddDocument(pieces, 1, 1, sDate(5, 1, 2024));
        AddDocument(pieces, 1, 2, sDate(20, 6, 2024));
        AddDocument(pieces, 2, 1, sDate(1, 1, 2020));
        // A prefix first in the key, dated last.
        AddDocument(pieces, 4, 1, sDate(20, 6, 2024), "AV");
        AddDocument(pieces, 4, 2, sDate(5, 1, 2024));
    }
    sDate today;
    today.Today();
    const struct {
        uint8_t kind;
        sDate start, end;
    } cases[] = {
        {1, {5, 1, 2024}, {20, 6, 2024}},
        {2, {1, 1, 2020}, {1, 1, 2020}},
        {3, today, today},
        {4, {5, 1, 2024}, {20, 6, 2024}},
    };
    CWnd top;
    ASSERT_TRUE(top.Create(nullptr, "", 0, CRect{0, 0, 300, 100}, nullptr, 0));
    for (const auto& c : cases) {
        sDate start, end;
        EComboDefaultDate combo;
        ASSERT_TRUE(combo.Create(nullptr, "", WS_CHILD, CRect(0, 0, 150, 20), &top, 80));
        combo.m_notifyAtInit = false;
        combo.SetTable(2005, c.kind);
        combo.Init(nullptr, nullptr, &start, &end, nullptr, false, sDate(), 1);
        ASSERT_EQ(combo.GetLBText(combo.GetCurSel()), "Toutes");
        ASSERT_TRUE(combo.ApplyPeriod());
        EXPECT_EQ(start, c.start) << int(c.kind);
        EXPECT_EQ(end, c.end) << int(c.kind);
        // Another period then leaves the table's dates.
        combo.SetCurSel(1);
        combo.SetDatesFromTable();
        EXPECT_EQ(start, c.start) << "only while Toutes is chosen";
        combo.DestroyWindow();
    }
    top.DestroyWindow();
    QApplication::processEvents();
}

} // namespace
