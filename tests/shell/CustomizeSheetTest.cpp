// The command bars' customisation: the sheet of command 35001 worked as a user would, what the
// frame makes of it now and in the next session, the settings' text forms, and the shortened
// menus of the menu bar.
#include "platform/ui/CommandBarsLayout.h"
#include "platform/ui/CustomizePages.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/Text.h"
#include "tests/shell/MainFrameFixture.h"
#include "tests/support/DemoAppTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using tx::test::MainFrameTest;
using tx::ui::ToolbarEntry;
using CustomizeSheetTest = MainFrameTest;

// Zero-based positions handed to both SetActivePage and GetPage, so they must follow the order in
// which the sheet holds its pages.
enum : int { kBarsPage = 0, kCommandsPage = 1, kOptionsPage = 2, kKeyboardPage = 3 };

// The page is made active before the lookup and stays active afterwards, so each call also moves
// the sheet there as a user's click on the tab would. An unknown id is recorded as a failure and
// gives null instead of ending the test, since EXPECT does not return.
QWidget* Control(CPropertySheet& sheet, int page, UINT id) {
    sheet.SetActivePage(page);
    CWnd* control = sheet.GetPage(page)->GetDlgItem(int(id));
    EXPECT_NE(control, nullptr) << id;
    return control ? control->GetWidget() : nullptr;
}

// The user picks the row or entry showing `text` (UTF-8).
void Pick(QWidget* control, const char* text) {
    // The tests' literals hold accents such as "Données", so the text is decoded as UTF-8 before
    // it is compared with what the control shows.
    const QString wanted = QString::fromUtf8(text);
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        // The whole text must match, and of several equal rows the first is taken. A missing row
        // fails the test, but ASSERT leaves Pick alone: the caller goes on with its next step.
        const auto found = list->findItems(wanted, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text;
        list->setCurrentItem(found.front());
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int at = combo->findText(wanted);
        ASSERT_GE(at, 0) << text;
        combo->setCurrentIndex(at);
        // setCurrentIndex sends currentIndexChanged but not activated, which Qt keeps for a choice
        // made by the user. It is sent by hand so that handlers connected to either signal run.
        emit combo->activated(at);
    }
}

// click() does nothing on a disabled button and toggles a check box, so what a click on a check
// box leads to depends on the state it had before.
void Click(QWidget* control) {
    qobject_cast<QAbstractButton*>(control)->click();
}

// Flattens a bar to one number per entry for short comparisons. An entry that opens a built-in
// popup becomes 100000 plus the popup's index, so index 3 reads 100003; which menu the popup comes
// from is lost. Other entries give their command.
std::vector<UINT> Commands(CToolBar* bar) {
    std::vector<UINT> commands;
    for (const ToolbarEntry& e : bar->GetEntries())
        commands.push_back(e.popup >= 0 ? 100000 + UINT(e.popup) : e.command);
    return commands;
}

