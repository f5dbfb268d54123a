// The main frame's status bar: the status text by urgency, the scrolling backup reminder, the
// panes shown and hidden by the application's state, the click on a pane, the prompt of the
// command under the pointer.
#include "core/Cp1252.h"
#include "platform/ui/MessageString.h"
#include "platform/ui/ToolBar.h"
#include "shell/frame/MainFrame.h"
#include "tests/support/DemoAppTest.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using tx::shell::ScrollingText;
using tx::shell::StatusSources;
using tx::shell::StatusText;

// Only the two arguments vary between cases. The default warehouse ANX differs from the main one
// used here ("1"), so three warehouses give the prefix " <ANX Annexe> ".
StatusSources Dossier(int warehouses, const char* main) {
    StatusSources s;
    s.dossierOpen = true;
    s.currencyName = "Euro";
    s.warehouses = warehouses;
    s.mainWarehouse = main;
    s.defaultWarehouse = "ANX";
    s.defaultWarehouseName = "Annexe";
    return s;
}

TEST(StatusPanesTest, TheStatusTextComesFromTheMostUrgentSource) {
    struct Case {
        const char* name;
        StatusSources sources;
        const char* text;
    };
    // Each source copies the one before and drops its most urgent flag, leaving the lesser ones
    // set. So "Impression" is shown although the same state also has a currency and three
    // warehouses, which alone would give the dossier text.
    StatusSources both = Dossier(3, "1");
    both.indexing = both.smsSending = true;
    both.printState = "Impression";
    StatusSources sms = both;
    sms.indexing = false;
    StatusSources print = sms;
    print.smsSending = false;
    // An empty currency name silences the whole text, the warehouse prefix included, though three
    // warehouses are set.
    StatusSources noCurrency = Dossier(3, "1");
    noCurrency.currencyName = "";
    const Case cases[] = {
        {"index and SMS", both, "Création d'un index en cours..."},
        {"SMS", sms, "Envoi de SMS en cours..."},
        {"print", print, "Impression"},
        {"nothing", StatusSources{}, ""},
        {"no currency", noCurrency, ""},
        {"one warehouse", Dossier(1, "1"), "Dossier en Euro"},
        {"two warehouses", Dossier(2, "1"), "Dossier en Euro"},
        {"three warehouses", Dossier(3, "1"), " <ANX Annexe> Dossier en Euro"},
        {"no main warehouse", Dossier(3, ""), "Dossier en Euro"},
    };
    for (const Case& c : cases) {
        std::string expected;
        // StatusText answers in Windows-1252 while the cases are written in UTF-8, so an accented
        // text such as "Création" would not compare equal unconverted.
        ASSERT_TRUE(tx::core::Utf8ToCp1252(c.text, expected));
        EXPECT_STREQ(StatusText(c.sources).c_str(), expected.c_str()) << c.name;
    }
}

// The first step, at 1000, only starts the clock. 1199 is too early and 1200 moves one character;
// the wait then restarts, so 1399 is too early and 1400 moves again. At 5000, 3600 ms have passed
// and the text still moves by one: missed steps are not caught up.
TEST(StatusPanesTest, TheReminderScrollsOneCharacterAtMostEvery200Ms) {
    ScrollingText scrolling;
    Chaine text = "abc ";
    const std::pair<uint64_t, const char*> steps[] = {
        {1000, "abc "}, {1100, "abc "}, {1199, "abc "}, {1200, "bc a"},
        {1250, "bc a"}, {1399, "bc a"}, {1400, "c ab"}, {5000, " abc"},
    };
    for (const auto& [now, expected] : steps) {
        // Step rotates the text in place, so each row starts from the result of the row before and
        // their order matters.
        scrolling.Step(text, now);
        EXPECT_STREQ(text.c_str(), expected) << now;
    }
}

class StatusBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_frame->LoadFrame(kMenuNoDossier, WS_CAPTION | WS_SYSMENU, nullptr, nullptr));
        // The frame asks for the state through this function, so a test changes m_state and then
        // calls UpdateStatusPanes to see the effect.
        m_frame->SetStatusSource([this] { return m_state; });
        // Calls with `run` false leave no trace in m_commands. The backup command 6197 is noted
        // before the gate answers false for it, so a test can still see that it was asked for.
        m_frame->SetCommandGate([this](UINT id, bool run) {
            if (run)
                m_commands.push_back(id);
            return id != 6197;
        });
        m_frame->ShowWindow(SW_SHOW);
    }
    // Both functions given to the frame capture this fixture, so the window is destroyed and the
    // pending events handled while m_state and m_commands still exist.
    void TearDown() override {
        m_frame->DestroyWindow();
        QApplication::processEvents();
    }
    int Pane(UINT id) { return Bar().CommandToIndex(id); }
    CStatusBar& Bar() { return *m_frame->GetStatusBar(); }
    // Finds the pane's widget one pixel inside its rectangle and sends it the button release
    // alone. childAt finds visible widgets only, so the pane must be shown and laid out first. A
    // failed assertion leaves this helper, not the calling test.
    void Click(UINT id) {
        CRect rect;
        Bar().GetItemRect(Pane(id), &rect);
        QWidget* pane = Bar().GetSafeHwnd()->childAt(rect.left + 1, rect.top + 1);
        ASSERT_NE(pane, nullptr);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pane, &release);
    }

    CMainFrame* m_frame = new CMainFrame;
    StatusState m_state;
    std::vector<UINT> m_commands;
};

TEST_F(StatusBarTest, PanesFollowTheApplicationsState) {
    m_state.user = "PAUL";
    m_state.sources = Dossier(1, "1");
    m_frame->UpdateStatusPanes(0);
    EXPECT_EQ(Bar().GetPaneText(Pane(ID_PANE_USER)), "PAUL");
    EXPECT_EQ(Bar().GetPaneText(Pane(ID_PANE_STATUS)), "Dossier en Euro");
    EXPECT_FALSE(Bar().IsPaneVisible(Pane(ID_PANE_BACKUP)));
    EXPECT_FALSE(Bar().IsPaneVisible(Pane(ID_PANE_EXCHANGE)));

    // The dossier closed: the status text goes.
    m_state.sources = StatusSources{};
    m_state.backupDue = true;
    m_state.exchangeShown = true;
    m_state.exchangeColor = RGB(0, 255, 0);
    // The reminder's text is read while its pane is still hidden. The update at 1000 must not move
    // it; the one at 1300, 300 ms later, moves its first character to the end.
    const std::string reminder = Bar().GetPaneText(Pane(ID_PANE_BACKUP));
    m_frame->UpdateStatusPanes(1000);
    EXPECT_EQ(Bar().GetPaneText(Pane(ID_PANE_STATUS)), "");
    EXPECT_TRUE(Bar().IsPaneVisible(Pane(ID_PANE_BACKUP)));
    m_frame->UpdateStatusPanes(1300);
    EXPECT_EQ(Bar().GetPaneText(Pane(ID_PANE_BACKUP)), reminder.substr(1) + reminder[0]);
    EXPECT_EQ(Bar().GetPaneTextColor(Pane(ID_PANE_BACKUP)), RGB(255, 0, 0));
    EXPECT_TRUE(Bar().IsPaneVisible(Pane(ID_PANE_EXCHANGE)));
    EXPECT_EQ(Bar().GetPaneBackgroundColor(Pane(ID_PANE_EXCHANGE)), RGB(0, 255, 0));
}

TEST_F(StatusBarTest, AClickOnTheReminderAsksForTheBackupOnTheUserNothing) {
    m_state.user = "PAUL";
    m_state.backupDue = true;
    m_frame->UpdateStatusPanes(0);
    // Lets the bar lay out the reminder's pane just shown, so that Click gets its real rectangle.
    QApplication::processEvents();
    Click(ID_PANE_USER);
    Click(ID_PANE_BACKUP);
    // The user pane's id goes to the frame, which has nothing for it; the reminder's command
    // runs the backup command.
    EXPECT_EQ(m_commands, (std::vector<UINT>{ID_PANE_USER, ID_PANE_BACKUP, 6197}));
}

