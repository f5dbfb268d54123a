// The seven stock figures shown above stock lines, in the order of their statics: last count,
// entries, exits, current stock, customer orders, supplier orders, virtual stock. Without a
// warehouse they are the item's own totals; with one, the statistics' figures in it.
#pragma once

#include "dictionary/rec/Article.h"

#include <array>
#include <cstdint>

class CWnd;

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

// The statics that show the figures, in the same order, on the stock pages and dialogs.
inline constexpr std::array<uint32_t, 7> kStaticsChiffres = {25176, 25170, 25171, 25172,
                                                             25173, 25174, 25175};

ChiffresStock CalcChiffresStock(const tx::rec::Article& item, const char* depot);

// Shows the figures in their statics of `window` at the quantities' precision; none: empties
// them.
void AfficheChiffres(CWnd& window, const ChiffresStock* chiffres);

// A line of `quantite` not yet written counted in for a document of `kind`: a count is the last
// inventory quantity, an entry adds to the entries and the stock, an exit to the exits and off
// the stock.
void CompteLigne(ChiffresStock& chiffres, int kind, double quantite);

// Whether a count starts at the theoretical stock (the user's "Stock Réel" setting, on by
// default).
bool CompteEgalTheorique();

} // namespace tx::entry
