// The code a restricting list keeps (a party's, a supplier's): a text of 10 characters at most.
#pragma once

#include <cstring>

using CodeText = char[11];

// Copies `from` (cut to the room) into `to`, the rest zeroed.
inline void CopyCodeText(CodeText& to, const char* from) {
    std::memset(to, 0, sizeof to);
    std::strncpy(to, from, sizeof to - 1);
}
