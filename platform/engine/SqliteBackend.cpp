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
#include "platform/engine/Backend.h"
#include "platform/engine/LockFile.h"
#include "platform/engine/ReadAheadCursor.h"
#include "platform/engine/StatementShapes.h"

#include <sqlite3.h>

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
    ~Stmt() { sqlite3_finalize(s_); }

    int Prepare(sqlite3* db, const std::string& sql) {
        sqlite3_finalize(s_);
        s_ = nullptr;
        return sqlite3_prepare_v3(db, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &s_,
                                  nullptr);
    }
    sqlite3_stmt* get() const { return s_; }
    void Reset() {
        if (s_ != nullptr) {
            sqlite3_reset(s_);
            sqlite3_clear_bindings(s_);
        }
    }
    void BindBlob(int i, std::string_view data) {
        // A zero-length blob must still be a blob, not NULL.
        sqlite3_bind_blob(s_, i, data.empty() ? "" : data.data(), int(data.size()),
                          SQLITE_TRANSIENT);
    }
    void BindInt(int i, int64_t v) { sqlite3_bind_int64(s_, i, v); }
    void AssignBlob(int col, std::string& out) const {
        const void* p = sqlite3_column_blob(s_, col);
        out.assign(p == nullptr ? "" : static_cast<const char*>(p),
                   p == nullptr ? 0 : size_t(sqlite3_column_bytes(s_, col)));
    }
    std::string Blob(int col) const {
        const void* p = sqlite3_column_blob(s_, col);
        return p == nullptr ? std::string()
                            : std::string(static_cast<const char*>(p),
                                          size_t(sqlite3_column_bytes(s_, col)));
    }

private:
    sqlite3_stmt* s_ = nullptr;
};

class SqliteDatabase;

class SqliteCursor;

class SqliteTable : public BackendTable, public std::enable_shared_from_this<SqliteTable> {
public:
    SqliteTable(SqliteDatabase& db, const TableSpec& spec)
        : db_(db), spec_(spec), name_("t" + std::to_string(spec.number)) {}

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

    SqliteDatabase& Db() const { return db_; }
    const std::string& Name() const { return name_; }
    const TableSpec& Spec() const { return spec_; }
    int Prepare(Stmt& stmt, const std::string& sql);

private:
    int Run(Stmt& stmt);
    // The statement of one shape, prepared at its first use.
    template <class BuildSql> Stmt& Cached(int shape, BuildSql build);

    SqliteDatabase& db_;
    TableSpec spec_;
    std::string name_;
    std::map<int, std::unique_ptr<Stmt>> stmts_;
};

class SqliteDatabase : public BackendDatabase {
public:
    ~SqliteDatabase() override {
        tables_.clear();
        sqlite3_close_v2(db_);
        if (lockFd_ >= 0)
            close(lockFd_);
    }

    int Open(const std::string& path, bool create);
    int OpenTable(const TableSpec& spec, bool create,
                  std::shared_ptr<BackendTable>& table) override;
    int Begin() override;
    int Commit() override;
    int Rollback() override;
    int Depth() const override { return depth_; }
    int Check() override;
    int ListTables(std::vector<TableSpec>& tables) override;
    int TryLockRecord(uint32_t table, int32_t pos) override;
    void UnlockRecord(uint32_t table, int32_t pos) override;

    sqlite3* Handle() const { return db_; }
    int Exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // Every write, and every transaction boundary, makes the rows that walks read ahead stale.
    void BeforeWrite() { ++writes_; }
    uint64_t Writes() const { return writes_; }

private:
    int CreateTable(const TableSpec& spec, const std::string& layout);

    sqlite3* db_ = nullptr;
    int lockFd_ = -1;
    int depth_ = 0;
    uint64_t writes_ = 0;
    std::map<uint32_t, std::weak_ptr<SqliteTable>> tables_;
};

