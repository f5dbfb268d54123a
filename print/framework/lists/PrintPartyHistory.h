// The sales history by customer and the purchase history by supplier, from the "&Impressions"
// menu: of the invoices, or of the delivery notes (receptions).
#pragma once

namespace tx::print {

// Each runs its history's dialog, then the report; false when the dialog was cancelled.
bool PrintHistoClient(bool deliveryNotes);
bool PrintHistoFourn(bool receptions);

} // namespace tx::print
