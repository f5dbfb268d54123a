// The sales and purchase histories by item, from the "&Impressions" menu: of the invoices, or of
// the delivery notes (receptions).
#pragma once

namespace tx::print {

// Each runs its history's dialog, fills its table, then the report; false when the dialog was
// cancelled, the table could not be made or the user stopped its filling.
bool PrintHistoArticle(bool deliveryNotes);
bool PrintHistoAchatArticle(bool receptions);

} // namespace tx::print
