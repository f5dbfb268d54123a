/*
 * Tests a document record against each box that applies to its kind and rejects it at the first
 * disagreement.
 */
#include "documents/DocumentStates.h"

#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"

namespace tx::documents {

bool DocumentStates::Keeps(const unsigned char* record) const {
    const tx::rec::Piece piece(const_cast<unsigned char*>(record));
    const int kind = piece.TypePiece();
    if (!KeepsThreeState(printed, piece.Imprime() != 0))
        return false;
    // Deposit invoices are never carried over: the box does not apply to them.
    if (kind != kFactureAcompte && !KeepsThreeState(transferred, piece.EtatTransfert() != 0))
        return false;
    // Only invoices reach this test. A negative total before tax marks a credit note; a total of 0
    // counts as an ordinary invoice.
    if ((kind == kFacture || kind == kFactureFournisseur) &&
        !KeepsThreeState(creditNotes, piece.TotalHT() < 0))
        return false;
    return (kind != kCommandeClient && kind != kCommandeFournisseur) ||
           KeepsThreeState(partial, piece.PartiellementLivre() != 0);
}

} // namespace tx::documents
