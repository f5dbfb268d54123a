// The order ranking ("Palmarès des articles commandés "): the items ranked by what customers (or
// suppliers) ordered over a period, by ordered quantity or value, the first N only, optionally
// grouped by generic item, range value or supplier with a subtotal per group, the groups
// ranked by their totals; per warehouse when the warehouses are bounded and per currency when
// the amounts stay in the orders' currencies.
#pragma once

namespace tx::print::stats {

// The print's dialog, preparation and report; false when the dialog was cancelled.
bool PrintPalmaresCommandes();

} // namespace tx::print::stats
