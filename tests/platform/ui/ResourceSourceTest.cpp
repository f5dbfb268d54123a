// The window resource compiler: its checks refuse clashing ids and malformed sources, and the
// program's compiled resources are registered with the framework.
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Menu.h"
#include "tools/uirc/UiSource.h"

#include <gtest/gtest.h>

namespace {

// Feeds short source texts to ReadUiText and looks either at the message left in the error string
// or at the structure returned, then asks the framework's registry for a few templates and a menu
// by id. BadCase pairs a source that must be refused with a fragment of the message expected, and
// both tables of refusals go through the same two checks.
struct BadCase {
    const char* source;
    // Looked up with find, so the words around the fragment may change without breaking the case.
    const char* message;
};

TEST(ResourceSourceTest, RefusesClashesAndMalformedSources) {
    // The texts are UTF-8: \xCE\xA9 is a capital omega, which Windows-1252 lacks. In
    // "Donn\xC3\xA9\x65s" the letter e is written \x65, since a hex escape would swallow a plain e
    // as one more digit. The last two cases show that letter case does not count for mnemonics: b
    // clashes with B, and é with É.
    const BadCase cases[] = {
        {"dialog 100 \"A\" 10 10\nend\ndialog 100 \"B\" 10 10\nend\n",
         "dialog 100 already defined"},
        {"menu 7\n popup \"P\"\n item 1 \"x\"\n end\nend\nmenu 7\nend\n", "menu 7 already defined"},
        {"image 5 std:file\nimage 5 std:print\n", "image 5 already defined"},
        {"dialog 1 \"A\" 10 10\n edit 20 \"\"\n check 20 \"x\"\nend\n", "control id 20 used twice"},
        {"dialog 1 \"A\" 10 10\n spinner 2 \"\"\nend\n", "unknown control kind 'spinner'"},
        {"dialog 1 \"A\" 10 10\n edit 2 \"\" style wobbly\nend\n", "unknown control style"},
        {"dialog 1 \"\xCE\xA9\" 10 10\nend\n", "not representable in Windows-1252"},
        {"dialog 1 \"A\" 10 10\n", "missing 'end'"},
        {"dialog 1 \"A 10 10\nend\n", "unclosed quoted text"},
        {"icon 1\n", "unknown resource kind"},
        {"menu 7\n popup \"&Donn\xC3\xA9\x65s\"\n  item 1 \"&Banques\"\n  popup \"D.E.&b.\"\n  "
         "end\n"
         " end\nend\n",
         "mnemonic 'B' of \"D.E.&b.\" already marks \"&Banques\""},
        {"menu 7\n popup \"E\"\n  item 1 \"G&\xC3\xA9n\xC3\xA9riques\"\n  item 2 \"&\xC3\x89tat\"\n"
         " end\nend\n",
         "already marks"},
    };
    for (const BadCase& c : cases) {
        // A fresh string for each case, so that a message left by an earlier one cannot satisfy
        // the search.
        std::string errors;
        EXPECT_FALSE(tx::tools::ReadUiText(c.source, "t.txt", errors)) << c.source;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    }
    // A mnemonic is the menu's own: the same letter in a submenu, an "&&" or a shortcut's text
    // clash with nothing.
    std::string errors;
    // F marks Fichier in the bar and Fils one level down, which are two menus; the && is a literal
    // ampersand and the &F after the tab is part of the shortcut's text.
    EXPECT_TRUE(tx::tools::ReadUiText("menu 8\n popup \"&Fichier\"\n  item 1 \"&Quitter\"\n"
                                      "  item 2 \"Pierre && &Fils\tCtrl+&F\"\n end\n"
                                      " popup \"&Affichage\"\n end\nend\n",
                                      "t.txt", errors))
        << errors;
}

TEST(ResourceSourceTest, ReadsDialogsMenusAndImages) {
    // The doubled backslash puts a backslash and a t in the source, which the reader must turn
    // into a real tab.
    const char* source = "# a comment\n"
                         "dialog 9 \"Caf\xC3\xA9\" 100 50 font 9 \"Arial\" style caption,center\n"
                         "  static -1 \"Nom\"\n"
                         "  edit 10 \"\" at 5 5 80 12 anchor LR bind sNom\n"
                         "  static -1 \"Autre\"\n"
                         "end\n"
                         "menu 3\n  popup \"&Edition\"\n    item 57634 \"Copier\\tCtrl+C\"\n"
                         "    separator\n    popup \"Plus\"\n      item 5 \"Cinq\"\n    end\n"
                         "  end\nend\nimage 4 std:file\n";
    std::string errors;
    const auto res = tx::tools::ReadUiText(source, "t.txt", errors);
    ASSERT_TRUE(res) << errors;
    ASSERT_EQ(res->dialogs.size(), 1u);
    const tx::tools::UiDialog& d = res->dialogs[0];
    // The two UTF-8 bytes of é have become the single Windows-1252 byte E9.
    EXPECT_EQ(d.caption, "Caf\xE9");
    EXPECT_EQ(d.fontSize, 9);
    // Both static controls carry the id -1, which is exempt from the rule that an id is used once.
    ASSERT_EQ(d.controls.size(), 3u);
    EXPECT_EQ(d.controls[1].anchor, "LR");
    EXPECT_EQ(d.controls[1].bind, "sNom");
    EXPECT_EQ(d.controls[0].x, -1); // no geometry: laid out in a grid
    ASSERT_EQ(res->menus.size(), 1u);
    const auto& popup = res->menus[0].items[0];
    // The separator takes a place of its own: the item is child 0, the separator 1 and the submenu
    // 2.
    EXPECT_EQ(popup.children.size(), 3u);
    EXPECT_EQ(popup.children[0].text, "Copier\tCtrl+C");
    EXPECT_TRUE(popup.children[2].popup);
    EXPECT_NE(tx::tools::GenerateUiResources(*res).find("RegisterImageResource(4, \"std:file\")"),
              std::string::npos);
}

TEST(ResourceSourceTest, ProgramResourcesAreRegistered) {
    // These ids come from the program's compiled resources, not from the texts above, so the test
    // depends on those being linked in.
    for (UINT id : {4644u, 4646u, 4647u})
        EXPECT_NE(tx::ui::FindDialogTemplate(id), nullptr) << id;
    const tx::ui::MenuResource* menu = tx::ui::FindMenuResource(4611);
    ASSERT_NE(menu, nullptr);
    EXPECT_STREQ(menu->items[0].text, "RichEdit");
}

} // namespace

