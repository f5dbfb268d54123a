// The record storage over an SQL database, once for every backend: how a table is kept (one
// row per record with a position that is never given twice, one indexed key column per key,
// the long fields beside), the catalogue that lists the tables with their layout, the extra
// keys and the walks. A backend gives only its dialect (how it spells parameters, column types
// and index columns) and its primitives (running a statement, transactions, positions, record
// locks).
//
// Tables: t<number> with the columns pos, rec (the stored record), k0..kn (encoded key values,
// compared bytewise, each with its index: rows of equal keys follow their positions, so
// duplicates keep insertion order) and b0..bm (long fields). The catalogue tx_tables keeps each
// table's record length and key layout, so that a stored table that does not match the
// dictionary is refused; tx_keys lists the extra keys (ExtraKeys.h); tx_markers keeps the
// markers (name, value), made at the first one written. SQL text is built from
// numbers the storage formats itself; every value is a bound parameter.
//
// On a server a failed statement spoils the whole transaction around it, so there writes that
// may meet a duplicate key never raise the error (an insert does nothing on conflict, an update
// checks the unique keys in the same statement). The embedded database undoes only the
// statement that failed: its insert meets the unique key's error, which costs nothing when
// there is none.
#pragma once

#include "platform/engine/Backend.h"
#include "platform/engine/SqlStatement.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tx::engine {

class RowStream;
class SqlTable;

class SqlDatabase : public BackendDatabase {
public:
    // Makes the catalogue of a new database.
    static constexpr const char* kCreateCatalogue =
        "CREATE TABLE IF NOT EXISTS tx_tables(number INTEGER PRIMARY KEY, "
        "reclen INTEGER NOT NULL, layout TEXT NOT NULL)";

    int OpenTable(const TableSpec& spec, bool create, std::shared_ptr<BackendTable>& table) final;
    int ListTables(std::vector<TableSpec>& tables) final;
    // Records that the rows of a table are from now on `length` bytes long, in the current
    // transaction: the caller rewrites every row in the new layout before it commits. Table
    // objects opened before keep the length they were opened with.
    int SetRecordLength(uint32_t number, uint32_t length);
    // Records that the table of `spec` now has the keys `spec` gives, in the current
    // transaction: the caller made their columns and values (DeclaredKeys.h).
    int SetKeyLayout(const TableSpec& spec);
    int Depth() const final { return m_depth; }
    // Markers: named values kept beside the tables and written in the current transaction, so
    // that a long piece of work committed in parts finds, after a crash, where its last
    // committed part ended. `found` is false when the name has none.
    int ReadMarker(const std::string& name, std::string& value, bool& found);
    int WriteMarker(const std::string& name, std::string_view value);
    int RemoveMarker(const std::string& name);
    // Every marker (name, value), in name order, for copying a database.
    int ListMarkers(std::vector<std::pair<std::string, std::string>>& markers);
    // The engine's own version text ("3.45.1" for the embedded library, the server's for a
    // server).
    int ReadEngineVersion(std::string& text);

    bool IsReadOnly() const { return m_readOnly; }
    // Every write, and every transaction boundary, makes the rows that walks read ahead stale.
    void BeforeWrite() {
        EndWalks();
        CountProcessWrite();
        m_anyWrite = ++m_stamp;
    }
    // A write that changes rows of one table only: its stamp (SqlTable::RowsStamp) grows.
    void BeforeRowWrite(uint64_t& tableStamp) {
        EndWalks();
        CountProcessWrite();
        tableStamp = ++m_stamp;
    }
    // The stamp of the last write that may have changed rows of any table.
    uint64_t AnyWriteStamp() const { return m_anyWrite; }
    void EndWalks() final {
        ++m_writes;
        CloseStreams();
    }
    // Grows with every write, transaction boundary and EndWalks.
    uint64_t Writes() const { return m_writes; }

    // ---- The dialect ----
    // Parameter `number` (from 1) of type `type` as a statement writes it.
    virtual std::string Placeholder(int number, SqlType type) const = 0;
    // The column type of records, key values and long fields.
    virtual const char* BytesType() const = 0;
    // The definition of the position column: an integer key whose values are never given twice.
    virtual const char* PositionColumn() const = 0;
    // The columns of the index of key column `column`, in parentheses: duplicates must be found
    // in position order.
    virtual std::string IndexColumns(const std::string& column, bool unique) const = 0;
    // The condition "(column, pos) after (key, pos)" in the walk's direction, its values given
    // as `key` and `pos` placeholders.
    virtual std::string AfterKeyAndPosition(const std::string& column, bool forward,
                                            const std::string& key,
                                            const std::string& pos) const = 0;
    // At most this many parameters in one statement.
    virtual size_t MaxParams() const = 0;
    // The largest batch a walk reads ahead.
    virtual size_t ReadAheadRows() const = 0;
    // A statement whose one value is the engine's version text.
    virtual const char* EngineVersionQuery() const = 0;

