// The status change of many items at once: put to sleep the active items (only those without
// stock, when asked), or make active again the asleep or non-billable ones, over the whole file
// or the items of ranges of codes, families, main suppliers and collections.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tx::preferences {

// The item statuses, as the item card names them.
enum StatutArticle : int16_t { kNonFacturable = 0, kActif = 1, kEnSommeil = 2 };

struct Plage {
    std::string de, a;
};

struct ChoixStatutArticles {
    bool sommeil = true; // else activation
    bool toutLeFichier = true;
    bool parArticles = false, parFamilles = false, parFournisseurs = false, parCollections = false;
    bool stockNulSeulement = true; // sleep: only items whose real stock is exactly zero
    bool traiterSommeil = true;    // activation: asleep items
    bool traiterNonFacturable = true;
    Plage articles, familles, fournisseurs, collections;
};

// Told the code and designation of each item read.
using AvanceArticle = std::function<void(std::string_view code, std::string_view designation)>;

// Writes the new status into each selected item that qualifies; the count of items written.
// A write that fails ends the run: the items written before it stay so and are counted.
int32_t MajStatutArticles(const ChoixStatutArticles& choix, const AvanceArticle& avance);

} // namespace tx::preferences
