// Shared by the calculator's source files: the record views and the dossier's precisions.
#pragma once

#include "core/Rounding.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "dossier/AppContext.h"

namespace tx::documents {

inline const Precisions& Prec() {
    return AppContext::Get().precisions;
}

inline double Rounded(double v, int decimals) {
    RoundDecimals(v, decimals);
    return v;
}

// The document's VAT and TPF rate tables, by code.
inline void HeaderRates(const unsigned char* header, double (&tva)[10], double (&tpf)[10]) {
    const tx::rec::Piece piece(const_cast<unsigned char*>(header));
    for (int i = 0; i < 10; ++i) {
        tva[i] = piece.TauxTVA(i);
        tpf[i] = piece.TauxTPF(i);
    }
}

// Kind of a till receipt.
inline constexpr int kTicketCaisse = 24;

} // namespace tx::documents
