// The validation of an inventory: its counts become the stock. Before the counted lines are
// posted, every item concerned (the counted ones of a rotating inventory, every item of a
// complete one) loses its stock movements up to the inventory's month, so that its stock
// starts again from the count; after them, the warehouses record the inventory and the
// movements dated from the inventory to the end of its month are posted again on top of it.
#pragma once

#include "core/AppServices.h"
#include "documents/CPiece.h"
#include "platform/engine/EDate.h"

#include "tables/stats/PurgeInventaire.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

namespace tx::documents {

// The stock lines of other documents dated on the inventory's day: validating it puts them
// back on top of the counts (`comptes`: its counted lines, ranged on the document).
int MouvementsDuJourInventaire(const tx::rec::Piece& inventaire, CLigne& comptes);

// Two counts of one item in one warehouse become the first one with the summed quantity (its
// difference recomputed); the others go. `lignes` is ranged on the document's lines.
bool FusionneLignesInventaire(CLigne& lignes);

class ValidationInventaire {
public:
    // `inventaire`: the inventory's record (kind, prefix, number, date, warehouse, rotating).
    explicit ValidationInventaire(const tx::rec::Piece& inventaire);
    ~ValidationInventaire();

    // Resets the stock of the items concerned at the inventory date; `lignes` holds the
    // counts (ranged on the document). False when a write failed.
    bool AppliqueComptes(CLigne& lignes);
    // The stock entries, exits, manufacturing orders and inventories dated before the
    // inventory go, without moving the stock again; when the inventory is of one warehouse
    // among several, only their lines of that warehouse (a document left without lines goes).
    bool SupprimeAnterieurs();
    // Once the counted lines are posted: the warehouses record the validated inventory, then
    // the month's later movements are posted again.
    bool Termine();

    // Whether the inventory covers every warehouse (none named, several in the dossier).
    bool TousDepots() const { return m_tousDepots; }

private:
    // The count's item in its warehouse (every warehouse for an inventory of all of them),
    // once per item and warehouse.
    bool Applique(const tx::rec::Ligne& ligne);
    bool AppliqueNonComptes(CLigne& modele);
    bool RepostMois();

    // The window that follows the work, when the program has one.
    std::unique_ptr<IProgressDlg> m_progression;
    tx::stats::PurgeInventaire m_purge;
    std::string m_depot; // the inventory's warehouse, empty for every warehouse
    bool m_plusieursDepots = false;
    bool m_tousDepots = false;
    bool m_tournant = false;
    EDate m_date;
    char m_prefixe[4] = {};
    int32_t m_numero = 0;
    // The items applied (a rotating inventory posts again only their movements).
    std::set<std::string> m_articles;
    std::set<std::pair<std::string, std::string>> m_appliques; // item, warehouse
};

} // namespace tx::documents
