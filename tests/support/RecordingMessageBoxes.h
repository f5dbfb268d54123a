// A message-box handler for tests: records the boxes the code would show and gives the answer
// it is set to (OK unless told).
#pragma once

#include "core/AppServices.h"

#include <functional>
#include <string>
#include <vector>

namespace tx::test {

class RecordingMessageBoxes final : public IMessageBoxHandler {
public:
    int TaskMessageBox(CWnd*, const Chaine& text, unsigned buttons, const Chaine& content,
                       TaskIcon icon, int) override {
        shown.emplace_back(text.c_str());
        contents.emplace_back(content.c_str());
        lastContent = content.c_str();
        lastButtons = buttons;
        lastIcon = icon;
        // What happens while a box is open (a key typed behind it).
        if (whileShown) {
            auto during = std::move(whileShown);
            during();
        }
        return answer;
    }
    int answer = kResultOk;
    std::vector<std::string> shown;
    std::vector<std::string> contents;
    // Run once, while the next box is open.
    std::function<void()> whileShown;
    std::string lastContent;
    unsigned lastButtons = 0;
    TaskIcon lastIcon = TaskIcon::None;
};

} // namespace tx::test
