// The documents tied to one document through its payments, for the product-line export: the
// deposit invoices its deposit payments were made on, and the other documents whose due dates
// carry the same payments.
#pragma once

#include "core/Tableau.h"

#include <cstdint>

class CGEcheance;
class CPaiement;
class CPiece;

namespace tx::shell {

// The positions in `pieces` of the documents tied to the document of 9-byte key `pieceKey`,
// in the order found; a document tied twice is listed twice, the document itself never.
// `pieces` serves only for the look-ups (it is left on the last document found); `payments`
// and `dueDates` are left restricted to the last ranges set.
PTableau<int32_t> CollectLinkedPieces(const void* pieceKey, CPiece& pieces, CPaiement& payments,
                                      CGEcheance& dueDates);

} // namespace tx::shell
