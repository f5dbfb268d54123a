// What deleting a document does to its due dates and payments: the due dates go with their
// payment links, a payment that had settled one of them through a link is released, and the
// document's own payments go (a carried-over document keeps its ordinary payments, detached).
#pragma once

class CPiece;

namespace tx::documents {

// The due dates of the document in `piece`'s buffer with their payment links; a payment that
// had settled one of them through a link loses its matching number. False when a record could
// not be written.
bool SupprimeEcheancesPiece(CPiece& piece);
// The due dates and payments of the document in `piece`'s buffer, as its deletion removes them
// (inside the caller's transaction); false when a record could not be written.
bool SupprimeEcheancesReglements(CPiece& piece);

} // namespace tx::documents
