// The embedded storage of the record engine over SQLite.
//
// One database file holds many tables. Table t<number> has the columns pos (INTEGER PRIMARY KEY
// AUTOINCREMENT: a position is never given twice), rec (the stored record), k0..kn (the encoded
// key values, each with its index; rows of equal keys follow their positions, so duplicates keep
// insertion order) and b0..bm (long fields). The catalogue tx_tables keeps each table's record
// length and key layout so that a file that does not match the dictionary is refused.
// Extra keys (ExtraKeys.h) are key columns added after the declared ones, listed in tx_keys.
// All SQL text is built from numbers the engine formats itself; every value is a bound
// parameter. The database runs in WAL mode with synchronous=FULL, so a committed transaction
// survives a crash or a power cut.
//
// Writers take turns through byte 1 of the lock file beside the database (see Session.h) before
// SQLite's own write lock, so a writer waits blocked in the system and goes on as soon as the
// previous one has committed, instead of polling.
#include "core/HexDigits.h"
#include "platform/engine/Backend.h"
#include "platform/engine/ExtraKeys.h"
#include "platform/engine/FileLock.h"
#include "platform/engine/ReadAheadCursor.h"
#include "platform/engine/StatementShapes.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tx::engine {

namespace {

int MapError(int rc) {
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
    case SQLITE_CONSTRAINT:
        return kDuplicateKey;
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
    void Reset() {
        if (m_stmt != nullptr) {
            sqlite3_reset(m_stmt);
            sqlite3_clear_bindings(m_stmt);
        }
    }
    void BindBlob(int i, std::string_view data) {
        // A zero-length blob must still be a blob, not NULL.
        sqlite3_bind_blob(m_stmt, i, data.empty() ? "" : data.data(), int(data.size()),
                          SQLITE_TRANSIENT);
    }
    void BindInt(int i, int64_t v) { sqlite3_bind_int64(m_stmt, i, v); }
    void AssignBlob(int col, std::string& out) const {
        const void* p = sqlite3_column_blob(m_stmt, col);
        out.assign(p == nullptr ? "" : static_cast<const char*>(p),
                   p == nullptr ? 0 : size_t(sqlite3_column_bytes(m_stmt, col)));
    }
    std::string Blob(int col) const {
        const void* p = sqlite3_column_blob(m_stmt, col);
        return p == nullptr ? std::string()
                            : std::string(static_cast<const char*>(p),
                                          size_t(sqlite3_column_bytes(m_stmt, col)));
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

class SqliteDatabase;

class SqliteCursor;

class SqliteTable : public BackendTable, public std::enable_shared_from_this<SqliteTable> {
public:
    SqliteTable(SqliteDatabase& db, const TableSpec& spec)
        : m_db(db), m_spec(spec), m_name("t" + std::to_string(spec.number)) {}

    int Insert(std::string_view record, const std::vector<std::string>& keys,
               int32_t& pos) override;
    int Update(int32_t pos, std::string_view record, const std::vector<std::string>& keys) override;
    int Delete(int32_t pos) override;
    int Read(int32_t pos, int key, Row& row) override;
    int Count(int key, const KeyInterval& interval, int64_t& count) override;
    int CountAll(int64_t& count) override;
    int ReadBlob(int32_t pos, int blob, std::string& data) override;
    int WriteBlob(int32_t pos, int blob, std::string_view data) override;
    std::unique_ptr<BackendCursor> NewCursor() override;
    int ScanStored(int32_t after, size_t limit, std::vector<StoredRow>& rows) override;
    int InsertStored(const StoredRow& row) override;
    int LastPosition(int64_t& last) override;
    int KeepPositionsAbove(int64_t last) override;
    const std::vector<ExtraKey>& ExtraKeys() const override { return m_extra; }
    int AddExtraKey(const ExtraKey& key, const BuildProgress& progress) override;
    // The extra keys the catalogue lists; with `repair`, the values a program that does not
    // know them left empty are made.
    int LoadExtraKeys(bool repair);

    SqliteDatabase& Db() const { return m_db; }
    size_t KeyCount() const { return m_spec.uniqueKeys.size() + m_extra.size(); }
    const std::string& Name() const { return m_name; }
    const TableSpec& Spec() const { return m_spec; }
    int Prepare(Stmt& stmt, const std::string& sql);

private:
    int Run(Stmt& stmt);
    // Makes the values of the extra key in column `col` for the records that have none.
    int FillColumn(const std::string& col, const KeySpec& spec, int64_t total,
                   const BuildProgress& progress);
    // The statement of one shape, prepared at its first use.
    template <class BuildSql> Stmt& Cached(int shape, BuildSql build);

    SqliteDatabase& m_db;
    TableSpec m_spec;
    std::string m_name;
    std::map<int, std::unique_ptr<Stmt>> m_stmts;
    std::vector<ExtraKey> m_extra;
};

class SqliteDatabase : public BackendDatabase {
public:
    ~SqliteDatabase() override {
        m_tables.clear();
        sqlite3_close_v2(m_db);
        if (m_turnFd >= 0)
            close(m_turnFd);
        if (m_lockFd >= 0)
            close(m_lockFd);
    }

    int Open(const std::string& path, OpenMode mode);
    int OpenTable(const TableSpec& spec, bool create,
                  std::shared_ptr<BackendTable>& table) override;
    int Begin() override;
    int Commit() override;
    int Rollback() override;
    int Depth() const override { return m_depth; }
    int Check() override;
    int ListTables(std::vector<TableSpec>& tables) override;
    int LockRecord(uint32_t table, int32_t pos, int waitMs) override;
    void UnlockRecord(uint32_t table, int32_t pos) override;

    sqlite3* Handle() const { return m_db; }
    bool IsReadOnly() const { return m_readOnly; }
    int Exec(const std::string& sql) {
        return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // Every write, and every transaction boundary, makes the rows that walks read ahead stale.
    void BeforeWrite() { ++m_writes; }
    uint64_t Writes() const { return m_writes; }
    // The writers' turn, counted: taken by the outermost transaction and by each write outside
    // one.
    int TakeTurn();
    void EndTurn();

private:
    int Connect(const std::string& path, int flags);
    int Initialise();
    int CheckCatalogue();
    int Tune(const std::string& path);
    int CreateFile(const std::string& path);
    int CreateTable(const TableSpec& spec, const std::string& layout);
    // When another connection changed the schema (an extra key built), the open tables read
    // their extra keys again, so that their writes keep the new ones too.
    void FollowSchemaChange();

    sqlite3* m_db = nullptr;
    int64_t m_schemaVersion = -1;
    Stmt m_version;
    bool m_readOnly = false;
    int m_turnFd = -1;
    int m_lockFd = -1; // record locks and the in-use mark
    int m_turns = 0;
    int m_depth = 0;
    uint64_t m_writes = 0;
    std::map<uint32_t, std::weak_ptr<SqliteTable>> m_tables;
};

// A walk over one table, reading ahead through one statement per shape.
class SqliteCursor : public ReadAheadCursor {
public:
    explicit SqliteCursor(std::shared_ptr<SqliteTable> table)
        : ReadAheadCursor(256), m_table(std::move(table)) {}

protected:
    int Fetch(int key, const KeyInterval& interval, Direction dir, const Row* after, size_t batch,
              std::vector<Row>& rows, size_t& count, bool& exhausted) override;
    uint64_t Writes() const override { return m_table->Db().Writes(); }
    size_t KeyCount() const override { return m_table->KeyCount(); }

private:
    std::shared_ptr<SqliteTable> m_table;
    std::map<int, std::unique_ptr<Stmt>> m_shapes;
};

namespace {
constexpr uint64_t kWriterTurnByte = 1;
constexpr int kBusyWaitMs = 10000;
} // namespace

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
    int rc = sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK)
        return rc == SQLITE_CANTOPEN ? kAccessDenied : MapError(rc);
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyWaitMs);
    return kOk;
}

// A new database: WAL journal (kept in the file) and the catalogue.
int SqliteDatabase::Initialise() {
    Stmt mode;
    int rc = mode.Prepare(m_db, "PRAGMA journal_mode=WAL");
    if (rc == SQLITE_OK)
        rc = sqlite3_step(mode.get());
    if (rc != SQLITE_ROW)
        return rc == SQLITE_OK ? kNotAValidFile : MapError(rc);
    return MapError(Exec("CREATE TABLE IF NOT EXISTS tx_tables(number INTEGER PRIMARY KEY, "
                         "reclen INTEGER NOT NULL, layout TEXT NOT NULL)"));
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
    if (!exists && mode != OpenMode::Create)
        return kFileNotFound;
    m_readOnly = mode == OpenMode::ReadOnly;
    int status = kOk;
    if (mode == OpenMode::Fresh) {
        status = Connect(path, SQLITE_OPEN_READWRITE);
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
    if (m_lockFd >= 0)
        LockFileByte(m_lockFd, 0, F_RDLCK, 0);
    if (!m_readOnly) {
        m_turnFd = open((path + ".lck").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (int rc = Exec("PRAGMA synchronous=FULL"); rc != SQLITE_OK)
            return MapError(rc);
        FollowSchemaChange();
    }
    return Tune(path);
}

// Reads go through a memory map of the file (writes still go through the journal and are
// synced as before), and the page cache is sized to the dossier within bounds, so a walk or a
// seek costs about the same whatever the size of the file.
int SqliteDatabase::Tune(const std::string& path) {
    constexpr int64_t kMapBytes = int64_t(1) << 31;
    constexpr int64_t kMinCacheKb = 16 * 1024, kMaxCacheKb = 512 * 1024;
    struct stat st;
    int64_t fileKb = stat(path.c_str(), &st) == 0 ? int64_t(st.st_size) / 1024 : 0;
    int64_t cacheKb = std::clamp(fileKb + fileKb / 4, kMinCacheKb, kMaxCacheKb);
    return MapError(Exec("PRAGMA mmap_size=" + std::to_string(kMapBytes) + "; PRAGMA cache_size=-" +
                         std::to_string(cacheKb)));
}

void SqliteDatabase::FollowSchemaChange() {
    if (m_version.get() == nullptr && m_version.Prepare(m_db, "PRAGMA schema_version") != SQLITE_OK)
        return;
    m_version.Reset();
    if (sqlite3_step(m_version.get()) != SQLITE_ROW)
        return m_version.Reset();
    const int64_t now = sqlite3_column_int64(m_version.get(), 0);
    m_version.Reset();
    if (now == m_schemaVersion)
        return;
    const bool first = m_schemaVersion < 0;
    m_schemaVersion = now;
    if (first)
        return;
    for (auto& [number, weak] : m_tables)
        if (auto table = weak.lock())
            table->LoadExtraKeys(false);
}

int SqliteDatabase::TakeTurn() {
    if (m_turns++ > 0 || m_turnFd < 0)
        return kOk;
    FileLockResult result = LockFileByte(m_turnFd, kWriterTurnByte, F_WRLCK, kBusyWaitMs);
    if (result == FileLockResult::Taken) {
        // No other writer can change the schema while this one has its turn.
        FollowSchemaChange();
        return kOk;
    }
    --m_turns;
    return result == FileLockResult::Busy ? kFileLocked : kIoError;
}

void SqliteDatabase::EndTurn() {
    if (--m_turns == 0 && m_turnFd >= 0)
        UnlockFileByte(m_turnFd, kWriterTurnByte);
}

int SqliteDatabase::OpenTable(const TableSpec& spec, bool create,
                              std::shared_ptr<BackendTable>& table) {
    auto known = m_tables.find(spec.number);
    if (known != m_tables.end()) {
        if (auto shared = known->second.lock()) {
            if (shared->Spec().recordLength != spec.recordLength)
                return kBadRecordLength;
            table = shared;
            return kOk;
        }
    }
    const std::string layout = TableLayout(spec);

    Stmt find;
    int rc = find.Prepare(m_db, "SELECT reclen, layout FROM tx_tables WHERE number = ?1");
    if (rc != SQLITE_OK)
        return MapError(rc);
    find.BindInt(1, spec.number);
    rc = sqlite3_step(find.get());
    if (rc == SQLITE_ROW) {
        if (uint32_t(sqlite3_column_int64(find.get(), 0)) != spec.recordLength ||
            find.Blob(1) != layout)
            return kBadRecordLength;
        Stmt held;
        rc = held.Prepare(m_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
        if (rc != SQLITE_OK)
            return MapError(rc);
        const std::string name = "t" + std::to_string(spec.number);
        sqlite3_bind_text(held.get(), 1, name.c_str(), int(name.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(held.get());
        if (rc != SQLITE_ROW)
            return rc == SQLITE_DONE ? kNotAValidFile : MapError(rc);
    } else if (rc == SQLITE_DONE) {
        if (!create)
            return kFileNotFound;
        if (int status = CreateTable(spec, layout); status != kOk)
            return status;
        // Another process may have made it first: its layout is checked as any other.
        return OpenTable(spec, false, table);
    } else {
        return MapError(rc);
    }
    auto created = std::make_shared<SqliteTable>(*this, spec);
    if (int status = created->LoadExtraKeys(!m_readOnly); status != kOk)
        return status;
    m_tables[spec.number] = created;
    table = created;
    return kOk;
}

int SqliteDatabase::CreateTable(const TableSpec& spec, const std::string& layout) {
    const std::string name = "t" + std::to_string(spec.number);
    std::string sql = "CREATE TABLE IF NOT EXISTS " + name +
                      "(pos INTEGER PRIMARY KEY AUTOINCREMENT, rec BLOB NOT NULL";
    for (size_t k = 0; k < spec.uniqueKeys.size(); ++k)
        sql += ", k" + std::to_string(k) + " BLOB NOT NULL";
    for (int b = 0; b < spec.blobCount; ++b)
        sql += ", b" + std::to_string(b) + " BLOB";
    sql += ");";
    for (size_t k = 0; k < spec.uniqueKeys.size(); ++k) {
        std::string kn = std::to_string(k);
        sql += std::string("CREATE ") + (spec.uniqueKeys[k] ? "UNIQUE " : "") +
               "INDEX IF NOT EXISTS " + name + "_k" + kn + " ON " + name + "(k" + kn + ");";
    }
    BeforeWrite();
    if (int status = TakeTurn(); status != kOk)
        return status;
    int rc = Exec("SAVEPOINT tx_create");
    if (rc == SQLITE_OK)
        rc = Exec(sql);
    if (rc == SQLITE_OK) {
        Stmt add;
        rc = add.Prepare(m_db, "INSERT OR IGNORE INTO tx_tables(number, reclen, layout) "
                               "VALUES(?1, ?2, ?3)");
        if (rc == SQLITE_OK) {
            add.BindInt(1, spec.number);
            add.BindInt(2, spec.recordLength);
            sqlite3_bind_text(add.get(), 3, layout.c_str(), int(layout.size()), SQLITE_TRANSIENT);
            rc = sqlite3_step(add.get());
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
    }
    if (rc != SQLITE_OK) {
        Exec("ROLLBACK TO tx_create");
        Exec("RELEASE tx_create");
        EndTurn();
        return MapError(rc);
    }
    rc = Exec("RELEASE tx_create");
    EndTurn();
    return MapError(rc);
}

int SqliteDatabase::Begin() {
    BeforeWrite();
    if (m_depth == 0 && !m_readOnly)
        if (int status = TakeTurn(); status != kOk)
            return status;
    // A reader's transaction only reads: it takes no write lock.
    const char* begin = m_readOnly ? "BEGIN" : "BEGIN IMMEDIATE";
    int rc = Exec(m_depth == 0 ? begin : "SAVEPOINT s" + std::to_string(m_depth));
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
    int rc = Exec(m_depth == 1 ? "COMMIT" : "RELEASE s" + std::to_string(m_depth - 1));
    if (rc != SQLITE_OK) {
        // A commit that failed leaves nothing half-written: the whole level is undone.
        Rollback();
        return MapError(rc) == kOk ? kTransactionError : MapError(rc);
    }
    if (--m_depth == 0 && !m_readOnly)
        EndTurn();
    return kOk;
}

int SqliteDatabase::Rollback() {
    if (m_depth == 0)
        return kTransactionError;
    BeforeWrite();
    --m_depth;
    if (m_depth == 0) {
        int rc = Exec("ROLLBACK");
        if (!m_readOnly)
            EndTurn();
        return MapError(rc);
    }
    std::string sp = "s" + std::to_string(m_depth);
    int rc = Exec("ROLLBACK TO " + sp);
    if (rc == SQLITE_OK)
        rc = Exec("RELEASE " + sp);
    return MapError(rc);
}

int SqliteDatabase::ListTables(std::vector<TableSpec>& tables) {
    Stmt list;
    int rc = list.Prepare(m_db, "SELECT number, reclen, layout FROM tx_tables ORDER BY number");
    if (rc != SQLITE_OK)
        return MapError(rc);
    tables.clear();
    while ((rc = sqlite3_step(list.get())) == SQLITE_ROW) {
        TableSpec spec;
        if (!ParseTableLayout(uint32_t(sqlite3_column_int64(list.get(), 0)),
                              uint32_t(sqlite3_column_int64(list.get(), 1)), list.Blob(2), spec))
            return kNotAValidFile;
        tables.push_back(spec);
    }
    return rc == SQLITE_DONE ? kOk : MapError(rc);
}

int SqliteDatabase::LockRecord(uint32_t table, int32_t pos, int waitMs) {
    if (m_lockFd < 0)
        return kIoError;
    FileLockResult result = LockFileByte(m_lockFd, RecordLockOffset(table, pos), F_WRLCK, waitMs);
    return result == FileLockResult::Taken  ? kOk
           : result == FileLockResult::Busy ? kRecordLocked
                                            : kIoError;
}

void SqliteDatabase::UnlockRecord(uint32_t table, int32_t pos) {
    if (m_lockFd >= 0)
        UnlockFileByte(m_lockFd, RecordLockOffset(table, pos));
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

int SqliteTable::Prepare(Stmt& stmt, const std::string& sql) {
    return MapError(stmt.Prepare(m_db.Handle(), sql));
}

// Statement shapes of a table.
enum Shape : int {
    kDeleteShape = 3,
    kCountAllShape,
    kScanStoredShape,
    kInsertStoredShape,
    kLastPositionShape,
    kKeepPositionsShape,
    kAddPositionsShape,
    kReadShape = 100,      // + key + 1
    kCountShape = 1000,    // + key * 8 + interval shape
    kReadBlobShape = 3000, // + blob
    kWriteBlobShape = 4000 // + blob
};

template <class BuildSql> Stmt& SqliteTable::Cached(int shape, BuildSql build) {
    auto& slot = m_stmts[shape];
    if (!slot) {
        slot = std::make_unique<Stmt>();
        slot->Prepare(m_db.Handle(), build());
    }
    slot->Reset();
    return *slot;
}

int SqliteTable::Run(Stmt& stmt) {
    if (stmt.get() == nullptr)
        return kIoError;
    if (int status = m_db.TakeTurn(); status != kOk)
        return status;
    int rc = sqlite3_step(stmt.get());
    int status = rc == SQLITE_DONE ? kOk : MapError(rc);
    stmt.Reset();
    m_db.EndTurn();
    return status;
}

// The writers' turn for as long as it lives: taken first, so that the extra keys a write makes
// are those of the schema it writes in.
class WriterTurn {
public:
    explicit WriterTurn(SqliteDatabase& db) : m_db(db), m_status(db.TakeTurn()) {}
    ~WriterTurn() {
        if (m_status == kOk)
            m_db.EndTurn();
    }
    WriterTurn(const WriterTurn&) = delete;
    WriterTurn& operator=(const WriterTurn&) = delete;
    int Status() const { return m_status; }

private:
    SqliteDatabase& m_db;
    int m_status;
};

int SqliteTable::Insert(std::string_view record, const std::vector<std::string>& declared,
                        int32_t& pos) {
    WriterTurn turn(m_db);
    if (turn.Status() != kOk)
        return turn.Status();
    const std::vector<std::string> keys = WithExtraKeys(declared, m_extra, record);
    Stmt& stmt = Cached(WriteShape(false, m_extra.size()), [&] {
        std::string sql = "INSERT INTO " + m_name + "(rec";
        std::string values = "?1";
        for (size_t k = 0; k < keys.size(); ++k) {
            sql += ", k" + std::to_string(k);
            values += ", ?" + std::to_string(k + 2);
        }
        return sql + ") VALUES(" + values + ")";
    });
    m_db.BeforeWrite();
    stmt.BindBlob(1, record);
    for (size_t k = 0; k < keys.size(); ++k)
        stmt.BindBlob(int(k + 2), keys[k]);
    int status = Run(stmt);
    if (status != kOk)
        return status;
    sqlite3_int64 rowid = sqlite3_last_insert_rowid(m_db.Handle());
    if (rowid > INT32_MAX) {
        // Positions are 32-bit: a table that has used them all takes no more records.
        Stmt& undo =
            Cached(kDeleteShape, [&] { return "DELETE FROM " + m_name + " WHERE pos = ?1"; });
        undo.BindInt(1, rowid);
        Run(undo);
        return kDiskFull;
    }
    pos = int32_t(rowid);
    return kOk;
}

int SqliteTable::Update(int32_t pos, std::string_view record,
                        const std::vector<std::string>& declared) {
    WriterTurn turn(m_db);
    if (turn.Status() != kOk)
        return turn.Status();
    const std::vector<std::string> keys = WithExtraKeys(declared, m_extra, record);
    Stmt& stmt = Cached(WriteShape(true, m_extra.size()), [&] {
        std::string sql = "UPDATE " + m_name + " SET rec = ?1";
        for (size_t k = 0; k < keys.size(); ++k)
            sql += ", k" + std::to_string(k) + " = ?" + std::to_string(k + 2);
        return sql + " WHERE pos = ?" + std::to_string(keys.size() + 2);
    });
    m_db.BeforeWrite();
    stmt.BindBlob(1, record);
    for (size_t k = 0; k < keys.size(); ++k)
        stmt.BindBlob(int(k + 2), keys[k]);
    stmt.BindInt(int(keys.size() + 2), pos);
    int status = Run(stmt);
    if (status == kOk && sqlite3_changes(m_db.Handle()) == 0)
        return kBadPosition;
    return status;
}

int SqliteTable::Delete(int32_t pos) {
    Stmt& stmt = Cached(kDeleteShape, [&] { return "DELETE FROM " + m_name + " WHERE pos = ?1"; });
    m_db.BeforeWrite();
    stmt.BindInt(1, pos);
    int status = Run(stmt);
    if (status == kOk && sqlite3_changes(m_db.Handle()) == 0)
        return kBadPosition;
    return status;
}

int SqliteTable::Read(int32_t pos, int key, Row& row) {
    Stmt& stmt = Cached(kReadShape + key + 1, [&] {
        std::string cols = key >= 0 ? ", k" + std::to_string(key) : std::string();
        return "SELECT pos, rec" + cols + " FROM " + m_name + " WHERE pos = ?1";
    });
    stmt.BindInt(1, pos);
    int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW) {
        row.pos = int32_t(sqlite3_column_int64(stmt.get(), 0));
        row.record = stmt.Blob(1);
        row.key = key >= 0 ? stmt.Blob(2) : std::string();
    }
    stmt.Reset();
    return rc == SQLITE_ROW ? kOk : rc == SQLITE_DONE ? kBadPosition : MapError(rc);
}

namespace {
std::string IntervalWhere(const std::string& col, const KeyInterval& iv) {
    std::string where = " WHERE 1";
    if (iv.exact)
        return where + " AND " + col + " = ?1";
    if (iv.hasLow)
        where += " AND " + col + " >= ?1";
    if (iv.hasHigh)
        where += " AND " + col + " < ?2";
    return where;
}

void BindInterval(Stmt& stmt, const KeyInterval& iv) {
    if (iv.hasLow || iv.exact)
        stmt.BindBlob(1, iv.low);
    if (iv.hasHigh && !iv.exact)
        stmt.BindBlob(2, iv.high);
}
} // namespace

int SqliteTable::Count(int key, const KeyInterval& interval, int64_t& count) {
    Stmt& stmt = Cached(kCountShape + key * 8 + IntervalShape(interval), [&] {
        return "SELECT count(*) FROM " + m_name +
               IntervalWhere("k" + std::to_string(key), interval);
    });
    BindInterval(stmt, interval);
    int rc = sqlite3_step(stmt.get());
    count = rc == SQLITE_ROW ? sqlite3_column_int64(stmt.get(), 0) : 0;
    stmt.Reset();
    return rc == SQLITE_ROW ? kOk : MapError(rc);
}

int SqliteTable::CountAll(int64_t& count) {
    Stmt& stmt = Cached(kCountAllShape, [&] { return "SELECT count(*) FROM " + m_name; });
    int rc = sqlite3_step(stmt.get());
    count = rc == SQLITE_ROW ? sqlite3_column_int64(stmt.get(), 0) : 0;
    stmt.Reset();
    return rc == SQLITE_ROW ? kOk : MapError(rc);
}

int SqliteTable::ReadBlob(int32_t pos, int blob, std::string& data) {
    if (blob < 0 || blob >= m_spec.blobCount)
        return kBadKeyNumber;
    Stmt& stmt = Cached(kReadBlobShape + blob, [&] {
        return "SELECT b" + std::to_string(blob) + " FROM " + m_name + " WHERE pos = ?1";
    });
    stmt.BindInt(1, pos);
    int rc = sqlite3_step(stmt.get());
    data = rc == SQLITE_ROW ? stmt.Blob(0) : std::string();
    stmt.Reset();
    return rc == SQLITE_ROW ? kOk : rc == SQLITE_DONE ? kBadPosition : MapError(rc);
}

int SqliteTable::WriteBlob(int32_t pos, int blob, std::string_view data) {
    if (blob < 0 || blob >= m_spec.blobCount)
        return kBadKeyNumber;
    Stmt& stmt = Cached(kWriteBlobShape + blob, [&] {
        return "UPDATE " + m_name + " SET b" + std::to_string(blob) + " = ?1 WHERE pos = ?2";
    });
    m_db.BeforeWrite();
    stmt.BindBlob(1, data);
    stmt.BindInt(2, pos);
    int status = Run(stmt);
    if (status == kOk && sqlite3_changes(m_db.Handle()) == 0)
        return kBadPosition;
    return status;
}

int SqliteTable::ScanStored(int32_t after, size_t limit, std::vector<StoredRow>& rows) {
    const size_t keys = m_spec.uniqueKeys.size();
    const size_t blobs = size_t(m_spec.blobCount);
    Stmt& stmt = Cached(kScanStoredShape, [&] {
        std::string sql = "SELECT pos, rec";
        for (size_t k = 0; k < keys; ++k)
            sql += ", k" + std::to_string(k);
        for (size_t b = 0; b < blobs; ++b)
            sql += ", b" + std::to_string(b);
        return sql + " FROM " + m_name + " WHERE pos > ?1 ORDER BY pos LIMIT ?2";
    });
    stmt.BindInt(1, after);
    stmt.BindInt(2, int64_t(limit));
    rows.clear();
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        StoredRow& row = rows.emplace_back();
        row.pos = int32_t(sqlite3_column_int64(stmt.get(), 0));
        row.record = stmt.Blob(1);
        for (size_t k = 0; k < keys; ++k)
            row.keys.push_back(stmt.Blob(int(2 + k)));
        for (size_t b = 0; b < blobs; ++b) {
            int col = int(2 + keys + b);
            if (sqlite3_column_type(stmt.get(), col) == SQLITE_NULL)
                row.blobs.emplace_back();
            else
                row.blobs.emplace_back(stmt.Blob(col));
        }
    }
    stmt.Reset();
    return rc == SQLITE_DONE ? kOk : MapError(rc);
}

int SqliteTable::InsertStored(const StoredRow& row) {
    const size_t keys = m_spec.uniqueKeys.size();
    const size_t blobs = size_t(m_spec.blobCount);
    if (row.keys.size() != keys || row.blobs.size() != blobs)
        return kBadRecordLength;
    Stmt& stmt = Cached(kInsertStoredShape, [&] {
        std::string sql = "INSERT INTO " + m_name + "(pos, rec";
        std::string values = "?1, ?2";
        for (size_t k = 0; k < keys; ++k) {
            sql += ", k" + std::to_string(k);
            values += ", ?" + std::to_string(3 + k);
        }
        for (size_t b = 0; b < blobs; ++b) {
            sql += ", b" + std::to_string(b);
            values += ", ?" + std::to_string(3 + keys + b);
        }
        return sql + ") VALUES(" + values + ")";
    });
    m_db.BeforeWrite();
    stmt.BindInt(1, row.pos);
    stmt.BindBlob(2, row.record);
    for (size_t k = 0; k < keys; ++k)
        stmt.BindBlob(int(3 + k), row.keys[k]);
    for (size_t b = 0; b < blobs; ++b)
        if (row.blobs[b])
            stmt.BindBlob(int(3 + keys + b), *row.blobs[b]);
    return Run(stmt);
}

int SqliteTable::LastPosition(int64_t& last) {
    Stmt& stmt = Cached(kLastPositionShape,
                        [] { return "SELECT seq FROM sqlite_sequence WHERE name = ?1"; });
    sqlite3_bind_text(stmt.get(), 1, m_name.c_str(), int(m_name.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(stmt.get());
    last = rc == SQLITE_ROW ? sqlite3_column_int64(stmt.get(), 0) : 0;
    stmt.Reset();
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? kOk : MapError(rc);
}

int SqliteTable::KeepPositionsAbove(int64_t last) {
    Stmt& raise = Cached(kKeepPositionsShape, [] {
        return "UPDATE sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1";
    });
    m_db.BeforeWrite();
    sqlite3_bind_text(raise.get(), 1, m_name.c_str(), int(m_name.size()), SQLITE_TRANSIENT);
    raise.BindInt(2, last);
    if (int status = Run(raise); status != kOk || sqlite3_changes(m_db.Handle()) > 0)
        return status;
    Stmt& add = Cached(kAddPositionsShape,
                       [] { return "INSERT INTO sqlite_sequence(name, seq) VALUES(?1, ?2)"; });
    sqlite3_bind_text(add.get(), 1, m_name.c_str(), int(m_name.size()), SQLITE_TRANSIENT);
    add.BindInt(2, last);
    return Run(add);
}

int SqliteTable::FillColumn(const std::string& col, const KeySpec& spec, int64_t total,
                            const BuildProgress& progress) {
    Stmt scan, write;
    if (int status = Prepare(scan, "SELECT pos, rec FROM " + m_name + " WHERE pos > ?1 AND " + col +
                                       " IS NULL ORDER BY pos LIMIT ?2");
        status != kOk)
        return status;
    if (int status = Prepare(write, "UPDATE " + m_name + " SET " + col + " = ?1 WHERE pos = ?2");
        status != kOk)
        return status;
    ExtraKeyFill fill;
    fill.scan = [&](int32_t after, size_t limit, std::vector<StoredRow>& rows) {
        scan.Reset();
        scan.BindInt(1, after);
        scan.BindInt(2, int64_t(limit));
        rows.clear();
        int rc;
        while ((rc = sqlite3_step(scan.get())) == SQLITE_ROW) {
            StoredRow& row = rows.emplace_back();
            row.pos = int32_t(sqlite3_column_int64(scan.get(), 0));
            row.record = scan.Blob(1);
        }
        scan.Reset();
        return rc == SQLITE_DONE ? int(kOk) : MapError(rc);
    };
    fill.write = [&](int32_t pos, const std::string& value) {
        write.Reset();
        write.BindBlob(1, value);
        write.BindInt(2, pos);
        return Run(write);
    };
    m_db.BeforeWrite();
    return FillExtraKey(spec, total, fill, progress);
}

int SqliteTable::AddExtraKey(const ExtraKey& key, const BuildProgress& progress) {
    if (m_db.Depth() > 0)
        return kTransactionError;
    if (m_db.IsReadOnly())
        return kAccessDenied;
    if (m_extra.size() >= kMaxExtraKeys || !FitsRecord(key.spec, m_spec.recordLength))
        return kBadKeyNumber;
    const int number = int(KeyCount());
    const std::string col = "k" + std::to_string(number);
    const int built = InTransaction(m_db, [&] {
        int64_t total = 0;
        int status =
            MapError(m_db.Exec("CREATE TABLE IF NOT EXISTS tx_keys(number INTEGER NOT NULL, "
                               "key INTEGER NOT NULL, name TEXT NOT NULL, spec TEXT NOT NULL, "
                               "PRIMARY KEY(number, key))"));
        if (status == kOk)
            status = MapError(m_db.Exec("ALTER TABLE " + m_name + " ADD COLUMN " + col + " BLOB"));
        if (status == kOk)
            status = CountAll(total);
        if (status == kOk)
            status = FillColumn(col, key.spec, total, progress);
        if (status == kOk)
            status = MapError(m_db.Exec("CREATE INDEX " + m_name + "_" + col + " ON " + m_name +
                                        "(" + col + ")"));
        if (status == kOk) {
            Stmt add;
            status =
                Prepare(add, "INSERT INTO tx_keys(number, key, name, spec) VALUES(?1, ?2, ?3, ?4)");
            if (status == kOk) {
                const std::string spec = KeySpecText(key.spec);
                add.BindInt(1, m_spec.number);
                add.BindInt(2, number);
                sqlite3_bind_text(add.get(), 3, key.name.c_str(), int(key.name.size()),
                                  SQLITE_TRANSIENT);
                sqlite3_bind_text(add.get(), 4, spec.c_str(), int(spec.size()), SQLITE_TRANSIENT);
                status = Run(add);
            }
        }
        return status;
    });
    if (built == kOk)
        m_extra.push_back(key);
    return built;
}

int SqliteTable::LoadExtraKeys(bool repair) {
    m_extra.clear();
    Stmt list;
    int rc = list.Prepare(m_db.Handle(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                                         "name = 'tx_keys'");
    if (rc == SQLITE_OK)
        rc = sqlite3_step(list.get());
    if (rc == SQLITE_DONE)
        return kOk;
    if (rc != SQLITE_ROW)
        return MapError(rc);
    rc = list.Prepare(m_db.Handle(), "SELECT key, name, spec FROM tx_keys WHERE number = ?1 "
                                     "ORDER BY key");
    if (rc != SQLITE_OK)
        return MapError(rc);
    list.BindInt(1, m_spec.number);
    while ((rc = sqlite3_step(list.get())) == SQLITE_ROW) {
        ExtraKey key;
        key.name = list.Blob(1);
        // Numbers follow the declared keys without a gap; anything else is not ours to walk.
        if (sqlite3_column_int64(list.get(), 0) != int64_t(KeyCount()) ||
            !ParseKeySpecText(list.Blob(2), m_spec.recordLength, key.spec))
            break;
        m_extra.push_back(std::move(key));
    }
    list.Reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return MapError(rc);
    if (!repair)
        return kOk;
    for (size_t e = 0; e < m_extra.size(); ++e) {
        const std::string col = "k" + std::to_string(m_spec.uniqueKeys.size() + e);
        Stmt empty;
        if (int status =
                Prepare(empty, "SELECT 1 FROM " + m_name + " WHERE " + col + " IS NULL LIMIT 1");
            status != kOk)
            return status;
        if (sqlite3_step(empty.get()) != SQLITE_ROW)
            continue;
        empty.Reset();
        if (int status =
                InTransaction(m_db, [&] { return FillColumn(col, m_extra[e].spec, 0, {}); });
            status != kOk)
            return status;
    }
    return kOk;
}

std::unique_ptr<BackendCursor> SqliteTable::NewCursor() {
    return std::make_unique<SqliteCursor>(shared_from_this());
}

int SqliteCursor::Fetch(int key, const KeyInterval& interval, Direction dir, const Row* after,
                        size_t batch, std::vector<Row>& rows, size_t& count, bool& exhausted) {
    bool fwd = dir == Direction::Forward;
    int shape =
        key * 32 + (fwd ? 16 : 0) + IntervalShape(interval) * 2 + (after != nullptr ? 1 : 0);
    auto& stmt = m_shapes[shape];
    if (!stmt) {
        const std::string col = "k" + std::to_string(key);
        std::string sql =
            "SELECT pos, rec, " + col + " FROM " + m_table->Name() + IntervalWhere(col, interval);
        // The first comparison bounds the index range; the second orders equal keys by
        // position.
        if (after != nullptr)
            sql += fwd ? " AND " + col + " >= ?3 AND (" + col + " > ?3 OR pos > ?4)"
                       : " AND " + col + " <= ?3 AND (" + col + " < ?3 OR pos < ?4)";
        sql += fwd ? " ORDER BY " + col + ", pos" : " ORDER BY " + col + " DESC, pos DESC";
        stmt = std::make_unique<Stmt>();
        if (int status = m_table->Prepare(*stmt, sql); status != kOk) {
            stmt.reset();
            return status;
        }
    }
    BindInterval(*stmt, interval);
    if (after != nullptr) {
        stmt->BindBlob(3, after->key);
        stmt->BindInt(4, after->pos);
    }
    int rc = SQLITE_ROW;
    count = 0;
    while (count < batch && (rc = sqlite3_step(stmt->get())) == SQLITE_ROW) {
        Row& row = rows[count++];
        row.pos = int32_t(sqlite3_column_int64(stmt->get(), 0));
        stmt->AssignBlob(1, row.record);
        stmt->AssignBlob(2, row.key);
    }
    stmt->Reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return MapError(rc);
    exhausted = rc == SQLITE_DONE;
    return kOk;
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
