// The list commands with the program's list windows installed, over the demonstration dossier:
// each list opens in a child window of the main frame showing its table's records, headed by
// captions and closed by Escape, and the lists close with the dossier.
#include "core/Cp1252.h"
#include "lists/browse/BrowseGridMethod.h"
#include "lists/browse/ListPopupTracking.h"
#include "lists/grid/GridData.h"
#include "lists/program/ProgramList.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusBar.h"
#include "shell/app/InstallListWindows.h"
#include "shell/app/MenuCommands.h"
#include "shell/frame/MainFrame.h"
#include "tests/support/DemoAppTest.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ListWindowsTest : public tx::test::DemoAppTest {
protected:
    void BeforeStart() override { tx::shell::InstallListWindows(*m_app); }
    void Open(unsigned id) {
        Run(id);
        QApplication::processEvents();
    }
    int ChildCount() const {
        return int(m_app->GetMainFrame()->GetMdiArea()->subWindowList().size());
    }
    CBrowseViewTarlen* ActiveList() const {
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<CBrowseViewTarlen*>(child->GetActiveView()) : nullptr;
    }
    static std::string Cell(CBrowseViewTarlen& list, int col, long row) {
        CUGCell cell;
        list.Grid().GetGridData()->GetCell(col, row, cell);
        return cell.text.c_str();
    }
};

TEST_F(ListWindowsTest, AListCommandOpensItsTableInAChildWindow) {
    struct Case {
        unsigned command;
        long rows;
        const char* firstCode;
    };
    // Customers and suppliers with their own lists; families and warehouses listed through
    // the dictionary (the demonstration has the one main warehouse of the opening).
    const Case cases[] = {
        {5579, 6, "C0001"}, {5595, 3, "F0001"}, {5592, 4, "JARD"}, {20520, 1, "1"}};
    int opened = 0;
    for (const Case& c : cases) {
        tx::ui::ModalScript script;
        Open(c.command);
        EXPECT_EQ(script.Verify(), "") << c.command;
        ASSERT_EQ(ChildCount(), ++opened) << c.command;
        CBrowseViewTarlen* list = ActiveList();
        ASSERT_NE(list, nullptr) << c.command;
        EXPECT_EQ(list->Grid().GetGridData()->GetRowsLoaded(), c.rows) << c.command;
        EXPECT_EQ(Cell(*list, 0, 0), c.firstCode) << c.command;
        EXPECT_FALSE(list->GetListTitle().IsEmpty()) << c.command;
        EXPECT_EQ(m_app->GetMainFrame()->MDIGetActive()->GetWindowText(),
                  std::string(list->GetListTitle().c_str()));
    }
}

// Every list the menus open: its headings are captions a user reads, never its table's field
// names; Escape closes its window, from the search box and from the grid where the focus is
// when it opens, and the program runs on (nothing is routed to the closed list afterwards).
TEST_F(ListWindowsTest, EveryListIsHeadedByCaptionsAndClosesOnEscape) {
    using F = tx::shell::CommandForm;
    std::vector<std::string> fieldNames;
    std::vector<unsigned> unopened;
    int lists = 0;
    for (const tx::shell::MenuCommand& command : tx::shell::MenuCommands()) {
        if (command.form != F::TableList && command.form != F::ContactList &&
            command.form != F::SalesList && command.form != F::PurchaseList &&
            command.form != F::StockList)
            continue;
        for (const bool fromGrid : {false, true}) {
            tx::ui::ModalScript script;
            Open(command.id);
            EXPECT_EQ(script.Verify(), "") << command.id;
            CBrowseViewTarlen* list = ActiveList();
            if (list == nullptr) {
                unopened.push_back(command.id);
                break;
            }
            if (fromGrid) {
                ++lists;
                const CGridData& data = *list->Grid().GetGridData();
                const DRubricTable& rubric = *list->GetTable()->GetRubric();
                for (int col = 0; col < data.GetNumCols(); ++col) {
                    // A linked table's column ends with its link's name: " <Client>".
                    const std::string heading = data.GetColName(col).c_str();
                    const std::string shown = heading.substr(0, heading.find(" <"));
                    for (const auto& variable : rubric.GetVariables())
                        if (shown == variable->GetName().c_str() && variable->GetHeader().IsEmpty())
                            fieldNames.push_back(std::string(rubric.GetName().c_str()) + "." +
                                                 shown);
                }
                QTest::keyClick(list->Grid().GetView(), Qt::Key_Escape);
            } else {
                MSG escape{&list->SearchBox(), WM_KEYDOWN, WPARAM(VK_ESCAPE), 0};
                list->SearchBox().PreTranslateMessage(&escape);
            }
            QApplication::processEvents();
            m_app->OnIdle(0);
            EXPECT_EQ(ChildCount(), 0) << command.id << (fromGrid ? " grid" : " search box");
        }
    }
    EXPECT_GE(lists, 40);
    // Open nothing here: the connections lists (no login in the demonstration), the shortcuts
    // list (never offered) and the list of a table the dictionary does not describe.
    EXPECT_EQ(unopened, (std::vector<unsigned>{20745, 20152, 20153, 20281}));
    EXPECT_EQ(fieldNames, std::vector<std::string>{}) << "headed by a field name";
}

