// The 8-byte slot a long field has in a record: 4 bytes of flags, then the 4-byte size of its
// value, both little-endian. The value itself is kept beside the record (BlobValue.h).
#pragma once

#include <cstdint>

namespace tx::engine {

// The value in the table object is the stored one, or was written through since.
constexpr uint32_t kBlobLoaded = 0x1;

inline void PutU32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

} // namespace tx::engine
