// Deleting a document's due dates with their payment links, and its payments.
#include "documents/SuppressionReglements.h"

#include "core/Expect.h"
#include "documents/CPiece.h"
#include "platform/engine/WalkResume.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"

#include <cstring>

namespace tx::documents {

namespace {

using tx::rec::Paiement;
using tx::rec::Piece;

// Removes what hangs on a document through two separate walks, one over its links and due dates,
// the other over its payments. The payment links serve as the route from the document to the
// payments that settled it, so they are read before they are deleted. Each step stops at the first
// failed write and returns false, leaving the undoing to the transaction the caller must have
// open.
constexpr int kClePaiementTiers = 3, kClePaiementPiece = 13;
// A link's first 24 bytes (side, party, payment number, ordering value) are the payment's
// key 3.
constexpr int kLargeurClePaiement = 24;

// Frozen due dates and those of other kinds of document are left in place by the deletion.
bool EcheancesSupprimees(const Piece& p) {
    const int kind = p.TypePiece();
    return p.EcheancesFigees() == 0 &&
           (kind == kFacture || kind == kFactureFournisseur || kind == kTicket);
}

} // namespace

bool SupprimeEcheancesPiece(CPiece& piece) {
    const Piece p = piece.Rec();
    const uint8_t cote = IsCoteFournisseur(p.TypePiece()) ? 2 : 0;
    CEchLink liens;
    CPaiement paiements;
    paiements.SetReadLinks(false);
    paiements.SetCurKey(kClePaiementTiers);
    // Payments are released while the links still exist: once the links are gone, nothing here
    // leads back to those payments.
    for (int32_t pos = liens.SetRangePiece(cote, p.CodeTiers(), p.Prefixe().data(), p.Numero());
         pos >= 0; pos = liens.GetNext()) {
        // The link's buffer starts with the payment's key, so it serves directly as the search
        // key. A payment reached by a second link already has number 0 and is not written again.
        if (paiements.GetEqual(kClePaiementTiers, liens.GetBuffer(), kLargeurClePaiement) < 0 ||
            paiements.Rec().NumLettrage() == 0)
            continue;
        paiements.Rec().SetNumLettrage(0);
        if (paiements.GDataTable::Update(-1) < 0)
            return false;
    }
    if (!liens.DeleteLiensPiece(cote, p.CodeTiers(), p.Prefixe().data(), p.Numero()))
        return false;
    CGEcheance echeances;
    echeances.SetReadLinks(false);
    echeances.SetCurKey(0);
    piece.SetKeyRangeEcheances(echeances);
    EDeleteGuard guard(&echeances);
    // Each deletion takes the record out of the range, so the walk asks for the first one again
    // until none is left.
    for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetFirst())
        if (!echeances.DeleteOne(pos))
            return false;
    return true;
}

namespace {

// A carried-over document keeps the amounts of its ordinary payments, detached from it; a
// payment that produced a deposit invoice goes with the invoice. Other documents' payments all
// go.
bool SupprimePaiements(CPiece& piece) {
    const bool garde = piece.Rec().EtatTransfert() != 0 && piece.HasSideEffects();
    CPaiement paiements;
    paiements.SetReadLinks(false);
    paiements.SetCurKey(kClePaiementPiece);
    paiements.SetKeyRange(kClePaiementPiece, piece.GetBuffer(), sizeof(sPieceKey), nullptr, 0);
    Paiement r = paiements.Rec();
    bool ok = true;
    for (int32_t pos = paiements.GetFirst(); ok && pos >= 0; pos = paiements.GetFirst()) {
        // Clearing the document key moves the payment out of the range, just as a deletion does,
        // so the next GetFirst finds another one. A payment with a nonzero Acompte is deleted even
        // when the others are kept.
        if (garde && r.Acompte() == 0) {
            r.SetTypePiece(kAucunePiece);
            r.SetPrefixe("");
            r.SetNumero(0);
            ok = paiements.GDataTable::Update(pos) >= 0;
        } else {
            ok = paiements.DeleteOne(pos);
        }
    }
    paiements.SetKeyRange(kClePaiementPiece, nullptr, 0, nullptr, 0);
    return ok;
}

} // namespace

bool SupprimeEcheancesReglements(CPiece& piece) {
    TX_EXPECT(tx::engine::TransactionDepth() > 0,
              "a document's due dates and payments go inside its deletion's transaction");
    const Piece p = piece.Rec();
    if (EcheancesSupprimees(p) && !SupprimeEcheancesPiece(piece))
        return false;
    // A deposit invoice leaves its payments untouched and counts as success.
    return p.TypePiece() == kFactureAcompte || SupprimePaiements(piece);
}

} // namespace tx::documents
