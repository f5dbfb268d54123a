// Finding a line of a stock document: the lines are taken in item-code order from a starting
// code, the text itself for an item-code search, otherwise the first item whose designation,
// family, location or bar code is the text or comes after it; the first line whose designation
// or location (or whose item's family or bar code) begins with the text, whatever its case, is
// the one found; an item-code search takes the first line from the start.
#pragma once

#include <cstdint>
#include <string_view>

class CPiece;

namespace tx::entry {

enum class RechercheLignes { Code, Designation, Famille, Localisation, CodeBarre };

// The record position of the working line found in the document of `copie`'s buffer; -1 when
// none is.
int32_t RechercheLigneStock(CPiece& copie, RechercheLignes critere, std::string_view texte);

} // namespace tx::entry
