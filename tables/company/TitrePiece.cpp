// The installed document title hook; without one, the title is made from the stored document.
#include "tables/company/TitrePiece.h"

#include "dictionary/rec/Piece.h"
#include "dossier/GDataTable.h"
#include "tables/company/PieceKey.h"
#include "tables/company/TitresPieces.h"

#include <utility>

namespace tx::tables {
namespace {
TitrePieceFn& Hook() {
    static TitrePieceFn hook;
    return hook;
}
} // namespace

void InstallTitrePiece(TitrePieceFn titre) {
    Hook() = std::move(titre);
}

Chaine TitrePiece(uint8_t kind, std::string_view prefix, int32_t number) {
    if (Hook())
        return Hook()(kind, prefix, number);
    // A credit note is told by its total: the stored document's, when it is there.
    sPieceKey key;
    key.type = int8_t(kind);
    key.SetPrefixe(prefix);
    key.numero = number;
    GDataTable pieces(tx::rec::Piece::kTable);
    pieces.SetReadLinks(false);
    const double totalHT = pieces.GetEqual(0, &key, sizeof key) >= 0
                               ? tx::rec::Piece(pieces.GetBuffer()).TotalHT()
                               : 0.0;
    return tx::pieces::TitrePiece(kind, prefix, number, totalHT, false);
}

} // namespace tx::tables
