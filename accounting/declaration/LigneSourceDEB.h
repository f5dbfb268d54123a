// The document line a declaration line comes from: an invoice line for an expedition, a
// supplier invoice line for an introduction, found again by its document and position.
#pragma once

#include "dictionary/rec/LDEB.h"

class CLigne;

namespace tx::accounting {

// Positions `sources` on the line; its position, or a negative status when it is gone.
int32_t TrouverLigneSource(CLigne& sources, const tx::rec::LDEB& ligne);

} // namespace tx::accounting
