// The journals of the menu "&Impressions" > "&Journaux": the sales journal ("&Ventes..."), the
// sales discount journal ("Remises de Ventes...", the invoices that carry discounts), the
// deposit-invoice journal ("Factures d'Acomptes...") and the purchase journal ("&Achats..."):
// the documents of a period, with the subtotals chosen and the summary tables of each currency.
#pragma once

namespace tx::print {

// Runs the journal's dialog and, when the user confirms, the report. False when cancelled.
bool PrintJalVente();
bool PrintJalRemisesVentes();
bool PrintJalFacturesAcompte();
bool PrintJalAchat();

} // namespace tx::print