TEST(CommandBarsLayoutTest, SettingsTextsReadBackAndMalformedOnesAreRefused) {
    // Three shapes of entry: a command, a zero command, and popup 2 of menu 159, whose text takes
    // the form "m159.2".
    const std::vector<ToolbarEntry> entries = {{57600, 0, -1}, {0, 0, -1}, {0, 159, 2}};
    EXPECT_EQ(tx::ui::FormatEntries(entries), "57600,0,m159.2");
    EXPECT_EQ(tx::ui::ParseEntries("57600,0,m159.2"), entries);
    // An empty text is a valid list with nothing in it, not a malformed one.
    EXPECT_EQ(tx::ui::ParseEntries(""), std::vector<ToolbarEntry>{});
    // One bad item refuses the whole text, even after a good one as in "57600,". The others are a
    // word in place of a number, a popup lacking its index or its menu, a negative number and an
    // empty item between commas.
    for (const char* bad : {"57600,", "57600,x", "m159", "m159.", "m.2", "-5", "57600,,6525"})
        EXPECT_FALSE(tx::ui::ParseEntries(bad).has_value()) << bad;

    // A menu of the user's: its commands, then its title with the text's separators escaped.
    const std::vector<ToolbarEntry> menus = {
        ToolbarEntry::UserMenu("Mes, 100% menus", {6525, 0, 57600}),
        ToolbarEntry::UserMenu("Vide", {}),
        {6262, 0, -1}};
    // Commas separate entries, so a user menu's commands are joined by semicolons and a comma in
    // its title becomes %2C. The percent sign is itself escaped as %25, or reading back would take
    // it for the start of an escape. A menu without commands keeps its colon: "u:Vide".
    EXPECT_EQ(tx::ui::FormatEntries(menus), "u6525;0;57600:Mes%2C 100%25 menus,u:Vide,6262");
    EXPECT_EQ(tx::ui::ParseEntries(tx::ui::FormatEntries(menus)), menus);
    // Refused in turn: no colon, no title, a command that is not a number, an empty command after
    // a semicolon, a cut escape, an escape with a wrong hexadecimal digit and a lone percent sign.
    for (const char* bad : {"u6525", "u:", "ux:Titre", "u1;:Titre", "u1:%2", "u1:%G1", "u1:a%"})
        EXPECT_FALSE(tx::ui::ParseEntries(bad).has_value()) << bad;

    // Only the round trip is compared, not the text itself. The refused texts lack the key, or
    // have no number in front of it.
    const std::vector<tx::ui::KeyBinding> keys = {{"Ctrl+D", 6262}, {"Shift+F5", 5579}};
    EXPECT_EQ(tx::ui::ParseKeys(tx::ui::FormatKeys(keys)), keys);
    for (const char* bad : {"6262", "6262 ", "x Ctrl+D\n", " Ctrl+D"})
        EXPECT_FALSE(tx::ui::ParseKeys(bad).has_value()) << bad;
}

