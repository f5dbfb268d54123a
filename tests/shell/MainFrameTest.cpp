// The main frame's toolbars, navigation panel, saved placement and state, restricted mode and
// key-state panes, off-screen.
#include "shell/frame/MainFrame.h"
#include "platform/os/RegKey.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/Icons.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ToolBar.h"
#include "shell/frame/WindowPlacement.h"
#include "tests/shell/MainFrameFixture.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QKeySequence>
#include <QMdiArea>
#include <QShortcut>
#include <QTabBar>
#include <QToolBar>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tx::test::MainFrameTest;
using tx::test::PanelFrame;

using tx::shell::ParseWindowPlacement;

// Every row is parsed once. A refused row only has to yield no value, while an accepted one must
// also give the eight coordinates listed beside it. The first two of the ten numbers are not
// compared here; the flags are covered by the round trip at the end.
TEST(WindowPlacementTest, OnlyTenNumbersMakeAPlacement) {
    struct Case {
        const char* text;
        bool valid;
        int minX = 0, minY = 0, maxX = 0, maxY = 0, left = 0, top = 0, right = 0, bottom = 0;
    };
    // In the accepted rows a minimum or maximum position of -1 reads back as 0, whereas a negative
    // left edge is kept: "2,3,5,6,7,8,-4,0,1024,768" gives left -4. The refused rows have nine or
    // eleven numbers, nothing after the last comma, a letter after a digit, a negative first
    // number, or a number too large for 32 bits.
    const Case cases[] = {
        {"0,1,-1,-1,-1,-1,10,10,800,600", true, 0, 0, 0, 0, 10, 10, 800, 600},
        {"0, 1, -1, -1, -1, -1, 10, 10, 800, 600", true, 0, 0, 0, 0, 10, 10, 800, 600},
        {"2,3,5,6,7,8,-4,0,1024,768", true, 5, 6, 7, 8, -4, 0, 1024, 768},
        {"0,1,-1,-1,-1,-1,10,10,800", false},
        {"0,1,-1,-1,-1,-1,10,10,800,600,4", false},
        {"", false},
        {"0,1,-1,-1,-1,-1,10,10,800,", false},
        {"0,1,-1,-1,-1,-1,10,10,800,6x", false},
        {"-1,1,-1,-1,-1,-1,10,10,800,600", false},
        {"0,1,-1,-1,-1,-1,10,10,800,99999999999", false},
    };
    for (const Case& c : cases) {
        const auto p = ParseWindowPlacement(c.text);
        ASSERT_EQ(p.has_value(), c.valid) << c.text;
        if (!p)
            continue;
        // Comparing the coordinates as two vectors prints all eight on a failure. Both lists must
        // keep the same order, or a correct parse would fail.
        EXPECT_EQ(
            std::vector<int>(
                {p->minX, p->minY, p->maxX, p->maxY, p->left, p->top, p->right, p->bottom}),
            std::vector<int>({c.minX, c.minY, c.maxX, c.maxY, c.left, c.top, c.right, c.bottom}))
            << c.text;
    }
    // Formatting and parsing must be inverses for the flags too: a placement with flags 2 still
    // reports itself maximized after going through its text form.
    tx::shell::WindowPlacement maximized;
    maximized.flags = 2;
    maximized.right = 640;
    EXPECT_TRUE(ParseWindowPlacement(FormatWindowPlacement(maximized))->IsMaximized());
}

TEST_F(MainFrameTest, FirstStartShowsTheThreeMainToolbars) {
    EXPECT_EQ(ShownToolbars(), std::set<UINT>({128, 4094, 4920}));
    auto* navigation = qobject_cast<QToolBar*>(m_frame->GetToolbar(4094)->GetWidget());
    ASSERT_NE(navigation, nullptr);
    // A QToolBar holds its separators as actions too, so any it has are part of the 18.
    EXPECT_EQ(navigation->actions().size(), 18);
    EXPECT_EQ(navigation->windowTitle().toStdString(), "Navigation");
}

