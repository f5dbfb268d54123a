// The list of the values of the dossier's ranges ("Liste des gammes"): for each range chosen,
// in the order of the ranges, a group titled with the range's name (section 1), a new page
// before every group but the first, then one line per value within the codes chosen
// (section 0).
#pragma once

namespace tx::print {

// Runs the print dialog and the report; false when the user cancelled.
bool PrintListeGammes();

} // namespace tx::print
