// A down payment split into its amount excluding VAT and its VAT at the deposit's rate: the
// excluding-VAT part rounded first, the VAT what is left of the amount, so that the two always
// add up to what was received. The payment's figures, the deposit invoice and the accounting
// entries of the deposit all take this one split.
#pragma once

#include "core/Rounding.h"

namespace tx::payments {

struct PartsAcompte {
    double ht = 0, tva = 0;
};

inline PartsAcompte VentileAcompte(double montant, double taux, int decimales) {
    PartsAcompte parts{montant, 0};
    if (taux == 0)
        return parts;
    parts.ht = montant / (taux / 100 + 1);
    RoundDecimals(parts.ht, decimales);
    parts.tva = montant - parts.ht;
    RoundDecimals(parts.tva, decimales);
    return parts;
}

} // namespace tx::payments
