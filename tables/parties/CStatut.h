// Customer statuses: the four fixed ones (none, prospect, customer, inactive) always in the
// table, and the dossier's own in status mode 2. The lists that the status combos and menus
// show are built here, headless; the windows put them into their controls.
#pragma once

#include "core/Chaine.h"
#include "dictionary/rec/Statut.h"
#include "dossier/GDataTable.h"

#include <cstdint>
#include <vector>

// The company's status settings: mode 0 no statuses, 1 the fixed ones, 2 the dossier's own;
// with `fixesAussi` the prospect and inactive statuses are offered beside the dossier's.
struct ModeStatuts {
    int mode = 0;
    bool fixesAussi = false;
    static ModeStatuts Societe();
};

class CStatut : public GDataTable {
public:
    static constexpr uint16_t kAucun = 50, kProspect = 51, kClient = 52, kInactif = 53;
    // The command of a status in the customer list's status menu.
    static constexpr int kCommandeBase = 1024;

    CStatut();
    tx::rec::Statut Rec() const { return tx::rec::Statut(GetBuffer()); }

    static bool IsFixe(int valeur) { return valeur >= kAucun && valeur <= kInactif; }
    bool IsStatutFixe() const { return IsFixe(Rec().ValeurStatut()); }
    // Writes the fixed statuses that are missing; false when a write fails.
    bool CreeStatutsFixes();
    // Deletes the statuses of the current range, then puts the fixed ones back.
    bool DeleteLoop() override;

    struct Entree {
        Chaine libelle;
        int valeur;
    };
    // A list combo of a print, list, import or dunning window: "Tous" (0) first when asked.
    std::vector<Entree> EntreesCombo(const ModeStatuts& m, bool tous);
    // A card's combo: without prospect and inactive when `sansFixes`.
    std::vector<Entree> EntreesECombo(const ModeStatuts& m, bool sansFixes);
    // The customer list's status menu; each item's command is kCommandeBase + its value.
    std::vector<Entree> EntreesMenu(const ModeStatuts& m) { return EntreesCombo(m, false); }
    // The entry that shows `courant`: the first one when none does (-1 for an empty list).
    static int Selection(const std::vector<Entree>& entrees, int courant);

private:
    std::vector<Entree> Entrees(int mode, bool tous, bool fixesAussi);
};

Chaine LibelleStatutFixe(int valeur);
