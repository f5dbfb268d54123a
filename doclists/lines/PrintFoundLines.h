// The print of the lines the line search shows (its command 57607): the dialog "Impression de
// la recherche des lignes de pièce" over a copy of the window's lines table (its range and
// reading order), then the report "Recherche des Lignes" played line by line. With more than
// one line selected, "Imprimer la sélection" is ticked and only those lines print unless the
// user unticks it; a single selected line prints every line found.
#pragma once

#include <cstdint>
#include <vector>

class COpenLigne;

namespace tx::doclists {

// False when the user cancelled; the report then prints nothing.
bool PrintFoundLines(const COpenLigne& shown, bool ascending,
                     const std::vector<int32_t>& selection);

} // namespace tx::doclists
