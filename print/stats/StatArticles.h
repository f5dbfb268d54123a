// The item statistics print ("Statistiques mensuelles par article"): the sales of each item over
// a period of months, in an order of the user's with a subtotal per item family when the order
// begins with the family, or ranked by quantity, turnover or margin and limited to the first N,
// optionally grouped by generic item, range values or main supplier with a subtotal per group;
// per warehouse when asked, each under its header and closed by its subtotal; then the grand
// total of the items printed.
#pragma once

namespace tx::print::stats {

// The print's dialog and report; false when the dialog was cancelled.
bool PrintStatArticles();

} // namespace tx::print::stats