// Every button of the toolbars has its command's own picture from the icon theme, and the
// frame's bars show no blank button.
TEST_F(MainFrameTest, EveryToolbarButtonShowsItsCommandsPicture) {
    const std::vector<const tx::ui::ToolbarResource*> bars = tx::ui::AllToolbarResources();
    // Without this check an empty resource list would let the loop below pass with nothing
    // examined.
    ASSERT_FALSE(bars.empty());
    for (const tx::ui::ToolbarResource* bar : bars)
        for (size_t i = 0; i < bar->count; ++i) {
            const UINT command = bar->buttons[i].command;
            // An entry with command 0 needs no picture; every other command must find one in the
            // icon theme.
            EXPECT_TRUE(command == 0 || !tx::ui::ImageResource(command).isNull())
                << "toolbar " << bar->id << ", command " << command;
        }
    // The first loop reads the resource tables; this one looks at the actions really placed on the
    // visible bars, where only a separator may lack an icon.
    for (const UINT id : ShownToolbars())
        for (QAction* action :
             qobject_cast<QToolBar*>(m_frame->GetToolbar(id)->GetWidget())->actions())
            EXPECT_TRUE(action->isSeparator() || !action->icon().isNull())
                << "toolbar " << id << ": " << action->text().toStdString();
}

// From the first-start set {128, 4094, 4920}, hiding 4094 and showing 4922 leaves {128, 4920,
// 4922}. That set must survive both the menu switch and a new session, which builds its bars
// afresh before loading the saved state.
TEST_F(MainFrameTest, SwitchingMenusKeepsTheUsersToolbars) {
    m_frame->GetToolbar(4094)->ShowWindow(SW_HIDE);
    m_frame->GetToolbar(4922)->ShowWindow(SW_SHOW);
    m_frame->SwitchMenu(kMenuDossier);
    EXPECT_EQ(m_frame->GetMenuId(), UINT(kMenuDossier));
    EXPECT_EQ(ShownToolbars(), std::set<UINT>({128, 4920, 4922}));
    Reopen();
    EXPECT_EQ(ShownToolbars(), std::set<UINT>({128, 4920, 4922}));
}

TEST_F(MainFrameTest, SavedPlacementIsAppliedAndAMalformedOneIgnored) {
    FrameValue("WindowPlacement").Set("0,1,-1,-1,-1,-1,10,10,800,600");
    ASSERT_TRUE(m_frame->LoadWindowPlacement(SW_SHOW));
    const QRect r = m_frame->GetWidget()->geometry();
    // The saved numbers are edges, not sizes: 800 - 10 gives the width 790 and 600 - 10 the height
    // 590.
    EXPECT_EQ(r.width(), 790);
    EXPECT_EQ(r.height(), 590);
    m_frame->SaveWindowPlacement();
    // The width is compared rather than the whole text, so the test does not depend on how the
    // other numbers are written back.
    const auto saved = ParseWindowPlacement(FrameValue("WindowPlacement").Get(""));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->right - saved->left, 790);
    EXPECT_FALSE(saved->IsMaximized());

    // With only nine numbers, the load must report failure.
    FrameValue("WindowPlacement").Set("0,1,-1,-1,-1,-1,10,10,800");
    EXPECT_FALSE(m_frame->LoadWindowPlacement(SW_SHOW));
}

TEST_F(MainFrameTest, ClosingThePanelByItsOwnButtonIsRemembered) {
    // A dock widget counts as visible only when its parent window is shown, so the frame has to be
    // shown before the pane is checked.
    m_frame->ShowWindow(SW_SHOW);
    EXPECT_TRUE(m_frame->IsTaskPanelShown());
    auto* pane = m_frame->GetWidget()->findChild<QDockWidget*>("TaskPanel");
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    // Closing the dock widget directly bypasses the menu command, so the frame must notice the
    // change by itself.
    pane->close();
    EXPECT_FALSE(m_frame->IsTaskPanelShown());
    m_frame->SaveState();
    // The default is the opposite of the expected value, so a setting that was never written fails
    // the test.
    EXPECT_FALSE(FrameValue("ShowTaskPanel").GetBool(true));
    Reopen();
    EXPECT_FALSE(m_frame->IsTaskPanelShown());
    // The menu command brings it back.
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_TASKPANEL);
    EXPECT_TRUE(m_frame->IsTaskPanelShown());
}

