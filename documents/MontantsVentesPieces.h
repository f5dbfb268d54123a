// The sales amounts posted lines carry into the item statistics, recomputed from their
// documents as the posting computed them: the line's figures in its document, converted to the
// dossier's currency at the document's rate, and its margin at the cost it kept.
#pragma once

#include "documents/CPiece.h"
#include "tables/stats/MontantsVentes.h"

namespace tx::documents {

class MontantsVentesPieces final : public tx::stats::IMontantsVentes {
public:
    tx::stats::MontantsVente Ligne(const tx::rec::Ligne& ligne) override;
    tx::stats::MontantsVente Composant(const tx::rec::LigneComp& comp) override;

private:
    CPiece m_piece;
};

} // namespace tx::documents
