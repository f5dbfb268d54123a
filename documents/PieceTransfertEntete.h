// The header of a transferred or copied document, beyond what its caller prepared: its
// customer or supplier (who must exist when read again), its movement date, its warehouse, its
// exchange rate on the day and, at the end, its validity or validation and its shipping costs.
#pragma once

#include "documents/CPiece.h"

namespace tx::documents {

// Before any line is written; false when the customer or supplier to read is missing.
bool PrepareEnteteTransfert(const CPiece& source, CPiece& target, const sTransfert& how);
// Once the lines are written.
void TermineEnteteTransfert(CPiece& target, const sTransfert& how);

} // namespace tx::documents