TEST_F(CustomizeSheetTest, TheSheetsChangesApplyAndStayForTheNextSession) {
    tx::ui::ModalScript script;
    // The script is set up before the command is sent, because the sheet is modal: this function
    // runs while SendMessage is still under way, and the value it returns closes the sheet.
    script.ExpectDialog(IDD_CUSTOMIZE_SHEET, [](CWnd& wnd) {
        auto& sheet = static_cast<CPropertySheet&>(wnd);
        // Toolbars: "Données" hidden, "Outils" shown.
        Pick(Control(sheet, kBarsPage, IDC_CUST_BARS), "Données");
        // The box acts on the row picked just before, so each bar needs its own pick and click.
        // The same click hides "Données", which starts shown, and shows "Outils", which starts
        // hidden.
        Click(Control(sheet, kBarsPage, IDC_CUST_BAR_SHOWN));
        Pick(Control(sheet, kBarsPage, IDC_CUST_BARS), "Outils");
        Click(Control(sheet, kBarsPage, IDC_CUST_BAR_SHOWN));
        // Commands: on "Dossier", "Fermer le dossier" after the first button, then the whole
        // "Affichage" menu after it; on "Navigation", the first button removed and the new
        // first one moved down.
        Pick(Control(sheet, kCommandsPage, IDC_CUST_TARGET_BAR), "Dossier");
        Pick(Control(sheet, kCommandsPage, IDC_CUST_CATEGORIES), "Fichier");
        Pick(Control(sheet, kCommandsPage, IDC_CUST_COMMANDS), "Fermer le dossier");
        Click(Control(sheet, kCommandsPage, IDC_CUST_ADD));
        Pick(Control(sheet, kCommandsPage, IDC_CUST_CATEGORIES), "Menus prédéfinis");
        Pick(Control(sheet, kCommandsPage, IDC_CUST_COMMANDS), "Affichage");
        Click(Control(sheet, kCommandsPage, IDC_CUST_ADD));
        Pick(Control(sheet, kCommandsPage, IDC_CUST_TARGET_BAR), "Navigation");
        // No entry is picked first, so the one selected by default goes. The bar then begins
        // 57603, 5581, 6171, and moving its first entry down gives the 5581, 57603, 6171 expected
        // below.
        Click(Control(sheet, kCommandsPage, IDC_CUST_REMOVE));
        Click(Control(sheet, kCommandsPage, IDC_CUST_DOWN));
        // Keyboard: Ctrl+D, the key of "Devis", goes to "Fermer le dossier".
        Pick(Control(sheet, kKeyboardPage, IDC_KEY_CATEGORIES), "Fichier");
        Pick(Control(sheet, kKeyboardPage, IDC_KEY_COMMANDS), "Fermer le dossier");
        // Typed in lower case on purpose: the holder of the key must be found all the same, and
        // the shortcut is later read back as "Ctrl+D".
        qobject_cast<QLineEdit*>(Control(sheet, kKeyboardPage, IDC_KEY_NEW))->setText("ctrl+d");
        EXPECT_EQ(qobject_cast<QLabel*>(Control(sheet, kKeyboardPage, IDC_KEY_TAKEN))
                      ->text()
                      .toStdString(),
                  "Affectée actuellement à : Devis");
        // Assigning moves the key: 6262 gains Ctrl+D and 6214 is left with no shortcut, as both
        // are checked below.
        Click(Control(sheet, kKeyboardPage, IDC_KEY_ASSIGN));
        // Options: large icons, full menus.
        Click(Control(sheet, kOptionsPage, IDC_OPT_LARGE_ICONS));
        Click(Control(sheet, kOptionsPage, IDC_OPT_FULL_MENUS));
        return IDOK;
    });
    m_frame->SendMessage(WM_COMMAND, ID_CUSTOMIZE);
    EXPECT_EQ(script.Verify(), "");

    // The first pass looks at the frame as the sheet left it, the second at the one Reopen brings
    // back from the settings. Bars and widgets are fetched anew in each pass, none being kept
    // across Reopen.
    for (int session = 0; session < 2; ++session) {
        EXPECT_EQ(ShownToolbars(), std::set<UINT>({128, 4094, 4790})) << session;
        // "Affichage" is the dossier menu's fourth popup (after Fichier, Edition, Atteindre).
        EXPECT_EQ(Commands(m_frame->GetToolbar(128)),
                  (std::vector<UINT>{57600, 6262, 100003, 6525}))
            << session;
        const std::vector<UINT> navigation = Commands(m_frame->GetToolbar(4094));
        // An ASSERT, because the next check reads the first three elements and must not run past
        // the end of a shorter list.
        ASSERT_EQ(navigation.size(), 17u) << session;
        EXPECT_EQ(std::vector<UINT>(navigation.begin(), navigation.begin() + 3),
                  (std::vector<UINT>{5581, 57603, 6171}))
            << session;
        EXPECT_EQ(tx::ui::FrameShortcutsOf(m_frame, 6262), std::vector<std::string>{"Ctrl+D"});
        EXPECT_TRUE(tx::ui::FrameShortcutsOf(m_frame, 6214).empty());
        // The other shortcuts of the table stay.
        EXPECT_EQ(tx::ui::FrameShortcutsOf(m_frame, 6228), std::vector<std::string>{"Ctrl+H"});
        auto* dossierBar = qobject_cast<QToolBar*>(m_frame->GetToolbar(128)->GetWidget());
        EXPECT_EQ(dossierBar->iconSize(), QSize(24, 24));
        EXPECT_TRUE(m_frame->GetLayout().options.fullMenus);
        Reopen();
    }
}