// A walk over one table, reading ahead through one statement per shape.
class SqliteCursor : public ReadAheadCursor {
public:
    explicit SqliteCursor(std::shared_ptr<SqliteTable> table)
        : ReadAheadCursor(256), table_(std::move(table)) {}

protected:
    int Fetch(int key, const KeyInterval& interval, Direction dir, const Row* after, size_t batch,
              std::vector<Row>& rows, size_t& count, bool& exhausted) override;
    uint64_t Writes() const override { return table_->Db().Writes(); }
    size_t KeyCount() const override { return table_->Spec().uniqueKeys.size(); }

private:
    std::shared_ptr<SqliteTable> table_;
    std::map<int, std::unique_ptr<Stmt>> shapes_;
};

int SqliteDatabase::Open(const std::string& path, bool create) {
    struct stat st;
    if (!create && stat(path.c_str(), &st) != 0)
        return kFileNotFound;
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK)
        return MapError(rc);
    lockFd_ = open(LockFilePath(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lockFd_ >= 0)
        LockFileByte(lockFd_, 0, F_RDLCK);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 10000);
    Stmt mode;
    rc = mode.Prepare(db_, "PRAGMA journal_mode=WAL");
    if (rc == SQLITE_OK)
        rc = sqlite3_step(mode.get());
    if (rc != SQLITE_ROW)
        return rc == SQLITE_OK ? kNotAValidFile : MapError(rc);
    // A page cache of 16 MB per database keeps a dossier's working set in memory.
    rc = Exec("PRAGMA synchronous=FULL; PRAGMA cache_size=-16384");
    if (rc == SQLITE_OK)
        rc = Exec("CREATE TABLE IF NOT EXISTS tx_tables(number INTEGER PRIMARY KEY, "
                  "reclen INTEGER NOT NULL, layout TEXT NOT NULL)");
    return MapError(rc);
}

int SqliteDatabase::OpenTable(const TableSpec& spec, bool create,
                              std::shared_ptr<BackendTable>& table) {
    auto known = tables_.find(spec.number);
    if (known != tables_.end()) {
        if (auto shared = known->second.lock()) {
            if (shared->Spec().recordLength != spec.recordLength)
                return kBadRecordLength;
            table = shared;
            return kOk;
        }
    }
    const std::string layout = TableLayout(spec);

    Stmt find;
    int rc = find.Prepare(db_, "SELECT reclen, layout FROM tx_tables WHERE number = ?1");
    if (rc != SQLITE_OK)
        return MapError(rc);
    find.BindInt(1, spec.number);
    rc = sqlite3_step(find.get());
    if (rc == SQLITE_ROW) {
        if (uint32_t(sqlite3_column_int64(find.get(), 0)) != spec.recordLength ||
            find.Blob(1) != layout)
            return kBadRecordLength;
    } else if (rc == SQLITE_DONE) {
        if (!create)
            return kFileNotFound;
        if (int status = CreateTable(spec, layout); status != kOk)
            return status;
    } else {
        return MapError(rc);
    }
    auto created = std::make_shared<SqliteTable>(*this, spec);
    tables_[spec.number] = created;
    table = created;
    return kOk;
}

int SqliteDatabase::CreateTable(const TableSpec& spec, const std::string& layout) {
    const std::string name = "t" + std::to_string(spec.number);
    std::string sql =
        "CREATE TABLE " + name + "(pos INTEGER PRIMARY KEY AUTOINCREMENT, rec BLOB NOT NULL";
    for (size_t k = 0; k < spec.uniqueKeys.size(); ++k)
        sql += ", k" + std::to_string(k) + " BLOB NOT NULL";
    for (int b = 0; b < spec.blobCount; ++b)
        sql += ", b" + std::to_string(b) + " BLOB";
    sql += ");";
    for (size_t k = 0; k < spec.uniqueKeys.size(); ++k) {
        std::string kn = std::to_string(k);
        sql += std::string("CREATE ") + (spec.uniqueKeys[k] ? "UNIQUE " : "") + "INDEX " + name +
               "_k" + kn + " ON " + name + "(k" + kn + ");";
    }
    BeforeWrite();
    int rc = Exec("SAVEPOINT tx_create");
    if (rc == SQLITE_OK)
        rc = Exec(sql);
    if (rc == SQLITE_OK) {
        Stmt add;
        rc = add.Prepare(db_, "INSERT INTO tx_tables(number, reclen, layout) VALUES(?1, ?2, ?3)");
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
        return MapError(rc);
    }
    return MapError(Exec("RELEASE tx_create"));
}

