// The header of a transferred or copied document, beyond what its caller prepared: its
// customer or supplier (who must exist when read again), its movement date, its warehouse, its
// exchange rate on the day and, at the end, its currency, its validity or validation and its
// shipping costs.
#pragma once

#include "documents/CPiece.h"

class CSociete;

namespace tx::documents {

// A document made from another starts with no transfer, delivery, link or validation state.
void ResetEtatTransfert(tx::rec::Piece rec);
// Before any line is written; false when the customer or supplier to read is missing.
bool PrepareEnteteTransfert(const CPiece& source, CPiece& target, const sTransfert& how);
// Once the lines are written: a target in another currency than its source takes that
// currency's rate on its date and its lines are converted; false when a line could not be.
bool ConvertitLignesDevise(const CPiece& source, CPiece& target);
// Then its validity or validation, its header amounts converted from the source's currency
// and its shipping costs. `soldee`: the source is left with nothing to deliver (always, but for
// an order delivered in part).
void TermineEnteteTransfert(const CPiece& source, CPiece& target, const sTransfert& how,
                            bool soldee);
// A delivery of quantities given line by line passes on the order's discount rates, not the
// amounts they gave the whole order.
void RemisesEnTaux(tx::rec::Piece rec);
// Whether an earlier delivery or reception of the order `source` already took its shipping
// costs, and the company's setting of that side keeps them to the first one.
bool FraisPortDejaRepris(const CPiece& source, const CSociete& societe);

} // namespace tx::documents
