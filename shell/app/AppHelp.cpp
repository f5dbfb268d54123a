// Help calls of the application: noted in the usage log, their topic shown in the status bar
// for those who write the help, and the user told that the online help is not part of this
// installation rather than left with nothing.
#include "platform/os/EnvironmentOptions.h"
#include "platform/ui/Frame.h"
#include "platform/ui/StatusBar.h"
#include "resources/StringIds.h"
#include "shell/app/ServiceTimers.h"
#include "shell/app/TarlenApp.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kHelpEvent = -17;
constexpr DWORD_PTR kHelpContextBase = 0x20000;
constexpr DWORD_PTR kMainMenu = 159;
// Environment options under which a context help call shows its topic.
constexpr uint32_t kHelpIdOptions = 0x101;

} // namespace

void CTarlenApp::WinHelpInternal(DWORD_PTR data, UINT command) {
    if (tx::shell::UsageLog* log = GetUsageLog())
        log->Log(kHelpEvent, {{"Cmd", std::to_string(command)}, {"Data", std::to_string(data)}});
    if ((command == HELP_CONTEXT || command == HELP_CONTEXTPOPUP) &&
        (GetEnvironmentOptions() & kHelpIdOptions) != 0) {
        auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
        if (CStatusBar* bar = frame ? frame->GetMessageBar() : nullptr) {
            char text[64];
            std::snprintf(text, sizeof text, "Aide Windows id : %ld (0x%04X)", long(data),
                          unsigned(data));
            bar->SetPaneText(0, text);
            bar->UpdateWindow();
        }
    }
    if (data != 0)
        ShowHelpTopic(data);
}

void CTarlenApp::ShowHelpTopic(DWORD_PTR) {
    SayCommandWaits(tx::res::ids::kWaitsHelp);
}

void CTarlenApp::OnHelp() {
    // F1 where no window gives a topic of its own: the main window's.
    WinHelp(kHelpContextBase + kMainMenu, HELP_CONTEXT);
}
