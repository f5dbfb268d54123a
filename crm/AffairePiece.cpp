/*
 * Reads and writes the deal code and subject at fixed places in a raw document record, and carries
 * an action's values over to the document it refers to. PasseAffaireALaPiece finds the document,
 * compares both fields, and takes the lock before it changes the buffer and saves. Its result is
 * false just for a refused operation or a failed save; having nothing to do counts as success.
 */
#include "crm/AffairePiece.h"

#include "documents/CPiece.h"
#include "tables/base/AppTables.h"

#include <algorithm>
#include <cstring>

using tx::documents::kAucunePiece;

namespace tx::crm {

namespace {

Chaine LitChampPiece(const unsigned char* record, uint32_t offset, int width) {
    return Chaine(reinterpret_cast<const char*>(record + offset), width, true);
}

void EcritChampPiece(unsigned char* record, uint32_t offset, int width, const Chaine& text) {
    // The whole field is cleared first, so a shorter text leaves nothing of the old one. At most
    // width - 1 bytes follow, which keeps a final zero: the 7-byte deal code holds 6 characters.
    std::memset(record + offset, 0, size_t(width));
    std::memcpy(record + offset, text.c_str(), size_t(std::min(text.GetLength(), width - 1)));
}

} // namespace

Chaine AffaireDePiece(const unsigned char* piece) {
    return LitChampPiece(piece, kPieceAffaireOffset, kAffairePieceWidth);
}

Chaine ObjetDePiece(const unsigned char* piece) {
    return LitChampPiece(piece, kPieceObjetOffset, kObjetPieceWidth);
}

void EcritAffaireObjet(unsigned char* piece, const Chaine& affaire, const Chaine& objet) {
    EcritChampPiece(piece, kPieceAffaireOffset, kAffairePieceWidth, affaire);
    EcritChampPiece(piece, kPieceObjetOffset, kObjetPieceWidth, objet);
}

int32_t LitPieceDeLAction(CPiece& pieces, const tx::rec::HistAction& action) {
    int32_t prefixe = 0;
    // The prefix's bytes are taken as they are into the integer, four at most; a shorter prefix
    // leaves the rest zero.
    std::memcpy(&prefixe, action.Prefixe().data(),
                std::min(sizeof prefixe, action.Prefixe().size()));
    return pieces.GetEqualPiece(char(action.TypePiece()), prefixe, action.Numero());
}

bool PasseAffaireALaPiece(const tx::rec::HistAction& action, CWnd* parent) {
    if (action.TypePiece() == kAucunePiece && action.Prefixe().empty() && action.Numero() == 0)
        return true;
    CPiece pieces;
    const int32_t pos = LitPieceDeLAction(pieces, action);
    // An action whose document can't be found has nothing to update.
    if (pos < 0)
        return true;
    const Chaine affaire = TexteChamp(action.CodeAffaire());
    const Chaine objet = TexteChamp(action.Objet());
    if (AffaireDePiece(pieces.GetBuffer()) == affaire && ObjetDePiece(pieces.GetBuffer()) == objet)
        return true;
    if (pieces.IsPieceLocked(parent, pos, true, true))
        return true;
    // A refusal has released the document.
    if (!pieces.CheckOperationsDistantes(parent, 0))
        return false;
    EcritAffaireObjet(pieces.GetBuffer(), affaire, objet);
    const bool saved = pieces.Update(pos) >= 0;
    pieces.Unlock();
    return saved;
}

} // namespace tx::crm
