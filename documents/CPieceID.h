// The registry of document identifiers: one row per saved document, carrying a unique number
// the engine gives on insert, found by the document's 9-byte key. Saving a document registers
// it, deleting it removes the row.
#pragma once

#include "dictionary/rec/PieceID.h"
#include "platform/engine/EDataTable.h"
#include "tables/company/PieceKey.h"

#include <memory>
#include <string_view>

class CPieceID : public EDataTable {
public:
    explicit CPieceID(ESchema* schema = nullptr);
    // A table object over the schema's identifiers (the current schema when null).
    static std::unique_ptr<CPieceID> Create(ESchema* schema);

    tx::rec::PieceID Rec() const { return tx::rec::PieceID(GetBuffer()); }

    // Registers the document once: a second call leaves the row and its identifier alone.
    // The row's position, or -1 when it could not be written.
    int32_t AddPiece(const sPieceKey& key);
    // -1 when the document has no row; otherwise whether the locked row was deleted.
    int DeletePiece(const sPieceKey& key);
    // The document's identifier; 0 when it has none (GetOrCreateId: or cannot be given one).
    // The prefix is cut to its 4 bytes.
    int32_t GetId(int kind, std::string_view prefix, int32_t number);
    int32_t GetOrCreateId(int kind, std::string_view prefix, int32_t number);

    // The same lookups on a table object of their own.
    static int32_t GetPieceId(int kind, std::string_view prefix, int32_t number,
                              ESchema* schema = nullptr);
    static int32_t GetOrCreatePieceId(int kind, std::string_view prefix, int32_t number,
                                      ESchema* schema = nullptr);

private:
    int32_t Find(const sPieceKey& key);
};

// The document's key from its parts, the prefix cut to the 4 bytes a key holds.
sPieceKey MakePieceKey(int kind, std::string_view prefix, int32_t number);
