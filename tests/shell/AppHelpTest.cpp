// Help calls of the running program: each noted in the usage log, the topic of a context help
// call shown in the status bar under the environment's help-id options; F1 and the user told
// that the online help is not part of this installation.
#include "platform/ui/Frame.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusBar.h"
#include "shell/app/ServiceTimers.h"
#include "tests/support/RecordingUsageLog.h"
#include "tests/support/ShellTestApp.h"
#include "tests/support/ShellTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using EventLog = tx::test::RecordingUsageLog;

using AppHelpTest = tx::test::ShellTestFolder;

TEST_F(AppHelpTest, HelpCallsAreLoggedAndShowTheirTopicOnRequest) {
    EventLog log;
    CTarlenApp::SetUsageLog(&log);
    tx::test::ShellTestApp app({});
    ASSERT_TRUE(app.InitInstance());
    auto* frame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
    ASSERT_TRUE(frame && frame->GetMessageBar());
    CStatusBar& bar = *frame->GetMessageBar();
    const struct {
        const char* options;
        UINT command;
        DWORD_PTR topic;
        const char* shown; // the status bar's first pane afterwards
    } cases[] = {
        {"", HELP_CONTEXT, 0x20000 + 515, "before"},
        {"0x100", HELP_CONTEXT, 0x20000 + 515, "Aide Windows id : 131587 (0x20203)"},
        {"0x1", HELP_CONTEXTPOPUP, 42, "Aide Windows id : 42 (0x002A)"},
        {"0x1", 3, 42, "before"},
        {"0x2", HELP_CONTEXT, 42, "before"},
        {"0x100", HELP_CONTEXT, 0, "Aide Windows id : 0 (0x0000)"},
    };
    for (const auto& c : cases) {
        ::setenv("TARLENIX_OPTIONS", c.options, 1);
        bar.SetPaneText(0, "before");
        log.events.clear();
        app.helpTopics.clear();
        app.WinHelp(c.topic, c.command);
        EXPECT_EQ(bar.GetPaneText(0), c.shown) << c.options << " " << c.command;
        EXPECT_EQ(log.events, std::vector<std::string>{"-17 Cmd=" + std::to_string(c.command) +
                                                       " Data=" + std::to_string(c.topic)});
    }
    ::unsetenv("TARLENIX_OPTIONS");
    // F1 where no window has a topic asks the main window's; the help says it is not here.
    app.helpTopics.clear();
    app.m_pMainWnd->SendMessage(WM_COMMAND, ID_HELP);
    EXPECT_EQ(app.helpTopics, std::vector<DWORD_PTR>{0x20000 + 159});
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, "pas disponible dans cette installation : l'aide en ligne");
    app.CTarlenApp::ShowHelpTopic(0x20000 + 159);
    EXPECT_EQ(script.Verify(), "");
    app.ExitInstance();
    CTarlenApp::SetUsageLog(nullptr);
}

} // namespace
