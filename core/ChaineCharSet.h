// Sets of characters for the Chaine operations that search, keep, remove or split on any of
// several characters: one flag per byte value, so a membership test is a single lookup.
#pragma once

#include "core/Chaine.h"

#include <array>

namespace tx::core {

using Membership = std::array<bool, 256>;

inline bool Member(const Membership& table, char c) {
    return table[static_cast<unsigned char>(c)];
}

// The characters of set, over its stored length (embedded NULs included).
inline Membership MembersOf(const Chaine& set) {
    Membership table{};
    const char* s = set.c_str();
    for (int i = 0, n = set.GetLength(); i < n; ++i)
        table[static_cast<unsigned char>(s[i])] = true;
    return table;
}

// The characters of a NUL-terminated list; a null list is the empty set.
inline Membership MembersOf(const char* chars) {
    Membership table{};
    for (const char* s = chars; s && *s; ++s)
        table[static_cast<unsigned char>(*s)] = true;
    return table;
}

} // namespace tx::core
