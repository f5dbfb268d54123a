// The embedded storage of the record engine over SQLite: the dialect and the primitives that
// the SQL storage (SqlDatabase.h) runs on.
//
// One database file holds many tables. The position column is an INTEGER PRIMARY KEY whose
// values the engine chooses (PositionMarks.h: a position is never given twice, without the
// library's sequence table that every insert would read and rewrite), and an index on a key
// column holds the position already, so the index of a key with duplicates names the key column
// alone. The
// database runs in WAL mode with synchronous=FULL, so a committed transaction survives a crash
// or a power cut (a temporary table's, which goes with its process, is not synced); the batches
// committed inside a long transaction (CommitBatch) reach the disk with its closing commit.
//
// Writers take turns through byte 1 of the lock file beside the database (see Session.h) before
// SQLite's own write lock, so a writer waits blocked in the system and goes on as soon as the
// previous one has committed, instead of polling. A transaction takes the turn at its start
// (BEGIN IMMEDIATE) and keeps it to its end, so transactions exclude each other's writers.
// Every connection holds byte 0 of that file shared while it has the database open; one that
// works in it alone (TakeAlone) holds it exclusively, and a connection opening meanwhile waits
// for it as a writer waits for the turn.
#include "core/HexDigits.h"
#include "platform/engine/Backend.h"
#include "platform/engine/FileLock.h"
#include "platform/engine/PositionMarks.h"
#include "platform/engine/ReadAheadCursor.h"
#include "platform/engine/SqlDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace tx::engine {

namespace {

int MapError(int rc) {
    // A unique key already taken is a duplicate; any other refused constraint (a trigger, a
    // check) is a failed write, not a duplicate.
    if ((rc & 0xFF) == SQLITE_CONSTRAINT)
        return rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY ||
                       rc == SQLITE_CONSTRAINT_ROWID || rc == SQLITE_CONSTRAINT
                   ? kDuplicateKey
                   : kIoError;
    switch (rc & 0xFF) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
        return kOk;
    case SQLITE_FULL:
        return kDiskFull;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return kNotAValidFile;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return kFileLocked;
    case SQLITE_CANTOPEN:
        return kFileNotFound;
    case SQLITE_PERM:
    case SQLITE_READONLY:
        return kAccessDenied;
    default:
        return kIoError;
    }
}

// A prepared statement, finalized with its owner.
class Stmt {
public:
    Stmt() = default;
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    ~Stmt() { sqlite3_finalize(m_stmt); }

