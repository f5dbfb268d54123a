// The stock rotation ranking ("Palmarès de rotation"): the items ranked by their daily exit over
// a period (what left the current warehouse's stock divided by the period's days), with the days
// the stock at the end of the period and the last purchase would last at that pace; the first N
// only, optionally grouped by generic item or range value with a subtotal per group, the groups
// ranked by their total exits.
#pragma once

#include "core/Chaine.h"

namespace tx::print::stats {

// The print's dialog, preparation and report over the statistics of `warehouse` (the
// application's current warehouse); false when the dialog was cancelled.
bool PrintPalmaresRotation(const Chaine& warehouse);

} // namespace tx::print::stats
