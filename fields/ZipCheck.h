// The read-back of a zip file just written: a zip is trusted only once every byte of every
// entry has been read again and has matched its checksum.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace tx::fields {

// The entries a zip must hold, by name, with their sizes.
using ZipSizes = std::map<std::string, uint64_t>;

// True when the zip at `path` opens, passes its consistency check and every entry reads to its
// end (the zip library checks each entry's CRC there); when `expected` is given, the zip holds
// exactly those entries with those sizes.
bool ZipReadsBackWhole(const std::filesystem::path& path, const ZipSizes* expected = nullptr);

} // namespace tx::fields
