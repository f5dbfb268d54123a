// The lowest and highest value the dictionary allows a field (as texts in the field's own
// format, empty for no bound): a bound control refuses a value outside them.
#pragma once

#include <cstdint>

namespace tx::dico {

struct FieldBoundsDesc {
    uint32_t field; // the field's dictionary number
    const char* minimum;
    const char* maximum;
};

// The bounds of field `number`, nullptr when the dictionary gives it none.
const FieldBoundsDesc* FindFieldBounds(uint32_t number);

} // namespace tx::dico
