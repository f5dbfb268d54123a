/*
 * Keeps the links between documents, each record starting with the keys of an earlier document and
 * of the one that follows it. Index 0 finds links by the first key, index 1 by the second. Methods
 * that narrow the table to a range lift it again afterwards, since the range would confine later
 * reads.
 */
#include "documents/CLiensPieces.h"

#include "dictionary/rec/LiensPieces.h"
#include "dictionary/rec/Piece.h"

#include "documents/CPiece.h"
#include "platform/engine/RecordViews.h"

#include <cstring>
#include <vector>

using tx::engine::View;

namespace {
constexpr int kLinkLength = 18;
}

CLiensPieces::CLiensPieces() : GDataTable(tx::rec::LiensPieces::kTable) {}

// Adding a link that exists returns its position without inserting a duplicate.
int32_t CLiensPieces::AddLien(const unsigned char* document) {
    unsigned char key[kLinkLength];
    std::memcpy(key, document, sizeof(sPieceKey));
    std::memcpy(key + sizeof(sPieceKey), document + tx::rec::Piece::kTypePieceSuiteOffset,
                sizeof(sPieceKey));
    const int32_t found = GetEqual(0, key, kLinkLength);
    if (found >= 0)
        return found;
    InitBuffer();
    std::memcpy(GetBuffer(), key, kLinkLength);
    return Insert();
}

bool CLiensPieces::DeleteLiens(const unsigned char* document, const sPieceKey* second) {
    using tx::rec::LiensPieces;
    unsigned char key[kLinkLength];
    std::memcpy(key, document, sizeof(sPieceKey));
    if (second != nullptr) {
        std::memcpy(key + sizeof(sPieceKey), second, sizeof(sPieceKey));
        // A link that is not there counts as deleted.
        return GetEqual(0, key, kLinkLength) < 0 || GDataTable::DeleteOne(GetCurrent());
    }
    // Source quotes are noted before their links vanish, then updated once the loop is over.
    std::vector<sPieceKey> devis;
    bool ok = SetKeyRange(1, key, sizeof(sPieceKey), nullptr, 0);
    for (int32_t pos = GetFirst(); ok && pos >= 0; pos = GetNext()) {
        if (View<LiensPieces>(*this).TypePiece1() == tx::documents::kDevis) {
            sPieceKey origine;
            std::memcpy(&origine, GetBuffer(), sizeof origine);
            devis.push_back(origine);
        }
        ok = GDataTable::DeleteOne(pos);
    }
    SetKeyRange(1, nullptr, 0, nullptr, 0);
    CPiece quotes;
    for (const sPieceKey& quote : devis) {
        // A quote that cannot be found or repositioned is skipped without making the deletion
        // fail.
        if (!ok || quotes.GetEqualPiece(quote) < 0 || quotes.RePos(quotes.GetCurrent(), true) < 0)
            continue;
        quotes.Rec().SetEtatDevis(1);
        ok = quotes.Update(-1) >= 0;
    }
    // This kind also loses the links in which it comes first.
    if (ok && document[0] == tx::documents::kFactureAcompte) {
        SetKeyRange(0, key, sizeof(sPieceKey), nullptr, 0);
        ok = GetFirst() < 0 || DeleteLoop();
        SetKeyRange(0, nullptr, 0, nullptr, 0);
    }
    return ok;
}

// Looks at links where the document comes first; being the second of a pair does not count.
bool CLiensPieces::HasLiens(const sPieceKey& key) {
    if (!SetKeyRange(0, &key, sizeof key, nullptr, 0))
        return false;
    const bool found = GetLast() >= 0;
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    return found;
}
