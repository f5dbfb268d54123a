// One document line (or kit component line) as the item-side statistics post it: its kind
// once manufacturing orders and transfers are resolved, its two dates, its figures and what the
// posting tests about the item.
#pragma once

#include "platform/engine/EDate.h"

namespace tx::stats {

struct StatMouvement {
    int kind = 0;
    EDate dateLigne;     // D1: the line date (orders, purchases and sales go to its month)
    EDate dateMouvement; // D2: the movement date (entries and exits go to its month)
    double quantite = 0;
    double valeur = 0; // the quantity valued at cost
    double quantiteBase = 0;
    double netHT = 0, netTTC = 0, marge = 0;
    bool avecMontants = false;
    bool articleStocke = true; // the item's not-stock-managed byte is clear
    bool familleStocke = true; // the same byte of the item's family
    bool apresInventaire = true;

    // The month that entries and exits go to: the movement date's, else the line date's.
    int MoisMouvement() const {
        return dateMouvement.IsValid() ? dateMouvement.month : dateLigne.month;
    }
    // Orders, purchases and sales of a line whose two dates differ go to the line date's year.
    bool ChangeAnnee() const { return dateMouvement.IsValid() && !(dateLigne == dateMouvement); }
};

} // namespace tx::stats
