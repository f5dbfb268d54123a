// The lines the stock movement consultation lists: the document lines and the kit component
// lines of one item that moved its stock, chosen by the consultation's criteria. A line is read
// with its own document (its amounts computed with the document's rates), and a transfer seen
// from the warehouse it leaves shows a negative quantity.
#pragma once

#include "cards/consult/LignesArticle.h"
#include "tables/items/ArticleSatellites.h"

namespace tx::consult {

// Whether a line of document kind `kind`, whose document is `piece`, moved the stock of its
// item (`horsStock`: the item is kept out of stock), as the consultation lists it.
bool MouvementListe(const CriteresLignes& criteres, int kind, const tx::rec::Piece& piece,
                    bool horsStock);

// The key ranges of the consultation over the lines (key 1 by item and date, 7 by item, kind
// and date) and over the component lines (keys 1 and 5, the same segments).
void SetRangeMouvements(EDataTable& table, const CriteresLignes& criteres, std::string_view article,
                        bool composants);

} // namespace tx::consult

class CMvtLigne : public CLigneLue {
public:
    explicit CMvtLigne(const CriteresLignes& criteres) : m_criteres(criteres) {}
    void CalcExtensions() override;
    bool IsInFilter() override;

private:
    const CriteresLignes& m_criteres;
    CArtInventaire m_inventaires;
};

class CMvtLigneCompo : public CLigneCompLue {
public:
    explicit CMvtLigneCompo(const CriteresLignes& criteres) : m_criteres(criteres) {}
    bool IsInFilter() override;

private:
    const CriteresLignes& m_criteres;
    CArtInventaire m_inventaires;
};
