// The lists of sales documents ("&Ventes...") and purchase documents ("&Achats...") of the menu
// "&Impressions" > "Listes des pièces": the documents of one kind over a period, kept by their
// states (and a quote state), with the journals' subtotals by day, week, month or party. They
// run the journals' job and report over their own dialog.
#pragma once

namespace tx::print {

// Runs the list's dialog and, when the user confirms, the report. False when cancelled.
bool PrintListePiecesVente();
bool PrintListePiecesAchat();

} // namespace tx::print
