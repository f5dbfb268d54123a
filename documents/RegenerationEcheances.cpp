// An invoice's due dates built again after its payments changed.
#include "documents/GenerationEcheances.h"

#include "documents/CPiece.h"
#include "documents/SuppressionReglements.h"
#include "documents/TableauxReglements.h"
#include "dossier/AppContext.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"

namespace tx::documents {

namespace {

using tx::montants::Arrondi;
using tx::rec::Piece;

// Payments of 40, a net of 65 and due dates totalling 100 leave 5. Rounding lets the callers
// compare the result with zero exactly.
double NonCouvert(const Piece& p) {
    return Arrondi(p.TotalPaiements() + p.NetAPayer() - p.TotalEcheances());
}

// Uses its own cursor on the due dates and stops at the first one carrying a matching number.
bool UneEcheanceLettree(CPiece& piece) {
    CGEcheance echeances;
    echeances.SetReadLinks(false);
    piece.SetKeyRangeEcheances(echeances);
    for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetNext())
        if (echeances.Rec().NumLettrage() != 0)
            return true;
    return false;
}

// One settled due date per payment of the document, each payment under a new matching number
// and linked to its due date.
bool EcheancesReglees(CPiece& piece, CGEcheance& echeances) {
    // The record is a view on the document's buffer, so raising the total below changes the
    // document itself.
    Piece p = piece.Rec();
    const uint8_t cote = IsCoteFournisseur(p.TypePiece()) ? 2 : 0;
    CPaiement paiements;
    paiements.SetReadLinks(false);
    paiements.SetCurKey(0);
    piece.SetKeyRangePaiements(&paiements);
    CEchLink liens;
    tx::rec::Paiement pay = paiements.Rec();
    // The payment view follows the cursor, so the third-party test reads the row just reached and
    // ends the walk at the first payment of someone else.
    for (int32_t pos = paiements.GetFirst(); pos >= 0 && pay.CodeTiers() == p.CodeTiers();
         pos = paiements.GetNext()) {
        const std::string code(p.CodeTiers());
        // Set before the due date is built, because the payment's buffer is what the due date, the
        // link and the final update are all made from.
        pay.SetNumLettrage(echeances.GetNextPointage(code.c_str(), cote));
        EcheanceDuPaiement(echeances, piece, paiements.GetBuffer());
        p.SetTotalEcheances(p.TotalEcheances() + pay.Montant());
        // The order matters: the link is made from both buffers, so the due date goes in first.
        // The qualified Update runs the base table's version, not one CPaiement may define.
        if (echeances.InsertPourPiece(&piece) < 0 ||
            liens.InsertLien(cote, paiements.GetBuffer(), echeances.GetBuffer(), true) < 0 ||
            paiements.GDataTable::Update(pos) < 0)
            return false;
    }
    return true;
}

bool Regenere(CPiece& piece) {
    Piece p = piece.Rec();
    // The total of the due dates is refreshed first, since the uncovered amount is computed from
    // it.
    if (!CalcTotalEcheances(piece, nullptr, false, true))
        return false;
    const double reste = NonCouvert(p);
    // The schedule is kept when it already covers the invoice, or when a batch run meets a due
    // date that is already matched.
    if (reste == 0 || (AppContext::Get().traitementLot && UneEcheanceLettree(piece))) {
        // What is left over goes into the miscellaneous amount, once.
        if (p.MontantDiversTTC() != 0 || reste == 0)
            return true;
        // With payments 40, net 65 and due dates 100, the remainder 5 gives a miscellaneous amount
        // of -5 and a net of 60, which brings the uncovered amount to 0.
        p.SetMontantDiversTTC(-reste);
        p.SetNetAPayer(p.NetAPayer() - reste);
        return piece.SavePiece() >= 0;
    }
    CGEcheance echeances;
    echeances.SetReadLinks(false);
    // Old due dates go first, then one is made per payment, and the recount makes the next
    // remainder the part no payment covers.
    if (!SupprimeEcheancesPiece(piece) || !EcheancesReglees(piece, echeances) ||
        !CalcTotalEcheances(piece, nullptr, false, true))
        return false;
    const double instalments = NonCouvert(p);
    if (instalments == 0)
        return true;
    // Must come before the conditions are read, as they are taken from the document's buffer.
    LoadConditionsReglement(piece, false);
    const ConditionReglement condition =
        ConditionReglement::FromBloc(piece.GetBuffer() + Piece::kCondJoursOffset);
    if (!InsereInstalments(echeances, piece, condition, instalments, false))
        return false;
    p.SetTotalEcheances(Arrondi(p.TotalEcheances() + instalments));
    return true;
}

} // namespace

bool RegenereEcheancesFacture(CPiece& piece) {
    const Piece p = piece.Rec();
    const int kind = p.TypePiece();
    // Other kinds of document and frozen schedules are left untouched and count as success.
    if ((kind != kFacture && kind != kFactureFournisseur) || p.EcheancesFigees() != 0)
        return true;
    return EcritProtege(piece, [&] { return Regenere(piece); });
}

} // namespace tx::documents
