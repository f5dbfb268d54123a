// The VAT update of item families: in every family or a range of family codes, the VAT code of
// one price list or of all five becomes a new code (only where it is a given code, when asked);
// then each family changed may give its VAT codes to its items, whose prices excluding tax (the
// prices including tax kept) or including tax (those excluding tax kept) are worked out again.
#pragma once

#include "preferences/wizards/MajStatutArticles.h"

#include <cstdint>

class IProgressDlg;

namespace tx::preferences {

struct ChoixMajFamilles {
    int tarif = 0; // 0: the five price lists; 1 to 5: that one
    uint8_t nouveauCode = 0;
    uint8_t codeActuel = 0;
    bool toutCodeActuel = true; // every current code is replaced
    bool toutesFamilles = true;
    bool appliquerArticles = true;
    bool prixHT = true; // the prices excluding tax are recomputed
    Plage familles;
};

// The families written (`fiches`) and the items written for them (`liees`), each family with its
// items in one unit of a batch of transactions; `progress` names each item, and the user may
// stop the run there between two families.
BilanLots MajFamilles(const ChoixMajFamilles& choix, IProgressDlg* progress);

} // namespace tx::preferences
