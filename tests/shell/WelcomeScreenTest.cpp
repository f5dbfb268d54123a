// The welcome screen: shown by the frame unless a dossier is open, opening a listed dossier,
// handing its other choices to the frame, and the frame taking the start back.
#include "shell/frame/WelcomeScreen.h"
#include "tests/shell/MainFrameFixture.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

namespace {

// Drives the welcome screen through its real buttons and list, with callbacks that only log what
// they are asked and return flags the test sets. SetUp installs the frame's hooks and the screen's
// callbacks, and both read the flags when called, so a test can change an answer between two
// clicks. Paths to open go to m_opened, the other callbacks to m_actions, and the tests compare
// these logs in order.
class WelcomeScreenTest : public tx::test::MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        m_frame->SetWelcomeHooks([this] { return m_open; }, [this] { return m_runOk; });
        const auto record = [this](const char* action) {
            // The returned lambda outlives this call, so it copies this and the pointer to the
            // literal; a backup of Beta is logged as "backup /b/Beta.krw".
            return [this, action](const Chaine& path) {
                m_actions.push_back(std::string(action) + " " + path.c_str());
                return true;
            };
        };
        WelcomeScreen::Init({[] {
                                 return std::vector<Chaine>{"/a/Alpha.krw", "/b/Beta.krw"};
                             },
                             [this](const Chaine& path) {
                                 // Logged before m_open is tested, so a failed opening leaves an
                                 // entry too.
                                 m_opened.push_back(path.c_str());
                                 if (m_open)
                                     WelcomeScreen::Close();
                                 return m_open;
                             },
                             record("backup"), record("years"),
                             [this] {
                                 m_actions.push_back("close");
                                 return m_closeOk;
                             }});
    }
    void TearDown() override {
        // The screen is created on m_frame, so it closes before the base fixture is torn down.
        WelcomeScreen::Close();
        MainFrameTest::TearDown();
    }
    // Call it only once the screen exists, with the object name of one of its buttons: findChild
    // gives null for an unknown name.
    QPushButton* Button(const char* name) {
        return WelcomeScreen::GetWidget()->findChild<QPushButton*>(name);
    }
    // Serves twice: the frame's hook reads it as a dossier being open, the opening callback as its
    // own result.
    bool m_open = false;
    bool m_runOk = true;
    bool m_closeOk = true;
    std::vector<std::string> m_opened;
    std::vector<std::string> m_actions;
};

TEST_F(WelcomeScreenTest, ShownOnlyWithoutDossier) {
    m_open = true;
    // The message returns 1 whether or not the screen appears, so only IsShown tells the two cases
    // apart.
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::kMsgShowWelcome, 1, 0), 1);
    EXPECT_FALSE(WelcomeScreen::IsShown());
    m_open = false;
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::kMsgShowWelcome, 1, 0), 1);
    ASSERT_TRUE(WelcomeScreen::IsShown());
    EXPECT_EQ(WelcomeScreen::GetWelcomeStatus(), 1);
    auto* list = WelcomeScreen::GetWidget()->findChild<QListWidget*>("dossiers");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2);
}

TEST_F(WelcomeScreenTest, OpeningTheChosenDossierClosesTheScreenOnlyWhenItOpens) {
    WelcomeScreen::Create(m_frame, kMenuNoDossier, true);
    WelcomeScreen::GetWidget()->findChild<QListWidget*>("dossiers")->setCurrentRow(1);
    Button("open")->click();
    EXPECT_TRUE(WelcomeScreen::IsShown()); // the opening failed: the choice stays
    m_open = true;
    Button("open")->click();
    // Beta appears twice: once for the refused opening, once for the successful one.
    EXPECT_EQ(m_opened, (std::vector<std::string>{"/b/Beta.krw", "/b/Beta.krw"}));
    QApplication::processEvents();
    EXPECT_FALSE(WelcomeScreen::IsShown());
}

TEST_F(WelcomeScreenTest, TheDossierBehindTheScreenClosesBeforeAnotherOpens) {
    WelcomeScreen::Create(m_frame, kMenuNoDossier, true);
    auto* list = WelcomeScreen::GetWidget()->findChild<QListWidget*>("dossiers");
    // Kept open (its modified windows kept): nothing else opens.
    m_closeOk = false;
    // No row was set by the test, yet the close callback is reached and logs the first "close";
    // its refusal keeps m_opened empty.
    Button("open")->click();
    EXPECT_TRUE(m_opened.empty());
    m_closeOk = true;
    list->setCurrentRow(1);
    // Activating a row follows the same path as the button: close first, then open.
    emit list->itemActivated(list->currentItem());
    EXPECT_EQ(m_actions, (std::vector<std::string>{"close", "close"}));
    EXPECT_EQ(m_opened, (std::vector<std::string>{"/b/Beta.krw"}));
    // Without a chosen dossier nothing closes.
    list->setCurrentRow(-1);
    Button("open")->click();
    EXPECT_EQ(m_actions.size(), 2u);
}

TEST_F(WelcomeScreenTest, BackupAndYearDeletionWorkOnTheChosenDossier) {
    WelcomeScreen::Create(m_frame, kMenuNoDossier, true);
    auto* list = WelcomeScreen::GetWidget()->findChild<QListWidget*>("dossiers");
    list->setCurrentRow(1);
    Button("backup")->click();
    list->setCurrentRow(0);
    Button("years")->click();
    // No "close" entry stands between them: neither action closes the current dossier.
    EXPECT_EQ(m_actions, (std::vector<std::string>{"backup /b/Beta.krw", "years /a/Alpha.krw"}));
    EXPECT_TRUE(m_opened.empty());
    EXPECT_TRUE(WelcomeScreen::IsShown());
}

TEST_F(WelcomeScreenTest, OtherChoicesGoToTheFrameCommands) {
    WelcomeScreen::Create(m_frame, kMenuNoDossier, true);
    m_refused = {57600, 57601};
    Button("other")->click();
    Button("new")->click();
    QApplication::processEvents();
    // The order is that of the clicks, "other" before "new".
    EXPECT_EQ(m_commands, (std::vector<UINT>{57601, 57600}));
}

TEST_F(WelcomeScreenTest, HandOverRunsTheCommandLineAndExitsWhenItFails) {
    m_refused = {ID_APP_EXIT};
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::kMsgWelcomeHandOver, 0, 0), 1);
    EXPECT_TRUE(m_commands.empty());
    // The same message now returns 0 and sends the exit command.
    m_runOk = false;
    EXPECT_EQ(m_frame->SendMessage(CMainFrame::kMsgWelcomeHandOver, 0, 0), 0);
    EXPECT_EQ(m_commands, (std::vector<UINT>{UINT(ID_APP_EXIT)}));
}

} // namespace
