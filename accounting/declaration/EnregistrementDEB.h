// The save of a pending goods declaration, in one transaction: its source document lines
// marked as declared (each under its record lock; a line gone is left out), its header
// inserted under the flow's pending number and the company's INTRACOM counter moved on.
#pragma once

#include <cstdint>

class CEDEB;
class CLDEB;

namespace tx::accounting {

// `entetes` holds the header in its buffer; `lignes` is restricted to the pending lines.
bool EnregistrerDeclaration(CEDEB& entetes, CLDEB& lignes, int32_t numero);

} // namespace tx::accounting
