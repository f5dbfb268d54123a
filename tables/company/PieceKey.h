// The 9-byte key of a commercial document: kind (signed byte), prefix (at most 3 characters and
// a terminating zero) and number (signed 32-bit), as document records, their lines and the
// document locks store it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#pragma pack(push, 1)
struct sPieceKey {
    int8_t type = 0;
    char prefixe[4] = {};
    int32_t numero = 0;

    std::string_view Prefixe() const { return {prefixe, strnlen(prefixe, sizeof prefixe)}; }
    void SetPrefixe(std::string_view p) {
        std::memset(prefixe, 0, sizeof prefixe);
        std::memcpy(prefixe, p.data(), p.size() < sizeof prefixe ? p.size() : sizeof prefixe - 1);
    }
};
#pragma pack(pop)
static_assert(sizeof(sPieceKey) == 9, "the document key is a record layout");

// The 8-byte counter value handed to a document: prefix, then number.
#pragma pack(push, 1)
struct sNumeroPiece {
    char prefixe[4] = {};
    int32_t numero = 0;
};
#pragma pack(pop)
static_assert(sizeof(sNumeroPiece) == 8, "a counter is a record layout");

// Where a document record keeps its date, just after its key.
constexpr uint32_t kPieceDateOffset = 9;
