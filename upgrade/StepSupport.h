// What the upgrade steps share: a walk over every record of a table's current range, and the
// rule that a write that fails stops the step, so that the opening rolls the whole step back
// and it runs again at the next opening instead of being marked done half-way.
#pragma once

#include "platform/engine/EDataTable.h"

namespace tx::upgrade {

// Calls `each` on every record of the table's range in the current key's order; stops and
// answers false as soon as `each` does.
template <class Each> bool ForEachRecord(EDataTable& table, Each each) {
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
        if (!each())
            return false;
    return true;
}

// A write result (position or -1): true when it succeeded.
inline bool Written(int32_t pos) {
    return pos >= 0;
}

} // namespace tx::upgrade
