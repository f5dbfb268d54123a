// The item-code lookup edit: a master item's code switches the lookup to the master items, an
// item's own code, a code of 8 characters or more, an unknown code or a master without
// variants does not; the button lists the items without a leftover key range.
#include "windows/controls/ItemCodeEdit.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tests/support/TablesFixture.h"

#include <QApplication>
#include <cstring>
#include <string>

namespace {

// Fixture that fills real item and master tables with a few records, then ties one lookup edit to
// both: the items as its main table, the masters as its alternate. Tests type a text into the edit
// and run a search, a click, a keystroke or a leave, then check which table the edit ended on and
// what it found. The edit holds plain pointers to the tables, so its window has to go before they
// do.
class ItemCodeEditTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        main = new CFrameWnd;
        ASSERT_TRUE(main->LoadFrame(1, 0, nullptr, nullptr));
        app.m_pMainWnd = main;
        items = std::make_unique<EDataTable>(1116);
        masters = std::make_unique<EDataTable>(19744);
        for (const char* master : {"TSHIRT", "MUG"}) {
            masters->InitBuffer();
            std::strcpy(reinterpret_cast<char*>(masters->GetBuffer()), master);
            ASSERT_GE(masters->Insert(), 0);
        }
        // TSHIRT gets two variants and MUG none. MUGUET merely begins with the same letters, so a
        // search for "MUG" can only succeed through the items.
        for (auto [code, master] : {std::pair{"PAIN", ""}, std::pair{"TSHIRT-S", "TSHIRT"},
                                    std::pair{"TSHIRT-M", "TSHIRT"}, std::pair{"MUGUET", ""}}) {
            items->InitBuffer();
            std::strcpy(reinterpret_cast<char*>(items->GetBuffer()), code);
            // Offset 144 of an item holds the code of its master. An empty text there means the
            // item is no variant.
            std::strcpy(reinterpret_cast<char*>(items->GetBuffer() + 144), master);
            ASSERT_GE(items->Insert(), 0);
        }
        ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD, CRect(0, 0, 120, 20), main, 5));
        ASSERT_TRUE(edit.Bind(kTypeZString, field, 17));
        // Items are searched on key 0, then on key 5. The masters below have one key only, -1
        // standing for no second key.
        edit.AttachTable(items.get(), 0, 5);
        edit.SetAlternateTable(masters.get(), 0, -1);
    }
    void TearDown() override {
        // The frame and its child edit go first and the pending events are run, so that nothing
        // still refers to the tables when they are released.
        main->DestroyWindow();
        QApplication::processEvents();
        items.reset();
        masters.reset();
        TablesFixture::TearDown();
    }
    // Moves the table to `pos` to read the code there. A negative position or a failed move gives
    // "-", so a case can write "nothing found" as a text.
    std::string CodeAt(EDataTable& table, int32_t pos) {
        return pos >= 0 && table.RePos(pos) >= 0 ? reinterpret_cast<const char*>(table.GetBuffer())
                                                 : "-";
    }

    CWinApp app;
    CFrameWnd* main = nullptr;
    std::unique_ptr<EDataTable> items, masters;
    ERaccourciCodeArticle edit;
    char field[18] = {};
};

TEST_F(ItemCodeEditTest, MasterItemCodesSwitchToTheMasterItems) {
    const struct {
        const char* typed;
        bool master;       // the lookup ends on the master items
        const char* found; // "-" for nothing
    } cases[] = {
        {"TSHIRT", true, "TSHIRT"}, {"TSH", true, "TSHIRT"},
        {"PAIN", false, "PAIN"},    {"TSHIRT-S", false, "TSHIRT-S"},
        {"MUG", false, "MUGUET"}, // a master without variants: the items' prefix match
        {"ZZ", false, "-"},
    };
    for (const auto& c : cases) {
        edit.SetWindowText(c.typed);
        const int32_t pos = edit.SearchText();
        EXPECT_EQ(edit.IsOnAlternateTable(), c.master) << c.typed;
        // A position has a meaning only in the table it was found in, hence the read through the
        // edit's current table rather than through `items`.
        EXPECT_EQ(CodeAt(*edit.GetTable(), pos), c.found) << c.typed;
    }
    edit.SetWindowText("TSHIRT");
    edit.SearchText();
    ASSERT_TRUE(edit.IsOnAlternateTable());
    edit.SetWindowText("PAIN");
    edit.SearchText();
    EXPECT_FALSE(edit.IsOnAlternateTable()) << "each search starts from the items";
}

TEST_F(ItemCodeEditTest, EightCharactersNeverDesignateAMasterItem) {
    // This master exists and has a variant, so nothing but the length of its 8-character code can
    // keep the edit on the items.
    masters->InitBuffer();
    std::strcpy(reinterpret_cast<char*>(masters->GetBuffer()), "POLOLONG");
    ASSERT_GE(masters->Insert(), 0);
    items->InitBuffer();
    std::strcpy(reinterpret_cast<char*>(items->GetBuffer()), "POLOLONG-XL");
    std::strcpy(reinterpret_cast<char*>(items->GetBuffer() + 144), "POLOLONG");
    ASSERT_GE(items->Insert(), 0);
    edit.SetWindowText("POLOLONG");
    EXPECT_FALSE(edit.SwitchToMasterItem());
    EXPECT_FALSE(edit.IsOnAlternateTable());
}

TEST_F(ItemCodeEditTest, TheButtonListsTheItemsWithoutARange) {
    const char prefix[] = "TSHIRT";
    ASSERT_TRUE(items->SetKeyRange(0, prefix, 6, nullptr, 0));
    ASSERT_TRUE(items->HasRange());
    edit.OnClicked();
    EXPECT_FALSE(items->HasRange());
}

TEST_F(ItemCodeEditTest, TheExecuteKeystrokePressesTheButtonAndIsSpent) {
    const char prefix[] = "TSHIRT";
    const struct {
        UINT message;
        WPARAM key;
        bool spent;
    } cases[] = {{WM_KEYDOWN, EControl::kF4, true},
                 {WM_KEYDOWN, 'A', false},
                 {WM_CHAR, EControl::kF4, false}};
    // The range is set anew for each case because pressing the button clears it. Its presence
    // afterwards tells whether the button was pressed.
    for (const auto& c : cases) {
        ASSERT_TRUE(items->SetKeyRange(0, prefix, 6, nullptr, 0));
        MSG msg{&edit, c.message, c.key, 0};
        EXPECT_EQ(edit.PreTranslateMessage(&msg) != FALSE, c.spent) << c.key;
        EXPECT_EQ(items->HasRange(), !c.spent) << "the button clears the range";
    }
    edit.SetExecuteKey(0);
    MSG f4{&edit, WM_KEYDOWN, EControl::kF4, 0};
    EXPECT_FALSE(edit.PreTranslateMessage(&f4)) << "no execute key";
}

TEST_F(ItemCodeEditTest, WithTheLookupCheckOffLeavingOnlyComesBackToTheItems) {
    edit.SetWindowText("TSHIRT");
    edit.SearchText();
    ASSERT_TRUE(edit.IsOnAlternateTable());
    edit.m_lookupCheck = false;
    edit.CheckOnLeave(nullptr);
    EXPECT_FALSE(edit.IsOnAlternateTable());
    // The window still shows "TSHIRT", but the bound field keeps its initial empty text.
    EXPECT_STREQ(field, "") << "nothing taken";
}

} // namespace