namespace {

TEST(ResourceSourceTest, ToolbarsAndAccelerators) {
    const char* source = "toolbar 20\n  button 57600 4014\n  separator\n  button 57601 4010\nend\n"
                         "accelerators 20\n  key \"Ctrl+S\" 57603\n  key \"F2\" 5582\nend\n";
    std::string errors;
    const auto res = tx::tools::ReadUiText(source, "t.txt", errors);
    ASSERT_TRUE(res) << errors;
    ASSERT_EQ(res->toolbars.size(), 1u);
    EXPECT_EQ(res->toolbars[0].buttons.size(), 3u);
    // A separator is kept in the list as a button whose command is 0, between the two real ones.
    EXPECT_EQ(res->toolbars[0].buttons[1].command, 0u);
    ASSERT_EQ(res->accelerators.size(), 1u);
    EXPECT_EQ(res->accelerators[0].keys[0].keys, "Ctrl+S");

    // The repeated F2 is refused although its two lines name different commands: a key can lead to
    // one command only.
    const BadCase bad[] = {
        {"accelerators 3\n key \"F2\" 1\n key \"F2\" 2\nend\n", "key F2 given twice"},
        {"toolbar 4\nend\ntoolbar 4\nend\n", "toolbar 4 already defined"},
        {"toolbar 5\n button 1\nend\n", "button <command> <image> or separator expected"},
    };
    for (const BadCase& c : bad) {
        std::string e;
        EXPECT_FALSE(tx::tools::ReadUiText(c.source, "t.txt", e)) << c.source;
        EXPECT_NE(e.find(c.message), std::string::npos) << e;
    }
}

} // namespace
