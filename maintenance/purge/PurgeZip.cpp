// Zip files written whole or not at all (see PurgeZip.h).
#include "maintenance/purge/PurgeZip.h"

#include <zip.h>

namespace fs = std::filesystem;

namespace tx::maintenance {

namespace {

// Each entry is there with the size of its file and reads back to its end (libzip checks the
// CRC as it reads).
bool ZipReadsBack(const fs::path& path, const std::vector<ZipEntry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive == nullptr)
        return false;
    bool whole = zip_get_num_entries(archive, 0) == zip_int64_t(entries.size());
    std::vector<char> buffer(1 << 16);
    for (const ZipEntry& entry : entries) {
        zip_stat_t stat;
        std::error_code ec;
        if (!whole || zip_stat(archive, entry.name.c_str(), 0, &stat) != 0 ||
            stat.size != fs::file_size(entry.file, ec) || ec) {
            whole = false;
            break;
        }
        zip_file_t* file = zip_fopen(archive, entry.name.c_str(), 0);
        zip_uint64_t read = 0;
        for (zip_int64_t n; file && (n = zip_fread(file, buffer.data(), buffer.size())) > 0;)
            read += zip_uint64_t(n);
        whole = file != nullptr && zip_fclose(file) == 0 && read == stat.size;
    }
    zip_discard(archive);
    return whole;
}

} // namespace

bool WriteZip(const fs::path& zipPath, const std::vector<ZipEntry>& entries) {
    fs::path partial = zipPath;
    partial += ".part";
    std::error_code ec;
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
            zip_source_free(source);
            added = false;
            break;
        }
    }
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
