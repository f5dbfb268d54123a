// Zip files written whole or not at all (see PurgeZip.h).
#include "maintenance/purge/PurgeZip.h"

#include <zip.h>

#include <algorithm>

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

struct CancelState {
    const ZipCancel* cancel;
};

int ZipCancelCallback(zip_t*, void* state) {
    const ZipCancel& cancel = *static_cast<CancelState*>(state)->cancel;
    return cancel && cancel(-1) ? 1 : 0;
}

void ZipProgressCallback(zip_t*, double done, void* state) {
    const ZipCancel& cancel = *static_cast<CancelState*>(state)->cancel;
    if (cancel)
        cancel(int(done * 100));
}

} // namespace

void AddFolderEntries(const fs::path& root, std::vector<ZipEntry>& entries) {
    std::error_code ec;
    std::vector<ZipEntry> found;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            found.push_back(
                {fs::relative(it->path(), root.parent_path(), ec).generic_string(), it->path()});
    std::sort(found.begin(), found.end(),
              [](const ZipEntry& a, const ZipEntry& b) { return a.name < b.name; });
    entries.insert(entries.end(), found.begin(), found.end());
}

bool WriteZip(const fs::path& zipPath, const std::vector<ZipEntry>& entries,
              const ZipCancel& cancel) {
    fs::path partial = zipPath;
    partial += ".part";
    std::error_code ec;
    fs::remove(partial, ec);
    int error = 0;
    zip_t* archive = zip_open(partial.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
    if (archive == nullptr)
        return false;
    CancelState state{&cancel};
    zip_register_cancel_callback_with_state(archive, ZipCancelCallback, nullptr, &state);
    zip_register_progress_callback_with_state(archive, 0.01, ZipProgressCallback, nullptr, &state);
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
