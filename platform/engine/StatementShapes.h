// What the SQL storages share about their tables: the layout text their catalogue keeps for a
// table (so that a stored table that does not match the dictionary is refused, and a copy knows
// what it copies), and the small number that tells apart the statement shapes of a key interval.
#pragma once

#include "platform/engine/Backend.h"

#include <string>

namespace tx::engine {

// One letter per key (u unique, d duplicates), then the number of long fields.
inline std::string TableLayout(const TableSpec& spec) {
    std::string layout;
    for (bool unique : spec.uniqueKeys)
        layout += unique ? 'u' : 'd';
    return layout + std::to_string(spec.blobCount);
}

// The spec of a stored table from its catalogue entry; false for a layout text that is not one.
inline bool ParseTableLayout(uint32_t number, uint32_t recordLength, const std::string& layout,
                             TableSpec& spec) {
    spec = TableSpec();
    spec.number = number;
    spec.recordLength = recordLength;
    size_t i = 0;
    for (; i < layout.size() && (layout[i] == 'u' || layout[i] == 'd'); ++i)
        spec.uniqueKeys.push_back(layout[i] == 'u');
    if (i == layout.size() || layout.size() - i > 3)
        return false;
    for (; i < layout.size(); ++i) {
        if (layout[i] < '0' || layout[i] > '9')
            return false;
        spec.blobCount = spec.blobCount * 10 + (layout[i] - '0');
    }
    return true;
}

// Which of the interval's bounds are given (0 to 4).
inline int IntervalShape(const KeyInterval& iv) {
    return iv.exact ? 4 : (iv.hasLow ? 2 : 0) + (iv.hasHigh ? 1 : 0);
}

// The shape of an insert (or update) writing the declared keys and `extraKeys` extra ones: 10 to
// 10 + 2 * kMaxExtraKeys + 1, below the other shapes of a table (at most 9, then 100 and up).
inline int WriteShape(bool update, size_t extraKeys) {
    return 10 + int(extraKeys) * 2 + (update ? 1 : 0);
}

} // namespace tx::engine
