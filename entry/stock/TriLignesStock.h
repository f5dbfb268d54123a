// The sort of a stock document's working lines: by item code, or by the line's designation or
// its item's family, location or bar code, then by item code, optionally grouped by warehouse
// first. Lines of equal keys keep their former order. The lines are written again in their new
// order, numbered 1, 2, 3...; a line without item code is dropped.
#pragma once

class CPiece;

namespace tx::entry {

enum class TriLignes { Code, Designation, Famille, Localisation, CodeBarre };

// Sorts the lines of the document in `copie`'s buffer; false when a line could not be moved.
bool TrieLignesStock(CPiece& copie, TriLignes critere, bool parDepot);

} // namespace tx::entry
