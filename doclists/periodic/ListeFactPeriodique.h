// The print "Aperçu des factures à générer": the invoices periodic invoicing would generate up
// to the end of a period, one line per due date with the amount its model document gives, by
// customer. The preparation and the invoices are simulated in a table of the print's own: the
// dossier's periodic invoices, pending invoices and counters are left as they are.
#pragma once

#include <string_view>

class CWnd;

namespace tx::doclists {

// For every customer (no code given), for one customer, or for the customers of one family;
// false when the user cancelled.
bool PrintListeFactPeriodique(std::string_view customer = {}, std::string_view family = {});

} // namespace tx::doclists
