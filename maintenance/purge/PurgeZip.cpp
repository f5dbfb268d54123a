// Zip files written whole or not at all (see PurgeZip.h).
#include "maintenance/purge/PurgeZip.h"

#include "fields/ZipCheck.h"

#include <zip.h>

namespace fs = std::filesystem;

namespace tx::maintenance {

namespace {

// Each entry is there with the size of its file and reads back to its end.
bool ZipReadsBack(const fs::path& path, const std::vector<ZipEntry>& entries) {
    tx::fields::ZipSizes sizes;
    for (const ZipEntry& entry : entries) {
        std::error_code ec;
        // The size is taken from the source file, so the copies must stay unchanged until the zip
        // has been read back.
        sizes[entry.name] = fs::file_size(entry.file, ec);
        if (ec)
            return false;
    }
    // Two entries with the same name share one place in sizes, so the counts differ and the zip is
    // refused.
    return sizes.size() == entries.size() && tx::fields::ZipReadsBackWhole(path, &sizes);
}

} // namespace

bool WriteZip(const fs::path& zipPath, const std::vector<ZipEntry>& entries) {
    fs::path partial = zipPath;
    partial += ".part";
    std::error_code ec;
    // ZIP_EXCL refuses an existing file, so a partial zip left by an interrupted write has to go
    // first.
    fs::remove(partial, ec);
    int error = 0;
    zip_t* archive = zip_open(partial.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
    if (archive == nullptr)
        return false;
    bool added = true;
    for (const ZipEntry& entry : entries) {
        zip_source_t* source = zip_source_file(archive, entry.file.c_str(), 0, -1);
        if (source == nullptr ||
            zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // After a successful add the archive owns the source; only after a failed one must it
            // be freed here.
            zip_source_free(source);
            added = false;
            break;
        }
    }
    // The source files are read during zip_close, not when added. A failed close leaves the
    // archive open, so it is discarded in both cases.
    if (!added || zip_close(archive) != 0) {
        zip_discard(archive);
        fs::remove(partial, ec);
        return false;
    }
    if (!ZipReadsBack(partial, entries)) {
        fs::remove(partial, ec);
        return false;
    }
    fs::rename(partial, zipPath, ec);
    const bool placed = !ec;
    if (!placed)
        fs::remove(partial, ec);
    return placed;
}

} // namespace tx::maintenance
