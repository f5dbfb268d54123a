// Where the monthly accumulators lie in a statistics year record. Every statistics table keeps
// one stored record per code (and warehouse, on the item side) and year; the item-side tables
// (items, families, collections, generic items) share the same arrays behind keys of different
// widths, so the posting works on offsets taken from the dictionary's record views.
#pragma once

#include <cstdint>

namespace tx::stats {

inline constexpr int kAbsent = -1;

struct StatLayout {
    // Key: code, warehouse (width 0 when the table has none), year.
    uint32_t code = 0, codeWidth = 0;
    uint32_t depot = 0, depotWidth = 0;
    uint32_t annee = 0;
    uint32_t stored = 0;
    // Monthly (quantity, value) pairs, 16 bytes a month.
    int entrees = kAbsent, sorties = kAbsent, achats = kAbsent, ventes = kAbsent;
    int cdeClients = kAbsent, cdeFourn = kAbsent, caisse = kAbsent;
    // Monthly single doubles, 8 bytes a month.
    int ventesNetHT = kAbsent, ventesNetTTC = kAbsent, ventesMarge = kAbsent;
    int ventesQteBase = kAbsent, caisseNetHT = kAbsent, caisseMarge = kAbsent;
    // The inventory base (quantity, value).
    int inventaireQte = kAbsent, inventaireVal = kAbsent;

    uint32_t KeyLength() const { return annee + 2; }
};

// The layout of an item-side table from its generated record view: key (code, warehouse of 5
// bytes, year).
template <class R> constexpr StatLayout ItemSideLayout() {
    StatLayout l;
    l.code = 0;
    l.codeWidth = R::kAnneeOffset - 5;
    l.depot = R::kAnneeOffset - 5;
    l.depotWidth = 5;
    l.annee = R::kAnneeOffset;
    l.stored = R::kStoredLength;
    l.entrees = R::kEntreesOffset;
    l.sorties = R::kSortiesOffset;
    l.achats = R::kAchatsOffset;
    l.ventes = R::kVentesOffset;
    l.cdeClients = R::kCommandesClientsOffset;
    l.cdeFourn = R::kCommandesFournOffset;
    l.caisse = R::kCaisseOffset;
    l.ventesNetHT = R::kVentesNetHTOffset;
    if constexpr (requires { R::kVentesNetTTCOffset; })
        l.ventesNetTTC = R::kVentesNetTTCOffset;
    l.ventesMarge = R::kVentesMargeOffset;
    l.ventesQteBase = R::kVentesQuantiteBaseOffset;
    l.caisseNetHT = R::kCaisseNetHTOffset;
    l.caisseMarge = R::kCaisseMargeOffset;
    l.inventaireQte = R::kInventaireQuantiteOffset;
    l.inventaireVal = R::kInventaireValeurOffset;
    return l;
}

} // namespace tx::stats
