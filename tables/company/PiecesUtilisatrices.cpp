// The refusal to delete a code that documents still use.
#include "tables/company/PiecesUtilisatrices.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Piece.h"
#include "dossier/GDataTable.h"
#include "platform/dictionary/DRubricTable.h"
#include "tables/company/PieceKey.h"
#include "tables/company/TitrePiece.h"

#include <algorithm>
#include <cstring>
#include <vector>

using tx::core::ResourceText;

namespace {

// The document table searched on one of its keys of a kind byte followed by a code.
class PiecesSurFichier : public IPiecesUtilisatrices {
public:
    // Opens its own document table for each call, so the key and range set here disturb no other
    // reader. A key that is missing, or too short to hold a code after the kind byte, answers
    // false like a code without documents.
    bool PremierePiece(int key, int kind, const Chaine& code, Chaine& titre) override {
        GDataTable pieces(tx::rec::Piece::kTable);
        pieces.SetReadLinks(false);
        const DRubricTable* rubric = pieces.GetRubric();
        const DKey* keyDesc = rubric != nullptr ? rubric->GetKey(key) : nullptr;
        if (keyDesc == nullptr || keyDesc->GetLength() < 2)
            return false;
        // The code as the key stores it: zero-padded to its width.
        std::vector<unsigned char> prefix(keyDesc->GetLength(), 0);
        prefix[0] = uint8_t(kind);
        // A code longer than the key's room is cut. With a 5-byte key, kind 7 and code "EUR" give
        // the bytes 7, 'E', 'U', 'R', 0.
        std::memcpy(prefix.data() + 1, code.c_str(),
                    std::min(size_t(code.GetLength()), prefix.size() - 1));
        pieces.SetCurKey(key);
        if (!pieces.SetKeyRange(key, prefix.data(), int(prefix.size()), nullptr, 0) ||
            pieces.GetFirst() < 0)
            return false;
        sPieceKey found;
        // The record begins with its 9-byte document key, whichever key the search ran on.
        std::memcpy(&found, pieces.GetBuffer(), sizeof found);
        titre = tx::tables::TitrePiece(uint8_t(found.type), found.Prefixe(), found.numero);
        return true;
    }
};

} // namespace

// One object made at the first call serves every caller; it holds no state between searches.
IPiecesUtilisatrices& PiecesDuDossier() {
    static PiecesSurFichier pieces;
    return pieces;
}

// Stops at the first kind that has a document, so the order of the kinds decides which title is
// shown. Without a parent or the message flag the answer is still false, only silent.
bool AucunePieceUtilisatrice(IPiecesUtilisatrices& pieces, int key,
                             std::initializer_list<int> kinds, const Chaine& code, CWnd* parent,
                             bool showMessage, uint32_t mainText, uint32_t contentFormat) {
    Chaine titre;
    for (int kind : kinds) {
        if (!pieces.PremierePiece(key, kind, code, titre))
            continue;
        if (parent != nullptr && showMessage) {
            const Chaine content = Chaine().FormatRes(contentFormat, titre.c_str());
            TaskMessageBox(parent, ResourceText(mainText), kTaskOk, &content, TaskIcon::Error, 0);
        }
        return false;
    }
    return true;
}
