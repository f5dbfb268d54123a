// The trace reader's tree, the tree with columns, and the choice of contexts.
#include "TraceTestSupport.h"

#include "platform/ui/CustomizePages.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToolBar.h"
#include "trace/ReaderEntry.h"
#include "trace/TraceReaderDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

// Drives the trace reader's dialog and the choice of contexts through their Qt widgets, then
// compares the texts and states that result with expected ones. Most tests create a reader, act on
// its tree, menus or status bar, and destroy it. Where something must last between uses, a second
// reader is created in the same test and reads the settings the first one left in the fixture's
// scratch folder. Modal dialogs and popup menus are answered by a ModalScript, which must be
// filled before the action that opens them, because that action returns only once they have
// closed.
extern "C" int VestrelChooseContexts(const uint16_t*, const char* const*, int, uint16_t*);

namespace tx::trace::test {
namespace {

// The tree as text: one line per item, indented by level, its columns joined by '|'.
std::string Outline(QTreeWidget* tree) {
    // Columns without text still give their separator, so with four columns an item holding only a
    // label reads "10|||". The text is CP1252, which is why expected accents are written as single
    // bytes.
    std::string out;
    // A std::function, because the lambda calls itself and needs a name to capture by reference.
    std::function<void(QTreeWidgetItem*, int)> add = [&](QTreeWidgetItem* item, int level) {
        out += std::string(size_t(level) * 2, ' ');
        for (int c = 0; c < tree->columnCount(); ++c)
            out += (c ? "|" : "") + tx::ui::ToCp1252(item->text(c));
        out += '\n';
        for (int i = 0; i < item->childCount(); ++i)
            add(item->child(i), level + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        add(tree->topLevelItem(i), 0);
    return out;
}

// Builds one line of a trace file: the fields joined by the byte A4, then CR LF. The separator is
// left out while the line is still empty, so the first field must not be an empty string.
std::string Line(std::initializer_list<const char*> fields) {
    std::string line;
    for (const char* field : fields)
        line += (line.empty() ? "" : "\xA4") + std::string(field);
    return line + "\r\n";
}

using TraceReaderTest = TraceFolderTest;

// Each case writes a file, opens a reader on it and compares the whole tree and the window's
// caption.
TEST_F(TraceReaderTest, FilesBecomeTreesOfThreadsCallsAndComments) {
    struct Case {
        const char* what;
        std::string file;
        const char* outline;
        const char* caption;
    };
    // In the second case C has the same depth as A, so it becomes A's sibling. The END line names
    // A but closes C, the call now open at that depth, and A keeps an empty end time. In the third
    // case END and RUN without a BEGIN add nothing, yet thread 5 then counts as known, so its next
    // call lands at the top level without a thread item. Depth 3 hangs directly under new thread
    // 6, and the lower-case "begin" is no record, so reading stops there.
    const Case cases[] = {
        {"nested calls and a comment", ReadBytes(TX_TRACE_FIXTURES "/one_thread.txt"),
         "10|||\n"
         "  A|10:00:00.000|10:00:00.009|9\n"
         "    B|10:00:00.001|10:00:00.006|5\n"
         "      x|||\n",
         "Analyseur de traces - prog 12/03/15 14:02:11"},
        {"two threads, calls in sequence, an end line of a replaced call",
         Line({"BEGIN", "10:00:00.000", "7", "1", "A"}) +
             Line({"BEGIN", "10:00:00.001", "8", "1", "Z"}) +
             Line({"BEGIN", "10:00:00.002", "7", "1", "C"}) +
             Line({"END", "10:00:00.003", "7", "1", "3", "A"}),
         "7|||\n"
         "  A|10:00:00.000||\n"
         "  C|10:00:00.002|10:00:00.003|3\n"
         "8|||\n"
         "  Z|10:00:00.001||\n",
         "Analyseur de traces"},
        {"lines without their begin line, a gap in the depths, then a bad line",
         Line({"END", "10:00:00.000", "5", "1", "1", "lost"}) +
             Line({"RUN", "10:00:00.000", "5", "1", "lost too"}) +
             Line({"BEGIN", "10:00:00.001", "5", "1", "known thread, no node"}) +
             Line({"BEGIN", "10:00:00.002", "6", "3", "deep"}) +
             Line({"begin", "10:00:00.003", "6", "1", "unread"}) +
             Line({"BEGIN", "10:00:00.004", "6", "1", "after the bad line"}),
         "known thread, no node|10:00:00.001||\n"
         "6|||\n"
         "  deep|10:00:00.002||\n",
         "Analyseur de traces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Native("t.txt"), c.file);
        // With false as second argument the file is loaded by the time Create returns, so the tree
        // can be checked without calling LoadTrace.
        CTraceReaderDlg reader(Program("t.txt"), false);
        ASSERT_TRUE(reader.Create(3900));
        EXPECT_EQ(Outline(reader.GetTreeList().GetTree()), c.outline);
        // The two files made by hand have no header line, so their caption is the bare title,
        // without program name and date.
        EXPECT_EQ(reader.GetWindowText(), c.caption);
        // Loading again replaces the whole tree.
        reader.LoadTrace(Program("t.txt"));
        EXPECT_EQ(Outline(reader.GetTreeList().GetTree()), c.outline);
        reader.DestroyWindow();
    }
}

// The file exists and has content, so the empty tree comes from the second argument alone.
TEST_F(TraceReaderTest, WhileTracingRunsTheFileIsNotOpenedAtOnce) {
    WriteBytes(Native("t.txt"), ReadBytes(TX_TRACE_FIXTURES "/one_thread.txt"));
    CTraceReaderDlg reader(Program("t.txt"), true);
    ASSERT_TRUE(reader.Create(3900));
    EXPECT_EQ(reader.GetTreeList().GetTree()->topLevelItemCount(), 0);
    QTreeWidgetItem* header = reader.GetTreeList().GetTree()->headerItem();
    // The literal is split because a hex escape takes every hex digit that follows, and the "c" of
    // "coulé" would be read as part of it.
    EXPECT_EQ(tx::ui::ToCp1252(header->text(3)), "Temps \xE9"
                                                 "coul\xE9 (ms)");
    reader.DestroyWindow();
}

TEST_F(TraceReaderTest, TheStatusBarNamesTheLockedKeys) {
    CTraceReaderDlg reader(Chaine(), false);
    ASSERT_TRUE(reader.Create(3900));
    // The three flags and the three texts are in the same order: the first flag shows MAJ, the
    // second NUM, the third DEF.
    const struct {
        tx::os::KeyLocks locks;
        const char* shown[3];
    } cases[] = {
        {{true, false, true}, {"MAJ", "", "DEF"}},
        {{false, true, false}, {"", "NUM", ""}},
        {{false, false, false}, {"", "", ""}},
    };
    // One reader goes through all the cases, so an indicator must also be cleared: MAJ and DEF
    // from the first case have to be gone in the second.
    for (const auto& c : cases) {
        reader.UpdateKeyIndicators(c.locks);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(reader.KeyIndicatorText(i), c.shown[i]) << i;
    }
    reader.DestroyWindow();
}

TEST_F(TraceReaderTest, TheMenuCommandUnderThePointerShowsItsPromptOnTheStatusBar) {
    CTraceReaderDlg reader(Chaine(), false);
    ASSERT_TRUE(reader.Create(3900));
    auto* status = reader.GetWidget()->findChild<QStatusBar*>();
    QMenu* file = reader.GetWidget()->findChild<QMenuBar*>()->actions().front()->menu();
    ASSERT_NE(file, nullptr);
    // popup() returns at once, unlike exec(), so the test can go on while the menu is open.
    file->popup(QPoint(0, 0));
    for (QAction* item : file->actions()) {
        // hover() emits the signal that a pointer over the item would cause, so no mouse position
        // is needed.
        item->hover();
        const UINT id = item->property("txCmdId").toUInt();
        // Any item other than 3907 is expected to show the closing prompt, so another command
        // added to this menu needs its own expectation here.
        EXPECT_EQ(status->currentMessage().toStdString(),
                  id == 3907 ? "Ouvrir un fichier de traces" : "Fermer l'analyseur de traces");
    }
    file->hide();
    EXPECT_EQ(status->currentMessage(), QString::fromUtf8("Prêt"));
    reader.DestroyWindow();
}

// On the sheet's keyboard page, Ctrl+L becomes a shortcut of "Ouvrir".
void AssignCtrlLToOpen(CWnd& wnd) {
    auto& sheet = static_cast<CPropertySheet&>(wnd);
    sheet.SetActivePage(0);
    CPropertyPage& keyboard = *sheet.GetPage(0);
    // A fatal assertion leaves only the lambda. When a text is missing the failure is reported and
    // the steps after this pick still run.
    const auto pick = [&](UINT list, const char* text) {
        auto* items = qobject_cast<QListWidget*>(keyboard.GetDlgItem(int(list))->GetWidget());
        const auto found = items->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text;
        items->setCurrentItem(found.front());
    };
    pick(IDC_KEY_CATEGORIES, "Fichier");
    pick(IDC_KEY_COMMANDS, "Ouvrir");
    // Typed in lower case on purpose: the shortcut is read back as "Ctrl+L".
    qobject_cast<QLineEdit*>(keyboard.GetDlgItem(IDC_KEY_NEW)->GetWidget())->setText("ctrl+l");
    qobject_cast<QAbstractButton*>(keyboard.GetDlgItem(IDC_KEY_ASSIGN)->GetWidget())->click();
}

TEST_F(TraceReaderTest, AShortcutGivenInTheCustomisationSheetStaysForTheNextUse) {
    const std::vector<std::string> resourceKeys = {"Ctrl+O"}, customKeys = {"Ctrl+O", "Ctrl+L"};
    tx::ui::ModalScript script;
    // The first pass assigns the key and cancels, which must leave the command with Ctrl+O alone.
    // The second does the same and confirms, which adds Ctrl+L after it.
    script.ExpectMenu(35001).ExpectDialog(IDD_CUSTOMIZE_SHEET, [](CWnd& sheet) {
        AssignCtrlLToOpen(sheet);
        return IDCANCEL;
    });
    script.ExpectMenu(35001).ExpectDialog(IDD_CUSTOMIZE_SHEET, [](CWnd& sheet) {
        AssignCtrlLToOpen(sheet);
        return IDOK;
    });
    {
        CTraceReaderDlg reader(Chaine(), false);
        ASSERT_TRUE(reader.Create(3900));
        // A right click on the menu bar offers the sheet.
        QMenuBar* bar = reader.GetWidget()->findChild<QMenuBar*>();
        // Emitting the signal stands for the right click. The menu and the sheet run inside this
        // call, so the shortcuts can be checked on the next line.
        emit bar->customContextMenuRequested(QPoint(1, 1));
        EXPECT_EQ(tx::ui::FrameShortcutsOf(&reader, 3907), resourceKeys);
        emit bar->customContextMenuRequested(QPoint(1, 1));
        EXPECT_EQ(tx::ui::FrameShortcutsOf(&reader, 3907), customKeys);
        reader.DestroyWindow();
    }
    EXPECT_EQ(script.Verify(), "");
    CTraceReaderDlg again(Chaine(), false);
    ASSERT_TRUE(again.Create(3900));
    EXPECT_EQ(tx::ui::FrameShortcutsOf(&again, 3907), customKeys);
    // Customising one command must not lose the shortcuts of the others.
    EXPECT_EQ(tx::ui::FrameShortcutsOf(&again, 3908), std::vector<std::string>{"Alt+F4"});
    again.DestroyWindow();
}

// The items of the reader's menu bar, without their mnemonics.
std::vector<std::string> MenuBarItems(CTraceReaderDlg& reader) {
    std::vector<std::string> items;
    // text() returns a copy, so removing the '&' leaves the action itself unchanged.
    for (const QAction* item : reader.GetWidget()->findChild<QMenuBar*>()->actions())
        items.push_back(tx::ui::ToCp1252(item->text().remove('&')));
    return items;
}

// On the sheet's commands page, "Ouvrir" goes on the menu bar before "Fichier", which is taken
// off the bar.
int PutOpenAloneOnTheMenuBar(CWnd& wnd) {
    auto& sheet = static_cast<CPropertySheet&>(wnd);
    sheet.SetActivePage(2);
    CPropertyPage& commands = *sheet.GetPage(2);
    // The lambda returns void, which ASSERT_FALSE requires. The enclosing function returns int and
    // could not use it directly.
    const auto pick = [&](UINT list, const char* text) {
        auto* items = qobject_cast<QListWidget*>(commands.GetDlgItem(int(list))->GetWidget());
        const auto found = items->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text;
        items->setCurrentItem(found.front());
    };
    const auto click = [&](UINT button) {
        qobject_cast<QAbstractButton*>(commands.GetDlgItem(int(button))->GetWidget())->click();
    };
    auto* target = qobject_cast<QComboBox*>(commands.GetDlgItem(IDC_CUST_TARGET_BAR)->GetWidget());
    // The steps below never choose a target, so they rely on the sheet proposing the menu bar
    // first.
    EXPECT_EQ(target->currentText().toStdString(), "Barre de menu");
    pick(IDC_CUST_CATEGORIES, "Fichier");
    pick(IDC_CUST_COMMANDS, "Ouvrir");
    // The bar's entries go from Fichier to Fichier, Ouvrir, then to Ouvrir, Fichier, and the
    // removal leaves Ouvrir alone.
    click(IDC_CUST_ADD);
    click(IDC_CUST_UP);
    pick(IDC_CUST_BAR_ENTRIES, "Fichier");
    click(IDC_CUST_REMOVE);
    return IDOK;
}

TEST_F(TraceReaderTest, TheMenuBarArrangedInTheCustomisationSheetStaysForTheNextUse) {
    const std::vector<std::string> resourceItems = {"Fichier"}, arranged = {"Ouvrir"};
    tx::ui::ModalScript script;
    script.ExpectDialog(IDD_CUSTOMIZE_SHEET, PutOpenAloneOnTheMenuBar);
    {
        CTraceReaderDlg reader(Chaine(), false);
        ASSERT_TRUE(reader.Create(3900));
        EXPECT_EQ(MenuBarItems(reader), resourceItems);
        // Sends the command that the right-click menu offers. The sheet opens and closes inside
        // SendMessage, so the bar is already rearranged on return.
        reader.SendMessage(WM_COMMAND, 35001);
        EXPECT_EQ(MenuBarItems(reader), arranged);
        reader.DestroyWindow();
    }
    CTraceReaderDlg again(Chaine(), false);
    ASSERT_TRUE(again.Create(3900));
    // Fatal, because front() is called on the bar's actions below and must not meet an empty list.
    ASSERT_EQ(MenuBarItems(again), arranged);
    // The pointer on it says its prompt, and the idle message once it leaves the bar.
    auto* bar = again.GetWidget()->findChild<QMenuBar*>();
    auto* status = again.GetWidget()->findChild<QStatusBar*>();
    bar->actions().front()->hover();
    EXPECT_EQ(status->currentMessage().toStdString(), "Ouvrir un fichier de traces");
    QEvent leave(QEvent::Leave);
    // sendEvent delivers before it returns, so the event can live on the stack.
    QApplication::sendEvent(bar, &leave);
    EXPECT_EQ(status->currentMessage(), QString::fromUtf8("Prêt"));
    // The command on the bar itself runs as its menu item did: the file choice comes.
    script.ExpectDialog(0, IDCANCEL);
    again.GetWidget()->findChild<QMenuBar*>()->actions().front()->trigger();
    EXPECT_EQ(script.Verify(), "");
    again.DestroyWindow();
}

TEST_F(TraceReaderTest, TheWindowKeepsItsSizeBetweenUses) {
    {
        CTraceReaderDlg reader(Chaine(), false);
        ASSERT_TRUE(reader.Create(3900));
        // An arbitrary size, set without showing the window. It must be stored by the time
        // DestroyWindow returns.
        reader.GetWidget()->resize(777, 333);
        reader.DestroyWindow();
    }
    CTraceReaderDlg again(Chaine(), false);
    ASSERT_TRUE(again.Create(3900));
    EXPECT_EQ(again.GetWidget()->size(), QSize(777, 333));
    again.DestroyWindow();
}

TEST_F(TraceReaderTest, TreeWithColumns) {
    CTraceReaderDlg reader(Chaine(), false);
    ASSERT_TRUE(reader.Create(3900));
    CTreeListCtrl& list = reader.GetTreeList();
    QTreeWidget* tree = list.GetTree();
    HTREEITEM item = list.InsertItem("Calcul", 1, 1);
    ASSERT_NE(item, nullptr);
    HTREEITEM child = list.InsertItem("Ligne", 1, 1, item);
    // The list starts with columns 0 to 3, so 3 is the last valid index, while 4 and -1 are
    // refused on either side of the range.
    EXPECT_TRUE(list.SetItemText(child, 3, "12"));
    EXPECT_FALSE(list.SetItemText(child, 4, "no such column"));
    EXPECT_FALSE(list.SetItemText(child, -1, "no such column"));
    // A column inserted in the middle moves the texts after it, in every item.
    EXPECT_EQ(list.InsertColumn(1, "Thread", LVCFMT_RIGHT, 80), 1);
    tree->expandAll();
    // Five columns now: "12", set in column 3, has moved to column 4.
    EXPECT_EQ(Outline(tree), "Calcul||||\n  Ligne||||12\n");
    EXPECT_EQ(tx::ui::ToCp1252(tree->headerItem()->text(2)), "Heure D\xE9"
                                                             "but");
    // Masked, since the alignment value may also carry a vertical flag.
    EXPECT_EQ(tree->headerItem()->textAlignment(1) & Qt::AlignRight, Qt::AlignRight);

    // A click in another column, right of the label, selects the row.
    tree->clearSelection();
    // Wide enough to bring the clicked column into view. The window must be shown and its events
    // processed before visualRect gives a usable rectangle.
    reader.GetWidget()->resize(1200, 400);
    reader.GetWidget()->show();
    QApplication::processEvents();
    // Row 0, column 3 is an empty cell of "Calcul", so the click meets no text at all.
    const QRect cell = tree->visualRect(tree->model()->index(0, 3));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(item->isSelected());

    // Frees the items, so item and child must not be used after this line.
    list.DeleteAllItems();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    reader.DestroyWindow();

    // Without a column, an item has nowhere to hold its label.
    CTraceReaderDlg bare(Chaine(), false);
    ASSERT_TRUE(bare.Create(3900));
    QTreeWidget* bareTree = bare.GetTreeList().GetTree();
    bareTree->setColumnCount(0);
    EXPECT_EQ(bare.GetTreeList().InsertItem("x", 0, 0), nullptr);
    EXPECT_EQ(bareTree->topLevelItemCount(), 0);
    bare.DestroyWindow();
}

TEST_F(TraceReaderTest, ChoiceOfContexts) {
    // Each number is a single bit, and the resulting mask is the sum of the checked ones: all
    // three give 1 + 2 + 4 = 7.
    const uint16_t numbers[] = {1, 2, 4};
    const char* names[] = {"Stock", "Documents", "Comptabilit\xE9"};
    struct Case {
        const char* what;
        std::function<int(CWnd&)> act;
        int result;
        uint16_t mask;
    };
    const auto list = [](CWnd& dialog) {
        return qobject_cast<QListWidget*>(dialog.GetDlgItem(3910)->GetWidget());
    };
    const Case cases[] = {
        {"one checked by the user",
         [&](CWnd& dialog) {
             // The rows are Comptabilité, Documents, Stock, while the numbers follow the caller's
             // order. Checking row 2 must therefore give Stock's number, 1, and not the 4 of the
             // third name passed in.
             QListWidget* items = list(dialog);
             // Listed sorted by name; nothing checked, OK disabled until the user checks one.
             EXPECT_EQ(tx::ui::ToCp1252(items->item(0)->text()), "Comptabilit\xE9");
             EXPECT_EQ(tx::ui::ToCp1252(items->item(2)->text()), "Stock");
             EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
             items->item(1)->setCheckState(Qt::Checked); // "Documents"
             EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
             items->item(1)->setCheckState(Qt::Unchecked);
             EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
             items->item(2)->setCheckState(Qt::Checked);
             return IDOK;
         },
         1, 1},
        {"all, by either button",
         [&](CWnd& dialog) {
             // OK stays disabled here, yet the handler's IDOK still closes the dialog and all
             // three checks count.
             dialog.SendMessage(WM_COMMAND, 3912);
             for (int i = 0; i < 3; ++i)
                 EXPECT_EQ(list(dialog)->item(i)->checkState(), Qt::Checked);
             // Checks set by the program leave OK as it was.
             EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
             return IDOK;
         },
         1, 7},
        {"cancelled", [](CWnd&) { return IDCANCEL; }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tx::ui::ModalScript script;
        script.ExpectDialog(3906, c.act);
        uint16_t mask = 0;
        // The dialog is modal: the scripted handler runs inside this call, and the mask is final
        // when it returns.
        EXPECT_EQ(VestrelChooseContexts(numbers, names, 3, &mask), c.result);
        EXPECT_EQ(mask, c.mask);
        EXPECT_EQ(script.Verify(), "");
    }
}

} // namespace
} // namespace tx::trace::test
