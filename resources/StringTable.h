// The program's string table: every user-visible text by its numeric id, in Windows-1252,
// with the optional Swiss variant. Compiled from resources/strings/*.txt at build time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tx::res {

struct StringEntry {
    uint32_t id;
    const char* text;  // French text, Windows-1252
    const char* swiss; // variant for Switzerland (resource language 2055), or nullptr
};

// The entry of `id`, or nullptr when the table has no such string.
const StringEntry* FindString(uint32_t id);

// Every entry, sorted by id.
const StringEntry* StringsBegin();
const StringEntry* StringsEnd();

namespace detail {
extern const StringEntry kStrings[];
extern const size_t kStringCount;
} // namespace detail

} // namespace tx::res
