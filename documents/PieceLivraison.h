// The carried-over state of a document whose later document was deleted.
#pragma once

class CPiece;

namespace tx::documents {
// Clears the transfer flags of the document in `piece`; an order stays partly delivered while
// one of its item lines still shows a delivered quantity.
void EffaceEtatTransfert(CPiece& piece);
} // namespace tx::documents
