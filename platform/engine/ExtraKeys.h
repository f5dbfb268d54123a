// Keys a storage keeps beside the ones the dictionary declares, for orders no declared key
// serves (a list sorted by a column without a key). Each is one more key column of the table
// with its own database index, so a walk over it reads page by page like any key; its key
// number follows the declared keys'. The catalogue tx_keys lists them (table number, key
// number, name, segments); the table's own catalogue entry is left as it was, so a copy of the
// dossier, the upgrade steps and a program that does not know them read the table as before.
// Such a program leaves the column of the records it inserts empty: the storage makes those
// values when it opens the table for writing again.
#pragma once

#include "platform/engine/Backend.h"
#include "platform/engine/KeyCodec.h"

#include <string>
#include <string_view>
#include <vector>

namespace tx::engine {

struct ExtraKey {
    std::string name; // the caller's description of the order
    KeySpec spec;
};

// A table holds at most this many extra keys.
inline constexpr size_t kMaxExtraKeys = 32;

// The catalogue text of a key's segments ("offset,width,type,flags;..."), and back; false for a
// text that is not one or a segment outside a record of `recordLength` bytes.
std::string KeySpecText(const KeySpec& spec);
bool ParseKeySpecText(const std::string& text, uint32_t recordLength, KeySpec& spec);
// True when every segment of `spec` lies inside a record of `recordLength` bytes.
bool FitsRecord(const KeySpec& spec, uint32_t recordLength);

// The key values of a record: the declared ones given, then each extra key's.
std::vector<std::string> WithExtraKeys(const std::vector<std::string>& keys,
                                       const std::vector<ExtraKey>& extra, std::string_view record);

} // namespace tx::engine
