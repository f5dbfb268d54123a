/*
 * Finds, adds and removes the rows that tie a document's key to its identifier. Every lookup
 * builds the key with MakePieceKey and goes through Find, which leaves the row found in the
 * table's buffer, where the identifier is then read. The static versions do the same on a
 * temporary object, so they do not move a table the caller is walking through.
 */
#include "documents/CPieceID.h"
#include "dictionary/rec/PieceID.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int kTable = tx::rec::PieceID::kTable, kKeyNumber = 1;
} // namespace

sPieceKey MakePieceKey(int kind, std::string_view prefix, int32_t number) {
    sPieceKey key;
    key.type = int8_t(kind);
    // The stored prefix is 4 bytes, full or zero-terminated.
    std::memcpy(key.prefixe, prefix.data(), std::min(prefix.size(), sizeof key.prefixe));
    key.numero = number;
    return key;
}

CPieceID::CPieceID(ESchema* schema) : EDataTable(kTable, schema) {}

std::unique_ptr<CPieceID> CPieceID::Create(ESchema* schema) {
    return std::make_unique<CPieceID>(schema);
}

int32_t CPieceID::Find(const sPieceKey& key) {
    return GetEqual(kKeyNumber, &key, sizeof key);
}

int32_t CPieceID::AddPiece(const sPieceKey& key) {
    if (int32_t pos = Find(key); pos >= 0)
        return pos;
    InitBuffer();
    // The key is copied as one block, so sPieceKey must keep the same field order and packing as
    // the record from this offset on.
    std::memcpy(GetBuffer() + tx::rec::PieceID::kTypePieceOffset, &key, sizeof key);
    // Left at 0 for the engine to number; GetOrCreateId reads the result from the buffer after the
    // insert.
    Rec().SetIdPiece(0);
    return Insert();
}

int CPieceID::DeletePiece(const sPieceKey& key) {
    const int32_t pos = Find(key);
    if (pos < 0)
        return -1;
    // A row that cannot be locked gives 0, distinct from the -1 of a missing row.
    if (!Lock(pos, true))
        return 0;
    return DeleteOne(pos) ? 1 : 0;
}

int32_t CPieceID::GetId(int kind, std::string_view prefix, int32_t number) {
    return Find(MakePieceKey(kind, prefix, number)) >= 0 ? Rec().IdPiece() : 0;
}

int32_t CPieceID::GetOrCreateId(int kind, std::string_view prefix, int32_t number) {
    if (int32_t id = GetId(kind, prefix, number); id != 0)
        return id;
    return AddPiece(MakePieceKey(kind, prefix, number)) >= 0 ? Rec().IdPiece() : 0;
}

int32_t CPieceID::GetPieceId(int kind, std::string_view prefix, int32_t number, ESchema* schema) {
    return Create(schema)->GetId(kind, prefix, number);
}

int32_t CPieceID::GetOrCreatePieceId(int kind, std::string_view prefix, int32_t number,
                                     ESchema* schema) {
    return Create(schema)->GetOrCreateId(kind, prefix, number);
}
