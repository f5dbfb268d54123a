// What a document line posts into stock and statistics as quantity. Orders post what remains
// to deliver, so their posting changes with every delivery taken from them; every other kind
// posts its quantity. Shared by the document posting and by the replays of the statistics,
// which must take off exactly what the posting put in.
#pragma once

#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"

namespace tx::stats {

// An order line's remaining quantity, or the quantity being passed on when there is one and it
// does not exceed the remainder; a line delivered beyond its quantity posts nothing.
double QuantiteAPoster(const tx::rec::Ligne& ligne);

// The same for a component line of a kit on a document of `kind`; a till line of type 3
// (`type3`) posts its quantity.
double QuantiteComposantAPoster(const tx::rec::LigneComp& comp, int kind, bool type3);

} // namespace tx::stats
