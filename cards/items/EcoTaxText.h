// The texts shown beside an eco-tax scale chosen on an item or a family: the amount including
// VAT of an electrical (DEEE) scale, the label of a furniture eco-participation scale. Empty for
// code 0 or a scale that does not exist.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

namespace tx::cards::items {

Chaine DeeeAmountText(int16_t code);
Chaine FurnitureLevyLabel(int16_t code);

} // namespace tx::cards::items
