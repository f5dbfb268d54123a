// The positions an embedded database gives its new records, chosen by the engine instead of the
// database: a position a committed record ever held is never given again, even once that
// record is deleted, in any connection and after a crash. Choosing is bookkeeping in memory
// under the writers' turn an insert already takes: each table's highest position is read once
// (the larger of its last row and its mark), then counted up.
//
// The mark of a table (tx_positions: number, last) keeps the highest position given while the
// rows alone would forget it: it is written before the delete of a record above it, in the
// delete's own transaction, so a delete that stands leaves the mark that covers it. A position
// handed out by a transaction that rolled back is not given again by the same connection (its
// count never goes down); after a crash, or in another connection, it may be, since no
// committed record ever held it.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace tx::engine {

class SqlDatabase;

class PositionMarks {
public:
    static constexpr const char* kCreateTable =
        "CREATE TABLE IF NOT EXISTS tx_positions(number INTEGER PRIMARY KEY, "
        "last INTEGER NOT NULL)";

    explicit PositionMarks(SqlDatabase& db) : m_db(db) {}

    // The position of the next record of table `table`, under the writers' turn.
    int Next(uint32_t table, int64_t& pos);
    // The position Next gave last was not taken (a unique key refused the record).
    void Unused(uint32_t table, int64_t pos);
    // A row written with a position of its own (a copy).
    void Stored(uint32_t table, int64_t pos);
    // Under the writers' turn, before the row at `pos` is deleted in the same transaction.
    int BeforeDelete(uint32_t table, int64_t pos);
    // The highest position the table ever gave (0 for none), as the file holds it now.
    int Last(uint32_t table, int64_t& last);
    // Every position given from now on higher than `last`, kept with the transaction.
    int KeepAbove(uint32_t table, int64_t last);

    // Another connection wrote: every table's highest position is read again at its next use
    // (the counts of this connection never go down).
    void ForgetFile();
    // A transaction level was rolled back: the marks it wrote may be gone.
    void RolledBack();

private:
    struct Table {
        int64_t given = 0;  // the highest position this connection knows to be given
        int64_t kept = -1;  // the mark the file keeps; -1 when not known
        bool known = false; // `given` counts the rows and the mark as the file holds them
    };
    // The rows' and the mark's highest positions as the file holds them now.
    int ReadStored(uint32_t table, int64_t& rows, int64_t& mark);
    int Know(uint32_t table, Table& state);
    int WriteMark(uint32_t table, int64_t last);

    SqlDatabase& m_db;
    std::unordered_map<uint32_t, Table> m_tables;
};

} // namespace tx::engine
