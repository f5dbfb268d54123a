// Whether Caps Lock, Num Lock and Scroll Lock are on, from the keyboard lights the system
// publishes (a folder of light entries, each "<device>::capslock" and so on with a
// "brightness" file). A lock counts as on when any keyboard shows its light; with no such
// light (no keyboard, no access) it counts as off.
#pragma once

#include <string>

namespace tx::os {

struct KeyLocks {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The locks as the lights of `ledsFolder` show them.
KeyLocks ReadKeyLocks(const std::string& ledsFolder = "/sys/class/leds");

} // namespace tx::os
