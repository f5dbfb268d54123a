// The representatives' commissions print ("Impression des Commissions par commercial"): for each
// representative, the commission each of his commission formulas gives on each invoice line (or
// once per invoice for a formula applied to whole documents) of a sales period, his subtotal
// (per currency when the amounts stay in the documents' currencies) and the grand total.
#pragma once

namespace tx::print::stats {

// The print's dialog and report; false when the dialog was cancelled.
bool PrintCommissions();

} // namespace tx::print::stats
