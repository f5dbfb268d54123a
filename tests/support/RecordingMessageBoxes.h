// A message-box handler for tests: records the boxes the code would show and gives the answer
// it is set to (OK unless told).
#pragma once

#include "core/AppServices.h"

#include <string>
#include <vector>

namespace tx::test {

class RecordingMessageBoxes final : public IMessageBoxHandler {
public:
    int TaskMessageBox(CWnd*, const Chaine& text, unsigned buttons, const Chaine& content,
                       TaskIcon icon, int) override {
        shown.emplace_back(text.c_str());
        lastContent = content.c_str();
        lastButtons = buttons;
        lastIcon = icon;
        return answer;
    }
    int answer = kResultOk;
    std::vector<std::string> shown;
    std::string lastContent;
    unsigned lastButtons = 0;
    TaskIcon lastIcon = TaskIcon::None;
};

} // namespace tx::test