TEST_F(ListWindowsTest, ADocumentListShowsItsKindAndAContactListItsParties) {
    Open(6214); // sales quotes: none in the demonstration dossier
    CBrowseViewTarlen* quotes = ActiveList();
    ASSERT_NE(quotes, nullptr);
    EXPECT_EQ(quotes->Grid().GetGridData()->GetRowsLoaded(), 0);
    Open(20186); // suppliers' contacts
    ASSERT_NE(ActiveList(), nullptr);
    EXPECT_NE(ActiveList(), quotes);
    EXPECT_EQ(ChildCount(), 2);
}

TEST_F(ListWindowsTest, ListsCloseWithTheDossier) {
    Open(5579);
    Open(5596);
    ASSERT_EQ(ChildCount(), 2);
    ASSERT_EQ(m_app->CloseDossier(), 1);
    QApplication::processEvents();
    EXPECT_EQ(ChildCount(), 0);
}

// The list's context menu tells the main frame's status bar the prompt of the item under the
// pointer, as the frame's own menus do, and the idle message once it closes.
TEST_F(ListWindowsTest, TheContextMenuShowsItsItemsPromptsOnTheStatusBar) {
    Open(5579);
    CBrowseViewTarlen* list = ActiveList();
    ASSERT_NE(list, nullptr);
    list->Grid().GotoRow(0);
    CStatusBar& bar = *m_app->GetMainFrame()->GetStatusBar();
    const std::string idle = bar.GetPaneText(0);
    CMenu menu;
    CMenu* popup = list->Method()->PrepareContextMenu(menu, list);
    ASSERT_NE(popup, nullptr);
    {
        tx::ui::ModalScript script;
        script.ExpectMenu(0);
        TrackListPopup(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, 0, 0, list);
        EXPECT_EQ(script.Verify(), "");
    }
    // The menu as the user sees it while the pointer moves over it.
    QMenu* shown = popup->GetQMenu();
    const struct {
        UINT command;
        const char* prompt; // UTF-8
    } cases[] = {
        {6274, "Envoyer un e-mail"},
        {20210, "Programmer une tâche ou un rendez-vous"},
        {6268, "Saisie des règlements"},
    };
    for (const auto& c : cases) {
        QAction* item = nullptr;
        for (QAction* a : shown->actions())
            if (a->property("txCmdId").toUInt() == c.command)
                item = a;
        ASSERT_NE(item, nullptr) << c.command;
        std::string prompt;
        ASSERT_TRUE(tx::core::Utf8ToCp1252(c.prompt, prompt));
        shown->popup(QPoint(0, 0));
        item->hover();
        EXPECT_EQ(bar.GetPaneText(0), prompt) << c.command;
        shown->hide();
        EXPECT_EQ(bar.GetPaneText(0), idle) << c.command;
    }
    menu.DestroyMenu();
}

// The title-bar icons each list window asks of the style are read once for the program and
// shared, and they are the pictures of the style the program had.
TEST_F(ListWindowsTest, TheWindowsShareTheTitleBarIconsOfTheirStyle) {
    Open(5579);
    Open(5595);
    ASSERT_EQ(ChildCount(), 2);
    const auto* shared = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(shared, nullptr);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(shared->baseStyle()->name()));
    ASSERT_NE(plain, nullptr);
    for (const QStyle::StandardPixmap pixmap :
         {QStyle::SP_TitleBarMenuButton, QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarMaxButton,
          QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarNormalButton,
          QStyle::SP_DockWidgetCloseButton}) {
        const QIcon icon = shared->standardIcon(pixmap);
        EXPECT_EQ(shared->standardIcon(pixmap).cacheKey(), icon.cacheKey()) << pixmap;
        EXPECT_EQ(icon.pixmap(16).toImage(), plain->standardIcon(pixmap).pixmap(16).toImage())
            << pixmap;
    }
}

} // namespace
