// What the SQL storages share about their tables: the layout text their catalogue keeps for a
// table (so that a stored table that does not match the dictionary is refused), and the small
// number that tells apart the statement shapes of a key interval.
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

// Which of the interval's bounds are given (0 to 4).
inline int IntervalShape(const KeyInterval& iv) {
    return iv.exact ? 4 : (iv.hasLow ? 2 : 0) + (iv.hasHigh ? 1 : 0);
}

} // namespace tx::engine
