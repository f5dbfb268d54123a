#include "documents/CLiensPieces.h"

#include "dictionary/rec/LiensPieces.h"
#include "dictionary/rec/Piece.h"

#include <cstring>

namespace {
constexpr int kLinkLength = 18;
}

CLiensPieces::CLiensPieces() : GDataTable(tx::rec::LiensPieces::kTable) {}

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

bool CLiensPieces::HasLiens(const sPieceKey& key) {
    if (!SetKeyRange(0, &key, sizeof key, nullptr, 0))
        return false;
    const bool found = GetLast() >= 0;
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    return found;
}
