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

// Kind of a till receipt.
inline constexpr int kTicketCaisse = 24;

} // namespace tx::documents
