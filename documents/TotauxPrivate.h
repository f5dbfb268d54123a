// Shared by the totals' source files: record views, rounding and the rules that depend on the
// version that created the document.
#pragma once

#include "documents/CCalculLignePrivate.h"

namespace tx::documents {

inline double RoundedMontant(double v) {
    return Rounded(v, Prec().montant);
}
// A rate in percent as the factor that multiplies an amount.
inline double Facteur(double taux) {
    return Rounded(taux / 100.0, Prec().taux + 2);
}
// A tax code as an index of the per-code arrays; a code outside 0..9 counts as 0.
inline int CodeIndex(int code) {
    return code >= 0 && code <= 9 ? code : 0;
}
inline bool ModeTTC(const rec::Piece& piece) {
    return piece.ModeTTC() != 0;
}
inline bool RemiseSurTTC(const rec::Piece& piece) {
    return piece.RemiseSurTTC() != 0;
}
// Weight-based TPF modes (gross and net weight).
inline bool TPFParPoids(int mode) {
    return mode == 3 || mode == 4;
}
// TPF modes that bear VAT on the TPF.
inline bool TPFSoumiseTVA(int mode) {
    return mode == 1 || TPFParPoids(mode);
}
// Till receipts created from this version on (and the one release before) follow the
// receipt's own discount and rounding rules.
inline bool TicketNouvelleRegle(const rec::Piece& piece) {
    const uint32_t version = piece.VersionCreation();
    return piece.TypePiece() == kTicket && (version >= 5969 || version == 5677);
}

} // namespace tx::documents
