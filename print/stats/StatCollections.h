// The summary of purchases and sales by collection ("Synthèse des achats /ventes par
// collection"): for each collection, one line per supplier of what was received from it over a
// reception period and what was sold of its items over three sales periods and over their whole
// span, then the collection's total.
#pragma once

namespace tx::print::stats {

// The print's dialog and report; false when the dialog was cancelled.
bool PrintStatCollections();

} // namespace tx::print::stats
