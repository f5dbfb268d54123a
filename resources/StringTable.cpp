/*
 * Looks texts up by binary search, which needs the table sorted by id.
 */
#include "resources/StringTable.h"

#include <algorithm>

namespace tx::res {

const StringEntry* StringsBegin() {
    return detail::kStrings;
}
const StringEntry* StringsEnd() {
    return detail::kStrings + detail::kStringCount;
}

const StringEntry* FindString(uint32_t id) {
    const auto* it =
        std::lower_bound(StringsBegin(), StringsEnd(), id,
                         [](const StringEntry& e, uint32_t key) { return e.id < key; });
    // An id missing from the table lands on the next higher one.
    return it != StringsEnd() && it->id == id ? it : nullptr;
}

} // namespace tx::res