TEST_F(CustomizeSheetTest, CancelChangesNothingAndResetGivesABarItsOwnButtons) {
    // Removes the bar's first button, 57600, relying on the selection that choosing a bar makes.
    const auto removeFirstDossierButton = [](CPropertySheet& sheet) {
        Pick(Control(sheet, kCommandsPage, IDC_CUST_TARGET_BAR), "Dossier");
        Click(Control(sheet, kCommandsPage, IDC_CUST_REMOVE));
    };
    tx::ui::ModalScript script;
    // The three expectations answer the three commands sent below in the order they are added:
    // cancel, accept, then reset and accept.
    script.ExpectDialog(IDD_CUSTOMIZE_SHEET, [&](CWnd& wnd) {
        removeFirstDossierButton(static_cast<CPropertySheet&>(wnd));
        return IDCANCEL;
    });
    script.ExpectDialog(IDD_CUSTOMIZE_SHEET, [&](CWnd& wnd) {
        removeFirstDossierButton(static_cast<CPropertySheet&>(wnd));
        return IDOK;
    });
    script.ExpectDialog(IDD_CUSTOMIZE_SHEET, [](CWnd& wnd) {
        auto& sheet = static_cast<CPropertySheet&>(wnd);
        Pick(Control(sheet, kBarsPage, IDC_CUST_BARS), "Dossier");
        Click(Control(sheet, kBarsPage, IDC_CUST_BAR_RESET));
        return IDOK;
    });
    m_frame->SendMessage(WM_COMMAND, ID_CUSTOMIZE);
    // The button was removed in the sheet but the sheet was cancelled, so the frame's bar still
    // has both.
    EXPECT_EQ(Commands(m_frame->GetToolbar(128)), (std::vector<UINT>{57600, 6525}));
    m_frame->SendMessage(WM_COMMAND, ID_CUSTOMIZE);
    EXPECT_EQ(Commands(m_frame->GetToolbar(128)), (std::vector<UINT>{6525}));
    // The layout holds an entry for a bar once it differs from its built-in content. After the
    // reset the entry is gone, rather than kept as a copy of the built-in buttons, so the count
    // falls from 1 to 0.
    EXPECT_EQ(m_frame->GetLayout().bars.count(128), 1u);
    m_frame->SendMessage(WM_COMMAND, ID_CUSTOMIZE);
    EXPECT_EQ(Commands(m_frame->GetToolbar(128)), (std::vector<UINT>{57600, 6525}));
    EXPECT_EQ(m_frame->GetLayout().bars.count(128), 0u);
    EXPECT_EQ(script.Verify(), "");
}

// The drop-down buttons of a bar: their text, then the texts of their menu's items.
std::vector<std::vector<std::string>> MenuButtons(CToolBar* bar) {
    std::vector<std::vector<std::string>> buttons;
    // Reads the Qt actions rather than the entries, so it checks what the user sees. Plain buttons
    // have no menu and are passed over; the texts come out in UTF-8, like the literals they are
    // compared with.
    for (QAction* a : qobject_cast<QToolBar*>(bar->GetWidget())->actions()) {
        if (!a->menu())
            continue;
        std::vector<std::string> texts = {a->text().toStdString()};
        for (QAction* item : a->menu()->actions())
            texts.push_back(item->isSeparator() ? "-" : item->text().toStdString());
        buttons.push_back(texts);
    }
    return buttons;
}

