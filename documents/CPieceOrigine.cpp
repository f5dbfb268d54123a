/*
 * Decides which documents a grouping lists: both tables' IsInFilter hand their current record and
 * their filter value to one shared test, so the same rules hold for either source.
 */
#include "documents/CPieceOrigine.h"

namespace tx::documents {

namespace {

constexpr uint8_t kDevisRefuse = 3;
// The placement of a temporary table with a new file.
constexpr int kFichierPropre = -2;

// The cast is unchecked, so the filter value must point to a ProprietaireRegroupement; a null one
// makes the test reject every document.
const ProprietaireRegroupement* Proprietaire(const EData& table) {
    return static_cast<const ProprietaireRegroupement*>(table.GetFilterValue());
}

} // namespace

bool CTestRegroupement::AcceptePiece(const CPiece* pieces,
                                     const ProprietaireRegroupement* proprietaire) {
    if (pieces == nullptr || proprietaire == nullptr)
        return false;
    const tx::rec::Piece piece = pieces->Rec();
    if (piece.TypePiece() == kDevis && piece.EtatDevis() == kDevisRefuse)
        return false;
    if (piece.EtatTransfert() != 0) {
        if (piece.TypePieceSuite() != 0 || !piece.PrefixeSuite().empty() ||
            piece.NumeroSuite() != 0)
            return false;
        // With an owner of type 3, a kind 4 document goes on to the date test while kind 3 stops
        // here.
        if (proprietaire->type >= piece.TypePiece())
            return false;
    }
    const EDate date = piece.DateCopie();
    // Both end dates are included.
    if (date >= proprietaire->debut && date <= proprietaire->fin)
        return true;
    return proprietaire->periode == 0;
}

bool CPieceOrigine::IsInFilter() {
    return AcceptePiece(this, Proprietaire(*this));
}

CPieceOrigineTemp::CPieceOrigineTemp() : CPieceTemp(kFichierPropre) {}

bool CPieceOrigineTemp::IsInFilter() {
    return AcceptePiece(this, Proprietaire(*this));
}

} // namespace tx::documents
