// The monthly statistics by group: by collection and by item family (sales: quantity, turnover
// and margin), by customer family (turnover and margin) and by supplier family (purchases). One
// line per group with its figures month by month over a period, then the grand total; the groups
// may also be ranked by a figure of the period and limited to the first N.
#pragma once

namespace tx::print::stats {

// The prints' dialogs and reports; false when the dialog was cancelled.
bool PrintStatCollectionArt();
bool PrintStatFamilleArt();
bool PrintStatFamilleClient();
bool PrintStatFamilleFourn();

} // namespace tx::print::stats
