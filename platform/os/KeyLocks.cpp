// Reading the keyboard lights.
#include "platform/os/KeyLocks.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace tx::os {

namespace {
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool LightOn(const std::filesystem::path& light) {
    std::ifstream in(light / "brightness");
    int level = 0;
    return in >> level && level > 0;
}
} // namespace

KeyLocks ReadKeyLocks(const std::string& ledsFolder) {
    KeyLocks locks;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(ledsFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (EndsWith(name, "::capslock"))
            locks.caps = locks.caps || LightOn(it->path());
        else if (EndsWith(name, "::numlock"))
            locks.num = locks.num || LightOn(it->path());
        else if (EndsWith(name, "::scrolllock"))
            locks.scroll = locks.scroll || LightOn(it->path());
    }
    return locks;
}

} // namespace tx::os