    // ---- The primitives ----
    // Runs the statement called `name`, which `sql` makes the first time the connection meets
    // that name (a name always stands for the same text); `rows` sees each row of the result
    // and `changed` receives the rows a write changed.
    virtual int Run(const std::string& name, const std::function<std::string()>& sql,
                    const SqlArgs& args, const SqlRows& rows = {}, int64_t* changed = nullptr) = 0;
    // Runs the query called `name` whose columns are a position, a record and a key value,
    // into rows[0..count) (rows holds room for every row the query can give), reusing their
    // storage: what a walk reads ahead, row after row.
    virtual int RunRows(const std::string& name, const std::function<std::string()>& sql,
                        const SqlArgs& args, std::vector<Row>& rows, size_t& count);
    // The same query left open, its rows stepped one at a time by a walk (ReadAheadCursor.h),
    // with copies of `args`; null (status kOk) when the backend reads in batches only.
    virtual int OpenRowStream(const std::string& name, const std::function<std::string()>& sql,
                              const SqlArgs& args, std::unique_ptr<RowStream>& stream);
    // Ends every query OpenRowStream left open.
    virtual void CloseStreams() {}
    // Runs the insert of one row called `name`, whose plain INSERT statement `sql` makes (the
    // backend adds what it needs to learn the new row's position): `pos` receives that
    // position, -1 when a unique key was taken and nothing was written, or kPositionTaken when
    // the position the statement gives was.
    static constexpr int64_t kPositionTaken = -2;
    virtual int RunInsert(const std::string& name, const std::function<std::string()>& sql,
                          const SqlArgs& args, int64_t& pos) = 0;
    // A statement without parameters or results (schema changes).
    virtual int Exec(const std::string& sql) = 0;
    // Whether the database holds a table of that name.
    virtual int HasTable(const std::string& name, bool& has) = 0;
    // Brackets every write: the storage may make the writer wait for its turn and follow the
    // extra keys another connection added.
    virtual int BeginWrite() = 0;
    virtual void EndWrite() = 0;
    // The highest position table `table` ever gave (0 for none), and making every position it
    // gives from now on higher than `last`.
    virtual int LastPosition(uint32_t table, int64_t& last) = 0;
    virtual int KeepPositionsAbove(uint32_t table, int64_t last) = 0;
    // Positions the storage chooses before an insert, under the writers' turn (0: the database
    // gives it as it inserts); one chosen and not taken, since a unique key refused the row, or
    // taken by another connection's row, which it learns of so that it chooses again.
    virtual int ChoosePosition(uint32_t, int64_t& pos) {
        pos = 0;
        return kOk;
    }
    virtual void PositionNotTaken(uint32_t, int64_t) {}
    virtual void PositionTakenElsewhere(uint32_t) {}
    // A row written with a position of its own (a copy), and one about to be deleted in the
    // current transaction, under the writers' turn.
    virtual void PositionStored(uint32_t, int64_t) {}
    virtual int BeforeDelete(uint32_t, int64_t) { return kOk; }
    // Inside the transaction that adds an extra key: lets the other connections know.
    virtual int AnnounceExtraKey() { return kOk; }

protected:
    // Every open table reads its extra keys again: another connection added one.
    void ReloadExtraKeys();

    bool m_readOnly = false;
    int m_depth = 0;

private:
    // The catalogue entry of `spec`, checked against it: kFileNotFound when absent,
    // kBadRecordLength when it does not match, kNotAValidFile when the table is listed but
    // not held.
    int FindInCatalogue(const TableSpec& spec);
    int CreateTable(const TableSpec& spec);

    uint64_t m_writes = 0;
    uint64_t m_stamp = 0;
    uint64_t m_anyWrite = 0;
    // Every table opened once stays known for the connection's life: opening it again (a table
    // object made for one lookup) costs neither the catalogue check nor its extra keys' reading.
    std::map<uint32_t, std::shared_ptr<SqlTable>> m_tables;
};

// The name of the SQL table of table number `number`.
std::string TableName(uint32_t number);

// The writers' turn for as long as it lives (SqlDatabase::BeginWrite).
class WriteTurn {
public:
    explicit WriteTurn(SqlDatabase& db) : m_db(db), m_status(db.BeginWrite()) {}
    ~WriteTurn() {
        if (m_status == kOk)
            m_db.EndWrite();
    }
    WriteTurn(const WriteTurn&) = delete;
    WriteTurn& operator=(const WriteTurn&) = delete;
    int Status() const { return m_status; }

private:
    SqlDatabase& m_db;
    int m_status;
};

} // namespace tx::engine
