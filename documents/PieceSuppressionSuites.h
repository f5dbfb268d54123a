// What deleting a document changes outside its own records, beyond links and origins: the
// components of a manufacturing order taken out of stock, the reference that a customer or
// supplier keeps to their last invoice or till receipt, and an inventory's item records.
#pragma once

#include "dictionary/rec/Piece.h"

class CLigneComp;

namespace tx::documents {

// Takes every component of the manufacturing order that `comps` is restricted to out of its
// item's stock and statistics (components whose item is gone are skipped).
void RetireComposantsFabrication(CLigneComp& comps);

// After an invoice, supplier invoice or till receipt was deleted: its customer or supplier
// takes the reference of their last remaining document of that kind (the one of the deleted
// document stays when none remains). False when the record cannot be rewritten.
bool MajDerniereFactureTiers(const tx::rec::Piece& supprimee);

} // namespace tx::documents
