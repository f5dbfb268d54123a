// The item statistics records that hold a figure (a record whose bytes after its key are all
// zero holds none), in key order: what posting leaves behind and unposting must take back.
#pragma once

#include "dictionary/rec/StatArt.h"
#include "dossier/GDataTable.h"

#include <algorithm>
#include <string>
#include <vector>

inline std::vector<std::string> FilledItemStatistics() {
    constexpr uint32_t kKeyLength = 24;
    std::vector<std::string> records;
    GDataTable table{int(tx::rec::StatArt::kTable)};
    const uint32_t stored = tx::rec::StatArt::kStoredLength;
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext()) {
        const char* b = reinterpret_cast<const char*>(table.GetBuffer());
        if (!std::all_of(b + kKeyLength, b + stored, [](char c) { return c == 0; }))
            records.emplace_back(b, stored);
    }
    return records;
}
