// The main frame's status bar: a click on a pane sends the pane's id as a command to the frame.
#pragma once

#include "platform/ui/StatusBar.h"

class GStatusBar : public CStatusBar {
    DECLARE_DYNAMIC(GStatusBar)
public:
    explicit GStatusBar(CWnd& frame) : m_frame(frame) {}

protected:
    void OnPaneClicked(int nIndex) override;

private:
    CWnd& m_frame;
};
