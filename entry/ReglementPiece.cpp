// The settlement of a document by one payment of its net to pay.
#include "entry/ReglementPiece.h"

#include "core/Currency.h"
#include "documents/CPiece.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/Transaction.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"
#include "tables/payments/LignesReglements.h"

#include <cstring>

using tx::montants::Exact;

namespace {

// The first due date of the document whose amount is the net to pay to the cent.
int32_t EcheanceDuMontant(CPiece& pieces, CGEcheance& echeances, const ECurrency& net) {
    // Only a due date carrying the whole net matches: a net of 100.00 split into two due dates of
    // 50.00 gives -1. On success the table stays on the matching record, which ReglePiece then
    // edits through the same object.
    pieces.SetKeyRangeEcheances(echeances);
    for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetNext())
        if (Exact(echeances.Rec().Montant()) == net)
            return pos;
    return -1;
}

// Changes only the record buffer; the Update in ReglePiece stores it. The same figure goes into
// the plain and the currency amount, so no conversion takes place.
void PrepareEcheance(CGEcheance& echeances, double net, std::string_view devise) {
    auto e = echeances.Rec();
    e.SetRegle(net);
    e.SetRegleDevise(net);
    e.SetDeviseReglement(devise);
    e.SetCodeDevise(devise);
    e.SetNumLettrage(1);
}

void PreparePaiement(CPaiement& paiements, const tx::rec::Piece piece, uint8_t cote,
                     const sReglementPiece& choix) {
    const double net = piece.NetAPayer();
    paiements.InitBuffer();
    auto p = paiements.Rec();
    p.SetCodeTiers(piece.CodeTiers());
    p.SetCote(cote);
    paiements.SetNextNumLigne(false);
    p.SetNumLettrage(1);
    p.SetDatePaiement(choix.date);
    p.SetCodeModeRegl(choix.mode);
    p.SetTexte(choix.commentaire);
    if (choix.mandat) {
        p.SetMandatRUM(choix.rum);
        p.SetMandatDateSignature(choix.signature);
        p.SetMandatSequence(choix.sequence);
    }
    // Copies the document's key, the first bytes of its record, into the payment's own document
    // key. When skipped, those bytes keep what InitBuffer put there and the payment belongs to no
    // document.
    if (choix.copierDansPiece)
        std::memcpy(p.Data() + tx::rec::Paiement::kTypePieceOffset, piece.Data(),
                    sizeof(sPieceKey));
    p.SetMontant(net);
    p.SetMontantDevise(net);
    // The allocated amounts equal the payment amounts, so the whole payment counts as used by this
    // one settlement.
    p.SetMontantAffecte(net);
    p.SetMontantAffecteDevise(net);
    EDate today;
    today.Today();
    p.SetDate3(today);
    p.SetCodeDevise(piece.CodeDevise());
    p.SetCodeDeviseRef(piece.CodeDevise());
    p.SetTauxDevise(1.0);
}

// The document read again and rewritten with its new payments total and nothing left due.
bool MajPiece(const sPieceKey& cle) {
    // Works through its own table object, found again by key, so the caller's buffer is not the
    // one rewritten. A document that is not found counts as success and does not fail the
    // settlement.
    CPiece pieces;
    if (pieces.GetEqualPiece(cle) < 0)
        return true;
    pieces.CalcReglements(nullptr, false);
    pieces.Totaux().CalcNetAPayer();
    pieces.Rec().SetMontantEchelonne(0);
    return pieces.GDataTable::Update() >= 0;
}

} // namespace

ResultatReglement ReglePiece(CPiece& pieces, const sReglementPiece& choix) {
    const tx::rec::Piece piece = pieces.Rec();
    const double net = piece.NetAPayer();
    const bool facture = piece.TypePiece() == tx::documents::kFacture;
    const uint8_t cote = facture ? tx::parties::kClient : tx::parties::kFourn;
    CGEcheance echeances;
    // Tested before the transaction starts, so a document with no matching due date leaves nothing
    // to undo.
    if (EcheanceDuMontant(pieces, echeances, Exact(net)) < 0)
        return ResultatReglement::AucuneEcheance;
    const sPieceKey cle = pieces.Key();
    const bool ecrit = EnUneTransaction(echeances, [&] {
        PrepareEcheance(echeances, net, piece.CodeDevise());
        if (echeances.Update(-1) < 0)
            return false;
        CPaiement paiements;
        PreparePaiement(paiements, piece, cote, choix);
        if (paiements.Insert() < 0)
            return false;
        CEchLink liens;
        // The link is built from both buffers, so the due date and the payment are written first.
        // A link already present is accepted and not inserted twice.
        if (!liens.GetEqualLien(cote, paiements.GetBuffer(), echeances.GetBuffer()) &&
            liens.InsertLien(cote, paiements.GetBuffer(), echeances.GetBuffer(), false) < 0)
            return false;
        MajCumulTiers(cote, piece.CodeTiers(), Exact(net), true);
        return MajPiece(cle);
    });
    return ecrit ? ResultatReglement::Regle : ResultatReglement::Echec;
}
