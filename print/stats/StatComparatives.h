// The comparative statistics ("Statistiques comparatives"): per customer (supplier), the sales
// (purchases) of four periods read from the document lines, their total, the account's rank by
// that total and the evolution from each period to the next, then the grand total.
#pragma once

namespace tx::print::stats {

// The prints' dialogs and reports; false when the dialog was cancelled.
bool PrintStatComparatives();
bool PrintStatComparativesFourn();

} // namespace tx::print::stats
