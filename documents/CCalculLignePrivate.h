// Shared by the calculator's source files: the record views and the dossier's precisions.
#pragma once

#include "core/Rounding.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"

namespace tx::documents {

inline const Precisions& Prec() {
    return AppContext::Get().precisions;
}

inline double Rounded(double v, int decimals) {
    RoundDecimals(v, decimals);
    return v;
}

// The document's VAT and TPF rate tables, by code.
inline void HeaderRates(const unsigned char* header, double (&tva)[10], double (&tpf)[10]) {
    const tx::rec::Piece piece(const_cast<unsigned char*>(header));
    for (int i = 0; i < 10; ++i) {
        tva[i] = piece.TauxTVA(i);
        tpf[i] = piece.TauxTPF(i);
    }
}

// A view over a document header the caller only reads (the record views take a writable
// buffer).
inline tx::rec::Piece VueEntete(const unsigned char* header) {
    return tx::rec::Piece(const_cast<unsigned char*>(header));
}

// The document's price list, or the line's on till receipts; a list beyond the fifth is the
// first.
inline int ListeDePrix(const tx::rec::Piece& header, const tx::rec::Ligne& line) {
    const int list = header.TypePiece() == kTicket ? line.TarifCaisse() : header.CategoriePrix();
    return list <= 4 ? list : 0;
}

// Purchase components and lines take the item's purchase VAT code under these regimes.
inline bool RegimeAvecTVA(const tx::rec::Piece& header) {
    return header.RegimeTVA() == 0 || (header.RegimeTVA() == 1 && header.RegimeTVA2() == 0);
}

// Whether the document lets its lines bear the item's VAT: till receipts say it themselves.
inline bool TaxesPermises(const tx::rec::Piece& header) {
    if (header.TypePiece() == kTicket)
        return header.TicketAvecTVA() != 0;
    return RegimeAvecTVA(header);
}

} // namespace tx::documents
