// Order-preserving key encoding: each key segment is turned into bytes whose plain byte order
// (memcmp, then length) is the order the program expects of that field type, so the storage
// can keep one index per key and compare keys as blobs.
//
//   integers     big-endian, sign bit flipped for signed types
//   floating     IEEE bits, all inverted for negatives, sign flipped otherwise (total order)
//   date, time   most significant byte first (year, month, day / hours, minutes, ...)
//   text         bytes up to the terminator, zero-padded to the width; optionally upper-cased
//   raw bytes    as they stand
// A descending segment has every byte of its encoding inverted.
#pragma once

#include "platform/dictionary/Descriptors.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tx::engine {

struct KeySegment {
    uint32_t offset; // in the record
    uint32_t width;
    dico::FieldType type;
    uint8_t flags; // dico::kSegDescending, dico::kSegNoCase
};

struct KeySpec {
    std::vector<KeySegment> segments;
    bool unique = false;
    uint32_t Length() const;
};

// The encoded key of a record.
std::string EncodeRecordKey(const KeySpec& key, const unsigned char* record);

// Whether the key's value may differ between two records of `length` bytes: some byte of a
// segment differs, or a segment lies past them.
bool KeyBytesDiffer(const KeySpec& key, const unsigned char* a, const unsigned char* b,
                    uint32_t length);

// The encoded prefix of a key image in record layout (segments back to back in key order)
// over `length` bytes. Whole segments are encoded; of a last segment covered only in part, a
// text or raw segment gives the encoded prefix of the covered bytes, any other type is left out.
std::string EncodeKeyImage(const KeySpec& key, const unsigned char* image, uint32_t length);

// The least byte string greater than every string that begins with `prefix`; empty when there
// is none (the prefix is all 0xFF or empty).
std::string PrefixSuccessor(const std::string& prefix);

} // namespace tx::engine
