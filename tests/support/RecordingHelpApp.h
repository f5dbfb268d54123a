// An application for tests: records the help topics it was asked to open.
#pragma once

#include "platform/ui/WinApp.h"

#include <vector>

namespace tx::test {

class RecordingHelpApp : public CWinApp {
public:
    std::vector<DWORD_PTR> topics;
    void WinHelpInternal(DWORD_PTR data, UINT) override { topics.push_back(data); }
};

} // namespace tx::test
