// The embedded storage of the record engine over SQLite.
//
// One database file holds many tables. Table t<number> has the columns pos (INTEGER PRIMARY KEY
// AUTOINCREMENT: a position is never given twice), rec (the stored record), k0..kn (the encoded
// key values, each with its index; rows of equal keys follow their positions, so duplicates keep
// insertion order) and b0..bm (long fields). The catalogue tx_tables keeps each table's record
// length and key layout so that a file that does not match the dictionary is refused.
// All SQL text is built from numbers the engine formats itself; every value is a bound
// parameter. The database runs in WAL mode with synchronous=FULL, so a committed transaction
// survives a crash or a power cut.
//
// Writers take turns through byte 1 of the lock file beside the database (see Session.h) before
// SQLite's own write lock, so a writer waits blocked in the system and goes on as soon as the
// previous one has committed, instead of polling.
#include "core/HexDigits.h"
#include "platform/engine/Backend.h"
#include "platform/engine/FileLock.h"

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
        return sqlite3_prepare_v3(db, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt,
                                  nullptr);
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

    SqliteDatabase& Db() const { return m_db; }
    const std::string& Name() const { return m_name; }
    const TableSpec& Spec() const { return m_spec; }
    int Prepare(Stmt& stmt, const std::string& sql);

private:
    int Run(Stmt& stmt);
    // The statement of one shape, prepared at its first use.
    template <class BuildSql> Stmt& Cached(int shape, BuildSql build);

    SqliteDatabase& m_db;
    TableSpec m_spec;
    std::string m_name;
    std::map<int, std::unique_ptr<Stmt>> m_stmts;
};

class SqliteDatabase : public BackendDatabase {
public:
    ~SqliteDatabase() override {
        m_tables.clear();
        sqlite3_close_v2(m_db);
        if (m_turnFd >= 0)
            close(m_turnFd);
    }

    int Open(const std::string& path, OpenMode mode);
    int OpenTable(const TableSpec& spec, bool create,
                  std::shared_ptr<BackendTable>& table) override;
    int Begin() override;
    int Commit() override;
    int Rollback() override;
    int Depth() const override { return m_depth; }
    int Check() override;

    sqlite3* Handle() const { return m_db; }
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

    sqlite3* m_db = nullptr;
    bool m_readOnly = false;
    int m_turnFd = -1;
    int m_turns = 0;
    int m_depth = 0;
    uint64_t m_writes = 0;
    std::map<uint32_t, std::weak_ptr<SqliteTable>> m_tables;
};

// A walk reads ahead: each execution of its statement reads a batch of rows and is reset at
// once, so no read transaction stays open between calls (a table object left in the middle of
// a walk never pins an old snapshot of the database). The batch grows while the walk goes on
// in the same way; any write through the connection drops what was read ahead, and the walk
// starts again after the last row it gave.
class SqliteCursor : public BackendCursor {
public:
    explicit SqliteCursor(std::shared_ptr<SqliteTable> table) : m_table(std::move(table)) {}

    int Seek(int key, const KeyInterval& interval, Direction dir, const Row* after,
             Row& row) override;
    void Reset() override {
        m_next = m_count = 0;
        m_continuable = false;
    }

private:
    static constexpr size_t kMaxBatch = 256;

    bool CanContinue(int key, const KeyInterval& interval, Direction dir, const Row* after) const;
    int Execute(int key, const KeyInterval& interval, Direction dir, const Row* after);

