// The text of a string-table entry as a Chaine (empty when the table has no such id).
#pragma once

#include "core/Chaine.h"
#include "resources/StringTable.h"

#include <cstdint>

namespace tx::core {

inline Chaine ResourceText(uint32_t id) {
    const tx::res::StringEntry* entry = tx::res::FindString(id);
    return entry ? Chaine(entry->text) : Chaine();
}

} // namespace tx::core
