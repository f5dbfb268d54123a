// A raw SQLite connection to a dossier's database with the engine's own settings (synced
// commits, reads through a memory map, temporary files in memory, a page cache sized to the
// file), for the floors the benchmarks compare the engine with.
#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tx::bench {

inline sqlite3* OpenRawLikeTheEngine(const std::string& file) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const std::string settings =
        "PRAGMA synchronous=FULL; PRAGMA mmap_size=2147483648; PRAGMA temp_store=MEMORY; "
        "PRAGMA cache_size=-" +
        std::to_string(
            std::clamp<uintmax_t>(std::filesystem::file_size(file) / 1024 * 5 / 4, 16384, 524288));
    sqlite3_exec(raw, settings.c_str(), nullptr, nullptr, nullptr);
    return raw;
}

} // namespace tx::bench
