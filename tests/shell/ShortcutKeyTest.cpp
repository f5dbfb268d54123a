// The key of a till shortcut, chosen in the key dialog from the items list (an item's shortcut)
// and from the shortcuts list: keys without a modifier take Ctrl unless the kind of shortcut
// accepts them, the combination's current owner is shown, the reserved combinations and those
// of another shortcut are refused and nothing is written then.
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Raccourcis.h"
#include "platform/ui/ModalRunner.h"
#include "tables/reference/CRaccourcis.h"
#include "tests/support/ProgramListsTest.h"
#include "windows/frames/CAssignKeyDlg.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using tx::ui::ModalScript;
using tx::windows::CAssignKeyDlg;

constexpr unsigned kShortcutItemsList = 5596, kShortcutsList = 20281;
constexpr UINT kAssignItemKey = 20274, kAssignKey = 20276;
constexpr DWORD kCtrl = 0x200, kShift = 0x100, kExtended = 0x800;

class ShortcutKeyTest : public tx::test::ProgramListsTest {
protected:
    // The first two items of the dossier, by code.
    void SetUp() override {
        ProgramListsTest::SetUp();
        GDataTable items{int(tx::rec::Article::kTable)};
        for (int32_t pos = items.GetFirst(); pos >= 0 && m_items.size() < 2; pos = items.GetNext())
            m_items.emplace_back(tx::rec::Article(items.GetBuffer()).Code());
    }
    // Runs `command` on the row of `position` in the list `list` opens; `act` works the key
    // dialog and gives its answer. The script's problems, empty when none.
    std::string RunKeyDialog(unsigned list, int32_t position, UINT command,
                             const std::function<int(CAssignKeyDlg&)>& act,
                             std::function<void(ModalScript&)> more = {}) {
        m_list = OpenList(list);
        if (m_list == nullptr)
            return "no list";
        m_list->Grid().GotoRow(RowOf(*m_list, position));
        ModalScript script;
        script.ExpectDialog(CAssignKeyDlg::kTemplate, [&act](CWnd& dialog) {
            return act(dynamic_cast<CAssignKeyDlg&>(dialog));
        });
        if (more)
            more(script);
        m_list->SendMessage(WM_COMMAND, command);
        return script.Verify();
    }
    std::string ForItem(const std::string& code, const std::function<int(CAssignKeyDlg&)>& act,
                        std::function<void(ModalScript&)> more = {}) {
        return RunKeyDialog(
            kShortcutItemsList,
            PositionOf(tx::rec::Article::kTable, code.c_str(), int(tx::rec::Article::kCodeWidth)),
            kAssignItemKey, act, std::move(more));
    }
    static void Press(CAssignKeyDlg& dialog, Qt::Key key,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(dialog.HotKey().GetWidget(), key, modifiers);
    }
    static bool Shown(CAssignKeyDlg& dialog, UINT id) {
        CWnd* control = dialog.GetDlgItem(int(id));
        return control != nullptr && !control->GetWidget()->isHidden();
    }
    static bool OkEnabled(CAssignKeyDlg& dialog) {
        CWnd* ok = dialog.GetDlgItem(IDOK);
        return ok != nullptr && ok->IsWindowEnabled();
    }
    // The key of item `code`'s shortcut; -1 when it has none.
    static int32_t ItemKey(const std::string& code) {
        CRaccourcis shortcuts;
        return shortcuts.GetEqualArticle(code) < 0 ? -1 : shortcuts.Rec().Touches();
    }
    std::vector<std::string> m_items;
};

// Keys pressed in the dialog of an item's shortcut: what the box then holds, and whether OK is
// offered.
TEST_F(ShortcutKeyTest, KeysWithoutModifierTakeCtrlAndTheLockKeysEmptyTheBox) {
    ASSERT_EQ(m_items.size(), 2u);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        DWORD value;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, kCtrl | 'A'},
        {Qt::Key_B, Qt::ShiftModifier, kShift | 'B'},
        {Qt::Key_5, Qt::KeypadModifier, kCtrl | 0x65},
        {Qt::Key_PageDown, Qt::ControlModifier, kCtrl | kExtended | 0x22},
        {Qt::Key_Pause, Qt::NoModifier, 0},
        {Qt::Key_NumLock, Qt::NoModifier, 0},
    };
    for (const auto& c : cases) {
        DWORD value = 1;
        bool ok = false, owner = false;
        EXPECT_EQ(ForItem(m_items[0],
                          [&](CAssignKeyDlg& dialog) {
                              Press(dialog, Qt::Key_F2, Qt::ControlModifier);
                              Press(dialog, c.key, c.modifiers);
                              value = dialog.HotKey().GetHotKey();
                              ok = OkEnabled(dialog);
                              owner = Shown(dialog, CAssignKeyDlg::kCurrent);
                              return int(IDCANCEL);
                          }),
                  "");
        EXPECT_EQ(value, c.value) << c.key;
        EXPECT_EQ(ok, c.value != 0) << c.key;
        EXPECT_EQ(owner, c.value != 0) << c.key;
    }
    EXPECT_EQ(ItemKey(m_items[0]), -1) << "cancelled: nothing written";
}