TEST_F(CustomizeSheetTest, ANewMenuOnABarIsNamedFilledAndKeptForTheNextSession) {
    m_frame->SwitchMenu(kMenuDossier);
    tx::ui::ModalScript script;
    script.ExpectDialog(IDD_CUSTOMIZE_SHEET, [](CWnd& wnd) {
        auto& sheet = static_cast<CPropertySheet&>(wnd);
        // Held for the whole script while the selection changes around it. Its enabled state
        // follows the selected entry: off on a plain button, on once the new menu is added and
        // selected.
        QWidget* add = Control(sheet, kCommandsPage, IDC_CUST_MENU_ADD);
        // A plain button selected: nothing to fill.
        Pick(Control(sheet, kCommandsPage, IDC_CUST_TARGET_BAR), "Dossier");
        EXPECT_FALSE(add->isEnabled());
        Pick(Control(sheet, kCommandsPage, IDC_CUST_CATEGORIES), "Nouveau menu");
        Pick(Control(sheet, kCommandsPage, IDC_CUST_COMMANDS), "Nouveau menu");
        Click(Control(sheet, kCommandsPage, IDC_CUST_ADD));
        EXPECT_TRUE(add->isEnabled());
        auto* name = qobject_cast<QLineEdit*>(Control(sheet, kCommandsPage, IDC_CUST_MENU_NAME));
        EXPECT_EQ(name->text().toStdString(), "Nouveau menu");
        // The name is empty for a moment, as when a user clears the field before typing. That must
        // not lose the menu, though an empty title has no valid settings text: "u:" is refused.
        name->setText("");
        name->setText(QString::fromUtf8("Préférés"));
        Pick(Control(sheet, kCommandsPage, IDC_CUST_CATEGORIES), "Fichier");
        for (const char* command : {"Fermer le dossier", "Ouvrir", "Quitter"}) {
            Pick(Control(sheet, kCommandsPage, IDC_CUST_COMMANDS), command);
            Click(add);
        }
        // "Ouvrir" taken out again; a whole built-in menu does not go into a menu.
        Pick(Control(sheet, kCommandsPage, IDC_CUST_MENU_ITEMS), "Ouvrir");
        Click(Control(sheet, kCommandsPage, IDC_CUST_MENU_REMOVE));
        Pick(Control(sheet, kCommandsPage, IDC_CUST_CATEGORIES), "Menus prédéfinis");
        Pick(Control(sheet, kCommandsPage, IDC_CUST_COMMANDS), "Affichage");
        // The count below holds whether the button is disabled here or its handler turns the popup
        // down: the menu keeps its two commands, 6262 and 57665.
        Click(add);
        EXPECT_EQ(
            qobject_cast<QListWidget*>(Control(sheet, kCommandsPage, IDC_CUST_MENU_ITEMS))->count(),
            2);
        return IDOK;
    });
    m_frame->SendMessage(WM_COMMAND, ID_CUSTOMIZE);
    EXPECT_EQ(script.Verify(), "");

    // Entries hold their title in code page 1252, so the expected one is converted from UTF-8
    // first. The button's text, checked through MenuButtons, is compared in UTF-8.
    const ToolbarEntry favourites = ToolbarEntry::UserMenu(
        tx::ui::ToCp1252(QString::fromUtf8("Préférés")).c_str(), {6262, 57665});
    for (int session = 0; session < 2; ++session) {
        const std::vector<ToolbarEntry> entries = m_frame->GetToolbar(128)->GetEntries();
        ASSERT_EQ(entries.size(), 3u) << session;
        // Second place, because the menu was added while the bar's first button was selected.
        EXPECT_EQ(entries[1], favourites) << session;
        EXPECT_EQ(
            MenuButtons(m_frame->GetToolbar(128)),
            (std::vector<std::vector<std::string>>{{"Préférés", "Fermer le dossier", "Quitter"}}))
            << session;
        Reopen();
        m_frame->SwitchMenu(kMenuDossier);
    }
}

// The "Dossier" menu whole, as full menus show it.
const std::vector<int> kWholeFileMenu = {57600, 57601, 6525,  20072, 29650, 6262,
                                         6197,  6198,  57606, 6199,  57665};

// The first menu of the menu bar, which is "Dossier" only after SwitchMenu(kMenuDossier). The
// pointer is fetched again after Reopen, as the menu belongs to the frame.
QMenu* FileMenu(CMainFrame* frame) {
    auto* main = qobject_cast<QMainWindow*>(frame->GetWidget());
    return main->menuBar()->actions().front()->menu();
}