    int Prepare(sqlite3* db, const std::string& sql) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        return sqlite3_prepare_v3(db, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                  &m_stmt, nullptr);
    }
    sqlite3_stmt* get() const { return m_stmt; }
    void Finalize() {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    void Reset() {
        if (m_stmt != nullptr) {
            sqlite3_reset(m_stmt);
            sqlite3_clear_bindings(m_stmt);
        }
    }
    // The bytes stay where they are until the statement is reset (SqlArgs' values outlive
    // the run): the library takes no copy of them, unless told to.
    void BindBlob(int i, std::string_view data, sqlite3_destructor_type keep = SQLITE_STATIC) {
        // A zero-length blob must still be a blob, not NULL.
        sqlite3_bind_blob(m_stmt, i, data.empty() ? "" : data.data(), int(data.size()), keep);
    }
    void BindInt(int i, int64_t v) { sqlite3_bind_int64(m_stmt, i, v); }
    std::string Blob(int col) const {
        const void* p = sqlite3_column_blob(m_stmt, col);
        return p == nullptr ? std::string()
                            : std::string(static_cast<const char*>(p),
                                          size_t(sqlite3_column_bytes(m_stmt, col)));
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// The current row of a stepped statement.
class SqliteRow final : public SqlRow {
public:
    explicit SqliteRow(sqlite3_stmt* stmt) : m_stmt(stmt) {}
    int64_t Int(int col) const override { return sqlite3_column_int64(m_stmt, col); }
    std::string_view Bytes(int col) const override {
        const void* p = sqlite3_column_blob(m_stmt, col);
        return p == nullptr ? std::string_view()
                            : std::string_view(static_cast<const char*>(p),
                                               size_t(sqlite3_column_bytes(m_stmt, col)));
    }
    bool IsNull(int col) const override { return sqlite3_column_type(m_stmt, col) == SQLITE_NULL; }

private:
    sqlite3_stmt* m_stmt;
};

class SqliteDatabase;

// A walk's query kept open on the connection. While it is, the connection reads the database as
// it was when the query began: the connection closes it before every write, lock and
// transaction boundary, and the program when it waits for its user; the walk closes it itself
// once it has been open for a while, so that it takes in what other connections committed.
class SqliteRowStream final : public RowStream {
public:
    // Binds copies of `args`: the walk's place moves on while the query runs.
    SqliteRowStream(SqliteDatabase& db, std::string name, std::unique_ptr<Stmt> stmt,
                    const SqlArgs& args);
    ~SqliteRowStream() override;
    int Next(RowView& row) override;
    bool IsOpen() const override {
        // The clock is asked every so many rows only.
        return m_open && ((m_steps & 63) != 0 || std::chrono::steady_clock::now() - m_opened <
                                                     std::chrono::milliseconds(100));
    }
    void Close() {
        m_stmt->Reset();
        m_open = false;
    }

private:
    SqliteDatabase& m_db;
    std::string m_name;
    std::unique_ptr<Stmt> m_stmt;
    bool m_open = true;
    uint32_t m_steps = 0;
    std::chrono::steady_clock::time_point m_opened = std::chrono::steady_clock::now();
};

class SqliteDatabase final : public SqlDatabase {
public:
    ~SqliteDatabase() override {
        m_statements.clear();
        m_idleWalks.clear();
        sqlite3_close_v2(m_db);
        if (m_turnFd >= 0)
            close(m_turnFd);
        if (m_lockFd >= 0)
            close(m_lockFd);
        for (int fd : m_recordFds)
            if (fd >= 0)
                close(fd);
    }

    int Open(const std::string& path, OpenMode mode);
    int Begin() override;
    int Commit() override;
    int CommitBatch() override;
    int Rollback() override;
    int Check() override;
    int LockRecord(uint32_t table, int32_t pos, int waitMs) override;
    void UnlockRecord(uint32_t table, int32_t pos) override;
    bool TakeAlone() override;
    void LeaveAlone() override;

    std::string Placeholder(int number, SqlType) const override {
        return "?" + std::to_string(number);
    }
    const char* BytesType() const override { return "BLOB"; }
    const char* PositionColumn() const override { return "pos INTEGER PRIMARY KEY"; }
    std::string IndexColumns(const std::string& column, bool) const override {
        return "(" + column + ")";
    }
    // The first comparison bounds the index range; the second orders equal keys by position.
    std::string AfterKeyAndPosition(const std::string& col, bool forward, const std::string& key,
                                    const std::string& pos) const override {
        return forward
                   ? col + " >= " + key + " AND (" + col + " > " + key + " OR pos > " + pos + ")"
                   : col + " <= " + key + " AND (" + col + " < " + key + " OR pos < " + pos + ")";
    }
    size_t MaxParams() const override { return 32766; }
    size_t ReadAheadRows() const override { return 256; }
    const char* EngineVersionQuery() const override { return "SELECT sqlite_version()"; }

    int Run(const std::string& name, const std::function<std::string()>& sql, const SqlArgs& args,
            const SqlRows& rows, int64_t* changed) override;
    int RunRows(const std::string& name, const std::function<std::string()>& sql,
                const SqlArgs& args, std::vector<Row>& rows, size_t& count) override;
    int OpenRowStream(const std::string& name, const std::function<std::string()>& sql,
                      const SqlArgs& args, std::unique_ptr<RowStream>& stream) override;
    void CloseStreams() override {
        for (SqliteRowStream* walk : m_openWalks)
            walk->Close();
    }
    int RunInsert(const std::string& name, const std::function<std::string()>& sql,
                  const SqlArgs& args, int64_t& pos) override;
    int Exec(const std::string& sql) override {
        EndWalks();
        return MapError(ExecRaw(sql));
    }
    int HasTable(const std::string& name, bool& has) override;
    int BeginWrite() override { return TakeTurn(); }
    // A writer's transaction begins immediate: the file's write lock is held until it ends.
    bool ExcludesOtherWriters() const override { return m_depth > 0 && !m_readOnly; }
    void EndWrite() override { EndTurn(); }
    int LastPosition(uint32_t table, int64_t& last) override {
        return m_positions.Last(table, last);
    }
    int KeepPositionsAbove(uint32_t table, int64_t last) override {
        return m_positions.KeepAbove(table, last);
    }
    int ChoosePosition(uint32_t table, int64_t& pos) override;
    void PositionNotTaken(uint32_t table, int64_t pos) override { m_positions.Unused(table, pos); }
    void PositionTakenElsewhere(uint32_t) override { m_positions.ForgetFile(); }
    void PositionStored(uint32_t table, int64_t pos) override { m_positions.Stored(table, pos); }
    int BeforeDelete(uint32_t table, int64_t pos) override;

private:
    friend class SqliteRowStream;

    int ExecRaw(const std::string& sql) {
        return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // The statement of the connection called `name`, prepared from `sql` at its first use;
    // null when it cannot be (`rc` says why).
    Stmt* Prepared(const std::string& name, const std::function<std::string()>& sql, int& rc);
    // The same, reset and with `args` bound.
    Stmt* Bound(const std::string& name, const std::function<std::string()>& sql,
                const SqlArgs& args, int& rc);
    // A statement that begins or ends a transaction level, prepared once per text: every
    // nested write takes two of them.
    int ExecLevel(const std::string& sql);
    // The writers' turn, counted: taken by the outermost transaction and by each write outside
    // one.
    int TakeTurn();
    void EndTurn();
    // The commits left unsynced by a transaction's batches synced, with the journal that holds
    // them, once the transaction has ended; the connection back to synchronous=FULL.
    int SyncBatches();
    int Connect(const std::string& path, int flags);
    int RecordLockFd(uint32_t table, int32_t pos);
    int Initialise();
    int CheckCatalogue();
    int Tune(const std::string& path);
    int CreateFile(const std::string& path);
    // The schema's version as the file holds it, -1 when it cannot be read.
    int64_t SchemaVersion();
    // Under the writers' turn, before the positions are used: what another connection
    // committed since this one last looked makes them read again.
    int FollowOtherWriters();
    // A file written by a version that let the library keep the positions: its tables keep
    // theirs from then on as every table does, from the sequence table's values.
    int KeepPositionsInTheEngine(const char* sync);
    // When another connection changed the schema (an extra key built), the open tables read
    // their extra keys again, so that their writes keep the new ones too.
    void FollowSchemaChange();

    sqlite3* m_db = nullptr;
    // The statements of the connection, by name.
    std::map<std::string, std::unique_ptr<Stmt>> m_statements;
    // Statements of walks kept open, by name, while no walk uses them; and the walks open.
    std::multimap<std::string, std::unique_ptr<Stmt>> m_idleWalks;
    std::vector<SqliteRowStream*> m_openWalks;
    int64_t m_schemaVersion = -1;
    Stmt m_version;
    int m_turnFd = -1;
    int m_lockFd = -1; // the in-use mark
    // The record lock files, each opened at its first lock (see FileLock.h).
    std::array<int, kRecordLockFiles> m_recordFds = [] {
        std::array<int, kRecordLockFiles> none;
        none.fill(-1);
        return none;
    }();
    std::string m_path;
    int m_turns = 0;
    PositionMarks m_positions{*this};
    // Whether the file changed through another connection has been asked since this one took
    // the writers' turn, and the file's answer then.
    bool m_othersFollowed = false;
    int64_t m_dataVersion = -1;
    Stmt m_dataVersionStmt;
    // A temporary table's file, never synced.
    bool m_temporary = false;
    // The open transaction follows a batch committed without a sync (CommitBatch).
    bool m_unsynced = false;
};

constexpr uint64_t kWriterTurnByte = 1;
constexpr int kBusyWaitMs = 10000;

// A file name as an SQLite URI that marks the file as never changing.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            uri += '%';
            uri += tx::core::HexDigitChar(c >> 4, true);
            uri += tx::core::HexDigitChar(c & 0xF, true);
        } else {
            uri += char(c);
        }
    }
    return uri + "?immutable=1";
}

