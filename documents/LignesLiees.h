// The lines an item's linked items bring into a document when a line of the item is entered.
#pragma once

#include <string_view>
#include <vector>

namespace tx::documents {

// One line record (the line table's buffer) per active link of `article` whose linked item
// exists, in the links' order, filled from the linked item and the document `piece`: the
// link's quantity (per unit of `quantite`, the main line's, when proportional), a full
// discount when free. Nothing is written.
std::vector<std::vector<unsigned char>>
ConstruitLignesLiees(std::string_view article, const unsigned char* piece, double quantite);

} // namespace tx::documents