int SqliteDatabase::Begin() {
    BeforeWrite();
    int rc = Exec(depth_ == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT s" + std::to_string(depth_));
    if (rc != SQLITE_OK)
        return MapError(rc);
    ++depth_;
    return kOk;
}

int SqliteDatabase::Commit() {
    if (depth_ == 0)
        return kTransactionError;
    BeforeWrite();
    int rc = Exec(depth_ == 1 ? "COMMIT" : "RELEASE s" + std::to_string(depth_ - 1));
    if (rc != SQLITE_OK) {
        // A commit that failed leaves nothing half-written: the whole level is undone.
        Rollback();
        return MapError(rc) == kOk ? kTransactionError : MapError(rc);
    }
    --depth_;
    return kOk;
}

int SqliteDatabase::Rollback() {
    if (depth_ == 0)
        return kTransactionError;
    BeforeWrite();
    --depth_;
    if (depth_ == 0)
        return MapError(Exec("ROLLBACK"));
    std::string sp = "s" + std::to_string(depth_);
    int rc = Exec("ROLLBACK TO " + sp);
    if (rc == SQLITE_OK)
        rc = Exec("RELEASE " + sp);
    return MapError(rc);
}

int SqliteDatabase::Check() {
    BeforeWrite();
    Stmt check;
    int rc = check.Prepare(db_, "PRAGMA integrity_check");
    if (rc != SQLITE_OK)
        return MapError(rc);
    if (sqlite3_step(check.get()) != SQLITE_ROW)
        return kNotAValidFile;
    return check.Blob(0) == "ok" ? kOk : kNotAValidFile;
}

int SqliteDatabase::ListTables(std::vector<TableSpec>& tables) {
    Stmt list;
    int rc = list.Prepare(db_, "SELECT number, reclen, layout FROM tx_tables ORDER BY number");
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

int SqliteDatabase::TryLockRecord(uint32_t table, int32_t pos) {
    if (lockFd_ < 0)
        return kIoError;
    return LockFileByte(lockFd_, RecordLockOffset(table, pos), F_WRLCK) ? kOk : kRecordLocked;
}

void SqliteDatabase::UnlockRecord(uint32_t table, int32_t pos) {
    if (lockFd_ >= 0)
        LockFileByte(lockFd_, RecordLockOffset(table, pos), F_UNLCK);
}

int SqliteTable::Prepare(Stmt& stmt, const std::string& sql) {
    return MapError(stmt.Prepare(db_.Handle(), sql));
}

// Statement shapes of a table.
enum Shape : int {
    kInsertShape = 1,
    kUpdateShape,
    kDeleteShape,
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
    auto& slot = stmts_[shape];
    if (!slot) {
        slot = std::make_unique<Stmt>();
        slot->Prepare(db_.Handle(), build());
    }
    slot->Reset();
    return *slot;
}

int SqliteTable::Run(Stmt& stmt) {
    if (stmt.get() == nullptr)
        return kIoError;
    int rc = sqlite3_step(stmt.get());
    int status = rc == SQLITE_DONE ? kOk : MapError(rc);
    stmt.Reset();
    return status;
}

int SqliteTable::Insert(std::string_view record, const std::vector<std::string>& keys,
                        int32_t& pos) {
    Stmt& stmt = Cached(kInsertShape, [&] {
        std::string sql = "INSERT INTO " + name_ + "(rec";
        std::string values = "?1";
        for (size_t k = 0; k < keys.size(); ++k) {
            sql += ", k" + std::to_string(k);
            values += ", ?" + std::to_string(k + 2);
        }
        return sql + ") VALUES(" + values + ")";
    });
    db_.BeforeWrite();
    stmt.BindBlob(1, record);
    for (size_t k = 0; k < keys.size(); ++k)
        stmt.BindBlob(int(k + 2), keys[k]);
    int status = Run(stmt);
    if (status != kOk)
        return status;
    sqlite3_int64 rowid = sqlite3_last_insert_rowid(db_.Handle());
    if (rowid > INT32_MAX) {
        // Positions are 32-bit: a table that has used them all takes no more records.
        Stmt& undo =
            Cached(kDeleteShape, [&] { return "DELETE FROM " + name_ + " WHERE pos = ?1"; });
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
        std::string sql = "UPDATE " + name_ + " SET rec = ?1";
        for (size_t k = 0; k < keys.size(); ++k)
            sql += ", k" + std::to_string(k) + " = ?" + std::to_string(k + 2);
        return sql + " WHERE pos = ?" + std::to_string(keys.size() + 2);
    });
    db_.BeforeWrite();
    stmt.BindBlob(1, record);
    for (size_t k = 0; k < keys.size(); ++k)
        stmt.BindBlob(int(k + 2), keys[k]);
    stmt.BindInt(int(keys.size() + 2), pos);
    int status = Run(stmt);
    if (status == kOk && sqlite3_changes(db_.Handle()) == 0)
        return kBadPosition;
    return status;
}

int SqliteTable::Delete(int32_t pos) {
    Stmt& stmt = Cached(kDeleteShape, [&] { return "DELETE FROM " + name_ + " WHERE pos = ?1"; });
    db_.BeforeWrite();
    stmt.BindInt(1, pos);
    int status = Run(stmt);
    if (status == kOk && sqlite3_changes(db_.Handle()) == 0)
        return kBadPosition;
    return status;
}

int SqliteTable::Read(int32_t pos, int key, Row& row) {
    Stmt& stmt = Cached(kReadShape + key + 1, [&] {
        std::string cols = key >= 0 ? ", k" + std::to_string(key) : std::string();
        return "SELECT pos, rec" + cols + " FROM " + name_ + " WHERE pos = ?1";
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
        return "SELECT count(*) FROM " + name_ + IntervalWhere("k" + std::to_string(key), interval);
    });
    BindInterval(stmt, interval);
    int rc = sqlite3_step(stmt.get());
    count = rc == SQLITE_ROW ? sqlite3_column_int64(stmt.get(), 0) : 0;
    stmt.Reset();
    return rc == SQLITE_ROW ? kOk : MapError(rc);
}

int SqliteTable::CountAll(int64_t& count) {
    Stmt& stmt = Cached(kCountAllShape, [&] { return "SELECT count(*) FROM " + name_; });
    int rc = sqlite3_step(stmt.get());
    count = rc == SQLITE_ROW ? sqlite3_column_int64(stmt.get(), 0) : 0;
    stmt.Reset();
    return rc == SQLITE_ROW ? kOk : MapError(rc);
}

int SqliteTable::ReadBlob(int32_t pos, int blob, std::string& data) {
    if (blob < 0 || blob >= spec_.blobCount)
        return kBadKeyNumber;
    Stmt& stmt = Cached(kReadBlobShape + blob, [&] {
        return "SELECT b" + std::to_string(blob) + " FROM " + name_ + " WHERE pos = ?1";
    });
    stmt.BindInt(1, pos);
    int rc = sqlite3_step(stmt.get());
    data = rc == SQLITE_ROW ? stmt.Blob(0) : std::string();
    stmt.Reset();
    return rc == SQLITE_ROW ? kOk : rc == SQLITE_DONE ? kBadPosition : MapError(rc);
}

int SqliteTable::WriteBlob(int32_t pos, int blob, std::string_view data) {
    if (blob < 0 || blob >= spec_.blobCount)
        return kBadKeyNumber;
    Stmt& stmt = Cached(kWriteBlobShape + blob, [&] {
        return "UPDATE " + name_ + " SET b" + std::to_string(blob) + " = ?1 WHERE pos = ?2";
    });
    db_.BeforeWrite();
    stmt.BindBlob(1, data);
    stmt.BindInt(2, pos);
    int status = Run(stmt);
    if (status == kOk && sqlite3_changes(db_.Handle()) == 0)
        return kBadPosition;
    return status;
}

int SqliteTable::ScanStored(int32_t after, size_t limit, std::vector<StoredRow>& rows) {
    const size_t keys = spec_.uniqueKeys.size();
    const size_t blobs = size_t(spec_.blobCount);
    Stmt& stmt = Cached(kScanStoredShape, [&] {
        std::string sql = "SELECT pos, rec";
        for (size_t k = 0; k < keys; ++k)
            sql += ", k" + std::to_string(k);
        for (size_t b = 0; b < blobs; ++b)
            sql += ", b" + std::to_string(b);
        return sql + " FROM " + name_ + " WHERE pos > ?1 ORDER BY pos LIMIT ?2";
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
    const size_t keys = spec_.uniqueKeys.size();
    const size_t blobs = size_t(spec_.blobCount);
    if (row.keys.size() != keys || row.blobs.size() != blobs)
        return kBadRecordLength;
    Stmt& stmt = Cached(kInsertStoredShape, [&] {
        std::string sql = "INSERT INTO " + name_ + "(pos, rec";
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
    db_.BeforeWrite();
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
    sqlite3_bind_text(stmt.get(), 1, name_.c_str(), int(name_.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(stmt.get());
    last = rc == SQLITE_ROW ? sqlite3_column_int64(stmt.get(), 0) : 0;
    stmt.Reset();
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? kOk : MapError(rc);
}

int SqliteTable::KeepPositionsAbove(int64_t last) {
    Stmt& raise = Cached(kKeepPositionsShape, [] {
        return "UPDATE sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1";
    });
    db_.BeforeWrite();
    sqlite3_bind_text(raise.get(), 1, name_.c_str(), int(name_.size()), SQLITE_TRANSIENT);
    raise.BindInt(2, last);
    if (int status = Run(raise); status != kOk || sqlite3_changes(db_.Handle()) > 0)
        return status;
    Stmt& add = Cached(kAddPositionsShape,
                       [] { return "INSERT INTO sqlite_sequence(name, seq) VALUES(?1, ?2)"; });
    sqlite3_bind_text(add.get(), 1, name_.c_str(), int(name_.size()), SQLITE_TRANSIENT);
    add.BindInt(2, last);
    return Run(add);
}

std::unique_ptr<BackendCursor> SqliteTable::NewCursor() {
    return std::make_unique<SqliteCursor>(shared_from_this());
}

int SqliteCursor::Fetch(int key, const KeyInterval& interval, Direction dir, const Row* after,
                        size_t batch, std::vector<Row>& rows, size_t& count, bool& exhausted) {
    bool fwd = dir == Direction::Forward;
    int shape =
        key * 32 + (fwd ? 16 : 0) + IntervalShape(interval) * 2 + (after != nullptr ? 1 : 0);
    auto& stmt = shapes_[shape];
    if (!stmt) {
        const std::string col = "k" + std::to_string(key);
        std::string sql =
            "SELECT pos, rec, " + col + " FROM " + table_->Name() + IntervalWhere(col, interval);
        // The first comparison bounds the index range; the second orders equal keys by
        // position.
        if (after != nullptr)
            sql += fwd ? " AND " + col + " >= ?3 AND (" + col + " > ?3 OR pos > ?4)"
                       : " AND " + col + " <= ?3 AND (" + col + " < ?3 OR pos < ?4)";
        sql += fwd ? " ORDER BY " + col + ", pos" : " ORDER BY " + col + " DESC, pos DESC";
        stmt = std::make_unique<Stmt>();
        if (int status = table_->Prepare(*stmt, sql); status != kOk) {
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

int OpenSqliteDatabase(const std::string& path, bool create, std::unique_ptr<BackendDatabase>& db) {
    auto sqlite = std::make_unique<SqliteDatabase>();
    int status = sqlite->Open(path, create);
    if (status != kOk)
        return status;
    db = std::move(sqlite);
    return kOk;
}

} // namespace tx::engine
