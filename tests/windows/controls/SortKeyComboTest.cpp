// Sort-key combo: declared keys offered for their variables, other variables extended by the
// primary key, array occurrences, excluded keys, the prefix and the kept choice, icons.
#include "windows/controls/SortKeyCombo.h"

#include "platform/dictionary/DDico.h"
#include "platform/ui/SystemMetrics.h"
#include "tests/windows/controls/ControlsFixture.h"

#include <algorithm>
#include <string>

namespace {

class SortKeyComboTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        ASSERT_TRUE(combo.Create(nullptr, "", WS_CHILD, CRect(0, 0, 200, 20), main, 30));
    }
    const DRubricTable& Table(uint32_t number) { return *dico->GetDico().GetTable(number); }
    int Find(const char* text) { return combo.FindStringExact(-1, text); }
    const SortKey* Item(int index) {
        combo.SetCurSel(index);
        return combo.GetSelectedIndex();
    }
    CTriVariableCombo combo;
};

TEST_F(SortKeyComboTest, DeclaredKeysAndExtendedOrders) {
    const DRubricTable& clients = Table(1190);
    combo.AttachFile(&clients, CTriVariableCombo::kCallersSegmentLength);
    EXPECT_EQ(combo.GetCurSel(), 0);
    const struct {
        const char* label;
        int keyNumber;
        int segments;
        UINT icon;
    } cases[] = {
        {"Code", 0, 1, CTriVariableCombo::kIconReady},
        {"Raison sociale", 1, 1, CTriVariableCombo::kIconReady},
        // No key begins with the town: the town then the code, to be built.
        {"Ville", -1, 2, CTriVariableCombo::kIconToBuild},
    };
    for (const auto& c : cases) {
        const int index = Find(c.label);
        ASSERT_GE(index, 0) << c.label;
        const SortKey* key = Item(index);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->KeyNumber(), c.keyNumber) << c.label;
        EXPECT_EQ(key->Count(), c.segments) << c.label;
        EXPECT_EQ(combo.GetItemIcon(index), c.icon) << c.label;
    }
    const SortKey* town = Item(Find("Ville"));
    EXPECT_EQ(std::string(town->Segments()[1].variable->GetName().c_str()), "sCliCode");

    // The town's order once built: the item takes the key's number; its icon stays as the
    // file holds no such key.
    SortKey built = *town;
    built.SetKeyNumber(7);
    combo.UpdateIndexState(built);
    EXPECT_EQ(Item(Find("Ville"))->KeyNumber(), 7);
    combo.UpdateIndexState(SortKey()); // nothing to update
    EXPECT_EQ(Item(Find("Ville"))->KeyNumber(), 7);
}

TEST_F(SortKeyComboTest, ArrayOccurrencesAndExcludedKeys) {
    combo.SetExcludedKeys({1});
    combo.SetExcludedVariables({1196});
    combo.AttachFile(&Table(1190), CTriVariableCombo::kCallersSegmentLength);
    EXPECT_LT(Find("Code"), 0);
    EXPECT_LT(Find("Raison sociale"), 0);
    for (int i = 0; i < combo.GetCount(); ++i)
        EXPECT_NE(Item(i)->KeyNumber(), 1);

    CTriVariableCombo stats;
    ASSERT_TRUE(stats.Create(nullptr, "", WS_CHILD, CRect(0, 0, 200, 20), main, 31));
    stats.AttachFile(&Table(2738), CTriVariableCombo::kCallersSegmentLength);
    for (const char* label : {"NetHT (1)", "NetHT (2)", "NetHT (12)"})
        EXPECT_GE(stats.FindStringExact(-1, label), 0) << label;
    EXPECT_LT(stats.FindStringExact(-1, "NetHT"), 0);
}

TEST_F(SortKeyComboTest, PrefixKeepsTheChosenOrderByText) {
    combo.AttachFile(&Table(2738), CTriVariableCombo::kCallersSegmentLength);
    const int year = Find("Annee");
    ASSERT_GE(year, 0);
    combo.SetCurSel(year);
    // Every order now begins with the customer code; the year's order stays chosen.
    SortKey prefix;
    prefix.Add(SortSegment::Of(*Table(2738).FindVariable("CodeClient"), 0, 40));
    combo.SetPrefix(prefix, false);
    EXPECT_EQ(combo.GetPrefix().KeyNumber(), -1);
    for (int i = 0; i < combo.GetCount(); ++i)
        EXPECT_TRUE(Item(i)->IsStrongerThan(prefix)) << i;
    combo.SetCurSel(Find("Annee"));
    const SortKey* chosen = combo.GetSelectedIndex();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->KeyNumber(), 0); // the declared key code + year serves it
    std::string text = combo.GetWindowText();
    combo.SetPrefix(prefix, true);
    EXPECT_EQ(combo.GetWindowText(), text);
}

TEST_F(SortKeyComboTest, DroppedListShowsEveryLabelWhole) {
    CTriVariableCombo narrow;
    ASSERT_TRUE(narrow.Create(nullptr, "", WS_CHILD, CRect(0, 0, 20, 20), main, 32));
    narrow.AttachFile(&Table(2738), CTriVariableCombo::kCallersSegmentLength);
    ASSERT_GT(narrow.GetCount(), 0);
    const int scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    int widest = 0;
    for (int i = 0; i < narrow.GetCount(); ++i)
        widest = std::max(widest, narrow.GetTextWidth(narrow.GetLBText(i).c_str()));
    EXPECT_GT(widest, 20);
    EXPECT_GE(narrow.GetDroppedWidth(), widest + scrollBar);

    // A shorter list after a prefix change narrows the list again.
    const int before = narrow.GetDroppedWidth();
    SortKey prefix;
    prefix.Add(SortSegment::Of(*Table(2738).FindVariable("CodeClient"), 0, 40));
    narrow.SetPrefix(prefix, false);
    int widestAfter = 0;
    for (int i = 0; i < narrow.GetCount(); ++i)
        widestAfter = std::max(widestAfter, narrow.GetTextWidth(narrow.GetLBText(i).c_str()));
    EXPECT_EQ(narrow.GetDroppedWidth() - widestAfter, before - widest);
}

} // namespace