int SqliteDatabase::Connect(const std::string& path, int flags) {
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    // One thread at a time uses a connection, as it does the engine's own state of it (its
    // statements, its walks): the library need not lock the connection at every call.
    int rc = sqlite3_open_v2(path.c_str(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        return rc == SQLITE_CANTOPEN ? kAccessDenied : MapError(rc);
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyWaitMs);
    return kOk;
}

// A new database: WAL journal (kept in the file), the catalogue and the positions' marks.
int SqliteDatabase::Initialise() {
    Stmt mode;
    int rc = mode.Prepare(m_db, "PRAGMA journal_mode=WAL");
    if (rc == SQLITE_OK)
        rc = sqlite3_step(mode.get());
    if (rc != SQLITE_ROW)
        return rc == SQLITE_OK ? kNotAValidFile : MapError(rc);
    rc = ExecRaw(kCreateCatalogue);
    return MapError(rc == SQLITE_OK ? ExecRaw(PositionMarks::kCreateTable) : rc);
}

// Only a database with the engine's catalogue is one of ours: an empty file or another
// program's database is refused, never set up.
int SqliteDatabase::CheckCatalogue() {
    Stmt find;
    int rc = find.Prepare(m_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                                "name = 'tx_tables'");
    if (rc == SQLITE_OK)
        rc = sqlite3_step(find.get());
    if (rc == SQLITE_ROW)
        return kOk;
    if (rc == SQLITE_DONE)
        return kNotAValidFile;
    return (rc & 0xFF) == SQLITE_CANTOPEN ? kAccessDenied : MapError(rc);
}

// A new database file appears whole: it is built under a private name and linked into place,
// so no other process ever meets it half made (if one made it first, its file stays).
int SqliteDatabase::CreateFile(const std::string& path) {
    std::string building = path + ".new-XXXXXX";
    int fd = mkstemp(building.data());
    if (fd < 0)
        return errno == ENOSPC ? kDiskFull : kAccessDenied;
    close(fd);
    int status = Connect(building, SQLITE_OPEN_READWRITE);
    if (status == kOk)
        status = Initialise();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    if (status == kOk && link(building.c_str(), path.c_str()) != 0 && errno != EEXIST)
        status = kAccessDenied;
    unlink(building.c_str());
    return status;
}

int SqliteDatabase::Open(const std::string& path, OpenMode mode) {
    struct stat st;
    bool exists = stat(path.c_str(), &st) == 0;
    const bool temporary = mode == OpenMode::Temporary;
    if (!exists && !temporary && mode != OpenMode::Create)
        return kFileNotFound;
    m_readOnly = mode == OpenMode::ReadOnly;
    m_temporary = temporary;
    m_path = path;
    int status = kOk;
    // A temporary table goes with its process: nothing of it has to outlive a crash, so its
    // writes (a working copy's line at every keystroke) are not synced to the disk, and no
    // other process meets its file half made.
    const char* const sync = temporary ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=FULL";
    if (temporary && (!exists || st.st_size == 0)) {
        status = Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (status == kOk)
            status = MapError(ExecRaw(sync));
        if (status == kOk)
            status = Initialise();
    } else {
        if (!exists)
            status = CreateFile(path);
        // Checked through a connection that cannot write, so a refused file stays as it was.
        if (status == kOk)
            status = Connect(path, SQLITE_OPEN_READONLY);
        if (status == kOk)
            status = CheckCatalogue();
        // In a folder this process cannot write, a database with nothing left in its journal
        // is read as a file that nobody changes.
        if (status == kAccessDenied && m_readOnly && stat((path + "-wal").c_str(), &st) != 0 &&
            Connect(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == kOk)
            status = CheckCatalogue();
        if (status == kOk && !m_readOnly)
            status = Connect(path, SQLITE_OPEN_READWRITE);
        if (status == kOk && !m_readOnly && sqlite3_db_readonly(m_db, "main") == 1)
            status = kAccessDenied;
    }
    if (status != kOk)
        return status;
    // A reader opens the lock file when it exists and never creates it.
    m_lockFd =
        open(LockFilePath(path).c_str(), O_RDWR | O_CLOEXEC | (m_readOnly ? 0 : O_CREAT), 0666);
    // A connection that works in the database alone holds the mark exclusively: the opening
    // waits for it as a writer waits for the turn, and gives up as then.
    if (m_lockFd >= 0 && LockFileByte(m_lockFd, 0, F_RDLCK, kBusyWaitMs) == FileLockResult::Busy)
        return kFileLocked;
    if (!m_readOnly) {
        m_turnFd = open((path + ".lck").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (int rc = ExecRaw(sync); rc != SQLITE_OK)
            return MapError(rc);
        if (status = KeepPositionsInTheEngine(sync); status != kOk)
            return status;
        FollowSchemaChange();
    }
    return Tune(path);
}

// Reads go through a memory map of the file (writes still go through the journal and are
// synced as before), and the page cache is sized to the dossier within bounds, so a walk or a
// seek costs about the same whatever the size of the file. Temporary files stay in memory: a
// write inside a transaction keeps the pages it changes in a statement journal, which for a
// record with many keys outgrows the journal's memory and went to a file at every write.
// A journal that one large transaction grew (an upgrade step that rewrites every document at
// once) is cut back to 256 MiB once its pages are copied into the database, instead of keeping
// that room on the disk for as long as the database stays open; the batches of a long piece of
// work (up to about 200 MiB each) stay within it and reuse its room, without cutting and
// growing the file again.
int SqliteDatabase::Tune(const std::string& path) {
    constexpr int64_t kMapBytes = int64_t(1) << 31;
    constexpr int64_t kMinCacheKb = 16 * 1024, kMaxCacheKb = 512 * 1024;
    constexpr int64_t kJournalKeptBytes = int64_t(256) << 20;
    struct stat st;
    int64_t fileKb = stat(path.c_str(), &st) == 0 ? int64_t(st.st_size) / 1024 : 0;
    int64_t cacheKb = std::clamp(fileKb + fileKb / 4, kMinCacheKb, kMaxCacheKb);
    return MapError(ExecRaw("PRAGMA mmap_size=" + std::to_string(kMapBytes) +
                            "; PRAGMA cache_size=-" + std::to_string(cacheKb) +
                            "; PRAGMA journal_size_limit=" + std::to_string(kJournalKeptBytes) +
                            "; PRAGMA temp_store=MEMORY"));
}

int64_t SqliteDatabase::SchemaVersion() {
    if (m_version.get() == nullptr && m_version.Prepare(m_db, "PRAGMA schema_version") != SQLITE_OK)
        return -1;
    m_version.Reset();
    const int64_t now =
        sqlite3_step(m_version.get()) == SQLITE_ROW ? sqlite3_column_int64(m_version.get(), 0) : -1;
    m_version.Reset();
    return now;
}

void SqliteDatabase::FollowSchemaChange() {
    const int64_t now = SchemaVersion();
    if (now < 0 || now == m_schemaVersion)
        return;
    const bool first = m_schemaVersion < 0;
    m_schemaVersion = now;
    if (!first)
        ReloadExtraKeys();
}

int SqliteDatabase::TakeTurn() {
    if (m_turns++ > 0 || m_turnFd < 0)
        return kOk;
    FileLockResult result = LockFileByte(m_turnFd, kWriterTurnByte, F_WRLCK, kBusyWaitMs);
    if (result == FileLockResult::Taken) {
        m_othersFollowed = false;
        // No other writer can change the schema while this one has its turn.
        FollowSchemaChange();
        return kOk;
    }
    --m_turns;
    return result == FileLockResult::Busy ? kFileLocked : kIoError;
}

void SqliteDatabase::EndTurn() {
    if (--m_turns > 0 || m_turnFd < 0)
        return;
    // What changed the schema during the turn was this connection's own doing, which its tables
    // follow as they make it: the next turn reloads them only for another writer's changes (a
    // new dossier's hundred tables were each followed by a reload of all those made before).
    if (const int64_t now = SchemaVersion(); now >= 0 && m_schemaVersion >= 0)
        m_schemaVersion = now;
    UnlockFileByte(m_turnFd, kWriterTurnByte);
}

Stmt* SqliteDatabase::Prepared(const std::string& name, const std::function<std::string()>& sql,
                               int& rc) {
    rc = SQLITE_OK;
    auto& stmt = m_statements[name];
    if (!stmt) {
        auto made = std::make_unique<Stmt>();
        if (rc = made->Prepare(m_db, sql()); rc != SQLITE_OK) {
            m_statements.erase(name);
            return nullptr;
        }
        stmt = std::move(made);
    }
    return stmt.get();
}

int SqliteDatabase::ExecLevel(const std::string& sql) {
    int rc;
    Stmt* stmt = Prepared(
        "tx_level " + sql, [&sql] { return sql; }, rc);
    if (stmt == nullptr)
        return rc;
    rc = sqlite3_step(stmt->get());
    stmt->Reset();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SqliteDatabase::Begin() {
    BeforeWrite();
    if (m_depth == 0 && !m_readOnly)
        if (int status = TakeTurn(); status != kOk)
            return status;
    // A reader's transaction only reads: it takes no write lock.
    const char* begin = m_readOnly ? "BEGIN" : "BEGIN IMMEDIATE";
    int rc = ExecLevel(m_depth == 0 ? begin : "SAVEPOINT s" + std::to_string(m_depth));
    if (rc != SQLITE_OK) {
        if (m_depth == 0 && !m_readOnly)
            EndTurn();
        return MapError(rc);
    }
    ++m_depth;
    return kOk;
}

int SqliteDatabase::Commit() {
    if (m_depth == 0)
        return kTransactionError;
    BeforeWrite();
    int rc = ExecLevel(m_depth == 1 ? "COMMIT" : "RELEASE s" + std::to_string(m_depth - 1));
    if (rc != SQLITE_OK) {
        // A commit that failed leaves nothing half-written: the whole level is undone.
        Rollback();
        return MapError(rc) == kOk ? kTransactionError : MapError(rc);
    }
    if (--m_depth == 0 && !m_readOnly)
        EndTurn();
    return m_depth == 0 && m_unsynced ? SyncBatches() : kOk;
}

// SQLite changes the sync level only between transactions: the first batch commits synced, and
// the transactions after it run with synchronous=NORMAL, whose commits the journal keeps whole
// without a sync (a journal cut by a crash of the system ends at the last batch written whole).
// The writers' turn is let go between two batches, as between any two transactions.
int SqliteDatabase::CommitBatch() {
    if (m_depth != 1 || m_temporary || m_readOnly)
        return BackendDatabase::CommitBatch();
    BeforeWrite();
    int rc = ExecLevel("COMMIT");
    if (rc != SQLITE_OK) {
        Rollback();
        return MapError(rc) == kOk ? kTransactionError : MapError(rc);
    }
    m_depth = 0;
    EndTurn();
    if (!m_unsynced) {
        if (rc = ExecRaw("PRAGMA synchronous=NORMAL"); rc != SQLITE_OK)
            return MapError(rc);
        m_unsynced = true;
    }
    const int status = Begin();
    if (status != kOk)
        SyncBatches();
    return status;
}

int SqliteDatabase::SyncBatches() {
    m_unsynced = false;
    sqlite3_file* journal = nullptr;
    int rc = sqlite3_file_control(m_db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal);
    if (rc == SQLITE_OK && journal != nullptr && journal->pMethods != nullptr)
        rc = journal->pMethods->xSync(journal, SQLITE_SYNC_NORMAL);
    const int level = ExecRaw("PRAGMA synchronous=FULL");
    return MapError(rc != SQLITE_OK ? rc : level);
}

int SqliteDatabase::Rollback() {
    if (m_depth == 0)
        return kTransactionError;
    BeforeWrite();
    --m_depth;
    m_positions.RolledBack();
    if (m_depth == 0) {
        int rc = ExecLevel("ROLLBACK");
        if (!m_readOnly)
            EndTurn();
        // The batches committed before stay: they reach the disk as a plain commit would.
        const int synced = m_unsynced ? SyncBatches() : kOk;
        return MapError(rc) != kOk ? MapError(rc) : synced;
    }
    std::string sp = "s" + std::to_string(m_depth);
    int rc = ExecLevel("ROLLBACK TO " + sp);
    if (rc == SQLITE_OK)
        rc = ExecLevel("RELEASE " + sp);
    return MapError(rc);
}

// A reader, which never creates the lock file, makes a record lock file beside one that exists.
int SqliteDatabase::RecordLockFd(uint32_t table, int32_t pos) {
    int& fd = m_recordFds[size_t(RecordLockFile(table, pos))];
    if (fd < 0 && (!m_readOnly || m_lockFd >= 0))
        fd = open(RecordLockFilePath(m_path, RecordLockFile(table, pos)).c_str(),
                  O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    return fd;
}

// What is read under the lock must be what its previous holder committed, not what a walk's
// open query still reads.
int SqliteDatabase::LockRecord(uint32_t table, int32_t pos, int waitMs) {
    EndWalks();
    const int fd = RecordLockFd(table, pos);
    if (fd < 0)
        return kIoError;
    FileLockResult result = LockFileByte(fd, RecordLockOffset(table, pos), F_WRLCK, waitMs);
    return result == FileLockResult::Taken  ? kOk
           : result == FileLockResult::Busy ? kRecordLocked
                                            : kIoError;
}

void SqliteDatabase::UnlockRecord(uint32_t table, int32_t pos) {
    if (const int fd = m_recordFds[size_t(RecordLockFile(table, pos))]; fd >= 0)
        UnlockFileByte(fd, RecordLockOffset(table, pos));
}

// The in-use mark this connection holds shared, made exclusive: taken only when no other
// connection holds it, that is has the database open.
bool SqliteDatabase::TakeAlone() {
    return !m_readOnly && !m_temporary && m_lockFd >= 0 &&
           LockFileByte(m_lockFd, 0, F_WRLCK, 0) == FileLockResult::Taken;
}

void SqliteDatabase::LeaveAlone() {
    if (m_lockFd >= 0)
        LockFileByte(m_lockFd, 0, F_RDLCK, 0);
}

int SqliteDatabase::Check() {
    BeforeWrite();
    Stmt check;
    int rc = check.Prepare(m_db, "PRAGMA integrity_check");
    if (rc != SQLITE_OK)
        return MapError(rc);
    if (sqlite3_step(check.get()) != SQLITE_ROW)
        return kNotAValidFile;
    return check.Blob(0) == "ok" ? kOk : kNotAValidFile;
}

namespace {
// The values stay the caller's (SqlArgs' values outlive the run), unless `keep` makes the
// library copy them.
void BindArgs(Stmt& stmt, const SqlArgs& args, sqlite3_destructor_type keep = SQLITE_STATIC) {
    int i = 0;
    for (const SqlArgs::Value& value : args.Values()) {
        ++i;
        if (value.null)
            sqlite3_bind_null(stmt.get(), i);
        else if (value.type == SqlType::Int32 || value.type == SqlType::Int64)
            stmt.BindInt(i, value.number);
        else if (value.type == SqlType::Text)
            sqlite3_bind_text(stmt.get(), i, value.bytes.data(), int(value.bytes.size()), keep);
        else
            stmt.BindBlob(i, value.bytes, keep);
    }
}
} // namespace

Stmt* SqliteDatabase::Bound(const std::string& name, const std::function<std::string()>& sql,
                            const SqlArgs& args, int& rc) {
    Stmt* stmt = Prepared(name, sql, rc);
    if (stmt == nullptr)
        return nullptr;
    stmt->Reset();
    BindArgs(*stmt, args);
    return stmt;
}

int SqliteDatabase::Run(const std::string& name, const std::function<std::string()>& sql,
                        const SqlArgs& args, const SqlRows& rows, int64_t* changed) {
    int rc;
    Stmt* stmt = Bound(name, sql, args, rc);
    if (stmt == nullptr)
        return MapError(rc);
    const SqliteRow row(stmt->get());
    while ((rc = sqlite3_step(stmt->get())) == SQLITE_ROW)
        if (rows)
            rows(row);
    if (rc == SQLITE_DONE && changed != nullptr)
        *changed = sqlite3_changes(m_db);
    stmt->Reset();
    return rc == SQLITE_DONE ? kOk : MapError(rc);
}

// The rows go straight from the library's columns into the walk's storage.
int SqliteDatabase::RunRows(const std::string& name, const std::function<std::string()>& sql,
                            const SqlArgs& args, std::vector<Row>& rows, size_t& count) {
    count = 0;
    int rc;
    Stmt* stmt = Bound(name, sql, args, rc);
    if (stmt == nullptr)
        return MapError(rc);
    sqlite3_stmt* const step = stmt->get();
    const auto bytes = [step](std::string& into, int col) {
        const void* p = sqlite3_column_blob(step, col);
        into.assign(static_cast<const char*>(p),
                    p == nullptr ? 0 : size_t(sqlite3_column_bytes(step, col)));
    };
    while ((rc = sqlite3_step(step)) == SQLITE_ROW) {
        Row& row = rows[count++];
        row.pos = int32_t(sqlite3_column_int64(step, 0));
        bytes(row.record, 1);
        bytes(row.key, 2);
    }
    stmt->Reset();
    return rc == SQLITE_DONE ? kOk : MapError(rc);
}

SqliteRowStream::SqliteRowStream(SqliteDatabase& db, std::string name, std::unique_ptr<Stmt> stmt,
                                 const SqlArgs& args)
    : m_db(db), m_name(std::move(name)), m_stmt(std::move(stmt)) {
    BindArgs(*m_stmt, args, SQLITE_TRANSIENT);
    m_db.m_openWalks.push_back(this);
}

SqliteRowStream::~SqliteRowStream() {
    Close();
    std::erase(m_db.m_openWalks, this);
    m_db.m_idleWalks.emplace(std::move(m_name), std::move(m_stmt));
}

// The bytes are the library's own, handed over as they lie until the next step.
int SqliteRowStream::Next(RowView& row) {
    sqlite3_stmt* const step = m_stmt->get();
    ++m_steps;
    const int rc = sqlite3_step(step);
    if (rc != SQLITE_ROW) {
        Close();
        return rc == SQLITE_DONE ? int(kEndOfFile) : MapError(rc);
    }
    const auto bytes = [step](int col) {
        const void* p = sqlite3_column_blob(step, col);
        return p == nullptr ? std::string_view()
                            : std::string_view(static_cast<const char*>(p),
                                               size_t(sqlite3_column_bytes(step, col)));
    };
    row.pos = int32_t(sqlite3_column_int64(step, 0));
    row.record = bytes(1);
    row.key = bytes(2);
    return kOk;
}

int SqliteDatabase::OpenRowStream(const std::string& name, const std::function<std::string()>& sql,
                                  const SqlArgs& args, std::unique_ptr<RowStream>& stream) {
    stream.reset();
    std::unique_ptr<Stmt> stmt;
    if (auto idle = m_idleWalks.find(name); idle != m_idleWalks.end()) {
        stmt = std::move(idle->second);
        m_idleWalks.erase(idle);
    } else {
        stmt = std::make_unique<Stmt>();
        if (int rc = stmt->Prepare(m_db, sql()); rc != SQLITE_OK)
            return MapError(rc);
    }
    stream = std::make_unique<SqliteRowStream>(*this, name, std::move(stmt), args);
    return kOk;
}

// A plain insert, the position read from the connection: a RETURNING clause would make the
// library keep each result in a temporary table of its own. A unique key taken fails the
// statement alone, which the library undoes.
int SqliteDatabase::RunInsert(const std::string& name, const std::function<std::string()>& sql,
                              const SqlArgs& args, int64_t& pos) {
    pos = -1;
    const int status = Run(name, sql, args, {}, nullptr);
    if (status == kDuplicateKey) {
        if (sqlite3_extended_errcode(m_db) == SQLITE_CONSTRAINT_PRIMARYKEY)
            pos = kPositionTaken;
        return kOk;
    }
    if (status == kOk)
        pos = sqlite3_last_insert_rowid(m_db);
    return status;
}

int SqliteDatabase::HasTable(const std::string& name, bool& has) {
    // The schema the connection holds in memory answers at once for a table it knows; reading
    // the schema's table scans every table and index of the dossier. A table it does not know
    // may have been made since by another connection: the file is asked.
    has = sqlite3_table_column_metadata(m_db, "main", name.c_str(), nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr) == SQLITE_OK;
    if (has)
        return kOk;
    return Run(
        "tx_has_table",
        [] { return "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1"; },
        SqlArgs().Text(name), [&](const SqlRow&) { has = true; }, nullptr);
}

int SqliteDatabase::FollowOtherWriters() {
    if (m_othersFollowed)
        return kOk;
    if (m_dataVersionStmt.get() == nullptr)
        if (int rc = m_dataVersionStmt.Prepare(m_db, "PRAGMA data_version"); rc != SQLITE_OK)
            return MapError(rc);
    m_dataVersionStmt.Reset();
    const int rc = sqlite3_step(m_dataVersionStmt.get());
    const int64_t now = rc == SQLITE_ROW ? sqlite3_column_int64(m_dataVersionStmt.get(), 0) : -1;
    m_dataVersionStmt.Reset();
    if (rc != SQLITE_ROW)
        return MapError(rc == SQLITE_DONE ? SQLITE_ERROR : rc);
    // The version counts the other connections' commits only: this one's own leave it.
    if (now != m_dataVersion)
        m_positions.ForgetFile();
    m_dataVersion = now;
    // Without the turn (no lock file), another writer may commit between two inserts.
    m_othersFollowed = m_turnFd >= 0;
    return kOk;
}

int SqliteDatabase::ChoosePosition(uint32_t table, int64_t& pos) {
    if (int status = FollowOtherWriters(); status != kOk)
        return status;
    return m_positions.Next(table, pos);
}

int SqliteDatabase::BeforeDelete(uint32_t table, int64_t pos) {
    if (int status = FollowOtherWriters(); status != kOk)
        return status;
    return m_positions.BeforeDelete(table, pos);
}

// The tables' sequence values become their marks and the tables' definitions lose the
// keyword, in one transaction: the definition's text changes, not how the rows are stored, so
// the library's own procedure for such changes rewrites it in place whatever the table's size.
// The sequence table itself stays (the library keeps it), emptied.
int SqliteDatabase::KeepPositionsInTheEngine(const char* sync) {
    bool kept = false;
    if (int status = HasTable("tx_positions", kept); status != kOk || kept)
        return status;
    if (int status = Begin(); status != kOk)
        return status;
    int status = Exec(PositionMarks::kCreateTable);
    bool sequences = false;
    if (status == kOk)
        status = HasTable("sqlite_sequence", sequences);
    if (status == kOk && sequences)
        status = Exec("INSERT INTO tx_positions(number, last) SELECT CAST(substr(name, 2) AS "
                      "INTEGER), seq FROM sqlite_sequence WHERE name GLOB 't[0-9]*' AND "
                      "seq > 0 ON CONFLICT(number) DO UPDATE SET last = max(last, excluded.last)");
    int64_t version = SchemaVersion();
    if (status == kOk && sequences && version >= 0) {
        status = Exec("PRAGMA writable_schema=ON");
        if (status == kOk)
            status = Exec("UPDATE sqlite_master SET sql = replace(sql, "
                          "'pos INTEGER PRIMARY KEY AUTOINCREMENT', 'pos INTEGER PRIMARY KEY') "
                          "WHERE type = 'table' AND name GLOB 't[0-9]*' AND "
                          "sql LIKE '%pos INTEGER PRIMARY KEY AUTOINCREMENT%'");
        if (status == kOk)
            status = Exec("PRAGMA schema_version=" + std::to_string(version + 1));
        const int off = Exec("PRAGMA writable_schema=OFF");
        if (status == kOk)
            status = off;
        if (status == kOk)
            status = Exec("DELETE FROM sqlite_sequence");
    } else if (status == kOk && version < 0) {
        status = kIoError;
    }
    if (status != kOk) {
        Rollback();
        return status;
    }
    if (status = Commit(); status != kOk)
        return status;
    if (!sequences)
        return kOk;
    // The definitions are read again by a connection of its own.
    m_statements.clear();
    m_idleWalks.clear();
    m_version.Finalize();
    m_dataVersionStmt.Finalize();
    status = Connect(m_path, SQLITE_OPEN_READWRITE);
    return status == kOk ? MapError(ExecRaw(sync)) : status;
}

} // namespace

int OpenSqliteDatabase(const std::string& path, OpenMode mode,
                       std::unique_ptr<BackendDatabase>& db) {
    auto sqlite = std::make_unique<SqliteDatabase>();
    int status = sqlite->Open(path, mode);
    if (status != kOk)
        return status;
    db = std::move(sqlite);
    return kOk;
}

} // namespace tx::engine
