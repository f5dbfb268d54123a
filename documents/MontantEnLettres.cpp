#include "documents/MontantEnLettres.h"

#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "tables/reference/CDevises.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tx::documents {

void EcritMontantEnLettres(CPiece& pieces, bool enDevisesDossier, std::string_view deviseDossier) {
    tx::rec::Piece rec = pieces.Rec();
    std::string code(rec.CodeDevise());
    if (enDevisesDossier || code.empty())
        code = std::string(deviseDossier.substr(0, deviseDossier.find('\0')));
    CDevises currencies;
    char key[9] = {};
    std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
    if (currencies.GetEqualKey(key, 0, sizeof key) < 0)
        return;
    // As a cheque writes it: the cents only when there are some ("cent euros", not "cent euros
    // et zéro centime").
    const Chaine words = currencies.MontantEnLettres(rec.NetAPayer(), 2, true);
    rec.SetMontantEnLettres(words.Left(tx::rec::Piece::kMontantEnLettresWidth - 1).c_str());
}

} // namespace tx::documents
