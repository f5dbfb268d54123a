// Amounts rounded to the dossier's amount precision, as every stored amount is.
#pragma once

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

} // namespace tx::montants
