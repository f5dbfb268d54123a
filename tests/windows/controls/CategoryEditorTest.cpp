// Decimals editor: the dictionary's named precisions loaded, changed through the choices and
// written back; the default choice is the undefined precision.
#include "windows/controls/CategoryEditorCtrl.h"

#include "platform/dictionary/DDico.h"
#include "tests/windows/controls/ControlsFixture.h"

namespace {

// Loads the dictionary's named precisions into the editor, changes them through its choices and
// checks what is written back. Load() fills the rows, SetChoice() changes only the editor, and
// Save() passes the choices to the dictionary in memory, which has its own Save() for the file.
class CategoryEditorTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        ASSERT_TRUE(editor.Create(nullptr, "", WS_CHILD, CRect(0, 0, 300, 200), main, 100));
    }
    // Ignores case and gives -1 for a name that has no row.
    int Row(const char* id) {
        for (int row = 0; row < editor.GetCount(); ++row)
            if (editor.GetCategory(row).EqualsNoCase(id))
                return row;
        return -1;
    }
    ECategoryEditorCtrl editor;
};

TEST_F(CategoryEditorTest, UnchangedLoadSavesTheSamePrecisions) {
    // A copy, so that saving cannot change what it is compared with.
    const auto before = dico->GetDico().GetPrecisions();
    editor.Load(dico.get());
    ASSERT_EQ(size_t(editor.GetCount()), before.size());
    ASSERT_GE(Row("Prix"), 0);
    // Choice 0 is the undefined precision, so a defined one sits one place further: 2 decimals are
    // choice 3.
    EXPECT_EQ(editor.GetChoice(Row("Prix")), before.at("Prix") + 1);
    EXPECT_FALSE(editor.IsModified());
    editor.Save();
    EXPECT_EQ(dico->GetDico().GetPrecisions(), before);
}

TEST_F(CategoryEditorTest, ChoicesBecomePrecisions) {
    editor.Load(dico.get());
    const struct {
        int choice;
        uint8_t stored;
    } cases[] = {{0, 255}, {1, 0}, {2, 1}, {6, 5}};
    // The last case leaves 5 in the dictionary, which the check after rereading the file relies
    // on.
    for (const auto& c : cases) {
        editor.SetChoice(Row("Prix"), c.choice);
        EXPECT_TRUE(editor.IsModified());
        editor.Save();
        EXPECT_EQ(dico->GetDico().GetPrecision("Prix"), c.stored) << c.choice;
        // Loading again shows that the stored value leads back to the same choice, 255 to 0
        // included.
        editor.Load(dico.get());
        EXPECT_EQ(editor.GetChoice(Row("Prix")), c.choice);
    }
    ASSERT_TRUE(dico->Save());
    // A second handler reads the file afresh, so the 5 cannot come from the first one's memory.
    auto reread = DDicoHandler::Load(dico->GetPath(), 1);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->GetDico().GetPrecision("Prix"), 5);
}

TEST_F(CategoryEditorTest, NoCategories) {
    editor.Load(nullptr);
    EXPECT_EQ(editor.GetCount(), 0);
    EXPECT_FALSE(editor.IsModified());
}

} // namespace
