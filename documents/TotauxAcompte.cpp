// The totals of a deposit invoice. It has no lines: it invoices its down payment alone, at the
// deposit's VAT rate, split as the payment itself splits it, so that what it shows excluding
// VAT and in VAT adds up to the amount received.
#include "documents/TotauxPiece.h"

#include "documents/TotauxPrivate.h"
#include "tables/payments/VentilationAcompte.h"

using namespace tx::documents;

void TotauxPiece::CalcFactureAcompte(int codeTVA, double tauxTVA, double montant) {
    ResetTotaux();
    tx::rec::Piece piece(m_header);
    const int code = CodeIndex(codeTVA);
    const tx::payments::PartsAcompte parts =
        tx::payments::VentileAcompte(montant, tauxTVA, Prec().montant);
    piece.SetTauxTVA(code, tauxTVA);
    piece.SetBaseTVA(code, parts.ht);
    piece.SetMontantTVA(code, parts.tva);
    piece.SetTotalHT(parts.ht);
    piece.SetNetCommercialHT(parts.ht);
    piece.SetNetFinancierHT(parts.ht);
    piece.SetTotalTVA(parts.tva);
    piece.SetTotalTaxes(parts.tva);
    piece.SetTotalTaxesLignes(parts.tva);
    piece.SetTotalTTCBrut(montant);
    piece.SetNetTTCAvantPort(montant);
    piece.SetNetTTC(montant);
    piece.SetTotalPaiements(montant);
    CalcSumupTaxes();
    CalcNetAPayer();
}
