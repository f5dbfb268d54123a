// The server storage of the record engine over PostgreSQL.
//
// A dossier's tables live in one schema. Table t<number> has the columns pos (a 32-bit
// identity: its own sequence gives each position once, never again, even after a rollback),
// rec (the stored record), k0..kn (the encoded key values, bytewise ordered bytea, each with a
// B-tree index: unique keys on the value, others on value then position, so duplicates keep
// insertion order) and b0..bm (long fields). The catalogue tx_tables keeps each table's record
// length and key layout so that a schema that does not match the dictionary is refused.
// Extra keys (ExtraKeys.h) are key columns added after the declared ones, listed in tx_keys.
// SQL text is built from numbers the engine formats itself and from the schema name, which
// only plain lower-case identifiers pass; every value is a bound parameter.
//
// A failed statement inside a server transaction spoils the whole transaction, so the writes
// that can meet a duplicate key avoid the error: an insert does nothing on conflict, an update
// checks the unique keys in the same statement.
//
// Record locks are session advisory locks keyed by (the table's relation id, position): the
// server drops them when the connection ends, however the client ends.
#include "platform/engine/Backend.h"
#include "platform/engine/ExtraKeys.h"
#include "platform/engine/PgConnection.h"
#include "platform/engine/PgLocation.h"
#include "platform/engine/ReadAheadCursor.h"
#include "platform/engine/StatementShapes.h"

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace tx::engine {

namespace {

std::string KeyColumn(int key) {
    return "k" + std::to_string(key);
}

// Numbers parameters in the order they are added, as the server wants them.
class SqlText {
public:
    explicit SqlText(std::string text) : m_text(std::move(text)) {}
    SqlText& operator+=(const std::string& text) {
        m_text += text;
        return *this;
    }
    std::string Param(const char* cast = "") { return "$" + std::to_string(++m_params) + cast; }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
    int m_params = 0;
};

void IntervalWhere(SqlText& sql, const std::string& col, const KeyInterval& iv) {
    sql += " WHERE true";
    if (iv.exact) {
        sql += " AND " + col + " = " + sql.Param("::bytea");
        return;
    }
    if (iv.hasLow)
        sql += " AND " + col + " >= " + sql.Param("::bytea");
    if (iv.hasHigh)
        sql += " AND " + col + " < " + sql.Param("::bytea");
}

void BindInterval(PgParams& params, const KeyInterval& iv) {
    if (iv.hasLow || iv.exact)
        params.Bytes(iv.low);
    if (iv.hasHigh && !iv.exact)
        params.Bytes(iv.high);
}

// The record, then each key value: how inserts and updates begin their parameters.
void BindRecord(PgParams& params, std::string_view record, const std::vector<std::string>& keys) {
    params.Bytes(record);
    for (const std::string& key : keys)
        params.Bytes(key);
}

class PgDatabase;

class PgTable : public BackendTable, public std::enable_shared_from_this<PgTable> {
public:
    PgTable(PgDatabase& db, const TableSpec& spec)
        : m_db(db), m_spec(spec), m_name("t" + std::to_string(spec.number)) {}

    int Insert(std::string_view record, const std::vector<std::string>& keys,
               int32_t& pos) override;
    int Update(int32_t pos, std::string_view record, const std::vector<std::string>& keys) override;
    int Delete(int32_t pos) override;
    int Read(int32_t pos, int key, Row& row) override;
    int Count(int key, const KeyInterval& interval, int64_t& count) override;
    int CountAll(int64_t& count) override;
    int ReadBlob(int32_t pos, int blob, std::string& data) override;
    int ReserveWrites() override;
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

    PgDatabase& Db() const { return m_db; }
    size_t KeyCount() const { return m_spec.uniqueKeys.size() + m_extra.size(); }
    bool IsUnique(int key) const {
        return size_t(key) < m_spec.uniqueKeys.size() && m_spec.uniqueKeys[size_t(key)];
    }
    const std::string& Name() const { return m_name; }
    const TableSpec& Spec() const { return m_spec; }
    // Runs the statement of one shape of this table, built by `sql` at its first use.
    int Run(int shape, const std::function<std::string()>& sql, const PgParams& params,
            PgResult& result);

private:
    int Exists(int32_t pos, bool& exists);
    // Makes the values of extra key `key` for the records that have none.
    int FillColumn(int key, const KeySpec& spec, int64_t total, const BuildProgress& progress);

    PgDatabase& m_db;
    TableSpec m_spec;
    std::string m_name;
    // Statement names of the shapes prepared on the connection.
    std::map<int, std::string> m_prepared;
    std::vector<ExtraKey> m_extra;
};

class PgDatabase : public BackendDatabase {
public:
    int Open(const PgLocation& location, OpenMode mode);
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

    PgConnection& Connection() { return m_conn; }
    // Before a write: when another connection built an extra key, the open tables read their
    // extra keys again, so that the write keeps the new one too.
    void FollowKeyNotices();
    bool IsReadOnly() const { return m_readOnly; }
    void BeforeWrite() { ++m_writes; }
    uint64_t Writes() const { return m_writes; }

private:
    // The database's own statements, prepared at the first use of each.
    enum Statement { kRelationId, kTryLock, kUnlock, kStatementCount };
    int Run(Statement statement, const PgParams& params, PgResult& result);
    int CreateTable(const TableSpec& spec, const std::string& layout);
    int OpenSchema(bool create);
    int CreateCatalogue(bool create);
    int RelationId(uint32_t table, int32_t& relid);
    // A server transaction that failed is rolled back whole: its savepoints cannot be kept.
    int EndFailed();

    PgConnection m_conn;
    std::string m_schema;
    bool m_readOnly = false;
    int m_depth = 0;
    uint64_t m_writes = 0;
    std::map<uint32_t, std::weak_ptr<PgTable>> m_tables;
    std::map<uint32_t, int32_t> m_relids;
    bool m_prepared[kStatementCount] = {};
};

// Batches of a walk: 1, 4, 16, ... up to 1024 rows.
constexpr size_t kMaxBatch = 1024;
constexpr int kBatchShapes = 2048; // more than kMaxBatch

class PgCursor : public ReadAheadCursor {
public:
    explicit PgCursor(std::shared_ptr<PgTable> table)
        : ReadAheadCursor(kMaxBatch), m_table(std::move(table)) {}

protected:
    int Fetch(int key, const KeyInterval& interval, Direction dir, const Row* after, size_t batch,
              std::vector<Row>& rows, size_t& count, bool& exhausted) override;
    uint64_t Writes() const override { return m_table->Db().Writes(); }
    size_t KeyCount() const override { return m_table->KeyCount(); }

private:
    std::shared_ptr<PgTable> m_table;
};

int PgDatabase::Open(const PgLocation& location, OpenMode mode) {
    if (int status = m_conn.Connect(location.service); status != kOk)
        return status;
    m_schema = location.schema;
    m_readOnly = mode == OpenMode::ReadOnly;
    if (mode == OpenMode::ReadOnly)
        return OpenSchema(false);
    if (int status = m_conn.Exec("LISTEN tx_keys"); status != kOk)
        return status;
    // Workstations that make the same dossier at once take turns, so that none finds it half
    // made.
    int status = m_conn.Exec("BEGIN");
    PgResult turn;
    if (status == kOk)
        status = m_conn.Query("SELECT pg_advisory_xact_lock(hashtext($1))",
                              {"tarlenix schema " + m_schema}, turn);
    if (status == kOk)
        status = OpenSchema(true);
    int end = m_conn.Exec(status == kOk ? "COMMIT" : "ROLLBACK");
    return status != kOk ? status : end;
}

int PgDatabase::OpenSchema(bool create) {
    PgResult found;
    if (int status =
            m_conn.Query("SELECT 1 FROM pg_namespace WHERE nspname = $1", {m_schema}, found);
        status != kOk)
        return status;
    const bool existed = found.Rows() > 0;
    if (!existed && !create)
        return kFileNotFound;
    const std::string quoted = "\"" + m_schema + "\"";
    if (!existed)
        if (int status = m_conn.Exec("CREATE SCHEMA " + quoted); status != kOk)
            return status;
    if (int status = m_conn.Exec("SET search_path TO " + quoted); status != kOk)
        return status;
    return CreateCatalogue(create);
}

// A schema without the catalogue is not a dossier's (status 30), unless it is empty and the
// caller creates.
int PgDatabase::CreateCatalogue(bool create) {
    PgResult present;
    if (int status = m_conn.Query(
            "SELECT to_regclass('tx_tables') IS NOT NULL, (SELECT count(*) FROM pg_class c "
            "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = $1)",
            {m_schema}, present);
        status != kOk)
        return status;
    if (present.Bytes(0, 0) == "t")
        return kOk;
    if (!create || present.Bytes(0, 1) != "0")
        return kNotAValidFile;
    return m_conn.Exec("CREATE TABLE IF NOT EXISTS tx_tables(number integer PRIMARY KEY, "
                       "reclen integer NOT NULL, layout text NOT NULL)");
}

int PgDatabase::OpenTable(const TableSpec& spec, bool create,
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
    // An update binds the record, every key and the position.
    if (spec.uniqueKeys.size() + 2 > size_t(PgParams::kMax))
        return kBadKeyNumber;
    const std::string layout = TableLayout(spec);
    // The catalogue entry, checked against the dictionary; absent: kFileNotFound.
    auto check = [&] {
        PgResult found;
        if (int status = m_conn.Query("SELECT reclen, layout FROM tx_tables WHERE number = $1",
                                      {std::to_string(spec.number)}, found);
            status != kOk)
            return status;
        if (found.Rows() == 0)
            return int(kFileNotFound);
        return found.Bytes(0, 0) == std::to_string(spec.recordLength) && found.Bytes(0, 1) == layout
                   ? int(kOk)
                   : int(kBadRecordLength);
    };
    int status = check();
    if (status == kFileNotFound && create) {
        status = CreateTable(spec, layout);
        // Another workstation may have made it first: its layout is checked as any other.
        if (status != kOk && check() == kOk)
            status = kOk;
    }
    if (status != kOk)
        return status;
    auto created = std::make_shared<PgTable>(*this, spec);
    if (status = created->LoadExtraKeys(!m_readOnly); status != kOk)
        return status;
    m_tables[spec.number] = created;
    table = created;
    return kOk;
}

int PgDatabase::CreateTable(const TableSpec& spec, const std::string& layout) {
    const std::string name = "t" + std::to_string(spec.number);
    std::string sql = "CREATE TABLE " + name +
                      "(pos integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, "
                      "rec bytea NOT NULL";
    for (size_t k = 0; k < spec.uniqueKeys.size(); ++k)
        sql += ", " + KeyColumn(int(k)) + " bytea NOT NULL";
    for (int b = 0; b < spec.blobCount; ++b)
        sql += ", b" + std::to_string(b) + " bytea";
    sql += ");";
    for (size_t k = 0; k < spec.uniqueKeys.size(); ++k) {
        std::string col = KeyColumn(int(k));
        sql += std::string("CREATE ") + (spec.uniqueKeys[k] ? "UNIQUE " : "") + "INDEX " + name +
               "_" + col + " ON " + name + "(" + col + (spec.uniqueKeys[k] ? ")" : ", pos)") + ";";
    }
    sql += "INSERT INTO tx_tables(number, reclen, layout) VALUES(" + std::to_string(spec.number) +
           ", " + std::to_string(spec.recordLength) + ", '" + layout + "')";
    BeforeWrite();
    // One statement string runs as one transaction outside an open one; inside, a savepoint
    // keeps a failed creation from spoiling the caller's transaction.
    if (m_depth == 0)
        return m_conn.Exec(sql);
    int status = m_conn.Exec("SAVEPOINT tx_create");
    if (status == kOk)
        status = m_conn.Exec(sql);
    if (status != kOk) {
        m_conn.Exec("ROLLBACK TO tx_create");
        m_conn.Exec("RELEASE tx_create");
        return status;
    }
    return m_conn.Exec("RELEASE tx_create");
}

void PgDatabase::FollowKeyNotices() {
    if (!m_conn.TakeNotices("tx_keys"))
        return;
    for (auto& [number, weak] : m_tables)
        if (auto table = weak.lock())
            table->LoadExtraKeys(false);
}

int PgDatabase::Begin() {
    BeforeWrite();
    int status = m_conn.Exec(m_depth == 0 ? "BEGIN" : "SAVEPOINT s" + std::to_string(m_depth));
    if (status != kOk)
        return status;
    ++m_depth;
    return kOk;
}

int PgDatabase::EndFailed() {
    m_conn.Exec("ROLLBACK");
    m_depth = 0;
    return kTransactionError;
}

int PgDatabase::Commit() {
    if (m_depth == 0)
        return kTransactionError;
    BeforeWrite();
    if (m_depth > 1) {
        int status = m_conn.Exec("RELEASE s" + std::to_string(m_depth - 1));
        if (status != kOk) {
            Rollback();
            return status;
        }
        --m_depth;
        return kOk;
    }
    // The server answers a commit of a spoiled transaction with a rollback, not an error.
    PgResult result;
    int status = m_conn.Query("COMMIT", {}, result);
    m_depth = 0;
    if (status != kOk)
        return status;
    return result.Command() == "COMMIT" ? kOk : kTransactionError;
}

int PgDatabase::Rollback() {
    if (m_depth == 0)
        return kTransactionError;
    BeforeWrite();
    --m_depth;
    if (m_depth == 0)
        return m_conn.Exec("ROLLBACK");
    std::string sp = "s" + std::to_string(m_depth);
    int status = m_conn.Exec("ROLLBACK TO " + sp);
    if (status == kOk)
        status = m_conn.Exec("RELEASE " + sp);
    return status == kOk ? kOk : EndFailed();
}

int PgDatabase::Check() {
    PgResult missing;
    int status = m_conn.Query("SELECT count(*) FROM tx_tables "
                              "WHERE to_regclass('t' || number) IS NULL",
                              {}, missing);
    if (status != kOk)
        return status;
    return missing.Bytes(0, 0) == "0" ? kOk : kNotAValidFile;
}

int PgDatabase::Run(Statement statement, const PgParams& params, PgResult& result) {
    static const char* const kSql[kStatementCount] = {
        "SELECT to_regclass('t' || $1::integer)::oid::integer",
        "SELECT pg_try_advisory_lock($1::integer, $2::integer)",
        "SELECT pg_advisory_unlock($1::integer, $2::integer)",
    };
    const std::string name = "tx_" + std::to_string(int(statement));
    if (!m_prepared[statement]) {
        if (int status = m_conn.Prepare(name, kSql[statement]); status != kOk)
            return status;
        m_prepared[statement] = true;
    }
    return m_conn.Execute(name, params, result);
}

int PgDatabase::ListTables(std::vector<TableSpec>& tables) {
    PgResult list;
    if (int status =
            m_conn.Query("SELECT number, reclen, layout FROM tx_tables ORDER BY number", {}, list);
        status != kOk)
        return status;
    tables.clear();
    for (int i = 0; i < list.Rows(); ++i) {
        TableSpec spec;
        if (!ParseTableLayout(uint32_t(std::stoul(std::string(list.Bytes(i, 0)))),
                              uint32_t(std::stoul(std::string(list.Bytes(i, 1)))),
                              std::string(list.Bytes(i, 2)), spec))
            return kNotAValidFile;
        tables.push_back(spec);
    }
    return kOk;
}

int PgDatabase::RelationId(uint32_t table, int32_t& relid) {
    if (auto it = m_relids.find(table); it != m_relids.end()) {
        relid = it->second;
        return kOk;
    }
    PgResult found;
    int status = Run(kRelationId, PgParams().Int32(int32_t(table)), found);
    if (status != kOk)
        return status;
    if (found.Rows() == 0 || found.IsNull(0, 0))
        return kFileNotFound;
    relid = m_relids[table] = found.Int32(0, 0);
    return kOk;
}

// A lock with wait asks again and again until its time is up: a blocking request that timed
// out would be an error, and an error spoils the whole server transaction.
int PgDatabase::LockRecord(uint32_t table, int32_t pos, int waitMs) {
    int32_t relid = 0;
    if (int status = RelationId(table, relid); status != kOk)
        return status;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        PgResult taken;
        if (int status = Run(kTryLock, PgParams().Int32(relid).Int32(pos), taken); status != kOk)
            return status;
        if (taken.Bool(0, 0))
            return kOk;
        if (std::chrono::steady_clock::now() >= deadline)
            return kRecordLocked;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void PgDatabase::UnlockRecord(uint32_t table, int32_t pos) {
    int32_t relid = 0;
    if (RelationId(table, relid) != kOk)
        return;
    PgResult released;
    Run(kUnlock, PgParams().Int32(relid).Int32(pos), released);
}

// Statement shapes of a table.
enum Shape : int {
    kDeleteShape = 3,
    kCountAllShape,
    kExistsShape,
    kScanStoredShape,
    kInsertStoredShape,
    kLastPositionShape,
    kKeepPositionsShape,
    kReadShape = 100,       // + key + 1
    kCountShape = 1000,     // + key * 8 + interval shape
    kReadBlobShape = 3000,  // + blob
    kWriteBlobShape = 4000, // + blob
    kFillScanShape = 4500,  // + key
    kFillWriteShape = 4750, // + key
    kSeekShape = 5000       // + (key * 32 + direction, interval, continuation) * 2048 + batch
};

int PgTable::Run(int shape, const std::function<std::string()>& sql, const PgParams& params,
                 PgResult& result) {
    auto it = m_prepared.find(shape);
    if (it == m_prepared.end()) {
        std::string name = m_name + "_" + std::to_string(shape);
        if (int status = m_db.Connection().Prepare(name, sql()); status != kOk)
            return status;
        it = m_prepared.emplace(shape, std::move(name)).first;
    }
    return m_db.Connection().Execute(it->second, params, result);
}

int PgTable::Insert(std::string_view record, const std::vector<std::string>& declared,
                    int32_t& pos) {
    m_db.FollowKeyNotices();
    const std::vector<std::string> keys = WithExtraKeys(declared, m_extra, record);
    PgParams params;
    BindRecord(params, record, keys);
    PgResult result;
    m_db.BeforeWrite();
    int status = Run(
        WriteShape(false, m_extra.size()),
        [&] {
            SqlText sql("INSERT INTO " + m_name + "(rec");
            std::string values = sql.Param();
            for (size_t k = 0; k < keys.size(); ++k) {
                sql += ", " + KeyColumn(int(k));
                values += ", " + sql.Param();
            }
            sql += ") VALUES(" + values + ") ON CONFLICT DO NOTHING RETURNING pos";
            return sql.Text();
        },
        params, result);
    if (status != kOk)
        return status;
    if (result.Rows() == 0)
        return kDuplicateKey;
    pos = result.Int32(0, 0);
    return kOk;
}

int PgTable::Update(int32_t pos, std::string_view record,
                    const std::vector<std::string>& declared) {
    m_db.FollowKeyNotices();
    const std::vector<std::string> keys = WithExtraKeys(declared, m_extra, record);
    PgParams params;
    BindRecord(params, record, keys);
    params.Int32(pos);
    PgResult result;
    m_db.BeforeWrite();
    int status = Run(
        WriteShape(true, m_extra.size()),
        [&] {
            SqlText sql("UPDATE " + m_name + " SET rec = ");
            sql += sql.Param();
            for (size_t k = 0; k < keys.size(); ++k)
                sql += ", " + KeyColumn(int(k)) + " = " + sql.Param();
            std::string at = sql.Param();
            sql += " WHERE pos = " + at;
            for (size_t k = 0; k < keys.size(); ++k)
                if (IsUnique(int(k)))
                    sql += " AND NOT EXISTS (SELECT 1 FROM " + m_name + " d WHERE d." +
                           KeyColumn(int(k)) + " = $" + std::to_string(k + 2) + " AND d.pos <> " +
                           at + ")";
            sql += " RETURNING pos";
            return sql.Text();
        },
        params, result);
    if (status != kOk || result.Rows() > 0)
        return status;
    bool exists = false;
    if (status = Exists(pos, exists); status != kOk)
        return status;
    return exists ? kDuplicateKey : kBadPosition;
}

int PgTable::Exists(int32_t pos, bool& exists) {
    PgResult result;
    int status = Run(
        kExistsShape, [&] { return "SELECT 1 FROM " + m_name + " WHERE pos = $1"; },
        PgParams().Int32(pos), result);
    exists = result.Rows() > 0;
    return status;
}

int PgTable::Delete(int32_t pos) {
    PgResult result;
    m_db.BeforeWrite();
    int status = Run(
        kDeleteShape, [&] { return "DELETE FROM " + m_name + " WHERE pos = $1"; },
        PgParams().Int32(pos), result);
    if (status == kOk && result.Changed() == 0)
        return kBadPosition;
    return status;
}

int PgTable::Read(int32_t pos, int key, Row& row) {
    PgResult result;
    int status = Run(
        kReadShape + key + 1,
        [&] {
            std::string cols = key >= 0 ? ", " + KeyColumn(key) : std::string();
            return "SELECT pos, rec" + cols + " FROM " + m_name + " WHERE pos = $1";
        },
        PgParams().Int32(pos), result);
    if (status != kOk)
        return status;
    if (result.Rows() == 0)
        return kBadPosition;
    row.pos = result.Int32(0, 0);
    row.record.assign(result.Bytes(0, 1));
    if (key >= 0)
        row.key.assign(result.Bytes(0, 2));
    else
        row.key.clear();
    return kOk;
}

int PgTable::Count(int key, const KeyInterval& interval, int64_t& count) {
    PgParams params;
    BindInterval(params, interval);
    PgResult result;
    int status = Run(
        kCountShape + key * 8 + IntervalShape(interval),
        [&] {
            SqlText sql("SELECT count(*) FROM " + m_name);
            IntervalWhere(sql, KeyColumn(key), interval);
            return sql.Text();
        },
        params, result);
    count = status == kOk ? result.Int64(0, 0) : 0;
    return status;
}

int PgTable::CountAll(int64_t& count) {
    PgResult result;
    int status = Run(
        kCountAllShape, [&] { return "SELECT count(*) FROM " + m_name; }, PgParams(), result);
    count = status == kOk ? result.Int64(0, 0) : 0;
    return status;
}

int PgTable::ReadBlob(int32_t pos, int blob, std::string& data) {
    if (blob < 0 || blob >= m_spec.blobCount)
        return kBadKeyNumber;
    PgResult result;
    int status = Run(
        kReadBlobShape + blob,
        [&] { return "SELECT b" + std::to_string(blob) + " FROM " + m_name + " WHERE pos = $1"; },
        PgParams().Int32(pos), result);
    data.clear();
    if (status != kOk)
        return status;
    if (result.Rows() == 0)
        return kBadPosition;
    data.assign(result.Bytes(0, 0));
    return kOk;
}

// Server transactions do not keep each other's writers out: the table is locked against other
// writers (readers go on) until the transaction ends.
int PgTable::ReserveWrites() {
    if (m_db.Depth() == 0)
        return kOk;
    return m_db.Connection().Exec("LOCK TABLE " + m_name + " IN SHARE ROW EXCLUSIVE MODE");
}

int PgTable::WriteBlob(int32_t pos, int blob, std::string_view data) {
    if (blob < 0 || blob >= m_spec.blobCount)
        return kBadKeyNumber;
    PgResult result;
    m_db.BeforeWrite();
    int status = Run(
        kWriteBlobShape + blob,
        [&] {
            return "UPDATE " + m_name + " SET b" + std::to_string(blob) + " = $1 WHERE pos = $2";
        },
        PgParams().Bytes(data).Int32(pos), result);
    if (status == kOk && result.Changed() == 0)
        return kBadPosition;
    return status;
}

int PgTable::ScanStored(int32_t after, size_t limit, std::vector<StoredRow>& rows) {
    const size_t keys = m_spec.uniqueKeys.size();
    const size_t blobs = size_t(m_spec.blobCount);
    PgResult result;
    int status = Run(
        kScanStoredShape,
        [&] {
            std::string sql = "SELECT pos, rec";
            for (size_t k = 0; k < keys; ++k)
                sql += ", " + KeyColumn(int(k));
            for (size_t b = 0; b < blobs; ++b)
                sql += ", b" + std::to_string(b);
            return sql + " FROM " + m_name + " WHERE pos > $1 ORDER BY pos LIMIT $2::integer";
        },
        PgParams().Int32(after).Int32(int32_t(limit)), result);
    rows.clear();
    if (status != kOk)
        return status;
    for (int i = 0; i < result.Rows(); ++i) {
        StoredRow& row = rows.emplace_back();
        row.pos = result.Int32(i, 0);
        row.record.assign(result.Bytes(i, 1));
        for (size_t k = 0; k < keys; ++k)
            row.keys.emplace_back(result.Bytes(i, int(2 + k)));
        for (size_t b = 0; b < blobs; ++b) {
            int col = int(2 + keys + b);
            if (result.IsNull(i, col))
                row.blobs.emplace_back();
            else
                row.blobs.emplace_back(std::string(result.Bytes(i, col)));
        }
    }
    return kOk;
}

int PgTable::InsertStored(const StoredRow& row) {
    const size_t keys = m_spec.uniqueKeys.size();
    const size_t blobs = size_t(m_spec.blobCount);
    if (row.keys.size() != keys || row.blobs.size() != blobs ||
        2 + keys + blobs > size_t(PgParams::kMax))
        return kBadRecordLength;
    PgParams params;
    params.Int32(row.pos).Bytes(row.record);
    for (const std::string& key : row.keys)
        params.Bytes(key);
    for (const auto& blob : row.blobs)
        blob ? params.Bytes(*blob) : params.Null();
    PgResult result;
    m_db.BeforeWrite();
    return Run(
        kInsertStoredShape,
        [&] {
            SqlText sql("INSERT INTO " + m_name + "(pos, rec");
            std::string values = sql.Param();
            values += ", " + sql.Param();
            for (size_t k = 0; k < keys; ++k) {
                sql += ", " + KeyColumn(int(k));
                values += ", " + sql.Param();
            }
            for (size_t b = 0; b < blobs; ++b) {
                sql += ", b" + std::to_string(b);
                values += ", " + sql.Param("::bytea");
            }
            sql += ") VALUES(" + values + ")";
            return sql.Text();
        },
        params, result);
}

int PgTable::LastPosition(int64_t& last) {
    PgResult result;
    int status = Run(
        kLastPositionShape,
        [&] {
            return "SELECT coalesce(s.last_value, 0) FROM pg_sequences s WHERE "
                   "format('%I.%I', s.schemaname, s.sequencename) = "
                   "pg_get_serial_sequence('" +
                   m_name + "', 'pos')";
        },
        PgParams(), result);
    last = status == kOk && result.Rows() > 0 ? result.Int64(0, 0) : 0;
    return status;
}

int PgTable::KeepPositionsAbove(int64_t last) {
    if (last <= 0)
        return kOk;
    PgResult result;
    m_db.BeforeWrite();
    return Run(
        kKeepPositionsShape,
        [&] {
            return "SELECT setval(pg_get_serial_sequence('" + m_name +
                   "', 'pos'), greatest($1::bigint, (SELECT coalesce(max(pos), 0) FROM " + m_name +
                   ")))";
        },
        PgParams().Int64(last), result);
}

int PgTable::FillColumn(int key, const KeySpec& spec, int64_t total,
                        const BuildProgress& progress) {
    const std::string col = KeyColumn(key);
    ExtraKeyFill fill;
    fill.scan = [&](int32_t after, size_t limit, std::vector<StoredRow>& rows) {
        PgResult result;
        int status = Run(
            kFillScanShape + key,
            [&] {
                return "SELECT pos, rec FROM " + m_name + " WHERE pos > $1 AND " + col +
                       " IS NULL ORDER BY pos LIMIT $2::integer";
            },
            PgParams().Int32(after).Int32(int32_t(limit)), result);
        rows.clear();
        for (int i = 0; status == kOk && i < result.Rows(); ++i) {
            StoredRow& row = rows.emplace_back();
            row.pos = result.Int32(i, 0);
            row.record.assign(result.Bytes(i, 1));
        }
        return status;
    };
    fill.write = [&](int32_t pos, const std::string& value) {
        PgResult result;
        return Run(
            kFillWriteShape + key,
            [&] { return "UPDATE " + m_name + " SET " + col + " = $1::bytea WHERE pos = $2"; },
            PgParams().Bytes(value).Int32(pos), result);
    };
    m_db.BeforeWrite();
    return FillExtraKey(spec, total, fill, progress);
}

int PgTable::AddExtraKey(const ExtraKey& key, const BuildProgress& progress) {
    if (m_db.Depth() > 0)
        return kTransactionError;
    if (m_db.IsReadOnly())
        return kAccessDenied;
    // An update binds the record, every key and the position.
    if (m_extra.size() >= kMaxExtraKeys || KeyCount() + 3 > size_t(PgParams::kMax) ||
        !FitsRecord(key.spec, m_spec.recordLength))
        return kBadKeyNumber;
    const int number = int(KeyCount());
    const std::string col = KeyColumn(number);
    PgConnection& conn = m_db.Connection();
    const int built = InTransaction(m_db, [&] {
        int64_t total = 0;
        // The catalogue is made by the first build; no notice when it is there already.
        int status = conn.Exec("SET LOCAL client_min_messages = warning");
        if (status == kOk)
            status = conn.Exec("CREATE TABLE IF NOT EXISTS tx_keys(number integer NOT NULL, "
                               "key integer NOT NULL, name text NOT NULL, spec text NOT NULL, "
                               "PRIMARY KEY(number, key))");
        if (status == kOk)
            status = conn.Exec("ALTER TABLE " + m_name + " ADD COLUMN " + col + " bytea");
        if (status == kOk)
            status = CountAll(total);
        if (status == kOk)
            status = FillColumn(number, key.spec, total, progress);
        if (status == kOk)
            status = conn.Exec("CREATE INDEX " + m_name + "_" + col + " ON " + m_name + "(" + col +
                               ", pos)");
        PgResult added;
        if (status == kOk)
            status =
                conn.Query("INSERT INTO tx_keys(number, key, name, spec) VALUES($1, $2, $3, $4)",
                           {std::to_string(m_spec.number), std::to_string(number), key.name,
                            KeySpecText(key.spec)},
                           added);
        // The other workstations hear of the key when this transaction commits.
        if (status == kOk)
            status = conn.Exec("NOTIFY tx_keys");
        return status;
    });
    if (built == kOk)
        m_extra.push_back(key);
    return built;
}

int PgTable::LoadExtraKeys(bool repair) {
    m_extra.clear();
    PgConnection& conn = m_db.Connection();
    PgResult present;
    if (int status = conn.Query("SELECT to_regclass('tx_keys') IS NOT NULL", {}, present);
        status != kOk)
        return status;
    if (present.Bytes(0, 0) != "t")
        return kOk;
    PgResult list;
    if (int status = conn.Query("SELECT key, name, spec FROM tx_keys WHERE number = $1 "
                                "ORDER BY key",
                                {std::to_string(m_spec.number)}, list);
        status != kOk)
        return status;
    for (int i = 0; i < list.Rows(); ++i) {
        ExtraKey key;
        key.name.assign(list.Bytes(i, 1));
        // Numbers follow the declared keys without a gap; anything else is not ours to walk.
        if (list.Bytes(i, 0) != std::to_string(KeyCount()) ||
            !ParseKeySpecText(std::string(list.Bytes(i, 2)), m_spec.recordLength, key.spec))
            break;
        m_extra.push_back(std::move(key));
    }
    for (size_t e = 0; repair && e < m_extra.size(); ++e) {
        const int number = int(m_spec.uniqueKeys.size() + e);
        PgResult empty;
        if (int status = conn.Query("SELECT 1 FROM " + m_name + " WHERE " + KeyColumn(number) +
                                        " IS NULL LIMIT 1",
                                    {}, empty);
            status != kOk)
            return status;
        if (empty.Rows() == 0)
            continue;
        if (int status =
                InTransaction(m_db, [&] { return FillColumn(number, m_extra[e].spec, 0, {}); });
            status != kOk)
            return status;
    }
    return kOk;
}

std::unique_ptr<BackendCursor> PgTable::NewCursor() {
    return std::make_unique<PgCursor>(shared_from_this());
}

int PgCursor::Fetch(int key, const KeyInterval& interval, Direction dir, const Row* after,
                    size_t batch, std::vector<Row>& rows, size_t& count, bool& exhausted) {
    const bool fwd = dir == Direction::Forward;
    const bool unique = m_table->IsUnique(key);
    PgParams params;
    BindInterval(params, interval);
    if (after != nullptr) {
        params.Bytes(after->key);
        if (!unique)
            params.Int32(after->pos);
    }
    // The batch size is written into the statement: with a parameter instead, the server would
    // plan every run again (a plan for an unknown limit looks too costly to keep).
    int shape = kSeekShape +
                (key * 32 + (fwd ? 16 : 0) + IntervalShape(interval) * 2 + (after != nullptr)) *
                    kBatchShapes +
                int(batch);
    PgResult result;
    int status = m_table->Run(
        shape,
        [&] {
            const std::string col = KeyColumn(key);
            SqlText sql("SELECT pos, rec, " + col + " FROM " + m_table->Name());
            IntervalWhere(sql, col, interval);
            // A unique key orders by its value alone, duplicates by value then position: the
            // orders of the key's index, so the server reads the index and stops at the limit.
            const std::string cmp = fwd ? " > " : " < ";
            if (after != nullptr) {
                // Parameters are numbered in the order they are asked for.
                const std::string afterKey = sql.Param("::bytea");
                sql += unique ? " AND " + col + cmp + afterKey
                              : " AND (" + col + ", pos)" + cmp + "(" + afterKey + ", " +
                                    sql.Param("::integer") + ")";
            }
            const std::string desc = fwd ? "" : " DESC";
            sql += " ORDER BY " + col + desc + (unique ? "" : ", pos" + desc);
            sql += " LIMIT " + std::to_string(batch);
            return sql.Text();
        },
        params, result);
    if (status != kOk)
        return status;
    count = size_t(result.Rows());
    for (size_t i = 0; i < count; ++i) {
        Row& row = rows[i];
        row.pos = result.Int32(int(i), 0);
        row.record.assign(result.Bytes(int(i), 1));
        row.key.assign(result.Bytes(int(i), 2));
    }
    exhausted = count < batch;
    return kOk;
}

} // namespace

int OpenPgDatabase(const PgLocation& location, OpenMode mode,
                   std::unique_ptr<BackendDatabase>& db) {
    auto server = std::make_unique<PgDatabase>();
    if (int status = server->Open(location, mode); status != kOk)
        return status;
    db = std::move(server);
    return kOk;
}

} // namespace tx::engine
