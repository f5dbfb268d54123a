// Carried-over state of a document.
#include "documents/PieceLivraison.h"

#include "documents/CPiece.h"

namespace tx::documents {

void EffaceEtatTransfert(CPiece& piece) {
    tx::rec::Piece rec = piece.Rec();
    rec.SetEtatTransfert(0);
    rec.SetEtatTransfertSuite(0);
    rec.SetEtatTransfertSuite2(0);
    rec.SetPartiellementLivre(0);
    if (rec.TypePiece() != kCommandeClient && rec.TypePiece() != kCommandeFournisseur)
        return;
    // A separate cursor: the document's own lines object may be in the middle of a walk.
    CLigne lines;
    lines.SetKeyRange(0, piece.GetBuffer(), sizeof(sPieceKey), nullptr, 0);
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
        const tx::rec::Ligne line = lines.Rec();
        if (line.TypeLigne() == CLigne::kArticle && line.QuantiteLivree() != 0) {
            rec.SetPartiellementLivre(1);
            return;
        }
    }
}

} // namespace tx::documents
