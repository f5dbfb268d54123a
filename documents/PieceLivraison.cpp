// Delivery state of a document.
#include "documents/PieceLivraison.h"

#include "documents/CPiece.h"

namespace tx::documents {

bool ConsommeLignes(int kind) {
    return kind != kBonLivraison && kind != kReception;
}

void MajEtatLivraison(CPiece& piece, bool linked) {
    tx::rec::Piece rec = piece.Rec();
    if (!ConsommeLignes(rec.TypePiece())) {
        rec.SetEtatTransfert(linked ? 1 : 0);
        rec.SetPartiellementLivre(0);
        return;
    }
    // A separate cursor: the document's own lines object may be in the middle of a walk.
    CLigne lines;
    lines.SetKeyRange(0, piece.GetBuffer(), sizeof(sPieceKey), nullptr, 0);
    bool any = false, all = true;
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
        const tx::rec::Ligne line = lines.Rec();
        if (line.TypeLigne() != CLigne::kArticle && line.TypeLigne() != CLigne::kAbonnement)
            continue;
        if (line.QuantiteLivree() != 0)
            any = true;
        if (line.QuantiteLivree() < line.Quantite())
            all = false;
    }
    rec.SetEtatTransfert(any && all ? 1 : 0);
    rec.SetPartiellementLivre(any && !all ? 1 : 0);
}

} // namespace tx::documents
