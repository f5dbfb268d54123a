// The posting shared by the item-side statistics (items, families, collections, generic
// items): a line adds its figures into the arrays its kind selects, in the month of its
// movement date (entries, exits) or of its line date (orders, purchases, sales), and the same
// call with the add flag clear takes them off again.
#pragma once

#include "tables/stats/CStatAnnee.h"
#include "tables/stats/StatMouvement.h"

namespace tx::stats {

// What differs between the item-side tables.
struct StatRegles {
    // The item table sets its inventory base to the counted figures; the others sum the
    // counted figures of their items.
    bool baseFixee = false;
    // Whose not-stock-managed byte the posting tests: the item's, its family's, or none.
    enum Stocke { kArticle, kFamille, kAucun } stocke = kArticle;
    // The sales amounts are posted on every sale, not only when the caller asks for them.
    bool montantsToujours = false;
    // Every figure goes into the line date's month of its year's record (the movement date
    // only decides the after-inventory test).
    bool dateLigne = false;
};

class CStatMouvements : public CStatAnnee {
public:
    CStatMouvements(int table, const StatLayout& layout, const StatRegles& regles,
                    int placement = 0);
    // Posts (add) or takes off one movement into the open record; false when no record is
    // open or a write fails.
    bool Poste(const StatMouvement& m, bool add);
    // From now on only the stock moves: entries, exits and counts are posted, never orders,
    // purchases or sales. An inventory puts the movements of its month back on the count, in
    // records whose sales and purchases it left alone.
    virtual void StockSeul() { m_stockSeul = true; }

private:
    bool Stocke(const StatMouvement& m) const;
    void PosteInventaire(const StatMouvement& m, bool add);
    void PosteVentes(const StatMouvement& m, int month, bool add);

    StatRegles m_regles;
    bool m_stockSeul = false;
};

} // namespace tx::stats
