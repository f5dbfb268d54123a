// The freight-cost history from the "&Impressions" menu: of the sales or the purchases, their
// invoices or their delivery notes (receptions).
#pragma once

namespace tx::print {

// Runs the history's dialog, then the report; false when the dialog was cancelled.
bool PrintHistoFraisPort(bool purchases, bool deliveries);

} // namespace tx::print
