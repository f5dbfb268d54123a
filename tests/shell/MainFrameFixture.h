// A main frame in a test folder of its own, made as the application makes it: first-start
// toolbars, the navigation panel, the saved state loaded. Reopen saves the state and makes
// the frame again, as a new session would.
#pragma once

#include "platform/os/RegKey.h"
#include "platform/ui/ToolBar.h"
#include "shell/frame/MainFrame.h"
#include "tests/support/ShellTestFolder.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace tx::test {

// A frame whose program handles two of the panel's commands, and notes which update requests
// came from the panel.
class PanelFrame : public CMainFrame {
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override {
        if (CMainFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        if (nID != 5579 && nID != 5595)
            return FALSE;
        if (nCode == CN_UPDATE_COMMAND_UI && pExtra) {
            auto* ui = static_cast<CCmdUI*>(pExtra);
            ui->Enable(TRUE);
            if (ui->m_pOther == &GetTaskPanel())
                panelAsked.insert(nID);
        } else if (nCode == CN_COMMAND && !pHandlerInfo) {
            ran.push_back(nID);
        }
        return TRUE;
    }
    std::set<UINT> panelAsked;
    std::vector<UINT> ran;
};

class MainFrameTest : public tx::test::ShellTestFolder {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        ERegKey::SetDefaultRoot("Tarlenix test", "");
        m_frame = MakeFrame();
    }
    void TearDown() override {
        if (m_frame)
            m_frame->DestroyWindow();
        QApplication::processEvents();
        ShellTestFolder::TearDown();
    }
    PanelFrame* MakeFrame() {
        auto* frame = new PanelFrame;
        EXPECT_TRUE(frame->LoadFrame(kMenuNoDossier, WS_CAPTION | WS_SYSMENU, nullptr, nullptr));
        frame->SetCommandGate([this](UINT id, bool run) {
            if (run)
                m_commands.push_back(id);
            return m_refused.count(id) == 0;
        });
        EXPECT_TRUE(frame->CreateToolbars(true));
        frame->GetTaskPanelManager().InitPanel();
        frame->LoadState();
        return frame;
    }
    PanelFrame* Reopen() {
        m_frame->SaveState();
        m_frame->DestroyWindow();
        QApplication::processEvents();
        m_frame = MakeFrame();
        return m_frame;
    }
    std::set<UINT> ShownToolbars() const {
        std::set<UINT> shown;
        for (UINT id : {128u, 4094u, 4920u, 4092u, 4837u, 4895u, 6890u, 4840u, 4922u, 4844u, 4923u,
                        4790u, 4842u, 7165u}) {
            CToolBar* bar = m_frame->GetToolbar(id);
            EXPECT_NE(bar, nullptr) << id;
            if (bar && !bar->GetWidget()->isHidden())
                shown.insert(id);
        }
        return shown;
    }
    static ERegValue FrameValue(const char* name) {
        return ERegValue(ERegKey(kRegAppUser, "MainFrame"), name);
    }

    PanelFrame* m_frame = nullptr;
    std::vector<UINT> m_commands;
    std::set<UINT> m_refused;
};

} // namespace tx::test
