// Online copies and checks of embedded database files.
#include "platform/engine/DatabaseSnapshot.h"

#include "platform/engine/Status.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <filesystem>
#include <memory>

namespace tx::engine {

namespace {

constexpr int kSnapshotBusyWaitMs = 30000;

struct SnapshotConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SnapshotConnection = std::unique_ptr<sqlite3, SnapshotConnectionCloser>;

// The connection, whether it opened or not (its last error is then why).
SnapshotConnection OpenSnapshotConnection(const std::string& path, int flags, bool& opened) {
    sqlite3* db = nullptr;
    opened = sqlite3_open_v2(path.c_str(), &db, flags, nullptr) == SQLITE_OK;
    SnapshotConnection connection(db);
    if (opened)
        sqlite3_busy_timeout(db, kSnapshotBusyWaitMs);
    return connection;
}

SnapshotConnection OpenSnapshotConnection(const std::string& path, int flags) {
    bool opened = false;
    SnapshotConnection connection = OpenSnapshotConnection(path, flags, opened);
    return opened ? std::move(connection) : nullptr;
}

// Whether the connection's last failure was a full disk, as the engine or the system said it.
bool FailedOnFullDisk(sqlite3* db, int rc) {
    return (rc & 0xFF) == SQLITE_FULL || (db != nullptr && sqlite3_system_errno(db) == ENOSPC);
}

// Whether the disk that holds `file` has no room left for a new file: no block or no file entry
// free. A reader that has to make its shared-memory file beside the database fails there with
// no more than "cannot open".
bool NoRoomBeside(const std::string& file) {
    struct statvfs disk {};
    const std::string folder = std::filesystem::path(file).parent_path().string();
    return ::statvfs(folder.empty() ? "." : folder.c_str(), &disk) == 0 &&
           (disk.f_bavail == 0 || (disk.f_files != 0 && disk.f_favail == 0));
}

// The first column of the single-row answer to `sql`, empty when there is none.
std::string FirstAnswer(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string answer;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        if (const unsigned char* text = sqlite3_column_text(statement, 0))
            answer = reinterpret_cast<const char*>(text);
    sqlite3_finalize(statement);
    return answer;
}

} // namespace

int SnapshotDatabase(const std::string& from, const std::string& to, std::string* fullFile) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(from, error))
        return kFileNotFound;
    std::filesystem::remove(to, error);
    const auto full = [fullFile](const std::string& file) {
        if (fullFile != nullptr)
            *fullFile = file;
        return kDiskFull;
    };
    bool sourceOpened = false, targetOpened = false;
    SnapshotConnection source = OpenSnapshotConnection(from, SQLITE_OPEN_READONLY, sourceOpened);
    SnapshotConnection target =
        OpenSnapshotConnection(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, targetOpened);
    if (!targetOpened && FailedOnFullDisk(target.get(), sqlite3_errcode(target.get())))
        return full(to);
    if (!sourceOpened || !targetOpened)
        return NoRoomBeside(from) ? full(from) : NoRoomBeside(to) ? full(to) : kIoError;
    // One step copies every page inside one read transaction of the source: the copy is the
    // database at that transaction's start, whatever others write meanwhile.
    sqlite3_backup* copy = sqlite3_backup_init(target.get(), "main", source.get(), "main");
    if (copy == nullptr)
        return kIoError;
    int rc = sqlite3_backup_step(copy, -1);
    while (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        sqlite3_sleep(20);
        rc = sqlite3_backup_step(copy, -1);
    }
    const int finished = sqlite3_backup_finish(copy);
    if (rc == SQLITE_DONE && finished == SQLITE_OK)
        return kOk;
    // The copy's errors, the reading's as well, come back on its target connection.
    if (FailedOnFullDisk(target.get(), rc) || FailedOnFullDisk(target.get(), finished))
        return full(to);
    return NoRoomBeside(from) ? full(from) : NoRoomBeside(to) ? full(to) : kIoError;
}

int CheckDatabaseFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return kFileNotFound;
    SnapshotConnection db = OpenSnapshotConnection(path, SQLITE_OPEN_READONLY);
    if (!db || FirstAnswer(db.get(), "PRAGMA integrity_check") != "ok" ||
        FirstAnswer(db.get(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                              "name = 'tx_tables'") != "1")
        return kNotAValidFile;
    return kOk;
}

} // namespace tx::engine
