// The read-back of a written zip (see ZipCheck.h).
#include "fields/ZipCheck.h"

#include <zip.h>

#include <memory>
#include <vector>

namespace tx::fields {

namespace {

// Reopens a zip read-only and reads its entries through one shared 64 KiB buffer, stopping at the
// first failure or difference. ZipReadsBackWhole compares the names and sizes in the directory
// with the expected ones, then ReadEntryWhole counts the bytes that really come out of each entry.
// ZipDiscard closes the archive on every return path without writing to it.
struct ZipDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

// Reads entry `index` to its end; its size, or -1 when it cannot be read whole.
int64_t ReadEntryWhole(zip_t* archive, zip_uint64_t index, std::vector<char>& buffer) {
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, index, 0),
                                                           zip_fclose);
    if (!file)
        return -1;
    int64_t total = 0;
    for (zip_int64_t read; (read = zip_fread(file.get(), buffer.data(), buffer.size())) != 0;) {
        if (read < 0)
            return -1;
        total += read;
    }
    // release() gives up ownership so that the entry is closed only once, here, where a failing
    // close can still turn the result into -1.
    return zip_fclose(file.release()) == 0 ? total : -1;
}

} // namespace

bool ZipReadsBackWhole(const std::filesystem::path& path, const ZipSizes* expected) {
    int error = 0;
    const std::unique_ptr<zip_t, ZipDiscard> archive(
        zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive)
        return false;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // The loop below sees only entries that are in the zip, so one that is lacking has to show in
    // the count.
    if (count < 0 || (expected != nullptr && size_t(count) != expected->size()))
        return false;
    std::vector<char> buffer(1 << 16);
    for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return false;
        if (expected != nullptr) {
            const auto wanted = expected->find(stat.name ? stat.name : "");
            if (wanted == expected->end() || wanted->second != stat.size)
                return false;
        }
        if (ReadEntryWhole(archive.get(), index, buffer) != int64_t(stat.size))
            return false;
    }
    return true;
}

} // namespace tx::fields
