// The lines the order-line consultation lists: the item lines of one item's customer and
// supplier orders, and the kit component lines of those orders, in the consultation's
// currency, warehouse and period of delivery.
#pragma once

#include "cards/consult/LignesArticle.h"

namespace tx::consult {

// The key ranges over the item's lines (key 8 by item and delivery date, within the period;
// key 7 by item and kind) and component lines (key 1 by item, 5 by item and kind).
void SetRangeCommandes(EDataTable& table, const CriteresLignes& criteres, std::string_view article,
                       bool composants);

} // namespace tx::consult

class CCmdeLigne : public CLigneLue {
public:
    explicit CCmdeLigne(const CriteresLignes& criteres) : m_criteres(criteres) {}
    bool IsInFilter() override;

private:
    const CriteresLignes& m_criteres;
};

class CCmdeLigneCompo : public CLigneCompLue {
public:
    explicit CCmdeLigneCompo(const CriteresLignes& criteres) : m_criteres(criteres) {}
    bool IsInFilter() override;

private:
    const CriteresLignes& m_criteres;
};