// An item's shortcut is made with the key chosen, shown as unassigned until then; the item may
// keep its own key; another item may not take it; reserved combinations are refused.
TEST_F(ShortcutKeyTest, AnItemTakesAFreeKeyKeepsItsOwnAndCannotTakeAnothersOrAReservedOne) {
    ASSERT_EQ(m_items.size(), 2u);
    std::string owner;
    EXPECT_EQ(ForItem(m_items[0],
                      [&](CAssignKeyDlg& dialog) {
                          EXPECT_FALSE(OkEnabled(dialog)) << "no key yet";
                          EXPECT_FALSE(Shown(dialog, CAssignKeyDlg::kCurrentLabel));
                          Press(dialog, Qt::Key_K);
                          owner = Text(dialog.GetDlgItem(int(CAssignKeyDlg::kCurrent)));
                          return int(IDOK);
                      }),
              "");
    EXPECT_EQ(owner, "(Non attribu\xE9"
                     "e)");
    EXPECT_EQ(ItemKey(m_items[0]), int32_t(kCtrl | 'K'));

    DWORD prefilled = 0;
    EXPECT_EQ(ForItem(m_items[0],
                      [&](CAssignKeyDlg& dialog) {
                          prefilled = dialog.HotKey().GetHotKey();
                          return int(IDOK);
                      }),
              "");
    EXPECT_EQ(prefilled, kCtrl | 'K');
    EXPECT_EQ(ItemKey(m_items[0]), int32_t(kCtrl | 'K')) << "its own key is kept";

    // Typed into the box directly: the program's own keys (Alt+F4, F1) are not for this test.
    const struct {
        UINT key;
        WORD modifiers;
        const char* message;
    } refused[] = {
        {'K', HOTKEYF_CONTROL, "veuillez en choisir un autre"},
        {0x70, 0, "et ne peut"},
        {0x70, HOTKEYF_CONTROL, "et ne peut"},
        {0x73, HOTKEYF_ALT, "et ne peut"},
        {0x75, HOTKEYF_SHIFT, "et ne peut"},
    };
    for (const auto& r : refused) {
        EXPECT_EQ(ForItem(
                      m_items[1],
                      [&](CAssignKeyDlg& dialog) {
                          dialog.HotKey().PressKey(r.key, r.modifiers);
                          dialog.SendMessage(WM_COMMAND, IDOK); // refused: stays open
                          return int(IDCANCEL);
                      },
                      [&](ModalScript& script) { script.ExpectMessageBox(IDOK, r.message); }),
                  "")
            << r.key;
        EXPECT_EQ(ItemKey(m_items[1]), -1) << r.key;
    }
}

// A till action whose kind accepts bare keys (the shortcuts list, which gives the dialog the
// action's kind, is not offered by the program's menu) takes F4 and a letter alone, but not an
// item's combination.
TEST_F(ShortcutKeyTest, ATillActionTakesABareKeyButNotAnItemsCombination) {
    ASSERT_EQ(m_items.size(), 2u);
    {
        CRaccourcis shortcuts;
        ASSERT_GE(shortcuts.SetAction(30, 0), 0);
        ASSERT_GE(shortcuts.SetArticleCode(int32_t(kCtrl | 'J'), m_items[0]), 0);
    }
    const struct {
        UINT key;
        WORD modifiers;
        const char* refusal;
        int result;
        DWORD value;
    } cases[] = {
        {0x73, 0, nullptr, IDOK, 0x73},
        {'Q', 0, nullptr, IDOK, 'Q'},
        {'J', HOTKEYF_CONTROL, "veuillez en choisir un autre", IDCANCEL, 0},
    };
    for (const auto& c : cases) {
        CAssignKeyDlg dialog(30, Chaine(), nullptr);
        ModalScript script;
        script.ExpectDialog(CAssignKeyDlg::kTemplate, [&c](CWnd& window) {
            auto& keys = dynamic_cast<CAssignKeyDlg&>(window);
            keys.HotKey().PressKey(c.key, c.modifiers);
            keys.SendMessage(WM_COMMAND, IDOK);
            return int(IDCANCEL);
        });
        if (c.refusal != nullptr)
            script.ExpectMessageBox(IDOK, c.refusal);
        EXPECT_EQ(dialog.DoModal(), c.result) << c.key;
        EXPECT_EQ(script.Verify(), "") << c.key;
        if (c.result == IDOK) {
            EXPECT_EQ(dialog.m_dwHotKey, c.value) << c.key;
        }
    }
}

} // namespace
