// The seven stock figures shown above stock lines, in the order of their statics: last count,
// entries, exits, current stock, customer orders, supplier orders, virtual stock. Without a
// warehouse they are the item's own totals; with one, the statistics' figures in it.
#pragma once

#include "dictionary/rec/Article.h"

#include <array>

namespace tx::entry {

using ChiffresStock = std::array<double, 7>;
enum ChiffreStock {
    kChiffreInventaire,
    kChiffreEntrees,
    kChiffreSorties,
    kChiffreStock,
    kChiffreCdeClient,
    kChiffreCdeFourn,
    kChiffreVirtuel
};

ChiffresStock CalcChiffresStock(const tx::rec::Article& item, const char* depot);

// A line of `quantite` not yet written counted in for a document of `kind`: an entry adds to
// the entries and the stock, an exit to the exits and off the stock.
void CompteLigne(ChiffresStock& chiffres, int kind, double quantite);

// Whether a count starts at the theoretical stock (the user's "Stock Réel" setting, on by
// default).
bool CompteEgalTheorique();

} // namespace tx::entry
