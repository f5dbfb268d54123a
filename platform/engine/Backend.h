// The storage behind the record engine. The engine speaks to it in records, positions and
// encoded keys only, so another storage (a database server) can stand in without any change to
// the engine or the table classes. Every operation returns a tx::engine::Status.
#pragma once

#include "platform/engine/Status.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tx::engine {

// What the storage must know of a table: its number, its stored record length, whether each
// key is unique, and how many long fields it keeps apart from the record.
struct TableSpec {
    uint32_t number = 0;
    uint32_t recordLength = 0;
    std::vector<bool> uniqueKeys;
    int blobCount = 0;
};

struct Row {
    int32_t pos = -1;
    std::string record;
    std::string key; // encoded value of the key the row was found by
};

// A row as a walk hands it over: its bytes stay where the storage holds them, valid until the
// next call of the cursor that gave it or the next write of its database.
struct RowView {
    int32_t pos = -1;
    std::string_view record;
    std::string_view key;
};

inline RowView ViewOf(const Row& row) {
    return {row.pos, row.record, row.key};
}

// Encoded key values from `low` (inclusive) up to `high` (exclusive); an absent bound is open.
// `exact`: the key value equals `low` (a whole key), which a storage may look up directly.
struct KeyInterval {
    std::string low;
    std::string high;
    bool hasLow = false;
    bool hasHigh = false;
    bool exact = false;
};

// A row as stored, for copying a database: every key value and long field comes with it (an
// absent long field is not an empty one).
struct StoredRow {
    int32_t pos = -1;
    std::string record;
    std::vector<std::string> keys;
    std::vector<std::optional<std::string>> blobs;
};

enum class Direction { Forward, Backward };

// What a writer knows of the row it rewrites, so that the storage need not read it again: the
// record as stored, and for each declared key whether its value may change (the extra keys'
// the storage finds from the two records).
struct KnownRow {
    std::string_view record;
    std::vector<bool> keyMayChange;
};

struct ExtraKey;
// Records done out of total while the values of a new key are made; false stops the build.
using BuildProgress = std::function<bool(int64_t done, int64_t total)>;

// A reading position of its own over one table (one per table object), so that one walk does
// not disturb another. A storage may read ahead in bulk behind it.
class BackendCursor {
public:
    virtual ~BackendCursor() = default;
    // The first row in key order (or reverse order) inside `interval`, strictly after the
    // (key, position) of `after` when it is given. kEndOfFile when there is none.
    virtual int Seek(int key, const KeyInterval& interval, Direction dir, const Row* after,
                     RowView& row) = 0;
    // Drops what the cursor holds open or read ahead.
    virtual void Reset() = 0;
};

// Grows with every write, and every transaction boundary, of any database of this process: a
// copy of a record read before it grew may no longer be what the database holds.
uint64_t ProcessWrites();
void CountProcessWrite();

// When the values of a new extra key are made (BackendTable::AddExtraKey).
enum class KeyValues { Now, ByNextWrites };

class BackendTable {
public:
    virtual ~BackendTable() = default;
    // `keys` holds one encoded value per key of the table.
    virtual int Insert(std::string_view record, const std::vector<std::string>& keys,
                       int32_t& pos) = 0;
    // Writes only what changed: with `known`, from what it says of the row stored (the values of
    // extra keys the row may still lack, which it cannot tell, written all the same); else from
    // the row read again.
    virtual int Update(int32_t pos, std::string_view record, const std::vector<std::string>& keys,
                       const KnownRow* known = nullptr) = 0;
    virtual int Delete(int32_t pos) = 0;
    // The row at a position; `key` chooses which key's value comes with it (-1: none).
    virtual int Read(int32_t pos, int key, Row& row) = 0;
    virtual int Count(int key, const KeyInterval& interval, int64_t& count) = 0;
    virtual int CountAll(int64_t& count) = 0;
    virtual int ReadBlob(int32_t pos, int blob, std::string& data) = 0;
    virtual int WriteBlob(int32_t pos, int blob, std::string_view data) = 0;
    virtual std::unique_ptr<BackendCursor> NewCursor() = 0;

    // Keys kept beside the declared ones (ExtraKeys.h), in key-number order after them. Writes
    // take the declared keys' values only: the storage makes the extra ones from the record.
    virtual const std::vector<ExtraKey>& ExtraKeys() const = 0;
    // Adds one: the values of every record are made (progress told; stopped, nothing is kept),
    // its index built, and every write keeps it from then on. With KeyValues::ByNextWrites the
    // values are left to each record's next write, for a table about to be rewritten whole:
    // MakeMissingKeyValues makes those still missing afterwards, and opening the table for
    // writing again makes them too. Outside any transaction only (kTransactionError).
    virtual int AddExtraKey(const ExtraKey& key, const BuildProgress& progress,
                            KeyValues values) = 0;
    // The values of the extra keys that records still lack, made. Outside any transaction only.
    virtual int MakeMissingKeyValues() = 0;

