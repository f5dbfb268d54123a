// What the consultations of one item's lines share: the criteria they list by, the key ranges
// over the item's lines and component lines, and the line tables that read each line with its
// own document so that its amounts come out with the document's rates.
#pragma once

#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "platform/engine/EDate.h"

#include <cstdint>
#include <string>
#include <string_view>

// What a consultation lists: a kind of document (kAllKinds for every kind it shows), a
// period, a currency and a warehouse (empty: all of them).
struct CriteresLignes {
    static constexpr uint8_t kAllKinds = 255;
    uint8_t kind = kAllKinds;
    EDate debut, fin;
    std::string devise;
    std::string depot;

    // Within the period, both ends included.
    bool DansPeriode(const EDate& date) const { return !(date < debut) && !(fin < date); }
};

namespace tx::consult {

// The key range of an item's lines (or component lines): on `keyAll` (item code, date) for
// every kind, on `keyKind` (item code, kind, date) for one kind; within the period when
// `withDates`, else every date (the filter then judges the dates).
void SetRangeArticle(EDataTable& table, const CriteresLignes& criteres, std::string_view article,
                     int keyAll, int keyKind, bool withDates = true);

} // namespace tx::consult

namespace tx::consult {
// Reads the document of a line or component record (kind, prefix, number at its start).
bool LitPieceDeLigne(CPiece& piece, const unsigned char* record);
} // namespace tx::consult

// A document line or kit component line read with its document (kept in Piece()).
template <class Line> class LigneAvecPiece : public Line {
public:
    LigneAvecPiece() { this->SetHeader(m_piece.GetBuffer()); }
    void CalcExtensions() override {
        m_pieceLue = tx::consult::LitPieceDeLigne(m_piece, this->GetBuffer());
        if (m_pieceLue)
            Line::CalcExtensions();
    }
    CPiece& Piece() { return m_piece; }

protected:
    // False when the line's document could not be read: the line keeps its stored amounts.
    bool PieceLue() const { return m_pieceLue; }

private:
    CPiece m_piece;
    bool m_pieceLue = false;
};

using CLigneLue = LigneAvecPiece<CLigne>;
// A kit component line, read with the document of its kit line.
using CLigneCompLue = LigneAvecPiece<CLigneComp>;
