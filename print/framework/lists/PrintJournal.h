// The sales journal ("&Ventes...") and the purchase journal ("&Achats...") of the menu
// "&Impressions" > "&Journaux": the invoices or supplier invoices of a period, with the
// subtotals chosen and the summary tables of each currency.
#pragma once

namespace tx::print {

// Runs the journal's dialog and, when the user confirms, the report. False when cancelled.
bool PrintJalVente();
bool PrintJalAchat();

} // namespace tx::print
