// The customer and supplier statistics prints ("Statistiques mensuelles par client" and "par
// fournisseur"): one line per customer (supplier) with its sales (purchases) over a period of
// months, then the grand total. The customers may also be ranked by turnover or margin and
// limited to the first N.
#pragma once

namespace tx::print::stats {

// The prints' dialogs and reports; false when the dialog was cancelled.
bool PrintStatClients();
bool PrintStatFournisseurs();

} // namespace tx::print::stats