// What the menu shows: its commands' ids, and -1 for the item that shows the rest.
std::vector<int> Shown(QMenu* menu) {
    std::vector<int> shown;
    // An action's isVisible is its own flag and does not need the menu to be open, so closed menus
    // can be read too. An item with neither property would read 0 rather than be skipped.
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator())
            shown.push_back(
                a->property("txExpand").toBool() ? -1 : int(a->property("txCmdId").toUInt()));
    return shown;
}

TEST_F(CustomizeSheetTest, ShortenedMenusShowRareCommandsOnceUsedOrExpanded) {
    m_frame->SwitchMenu(kMenuDossier);
    tx::shell::ShortenedMenus& menus = m_frame->GetShortenedMenus();
    QMenu* file = FileMenu(m_frame);
    // Of the eleven commands of the whole menu, 57600, 20072, 29650, 6262 and 57606 are left out.
    // Six remain, followed by the expanding item.
    const std::vector<int> shortened = {57601, 6525, 6197, 6198, 6199, 57665, -1};

    menus.Shorten(file);
    EXPECT_EQ(Shown(file), shortened);
    // Expanding also hides the expanding item, otherwise a -1 would follow the eleven commands.
    tx::shell::ShortenedMenus::Expand(file);
    EXPECT_EQ(Shown(file), kWholeFileMenu);
    // Chosen once, "Fermer le dossier" stays in the menu, also in the next session.
    for (QAction* a : file->actions())
        if (a->property("txCmdId").toUInt() == 6262)
            emit file->triggered(a);
    // Sending the menu's triggered signal is enough to count as a use, with no need to open the
    // menu. The next shortening then keeps 6262.
    menus.Shorten(file);
    std::vector<int> withClose = shortened;
    // The command returns to its own place, not to the end: after 57601 and 6525, while 20072 and
    // 29650, which stand between in the whole menu, stay hidden.
    withClose.insert(withClose.begin() + 2, 6262);
    EXPECT_EQ(Shown(file), withClose);
    Reopen();
    m_frame->SwitchMenu(kMenuDossier);
    file = FileMenu(m_frame);
    m_frame->GetShortenedMenus().Shorten(file);
    EXPECT_EQ(Shown(file), withClose);

    // Full menus show everything; forgetting the usage shortens the menu as at first.
    tx::ui::CustomizeModel model = m_frame->GetCustomizeModel();
    // The model is a copy: nothing changes until ApplyCustomizeModel, and the menu shows it only
    // once Shorten has run again. With full menus on, Shorten brings back every command instead of
    // hiding some.
    model.options.fullMenus = true;
    m_frame->ApplyCustomizeModel(model);
    m_frame->GetShortenedMenus().Shorten(file);
    EXPECT_EQ(Shown(file), kWholeFileMenu);
    model.options.fullMenus = false;
    // Both changes go in together. Turning full menus off alone would leave 6262 in the menu, its
    // use still being remembered.
    model.resetUsage = true;
    m_frame->ApplyCustomizeModel(model);
    m_frame->GetShortenedMenus().Shorten(file);
    EXPECT_EQ(Shown(file), shortened);
}

// A menu whose every command would be left out shows them all rather than "Développer" alone:
// Outils > Maintenance technique, its demonstration command hidden by its own rule, shows
// "Suppression des données...".
TEST_F(CustomizeSheetTest, AMenuOfRareCommandsAloneIsNotShortenedToNothing) {
    m_frame->SwitchMenu(kMenuDossier);
    auto* main = qobject_cast<QMainWindow*>(m_frame->GetWidget());
    // Looks two levels down, among the submenus of each top menu, for a title beginning with
    // "Maintenance"; the ASSERT stops the test if there is none.
    QMenu* maintenance = nullptr;
    for (QAction* top : main->menuBar()->actions())
        if (top->menu() != nullptr)
            for (QAction* a : top->menu()->actions())
                if (a->menu() != nullptr && a->text().startsWith("Maintenance"))
                    maintenance = a->menu();
    ASSERT_NE(maintenance, nullptr);
    // Hidden by hand because the menu is never opened here. It must come before Shorten, which
    // then finds 6280 as the one command left to show; leaving that out too would show -1 alone.
    for (QAction* a : maintenance->actions())
        if (a->property("txCmdId").toUInt() == 20549)
            a->setVisible(false);
    m_frame->GetShortenedMenus().Shorten(maintenance);
    EXPECT_EQ(Shown(maintenance), std::vector<int>{6280});
}

