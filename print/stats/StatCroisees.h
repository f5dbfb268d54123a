// The cross statistics: the customer print ("Statistiques croisées (Clients)") adds up the
// sales lines of a period per combination of year, month, representative, customer, item family
// and item; the supplier print ("Statistiques croisées (Fournisseurs)") the purchase lines per
// year, month, supplier, item family and item. The axes nest in the order the user keeps, with a
// header at each change of an axis value and a subtotal for the axes the user totals, then the
// grand total.
#pragma once

namespace tx::print::stats {

// Each print's dialog and report; false when the dialog was cancelled.
bool PrintStatCroiseesClients();
bool PrintStatCroiseesFourn();

} // namespace tx::print::stats
