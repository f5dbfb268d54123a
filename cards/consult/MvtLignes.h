// The lines the stock movement consultation lists: the document lines and the kit component
// lines of one item that moved its stock, chosen by the consultation's criteria. A line is read
// with its own document (its amounts computed with the document's rates), and a transfer seen
// from the warehouse it leaves shows a negative quantity.
#pragma once

#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "platform/engine/EDate.h"
#include "tables/items/ArticleSatellites.h"

#include <cstdint>
#include <string>

// What the consultation lists: a kind of document (kAllKinds for every kind that moves stock),
// a period, a currency and a warehouse (empty: all of them).
struct MvtCriteres {
    static constexpr uint8_t kAllKinds = 255;
    uint8_t kind = kAllKinds;
    EDate debut, fin;
    std::string devise;
    std::string depot;
};

namespace tx::consult {

// Whether a line of document kind `kind`, whose document is `piece`, moved the stock of its
// item (`horsStock`: the item is kept out of stock), as the consultation lists it.
bool MouvementListe(const MvtCriteres& criteres, int kind, const tx::rec::Piece& piece,
                    bool horsStock);

// The key ranges of the consultation over the lines (key 1 by item and date, 7 by item, kind
// and date) and over the component lines (keys 1 and 5, the same segments).
void SetRangeMouvements(EDataTable& table, const MvtCriteres& criteres, std::string_view article,
                        bool composants);

} // namespace tx::consult

class CMvtLigne : public CLigne {
public:
    explicit CMvtLigne(const MvtCriteres& criteres);
    void CalcExtensions() override;
    bool IsInFilter() override;
    // The document of the line last read.
    CPiece& Piece() { return m_piece; }

private:
    const MvtCriteres& m_criteres;
    CPiece m_piece;
    CArtInventaire m_inventaires;
    bool m_pieceLue = false;
};

class CMvtLigneCompo : public CLigneComp {
public:
    explicit CMvtLigneCompo(const MvtCriteres& criteres);
    void CalcExtensions() override;
    bool IsInFilter() override;
    CPiece& Piece() { return m_piece; }

private:
    const MvtCriteres& m_criteres;
    CPiece m_piece;
    CArtInventaire m_inventaires;
    bool m_pieceLue = false;
};
