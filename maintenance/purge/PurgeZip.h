// The zip files of the purge: the dossier's backup and the PDF copies of the deleted documents.
// A zip is written under a temporary name, read back whole (every entry's size and checksum)
// and only then renamed into place, so a zip that exists is complete.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tx::maintenance {

struct ZipEntry {
    std::string name;           // the name inside the zip ('/' separators)
    std::filesystem::path file; // the file written into it
};

// Progress in percent; true asks the zip to stop.
using ZipCancel = std::function<bool(int percent)>;

// Every regular file under `root`, named relative to root's parent folder (so the zip holds the
// folder itself), in name order.
void AddFolderEntries(const std::filesystem::path& root, std::vector<ZipEntry>& entries);

// True when the zip at `zipPath` holds every entry, was read back whole and is in place;
// nothing is left at `zipPath` otherwise.
bool WriteZip(const std::filesystem::path& zipPath, const std::vector<ZipEntry>& entries,
              const ZipCancel& cancel = {});

} // namespace tx::maintenance
