// The customer cross statistics ("Statistiques croisées (Clients)"): the sales lines of a
// period added up per combination of year, month, representative, customer, item family and
// item, nested in the order the user keeps, with a header at each change of an axis value and
// a subtotal for the axes the user totals, then the grand total.
#pragma once

namespace tx::print::stats {

// The print's dialog and report; false when the dialog was cancelled.
bool PrintStatCroiseesClients();

} // namespace tx::print::stats