using CommandPromptTest = tx::test::DemoAppTest;

// The item of `command` in `menu` or its sub-menus, with the menu that holds it.
std::pair<QMenu*, QAction*> MenuItem(QMenu* menu, UINT command) {
    // Searches depth first and returns the first match. An item that opens a sub-menu is searched
    // but never compared itself. Callers test the second member, null when nothing matches.
    for (QAction* a : menu->actions()) {
        if (QMenu* sub = a->menu()) {
            if (auto found = MenuItem(sub, command); found.second)
                return found;
        } else if (a->property("txCmdId").toUInt() == command) {
            return {menu, a};
        }
    }
    return {nullptr, nullptr};
}

std::pair<QMenu*, QAction*> MenuItem(QMenuBar* bar, UINT command) {
    for (QAction* top : bar->actions())
        if (top->menu())
            if (auto found = MenuItem(top->menu(), command); found.second)
                return found;
    return {nullptr, nullptr};
}

TEST_F(CommandPromptTest, TheCommandUnderThePointerShowsItsPromptUntilThePointerLeaves) {
    CMainFrame& frame = *m_app->GetMainFrame();
    CStatusBar& bar = *frame.GetStatusBar();
    // Kept before any hover, as the text that must come back each time the pointer leaves.
    const std::string idle = bar.GetPaneText(0);
    EXPECT_EQ(idle, "Pr\xEAt");
    auto* menuBar = qobject_cast<QMainWindow*>(frame.GetWidget())->menuBar();

    struct Case {
        UINT command;
        const char* prompt; // UTF-8; the first line of the command's string
    };
    const Case cases[] = {
        {6286, "Liste des utilisateurs"}, // a menu item and a button of the users' bar
        {57603, "Enregistrer"},
        {6262, ""}, // a command with no string says nothing
    };
    for (const Case& c : cases) {
        std::string prompt;
        ASSERT_TRUE(tx::core::Utf8ToCp1252(c.prompt, prompt));
        auto [menu, item] = MenuItem(menuBar, c.command);
        ASSERT_NE(item, nullptr) << c.command;
        // popup returns at once, where exec would wait for a choice. The item is then hovered by
        // hand, with no real pointer.
        menu->popup(QPoint(0, 0));
        item->hover();
        // For 6262 the expected prompt is empty, so the idle text must be cleared rather than left
        // in place.
        EXPECT_EQ(bar.GetPaneText(0), prompt) << c.command;
        menu->hide();
        EXPECT_EQ(bar.GetPaneText(0), idle) << c.command;
    }
    // A sub-menu's title ("Tiers" in "Données") has no prompt of its own.
    QMenu* data = MenuItem(menuBar, 5597).first;
    ASSERT_NE(data, nullptr);
    // The hover below tests a sub-menu's title only if the first item of this menu opens one.
    ASSERT_NE(data->actions().front()->menu(), nullptr);
    data->popup(QPoint(0, 0));
    // Puts up another command's prompt first, so the hover on the title has to clear it.
    frame.SendMessage(WM_SETMESSAGESTRING, 6286);
    data->actions().front()->hover();
    EXPECT_EQ(bar.GetPaneText(0), "");
    data->hide();

    auto* users = qobject_cast<QToolBar*>(frame.GetToolbar(4842)->GetWidget());
    QWidget* button = nullptr;
    for (QAction* a : users->actions())
        if (a->property("txCmdId").toUInt() == 6286)
            button = users->widgetForAction(a);
    ASSERT_NE(button, nullptr);
    // The enter and leave events go straight to the button, which must show and drop the same
    // prompt as the menu item.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(bar.GetPaneText(0), "Liste des utilisateurs");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(bar.GetPaneText(0), idle);
}

} // namespace