// Clicking "Développer" shows the whole menu where it is, open: nothing under the pointer is
// chosen, whether the click comes on the item or the keyboard chooses it.
TEST_F(CustomizeSheetTest, ExpandingAShortenedMenuKeepsItOpenAndChoosesNothing) {
    m_frame->SwitchMenu(kMenuDossier);
    QMenu* file = FileMenu(m_frame);
    // Collects whatever the menu reports as chosen. It is not emptied between the two passes, so
    // the second check covers both.
    std::vector<QAction*> chosen;
    QObject::connect(file, &QMenu::triggered, file, [&chosen](QAction* a) { chosen.push_back(a); });
    for (const bool byKey : {false, true}) {
        // popup returns at once, unlike exec, so the test can go on with the menu open. No call to
        // Shorten is needed: opening the menu shortens it.
        file->popup(QPoint(100, 100));
        QApplication::processEvents();
        QAction* expand = nullptr;
        for (QAction* a : file->actions())
            if (a->isVisible() && a->property("txExpand").toBool())
                expand = a;
        ASSERT_NE(expand, nullptr) << "by key " << byKey;
        if (byKey) {
            // Return chooses the active item, so the expanding item is made active first, as the
            // arrow keys would do.
            file->setActiveAction(expand);
            QTest::keyClick(file, Qt::Key_Return);
        } else {
            // The item's rectangle is known because the menu has been shown and laid out; the
            // click goes to its centre.
            QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(expand).center());
        }
        QApplication::processEvents();
        EXPECT_TRUE(file->isVisible()) << "by key " << byKey;
        EXPECT_EQ(Shown(file), kWholeFileMenu) << "by key " << byKey;
        EXPECT_TRUE(chosen.empty()) << "by key " << byKey;
        file->hide();
        // Forgets any use recorded so far, so that the keyboard pass opens the same shortened menu
        // as the mouse pass.
        m_frame->GetShortenedMenus().UsedCommands().clear();
    }
}

// A shortened menu left open a while does not change under the pointer: it opens whole the
// next time only.
TEST_F(CustomizeSheetTest, AShortenedMenuLeftOpenAWhileOpensWholeTheNextTime) {
    m_frame->SwitchMenu(kMenuDossier);
    QMenu* file = FileMenu(m_frame);
    const std::vector<int> shortened = {57601, 6525, 6197, 6198, 6199, 57665, -1};
    file->popup(QPoint(100, 100));
    QApplication::processEvents();
    ASSERT_EQ(Shown(file), shortened);
    // Called directly in place of waiting for the delay to run out, which keeps the test quick and
    // independent of timing.
    tx::shell::ShortenedMenus::DelayElapsed(file);
    EXPECT_EQ(Shown(file), shortened) << "the open menu stays as it opened";
    file->hide();
    file->popup(QPoint(100, 100));
    QApplication::processEvents();
    EXPECT_EQ(Shown(file), kWholeFileMenu) << "whole";
    file->hide();
    file->popup(QPoint(100, 100));
    QApplication::processEvents();
    // The delay counts for a single opening: the whole menu shown just before used it up, so the
    // third opening is shortened again.
    EXPECT_EQ(Shown(file), shortened) << "once";
    file->hide();
}

