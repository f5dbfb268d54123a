// The custom values the shop attaches to an order or to one of its lines: a field name and a
// value, given to the field of that name of the document or line (other names are ignored).
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <utility>
#include <vector>

class CEOAWOrders;

namespace tx::webshop {

using CustomValues = std::vector<std::pair<Chaine, Chaine>>;

// The values that follow in the reader, up to its first answer other than 0.
CustomValues ReadCustomValues(CEOAWOrders& reader);
// Each value whose name is a stored text or number field of table `table` written into
// `record` (that table's layout); a number that does not read as one is left out.
void AssignCustomValues(unsigned char* record, uint32_t table, const CustomValues& values);

} // namespace tx::webshop