    std::shared_ptr<SqliteTable> m_table;
    std::map<int, std::unique_ptr<Stmt>> m_shapes;
    // Rows read ahead, from m_next on; their storage is reused batch after batch.
    std::vector<Row> m_ahead;
    size_t m_next = 0;
    size_t m_count = 0;
    bool m_continuable = false;
    bool m_exhausted = false; // the last batch reached the end of the interval
    size_t m_batch = 1;
    int m_key = -1;
    KeyInterval m_interval;
    Direction m_dir = Direction::Forward;
    int32_t m_lastPos = -1;
    std::string m_lastKey;
    uint64_t m_writes = 0;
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
    if (!m_readOnly) {
        m_turnFd = open((path + ".lck").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (int rc = Exec("PRAGMA synchronous=FULL"); rc != SQLITE_OK)
            return MapError(rc);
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
    return MapError(Exec("PRAGMA mmap_size=" + std::to_string(kMapBytes) +
                         "; PRAGMA cache_size=-" + std::to_string(cacheKb)));
}

int SqliteDatabase::TakeTurn() {
    if (m_turns++ > 0 || m_turnFd < 0)
        return kOk;
    FileLockResult result = LockFileByte(m_turnFd, kWriterTurnByte, F_WRLCK, kBusyWaitMs);
    if (result == FileLockResult::Taken)
        return kOk;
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
    // Layout: one letter per key (u unique, d duplicates), then the number of long fields.
    std::string layout;
    for (bool unique : spec.uniqueKeys)
        layout += unique ? 'u' : 'd';
    layout += std::to_string(spec.blobCount);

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
    m_tables[spec.number] = created;
    table = created;
    return kOk;
}

int SqliteDatabase::CreateTable(const TableSpec& spec, const std::string& layout) {
    const std::string name = "t" + std::to_string(spec.number);
    std::string sql =
        "CREATE TABLE IF NOT EXISTS " + name + "(pos INTEGER PRIMARY KEY AUTOINCREMENT, rec BLOB NOT NULL";
    for (size_t k = 0; k < spec.uniqueKeys.size(); ++k)
        sql += ", k" + std::to_string(k) + " BLOB NOT NULL";
    for (int b = 0; b < spec.blobCount; ++b)
        sql += ", b" + std::to_string(b) + " BLOB";
    sql += ");";
    for (size_t k = 0; k < spec.uniqueKeys.size(); ++k) {
        std::string kn = std::to_string(k);
        sql += std::string("CREATE ") + (spec.uniqueKeys[k] ? "UNIQUE " : "") +
               "INDEX IF NOT EXISTS " + name +
               "_k" + kn + " ON " + name + "(k" + kn + ");";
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
    kInsertShape = 1,
    kUpdateShape,
    kDeleteShape,
    kCountAllShape,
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

int SqliteTable::Insert(std::string_view record, const std::vector<std::string>& keys,
                        int32_t& pos) {
    Stmt& stmt = Cached(kInsertShape, [&] {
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
                        const std::vector<std::string>& keys) {
    Stmt& stmt = Cached(kUpdateShape, [&] {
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
// Which of the interval's bounds are given, as a small number (statement shapes differ by it).
int IntervalShape(const KeyInterval& iv) {
    return iv.exact ? 4 : (iv.hasLow ? 2 : 0) + (iv.hasHigh ? 1 : 0);
}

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
        return "SELECT count(*) FROM " + m_name + IntervalWhere("k" + std::to_string(key), interval);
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

std::unique_ptr<BackendCursor> SqliteTable::NewCursor() {
    return std::make_unique<SqliteCursor>(shared_from_this());
}

bool SqliteCursor::CanContinue(int key, const KeyInterval& iv, Direction dir,
                               const Row* after) const {
    return m_continuable && after != nullptr && key == m_key && dir == m_dir &&
           m_writes == m_table->Db().Writes() && after->pos == m_lastPos && after->key == m_lastKey &&
           iv.hasLow == m_interval.hasLow && iv.hasHigh == m_interval.hasHigh &&
           iv.exact == m_interval.exact && iv.low == m_interval.low && iv.high == m_interval.high;
}

int SqliteCursor::Execute(int key, const KeyInterval& interval, Direction dir, const Row* after) {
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
    m_next = m_count = 0;
    if (m_ahead.size() < m_batch)
        m_ahead.resize(m_batch);
    while (m_count < m_batch && (rc = sqlite3_step(stmt->get())) == SQLITE_ROW) {
        Row& row = m_ahead[m_count++];
        row.pos = int32_t(sqlite3_column_int64(stmt->get(), 0));
        stmt->AssignBlob(1, row.record);
        stmt->AssignBlob(2, row.key);
    }
    stmt->Reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return MapError(rc);
    m_exhausted = rc == SQLITE_DONE;
    return kOk;
}

int SqliteCursor::Seek(int key, const KeyInterval& interval, Direction dir, const Row* after,
                       Row& row) {
    if (key < 0 || size_t(key) >= m_table->Spec().uniqueKeys.size())
        return kBadKeyNumber;
    if (!CanContinue(key, interval, dir, after)) {
        m_next = m_count = 0;
        // A walk from its start or a seek often reads one record only.
        m_batch = 1;
        m_key = key;
        m_interval = interval;
        m_dir = dir;
        m_writes = m_table->Db().Writes();
        if (int status = Execute(key, interval, dir, after); status != kOk)
            return Reset(), status;
    } else if (m_next == m_count && !m_exhausted) {
        m_batch = std::min(m_batch * 4, kMaxBatch);
        Row from;
        from.pos = m_lastPos;
        from.key = m_lastKey;
        if (int status = Execute(key, interval, dir, &from); status != kOk)
            return Reset(), status;
    }
    if (m_next == m_count) {
        Reset();
        return kEndOfFile;
    }
    const Row& next = m_ahead[m_next++];
    row.pos = next.pos;
    row.record.assign(next.record);
    row.key.assign(next.key);
    m_lastPos = row.pos;
    m_lastKey = row.key;
    m_continuable = true;
    return kOk;
}

} // namespace

int OpenSqliteDatabase(const std::string& path, OpenMode mode, std::unique_ptr<BackendDatabase>& db) {
    auto sqlite = std::make_unique<SqliteDatabase>();
    int status = sqlite->Open(path, mode);
    if (status != kOk)
        return status;
    db = std::move(sqlite);
    return kOk;
}

} // namespace tx::engine
