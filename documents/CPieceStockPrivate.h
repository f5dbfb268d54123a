// Shared by the stock posting's source files.
#pragma once

#include "documents/CCalculLignePrivate.h"
#include "documents/CPiece.h"
#include "tables/stats/SArticleStock.h"

namespace tx::documents {

inline bool IsCaisseType3(const tx::rec::Ligne& l) {
    return l.TypePiece() == kTicket && l.TypeCaisse() == 3;
}

// Invoices and till receipts post the components of any line; other sales documents only
// those of kits sold in their components' place (type 2).
inline bool PosteComposants(int kind, int typeArticle) {
    return kind == kFacture || kind == kTicket || (kind >= kDevis && typeArticle == 2);
}

} // namespace tx::documents
