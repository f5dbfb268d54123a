/*
 * Sends the main window an update request for one command and returns the enabled state it leaves.
 */
#include "windows/filters/FilterRights.h"

#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

bool MayEditFilters() {
    constexpr UINT kFilterCommand = 6200;
    struct Probe : CCmdUI {
        void Enable(BOOL on) override { enabled = on != FALSE; }
        // Stays true when nothing calls Enable.
        bool enabled = true;
    } probe;
    probe.m_nID = kFilterCommand;
    if (CWnd* main = AfxGetMainWnd())
        main->OnCmdMsg(kFilterCommand, CN_UPDATE_COMMAND_UI, &probe, nullptr);
    return probe.enabled;
}
