// The documents a grouping may take: the table the grouping walks over the dossier's documents
// (CPieceOrigine) or over a working copy of a list's selection (CPieceOrigineTemp). Both list a
// document only when the test of its owner, the grouping, accepts it.
#pragma once

#include "documents/CPiece.h"
#include "platform/engine/EDate.h"

#include <cstdint>

namespace tx::documents {

// What the test reads of its owner: the kind the documents are grouped into, whether the
// period applies, and the period's first and last dates.
struct ProprietaireRegroupement {
    int8_t type = 0;
    uint8_t periode = 0;
    EDate debut, fin;
};

class CTestRegroupement {
public:
    // Whether the document in `pieces`' buffer may be grouped for `proprietaire`: never a
    // refused quote, nor a document marked carried over that names the document it went into
    // or whose kind does not come after the owner's; then a document of the period, or any
    // document when the period does not apply.
    static bool AcceptePiece(const CPiece* pieces, const ProprietaireRegroupement* proprietaire);
};

// The tables hand their filter value (EData::SetFilter) to the test as its owner.
class CPieceOrigine : public CPiece, public CTestRegroupement {
public:
    bool IsInFilter() override;
};

// Over a file of its own: the documents' working copies are left alone.
class CPieceOrigineTemp : public CPieceTemp, public CTestRegroupement {
public:
    CPieceOrigineTemp();
    bool IsInFilter() override;
};

} // namespace tx::documents
