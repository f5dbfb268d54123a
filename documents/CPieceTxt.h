// The free text of a document: one row per document, keyed by the document's 9-byte key,
// holding the text as a long value that every read brings with it.
#pragma once

#include "dictionary/rec/PieceTxt.h"
#include "platform/engine/EDataTable.h"
#include "tables/company/PieceKey.h"

#include <string_view>

class CPieceTxt : public EDataTable {
public:
    CPieceTxt();

    int32_t GetEqualPiece(const sPieceKey& key);
    // Writes the text the caller put into the buffer as the text of document `key`: rewrites
    // its row (locked first) when it has one, inserts it otherwise. The engine's answer.
    int32_t UpdateOrInsertPiece(const sPieceKey& key);
    // Copies the text of document `from` to document `to`; -1 when `from` has none.
    int32_t CopiePiece(const sPieceKey& from, const sPieceKey& to);
    // The same, `from` having no text copying nothing; false only when the copy failed.
    bool CopieSiPresent(const sPieceKey& from, const sPieceKey& to);
};
