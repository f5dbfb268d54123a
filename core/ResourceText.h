// The text of a string-table entry as a Chaine (empty when the table has no such id), read the
// way Chaine::LoadString reads it.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

namespace tx::core {

inline Chaine ResourceText(uint32_t id) {
    Chaine text;
    text.LoadString(id);
    return text;
}

} // namespace tx::core