// What the next start reads is in the settings file once the saving returns, as a process
// started afterwards (or this one killed) finds it.
TEST_F(MainFrameTest, TheSavedStateIsInTheFileWhenTheSavingReturns) {
    m_frame->GetToolbar(4094)->ShowWindow(SW_HIDE);
    m_frame->SetShowTaskPanel(false);
    m_frame->SaveState();
    std::stringstream text;
    // The file is read straight from disk and parsed separately, so a value held only in the
    // store's memory would not be found.
    text << std::ifstream(tx::os::SettingsStore::User().FilePath(), std::ios::binary).rdbuf();
    const tx::os::SettingTree onDisk = tx::os::ParseSettings(text.str());
    // Looks up one value by key and name, giving null when either is absent. The key path is
    // folded first because the tree is searched by folded names. The pointer refers into onDisk
    // and is valid only as long as that tree.
    const auto value = [&](const char* key, const char* name) -> const tx::os::SettingValue* {
        const auto found =
            onDisk.find(tx::os::FoldSettingName(ERegKey(kRegAppUser, key).GetPath().c_str()));
        if (found != onDisk.end())
            for (const tx::os::SettingValue& v : found->second.values)
                if (v.name == name)
                    return &v;
        return nullptr;
    };
    const tx::os::SettingValue* navigation = value("ToolBars", "4094");
    const tx::os::SettingValue* standard = value("ToolBars", "128");
    const tx::os::SettingValue* panel = value("MainFrame", "ShowTaskPanel");
    ASSERT_TRUE(navigation && standard && panel);
    EXPECT_EQ(navigation->number, 0u);
    // The untouched bar 128 is saved as 1, which shows that the zeros beside it come from what was
    // hidden and not from a blanket default.
    EXPECT_EQ(standard->number, 1u);
    EXPECT_EQ(panel->number, 0u);
}

TEST_F(MainFrameTest, WorkbookModeOffAndOnKeepsOneTabStrip) {
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_WORKBOOK);
    EXPECT_FALSE(m_frame->IsWorkbookMode());
    EXPECT_EQ(m_frame->GetMdiArea()->viewMode(), QMdiArea::SubWindowView);
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_WORKBOOK);
    EXPECT_TRUE(m_frame->IsWorkbookMode());
    EXPECT_EQ(m_frame->GetMdiArea()->viewMode(), QMdiArea::TabbedView);
    // The search covers all descendants of the MDI area, so a second strip created by switching
    // the mode back on would be counted.
    EXPECT_EQ(m_frame->GetMdiArea()->findChildren<QTabBar*>().size(), 1);
    m_frame->SaveState();
    EXPECT_TRUE(FrameValue("WorkbookMode").GetBool(false));
}

TEST_F(MainFrameTest, PanelGroupsComeFromTheMenuAndKeepTheirFolding) {
    CXTPTaskPanel& panel = m_frame->GetTaskPanel();
    ASSERT_EQ(panel.GetGroupCount(), 8);
    // The index is found through a command but reused after the reopening, which relies on both
    // frames building their groups in the same order.
    const int sales = panel.FindGroupByCmd(6217);
    ASSERT_GE(sales, 0);
    EXPECT_TRUE(panel.IsGroupExpanded(sales));
    panel.ExpandGroup(sales, false);
    Reopen();
    // The panel is fetched again because the earlier reference belongs to the frame that Reopen
    // destroyed. The next group must still be expanded, so the folding was restored to the right
    // group alone.
    EXPECT_FALSE(m_frame->GetTaskPanel().IsGroupExpanded(sales));
    EXPECT_TRUE(m_frame->GetTaskPanel().IsGroupExpanded(sales + 1));
}

TEST_F(MainFrameTest, APanelLinkSendsItsCommandOnlyWhenEnabled) {
    // The gate installed by the fixture reads this set at each call, so the refusal applies
    // without making a new frame.
    m_refused = {5579};
    CXTPTaskPanel& panel = m_frame->GetTaskPanel();
    panel.UpdateLinks();
    ASSERT_NE(panel.FindLink(5579), nullptr);
    EXPECT_FALSE(panel.FindLink(5579)->isEnabled());
    EXPECT_FALSE(panel.ClickLink(5579));
    // The program's handler would enable 5579 as well, but the gate refuses it first: only 5595
    // reaches the handler as a request from the panel.
    EXPECT_EQ(m_frame->panelAsked, std::set<UINT>({5595}));
    EXPECT_TRUE(panel.ClickLink(5595));
    // Events are processed before the result is read, so a command that the click queues also
    // counts.
    QApplication::processEvents();
    EXPECT_EQ(m_frame->ran, std::vector<UINT>({5595}));
    // A link no one handles stays disabled.
    EXPECT_FALSE(panel.FindLink(6217)->isEnabled());
}

