// The zip of the PDF copies of the documents a purge deletes.
// A zip is written under a temporary name, read back whole (every entry's size and checksum)
// and only then renamed into place, so a zip that exists is complete.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tx::maintenance {

struct ZipEntry {
    std::string name;           // the name inside the zip ('/' separators)
    std::filesystem::path file; // the file written into it
};

// True when the zip at `zipPath` holds every entry, was read back whole and is in place;
// nothing is left at `zipPath` otherwise.
bool WriteZip(const std::filesystem::path& zipPath, const std::vector<ZipEntry>& entries);

} // namespace tx::maintenance
