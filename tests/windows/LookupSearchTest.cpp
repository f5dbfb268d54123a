// The lookup search on a real table: exact and prefix matches on the code key, the name key as
// second key, letter case ignored, a leading segment, and an overlong text cut to the bounded
// search value.
#include "windows/bound/LookupSearch.h"
#include "../platform/engine/TestDictionary.h"
#include "platform/engine/EDataTable.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using namespace enginetest;

constexpr int kCodeKey = 0, kNameKey = 4;

void Put(EDataTable& table, const char* code, const char* name) {
    table.InitBuffer();
    std::strncpy(reinterpret_cast<char*>(table.GetBuffer() + kCode), code, 9);
    std::strncpy(reinterpret_cast<char*>(table.GetBuffer() + kName), name, 19);
    ASSERT_GE(table.Insert(), 0);
}

std::string CodeAt(EDataTable& table, int32_t pos) {
    if (pos < 0 || table.RePos(pos) < 0)
        return "-";
    return reinterpret_cast<const char*>(table.GetBuffer() + kCode);
}

TEST(LookupSearch, FindsByCodeThenByNamePrefixIgnoringCase) {
    Fixture fx;
    EDataTable table(int(kTable), &fx.Schema());
    ASSERT_TRUE(table.IsOpen());
    Put(table, "C001", "Dupont");
    Put(table, "C002", "Durand");
    Put(table, "C010", "Martin");
    Put(table, "F100", "Fournil");

    const struct {
        const char* text;
        const char* code; // "-" for none
        bool exact;
    } cases[] = {
        {"C002", "C002", true},  {"durand", "C002", true},  {"C00", "C001", false},
        {"mart", "C010", false}, {"Fournil", "F100", true}, {"Z", "-", false},
        {"", "-", false},
    };
    for (const auto& c : cases) {
        const LookupMatch match = SearchLookupText(table, kCodeKey, kNameKey, c.text, {});
        EXPECT_EQ(CodeAt(table, match.position), c.code) << c.text;
        if (match.position >= 0) {
            EXPECT_EQ(match.exact, c.exact) << c.text;
        }
    }
}

TEST(LookupSearch, LeadingSegmentAndOverlongTextStayInBounds) {
    Fixture fx;
    EDataTable table(int(kTable), &fx.Schema());
    ASSERT_TRUE(table.IsOpen());
    Put(table, "C001", "Dupont");
    Put(table, "F001", "Dupont bis");
    LookupSegment segment{"F", true, false};
    EXPECT_EQ(CodeAt(table, SearchLookupText(table, kCodeKey, -1, "001", segment).position),
              "F001");
    // The fallback pass searches without the segment when it does not lead it.
    EXPECT_EQ(CodeAt(table, SearchLookupText(table, kCodeKey, kNameKey, "C0", segment).position),
              "C001");

    const std::string overlong(5000, 'C');
    const LookupMatch none = SearchLookupText(table, kCodeKey, kNameKey, overlong.c_str(), {});
    EXPECT_EQ(none.position, -1);
}

} // namespace

#include "MainFrameTest.h"
#include "platform/ui/Frame.h"
#include "windows/CardView.h"
#include "windows/controls/GEditCombo.h"

namespace {

// A host that records the list requests of its lookup edits, and the cell resets asked of it
// as a grid hosting them.
class ListHost : public CWnd, public ILookupCellHost {
public:
    int requests = 0;
    int resets = 0;
    void ResetCellAfterLookup() override { ++resets; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == tx::windows::kMsgOpenList)
            ++requests;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class LookupEditTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        table = std::make_unique<EDataTable>(int(kTable), &fx.Schema());
        ASSERT_TRUE(table->IsOpen());
        Put(*table, "C001", "Dupont");
        Put(*table, "C002", "Durand");
        Put(*table, "F100", "Fournil");
        ASSERT_TRUE(host.Create(nullptr, "host", WS_CHILD, CRect(0, 0, 200, 40), main, 1));
        ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD, CRect(0, 0, 80, 20), &host, 90));
        ASSERT_TRUE(edit.Bind(kTypeZString, field, sizeof field));
        edit.AttachTable(table.get(), kCodeKey, kNameKey);
        edit.ValueInString();
    }
    void TearDown() override {
        edit.DestroyWindow();
        host.DestroyWindow();
        MainFrameTest::TearDown();
    }
    void Leave(const char* typed) {
        edit.SetWindowText(typed);
        edit.CheckOnLeave(nullptr);
    }
    Fixture fx;
    std::unique_ptr<EDataTable> table;
    ListHost host;
    GEditCombo edit;
    char field[10] = "";
};

TEST_F(LookupEditTest, UniqueMatchIsTakenAndOthersAskForTheList) {
    Leave("F1"); // a prefix of one record only
    EXPECT_STREQ(field, "F100");
    EXPECT_EQ(host.requests, 0);
    Leave("Z"); // nothing: the list on no record
    EXPECT_EQ(host.requests, 1);
    EXPECT_EQ(host.resets, 1) << "the grid shows its cell again";
    EXPECT_EQ(edit.m_listPosition, -1);
    EXPECT_STREQ(field, "F100");
    Leave("");
    EXPECT_STREQ(field, "");
}

TEST_F(LookupEditTest, AmbiguousPrefixOpensTheListOnceOnItsFirstMatch) {
    Leave("C00");
    EXPECT_EQ(host.requests, 1);
    EXPECT_EQ(CodeAt(*table, edit.m_listPosition), "C001");
    EXPECT_STREQ(field, ""); // nothing taken until a record is picked
    Leave("C0");
    EXPECT_EQ(host.requests, 1); // the list was offered already
}

TEST_F(LookupEditTest, SwitchingTwiceComesBackToTheMainTableAndKeys) {
    EDataTable other(int(kTable), &fx.Schema());
    edit.SetAlternateTable(&other, kNameKey, -1);
    edit.SwitchTable();
    EXPECT_EQ(edit.GetTable(), &other);
    EXPECT_EQ(std::make_pair(edit.GetKey(), edit.GetSecondKey()), std::make_pair(kNameKey, -1));
    edit.SwitchTable();
    EXPECT_EQ(edit.GetTable(), table.get());
    EXPECT_EQ(std::make_pair(edit.GetKey(), edit.GetSecondKey()),
              std::make_pair(kCodeKey, kNameKey));
}

} // namespace
