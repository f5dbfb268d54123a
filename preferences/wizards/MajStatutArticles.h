// The status change of many items at once: put to sleep the active items (only those without
// stock, when asked), or make active again the asleep or non-billable ones, over the whole file
// or the items of ranges of codes, families, main suppliers and collections.
#pragma once

#include "preferences/wizards/LotsAssistant.h"

#include <cstdint>
#include <string>

class IProgressDlg;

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

// Writes the new status into each selected item that qualifies, in batches of transactions,
// naming each item read in `progress` (null: none), where the user may stop the run between two
// items; counts the items written. A write that fails ends the run: the items written before it
// stay so and are counted.
BilanLots MajStatutArticles(const ChoixStatutArticles& choix, IProgressDlg* progress);

} // namespace tx::preferences
