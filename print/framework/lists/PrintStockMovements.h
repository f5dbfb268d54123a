// The stock movements print, from "&Impressions" > "Stoc&k".
#pragma once

namespace tx::print {

// Runs the dialog, fills the print's table, then the report; false when the dialog was
// cancelled, the table could not be made or the user stopped its filling.
bool PrintMouvements();

} // namespace tx::print
