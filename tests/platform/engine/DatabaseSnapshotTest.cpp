// A database snapshot taken while another process commits: the copy passes its check and holds
// exactly the rows committed up to one moment, every one of them.
#include "platform/engine/DatabaseSnapshot.h"
#include "platform/engine/Status.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Returns the first column of the first row, or -1 when the file cannot be opened or the query
// fails. Opening read-only means a missing file is not created by the probe.
int64_t SnapshotProbeAnswer(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    int64_t answer = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            answer = sqlite3_column_int64(statement, 0);
        // Harmless when prepare failed, as finalizing a null statement does nothing.
        sqlite3_finalize(statement);
    }
    // Needed even after a failed open, because SQLite usually hands back a handle then too.
    sqlite3_close_v2(db);
    return answer;
}

TEST(DatabaseSnapshotTest, ASnapshotTakenWhileAnotherProcessWritesHoldsEveryCommittedRow) {
    // The process number keeps runs side by side out of each other's folder.
    const fs::path folder =
        fs::temp_directory_path() / ("tarlenix-snapshot-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "tarlen.db").string();
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // WAL mode is recorded in the file, so later connections get it as well; readers and the
        // writer then do not block each other.
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA journal_mode=WAL; CREATE TABLE tx_tables(number INTEGER);"
                               "CREATE TABLE probe(n INTEGER PRIMARY KEY, filler BLOB);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Closed before the fork, because an SQLite connection must not be carried into a child
        // process.
        sqlite3_close(db);
    }
    constexpr int kRows = 4000;
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // One committed row at a time, each with a page's worth of data.
        sqlite3* db = nullptr;
        // Doubles as the child's exit code: 0 when every row went in, 1 at the first failure,
        // which also ends the loop.
        int failed = sqlite3_open(path.c_str(), &db) != SQLITE_OK;
        sqlite3_busy_timeout(db, 10000);
        // Commits without waiting for the disk: what a snapshot sees does not depend on it.
        sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        // Each insert commits by itself and the numbers run from 1 without gaps, which the count
        // and maximum compared below rely on.
        for (int n = 1; n <= kRows && !failed; ++n) {
            const std::string sql =
                "INSERT INTO probe VALUES(" + std::to_string(n) + ", zeroblob(3000))";
            failed = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK;
        }
        sqlite3_close(db);
        ::_exit(failed);
    }
    int64_t seen = 0;
    // Waits until the writer is well under way. A probe that fails gives -1, which is below 200
    // and simply leads to another try. The last count is the least the snapshot must hold.
    while ((seen = SnapshotProbeAnswer(path, "SELECT count(*) FROM probe")) < 200)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::string copy = (folder / "copy.db").string();
    const int status = tx::engine::SnapshotDatabase(path, copy);
    // The child is reaped before the assertions, so that a failed snapshot does not leave it
    // running.
    int exitStatus = 0;
    ::waitpid(writer, &exitStatus, 0);
    ASSERT_EQ(status, tx::engine::kOk);
    EXPECT_TRUE(WIFEXITED(exitStatus) && WEXITSTATUS(exitStatus) == 0);
    EXPECT_EQ(tx::engine::CheckDatabaseFile(copy), tx::engine::kOk);
    const int64_t count = SnapshotProbeAnswer(copy, "SELECT count(*) FROM probe");
    // Rows counted before the snapshot began were already committed, so none may be absent from
    // it.
    EXPECT_GE(count, seen);
    // With numbers from 1 upwards, a maximum equal to the count proves there is no hole: rows 1 to
    // 250 give 250 for both, while losing row 100 would give 249 and 250.
    EXPECT_EQ(SnapshotProbeAnswer(copy, "SELECT max(n) FROM probe"), count);
    // The writer lost nothing to the snapshot taken beside it.
    EXPECT_EQ(SnapshotProbeAnswer(path, "SELECT count(*) FROM probe"), kRows);
    fs::remove_all(folder);
}

// Covers three refusals: a sound SQLite file with a foreign table, a file that is plain text, and
// a path with no file. The last has its own status, which the snapshot returns as well when its
// source is absent.
TEST(DatabaseSnapshotTest, OnlyADatabaseOfTheEngineWithNothingWrongPassesTheCheck) {
    const fs::path folder =
        fs::temp_directory_path() / ("tarlenix-check-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string other = (folder / "other.db").string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
    // Closed first, so that the check meets a finished file with no connection on it.
    sqlite3_close(db);
    const std::string text = (folder / "text.db").string();
    FILE* file = std::fopen(text.c_str(), "w");
    std::fputs("not a database at all, only some text that is long enough", file);
    std::fclose(file);
    EXPECT_EQ(tx::engine::CheckDatabaseFile(other), tx::engine::kNotAValidFile);
    EXPECT_EQ(tx::engine::CheckDatabaseFile(text), tx::engine::kNotAValidFile);
    EXPECT_EQ(tx::engine::CheckDatabaseFile((folder / "none.db").string()),
              tx::engine::kFileNotFound);
    EXPECT_EQ(
        tx::engine::SnapshotDatabase((folder / "none.db").string(), (folder / "copy.db").string()),
        tx::engine::kFileNotFound);
    fs::remove_all(folder);
}

} // namespace
