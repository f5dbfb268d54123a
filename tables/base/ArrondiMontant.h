// Amounts rounded to the dossier's amount precision, as every stored amount is.
#pragma once

#include "core/Currency.h"
#include "core/Rounding.h"
#include "dossier/AppContext.h"

namespace tx::montants {

inline int Decimales() {
    return AppContext::Get().precisions.montant;
}

inline double Arrondi(double value) {
    RoundDecimals(value, Decimales());
    return value;
}

// A stored amount as an exact amount, rounded to the dossier's precision: sums of amounts are
// made on these, and written back as doubles only into records.
inline ECurrency Exact(double value) {
    return ECurrency(Arrondi(value));
}

} // namespace tx::montants