// The program itself, closed by the user and started again on the same settings.
class CustomizeProgramTest : public tx::test::DemoAppTest {
protected:
    // Looked up through m_app at each call, because Restart replaces the program and its frame; a
    // reference kept across Restart would dangle.
    CMainFrame& Frame() const { return *m_app->GetMainFrame(); }
    // The order is that of a real end and start: the frame is closed, the instance exits, then a
    // new program takes its place. It is given no arguments, so the last check requires it to open
    // a dossier by itself. A failed ASSERT leaves Restart alone, not the test that called it.
    void Restart() {
        Frame().SendMessage(WM_CLOSE);
        m_app->ExitInstance();
        m_app = std::make_unique<tx::test::ShellTestApp>(std::vector<std::string>{});
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_TRUE(m_app->IsDossierOpen());
    }
    // isHidden reports whether the bar itself was hidden, whereas isVisible would also be false
    // when a parent window is not shown. A bar that does not exist counts as not shown.
    bool Shown(UINT bar) const {
        CToolBar* toolbar = Frame().GetToolbar(bar);
        return toolbar && !toolbar->GetWidget()->isHidden();
    }
};

TEST_F(CustomizeProgramTest, ABarHiddenAndAButtonRemovedStaySoAfterARestartCancelChangesNothing) {
    constexpr UINT kDossierBar = 128, kNavigationBar = 4094;
    const auto hideNavigationAndRemoveFirstDossierButton = [](CPropertySheet& sheet) {
        Pick(Control(sheet, kBarsPage, IDC_CUST_BARS), "Navigation");
        Click(Control(sheet, kBarsPage, IDC_CUST_BAR_SHOWN));
        Pick(Control(sheet, kCommandsPage, IDC_CUST_TARGET_BAR), "Dossier");
        Click(Control(sheet, kCommandsPage, IDC_CUST_REMOVE));
    };
    // The check box toggles, so the steps above hide the bar only if it starts shown. This and the
    // button list are therefore settled before the sheet is opened.
    ASSERT_TRUE(Shown(kNavigationBar));
    const std::vector<UINT> dossierButtons = Commands(Frame().GetToolbar(kDossierBar));
    ASSERT_EQ(dossierButtons, (std::vector<UINT>{57600, 6525}));

    tx::ui::ModalScript cancelled;
    cancelled.ExpectDialog(IDD_CUSTOMIZE_SHEET, [&](CWnd& wnd) {
        hideNavigationAndRemoveFirstDossierButton(static_cast<CPropertySheet&>(wnd));
        return IDCANCEL;
    });
    Run(ID_CUSTOMIZE);
    EXPECT_EQ(cancelled.Verify(), "");
    const auto expectUnchanged = [&](const char* when) {
        EXPECT_TRUE(Shown(kNavigationBar)) << when;
        EXPECT_EQ(Commands(Frame().GetToolbar(kDossierBar)), dossierButtons) << when;
    };
    expectUnchanged("cancelled");
    // The frame may look untouched after a cancel while the settings were written all the same;
    // only a restart would bring that out, so the same checks run again after it.
    Restart();
    expectUnchanged("restarted after cancel");

    tx::ui::ModalScript accepted;
    accepted.ExpectDialog(IDD_CUSTOMIZE_SHEET, [&](CWnd& wnd) {
        hideNavigationAndRemoveFirstDossierButton(static_cast<CPropertySheet&>(wnd));
        return IDOK;
    });
    Run(ID_CUSTOMIZE);
    EXPECT_EQ(accepted.Verify(), "");
    // The button's removal leaves "Dossier" itself on show with 6525 as its one button; it is
    // "Navigation" that must be hidden, both at once and after the restart.
    const auto expectChanged = [&](const char* when) {
        EXPECT_FALSE(Shown(kNavigationBar)) << when;
        EXPECT_TRUE(Shown(kDossierBar)) << when;
        EXPECT_EQ(Commands(Frame().GetToolbar(kDossierBar)), std::vector<UINT>{6525}) << when;
    };
    expectChanged("accepted");
    Restart();
    expectChanged("restarted");
}

} // namespace