    // Grows whenever a row of the table may change through this connection: every write of
    // it, every other write and every transaction boundary of the database. Other connections'
    // writes are not counted.
    virtual uint64_t RowsStamp() const { return ProcessWrites(); }

    // Copying: up to `limit` rows in position order after position `after`; a row written with
    // its own position; the highest position ever given (0 for none); and making every position
    // given from now on higher than `last`.
    virtual int ScanStored(int32_t after, size_t limit, std::vector<StoredRow>& rows) = 0;
    virtual int InsertStored(const StoredRow& row) = 0;
    virtual int LastPosition(int64_t& last) = 0;
    virtual int KeepPositionsAbove(int64_t last) = 0;
};

// How a database is opened.
enum class OpenMode {
    // Reads only: nothing is written to the file or created beside it, whatever is found.
    ReadOnly,
    // Reads and writes; a missing file becomes a new database. An existing file must be a
    // database of the engine (empty or foreign files are refused with kNotAValidFile).
    Create,
    // A private temporary table of this process: a missing or empty file becomes a new
    // database, and nothing of it has to outlive a crash (its writes are not synced).
    Temporary,
};

// One database: the tables of a dossier, or one temporary table. Transactions span every table
// of the database; nested ones are partial (savepoints).
class BackendDatabase {
public:
    virtual ~BackendDatabase() = default;
    // Opens (and, when `create`, creates) a table; kBadRecordLength when the stored table
    // has another record length than `spec`, kNotAValidFile when the database lists the table
    // but does not hold it.
    virtual int OpenTable(const TableSpec& spec, bool create,
                          std::shared_ptr<BackendTable>& table) = 0;
    // Writers are serialized: the outermost Begin waits for the transaction of any other
    // writer to end.
    virtual int Begin() = 0;
    virtual int Commit() = 0;
    // Commits the outermost transaction as one batch of a long piece of work that its caller
    // takes up again after its last batch kept, and begins the next. The batch stays whole but
    // need not reach the disk before this returns, so a crash of the system may lose it and the
    // batches after it, never part of one (a process killed loses none); the transaction's
    // closing Commit keeps them all on the disk with its own work.
    virtual int CommitBatch() {
        const int status = Commit();
        return status == kOk ? Begin() : status;
    }
    virtual int Rollback() = 0;
    virtual int Depth() const = 0;
    // Drops what the walks of the connection read ahead or keep open, so that none goes on with
    // the database as it was: before every write and transaction boundary, and whenever the
    // program waits for its user. Each walk reads again after the last row it gave.
    virtual void EndWalks() {}
    // True while this connection's open transaction keeps every other connection from writing:
    // a record it read stays as read until this process writes or the transaction ends.
    virtual bool ExcludesOtherWriters() const { return false; }
    // Full check of the storage; kOk when sound.
    virtual int Check() = 0;
    // Every table the database holds, in number order.
    virtual int ListTables(std::vector<TableSpec>& tables) = 0;
    // Record locks of this connection, keyed by table number and position: taken, waiting up
    // to `waitMs` milliseconds (0: no wait) while another connection holds it (then
    // kRecordLocked), and dropped. They go with the connection, however its process ends.
    virtual int LockRecord(uint32_t table, int32_t pos, int waitMs) = 0;
    virtual void UnlockRecord(uint32_t table, int32_t pos) = 0;
    // Whether this connection still holds a record lock it took. A server that cut the
    // connection dropped its locks with it: only those it could take again on the new
    // connection are held. An embedded database never loses one.
    virtual bool StillHoldsRecord(uint32_t, int32_t) { return true; }
    // Keeps every other connection from opening the database until LeaveAlone: true when none
    // had it open, so no other can hold a record lock while this one works alone; false, and
    // nothing changed, when another has it open or the storage cannot tell (a server).
    virtual bool TakeAlone() { return false; }
    virtual void LeaveAlone() {}
    // True while the server the database lies on cannot be reached: its connection is cut and
    // could not be made again. An embedded database never is.
    virtual bool ServerUnreachable() { return false; }
};

// The embedded storage: one SQLite database file at `path` (a file system path in UTF-8).
int OpenSqliteDatabase(const std::string& path, OpenMode mode,
                       std::unique_ptr<BackendDatabase>& db);

struct PgLocation;
// The server storage: one schema of a PostgreSQL database, reached through a service name.
int OpenPgDatabase(const PgLocation& location, OpenMode mode, std::unique_ptr<BackendDatabase>& db);

} // namespace tx::engine
