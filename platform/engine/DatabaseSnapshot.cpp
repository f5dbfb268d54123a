// Online copies and checks of embedded database files.
#include "platform/engine/DatabaseSnapshot.h"

#include "platform/engine/Status.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>

namespace tx::engine {

namespace {

constexpr int kSnapshotBusyWaitMs = 30000;

struct SnapshotConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SnapshotConnection = std::unique_ptr<sqlite3, SnapshotConnectionCloser>;

SnapshotConnection OpenSnapshotConnection(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    SnapshotConnection connection(db);
    if (rc != SQLITE_OK)
        return nullptr;
    sqlite3_busy_timeout(db, kSnapshotBusyWaitMs);
    return connection;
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

int SnapshotDatabase(const std::string& from, const std::string& to) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(from, error))
        return kFileNotFound;
    std::filesystem::remove(to, error);
    SnapshotConnection source = OpenSnapshotConnection(from, SQLITE_OPEN_READONLY);
    SnapshotConnection target =
        OpenSnapshotConnection(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!source || !target)
        return kIoError;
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
    return rc == SQLITE_FULL || finished == SQLITE_FULL ? kDiskFull : kIoError;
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