// Every link shows a picture: its command's own, or that of the command it borrows from (the
// document's save shows the save button's, the lists' task commands those of the record
// commands).
TEST_F(MainFrameTest, PanelLinksShowTheirCommandsPictures) {
    // QIcon has no equality operator, so both icons are drawn at 16 by 16 and their pixels
    // compared.
    const auto image = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    CXTPTaskPanel& panel = m_frame->GetTaskPanel();
    // {link, command whose picture it shows}
    constexpr std::pair<UINT, UINT> kPictures[] = {{20242, 57603}, {20249, 5582},  {20248, 5581},
                                                   {20160, 5580},  {20169, 57607}, {20162, 5582},
                                                   {5579, 5579},   {6496, 6246},   {20167, 6211}};
    for (const auto& [link, source] : kPictures) {
        const QAction* action = panel.FindLink(link);
        ASSERT_NE(action, nullptr) << link;
        const QIcon own = tx::ui::ImageResource(source);
        // Two missing icons would draw alike, so the source picture must exist before the
        // comparison means anything.
        ASSERT_FALSE(own.isNull()) << source;
        EXPECT_EQ(image(action->icon()), image(own)) << link;
    }
    for (const UINT link : {20243u, 20538u, 20778u})
        EXPECT_FALSE(panel.FindLink(link)->icon().isNull()) << link;
}

TEST_F(MainFrameTest, RestrictedModeKeepsOnlyTheReducedShortcuts) {
    m_frame->ShowWindow(SW_SHOW);
    m_frame->EnterRestrictedMode();
    // ShownToolbars also expects each bar to exist, so an empty set means that the bars are
    // hidden, not destroyed.
    EXPECT_TRUE(ShownToolbars().empty());
    EXPECT_FALSE(m_frame->IsTaskPanelShown());
    std::set<std::string> keys;
    // The keys are gathered in Qt's portable text form, which does not vary with the language.
    // Being a set, it ignores order and repeated keys.
    for (QShortcut* s : m_frame->GetWidget()->findChildren<QShortcut*>())
        keys.insert(s->key().toString().toStdString());
    EXPECT_EQ(keys, std::set<std::string>({"Ctrl+C", "Ctrl+X", "Ctrl+V", "Ctrl+P", "Ctrl+S",
                                           "Ctrl+Home", "PgUp", "PgDown", "Ctrl+End", "Esc"}));
    // A menu switch afterwards brings no toolbar back.
    m_frame->SwitchMenu(kMenuDossier);
    EXPECT_TRUE(ShownToolbars().empty());
}

TEST_F(MainFrameTest, CommandLineRunsSaveNoState) {
    m_frame->SetStateSaving([] { return false; });
    m_frame->GetToolbar(4094)->ShowWindow(SW_HIDE);
    m_frame->SaveState();
    // Existence is tested instead of a value, since a written default would otherwise look the
    // same as no writing at all.
    EXPECT_FALSE(FrameValue("ShowTaskPanel").Exists());
    EXPECT_FALSE(FrameValue("WorkbookMode").Exists());
}

TEST_F(MainFrameTest, ClosingWhilePublicationsSendStaysOpen) {
    tx::ui::ModalScript script;
    // The answer is prepared before the close message is sent, because the message box opens while
    // that message is being handled.
    script.ExpectMessageBox(IDOK, "publications");
    m_frame->SetExitCheck([] { return false; });
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(m_frame->IsWindow());
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(MainFrameTest, KeyStatePanesShowTheirTextOnlyWhileLocked) {
    CStatusBar& bar = *m_frame->GetStatusBar();
    EXPECT_EQ(bar.GetPaneText(bar.CommandToIndex(ID_PANE_NUM)), "");
    StatusState state;
    // Entry 0 drives the CAPS pane and entry 2 the SCROLL pane; NUM stays unlocked and must remain
    // blank between them.
    state.keyLocks[0] = true;
    state.keyLocks[2] = true;
    // The source captures the state by reference, so the change made further down is seen at the
    // next update without installing it again.
    m_frame->SetStatusSource([&state] { return state; });
    m_frame->UpdateStatusPanes(0);
    EXPECT_EQ(bar.GetPaneText(bar.CommandToIndex(ID_PANE_CAPS)), "MAJ");
    EXPECT_EQ(bar.GetPaneText(bar.CommandToIndex(ID_PANE_NUM)), "");
    EXPECT_EQ(bar.GetPaneText(bar.CommandToIndex(ID_PANE_SCROLL)), "DEF");
    state.keyLocks[0] = false;
    m_frame->UpdateStatusPanes(100);
    EXPECT_EQ(bar.GetPaneText(bar.CommandToIndex(ID_PANE_CAPS)), "");
}

} // namespace
