// A command update for tests: records the enabled and check states it was asked for.
#pragma once

#include "platform/ui/CmdTarget.h"

namespace tx::test {

class RecordingCmdUI : public CCmdUI {
public:
    int enabled = -1;
    int check = -1;
    void Enable(BOOL on) override {
        m_bEnableChanged = TRUE;
        enabled = on;
    }
    void SetCheck(int c) override { check = c; }
};

} // namespace tx::test
