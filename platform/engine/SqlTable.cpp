// The storage algorithm of one table, in terms of its database's dialect and primitives.
#include "platform/engine/SqlTable.h"

#include "platform/engine/ReadAheadCursor.h"
#include "platform/engine/SqlDatabase.h"

#include <algorithm>

namespace tx::engine {

namespace {

// Statement shapes of a table; each is one statement text per table.
enum Shape : int {
    // The number ends up in the statement's name, so two texts of one table must not share a
    // number: a new shape, or a wider range for an old one, has to stay clear of the ranges next
    // to it.
    kDeleteShape = 3,
    kCountAllShape,
    kExistsShape,
    kScanStoredShape,
    kInsertStoredShape,
    kUndoInsertShape,
    // Each extra key takes two numbers, without and with a chosen position: three extra keys and a
    // chosen position give 10 + 6 + 1 = 17.
    kInsertShape = 10,      // + extra keys * 2 (kMaxExtraKeys at most)
    // The + 1 makes room for key -1, a read of the record alone: it gets 100, key 0 gets 101.
    kReadShape = 100,       // + key + 1
    kCountShape = 1000,     // + key * 8 + interval shape
    kReadBlobShape = 3000,  // + blob
    kWriteBlobShape = 4000, // + blob
    kFillScanShape = 4500,  // + key
    kFillWriteShape = 4750, // + key
    kSeekShape = 5000 // + (key * 32 + direction, interval, continuation) * kBatchShapes + batch
};
// The batch is the lowest part of a seek's number, so a limit of 4096 or more would run into the
// numbers of the next combination.
constexpr int kBatchShapes = 4096; // more than any batch a walk reads

// Which of the interval's bounds are given (0 to 4).
int IntervalShape(const KeyInterval& iv) {
    // Low alone gives 2, high alone 1, both 3, none 0. An exact interval is 4 whatever its flags
    // say, just as the two functions below look at `exact` first.
    return iv.exact ? 4 : (iv.hasLow ? 2 : 0) + (iv.hasHigh ? 1 : 0);
}

// The interval's conditions on `col`, each after " WHERE " or " AND ".
void IntervalWhere(SqlText& sql, const std::string& col, const KeyInterval& iv, bool& where) {
    // Adds one comparison and takes the next parameter number for it. Setting `where` makes
    // whatever follows, here or in the caller, go on with AND.
    auto condition = [&](const char* op) {
        sql += (where ? " AND " : " WHERE ") + col + op + sql.Param(SqlType::Bytes);
        where = true;
    };
    // An exact interval is one equality with a single parameter; its value is held in `low`, as
    // the binding below shows.
    if (iv.exact)
        return condition(" = ");
    if (iv.hasLow)
        condition(" >= ");
    if (iv.hasHigh)
        condition(" < ");
}

// Binds the values in the order in which IntervalWhere numbers its parameters: the exact value
// alone, or low and then high. The two must change together, or a bound lands on the wrong
// comparison.
void BindInterval(SqlArgs& args, const KeyInterval& iv) {
    if (iv.hasLow || iv.exact)
        args.Bytes(iv.low);
    if (iv.hasHigh && !iv.exact)
        args.Bytes(iv.high);
}

// A walk over one table: a query kept open where the database keeps one, else batches.
class SqlCursor : public ReadAheadCursor {
public:
    // The base is initialised before the member, so `table` still holds its pointer when the
    // database is asked how many rows to read ahead.
    explicit SqlCursor(std::shared_ptr<SqlTable> table)
        : ReadAheadCursor(table->Db().ReadAheadRows()), m_table(std::move(table)) {}

protected:
    int Fetch(int key, const KeyInterval& interval, Direction dir, const Row* after, size_t batch,
              std::vector<Row>& rows, size_t& count, bool& exhausted) override;
    int OpenStream(int key, const KeyInterval& interval, Direction dir, const Row* after,
                   std::unique_ptr<RowStream>& stream) override;
    uint64_t Writes() const override { return m_table->Db().Writes(); }
    size_t KeyCount() const override { return m_table->KeyCount(); }

private:
    // The walk's query (at most `limit` rows, 0 for all), its statement's name and arguments,
    // which refer to `after` and to `left`, the part of the interval left after it.
    std::function<std::string()> Query(int key, const KeyInterval& interval, Direction dir,
                                       const Row* after, size_t limit, KeyInterval& left,
                                       std::string& name, SqlArgs& args) const;

    // Shared, so that the table lives as long as a walk over it; the text builder that Query
    // returns holds a bare pointer and relies on this.
    std::shared_ptr<SqlTable> m_table;
};

// How a walk goes on after the row it gave last.
enum Continuation : int { kFromStart, kAfterKey, kAfterKeyAndPosition };

// The interval left after `after`, and what the walk still needs of `after`: a bound of the
// interval that the continuation implies is dropped, and so is the continuation that the
// interval implies. With two lower (or upper) bounds on one column the database seeks on one
// of them and tests the other row by row, so a walk in a key range would slow down the deeper
// it goes.
Continuation Narrow(KeyInterval& iv, bool fwd, bool unique, const Row* after) {
    if (after == nullptr)
        return kFromStart;
    // With a unique key the value alone tells where the walk stands. Among duplicates the position
    // is needed too, or the remaining rows of the same value would be skipped.
    const Continuation general = unique ? kAfterKey : kAfterKeyAndPosition;
    // The equality is kept as it is: among duplicates the continuation then moves on by position
    // within the one value.
    if (iv.exact)
        return general;
    if (fwd && iv.hasLow) {
        // The last row lies before the interval, so nothing in the interval has been passed yet.
        // With low "c" and a last key "a", the walk starts at "c" and the continuation is dropped.
        if (after->key < iv.low)
            return kFromStart;
        // With low "c" and a last key "f", whatever comes after "f" is also at or above "c", so
        // the lower bound adds nothing. An upper bound stays, since it is what ends the walk.
        iv.hasLow = false;
    }
    if (!fwd && iv.hasHigh) {
        // The upper bound is exclusive, hence >= here against < above: with high "m" and a last
        // key "m", every row of the interval is still to come.
        if (after->key >= iv.high)
            return kFromStart;
        iv.hasHigh = false;
    }
    return general;
}

// A unique key orders by its value alone, duplicates by value then position: the orders of the
// key's index, so the database reads the index and stops at the batch's end. The batch size is
// written into the statement: with a parameter instead, a server would plan every run again.
std::function<std::string()> SqlCursor::Query(int key, const KeyInterval& interval, Direction dir,
                                              const Row* after, size_t limit, KeyInterval& left,
                                              std::string& name, SqlArgs& args) const {
    const bool fwd = dir == Direction::Forward;
    const bool unique = m_table->IsUnique(key);
    // Narrowed in the caller's copy, because the arguments keep views of its bounds: the caller
    // holds `left` until the statement has run.
    left = interval;
    const Continuation continuation = Narrow(left, fwd, unique, after);
    // The values go in as the text below asks for them: the bounds that are left, then the last
    // key, then its position.
    BindInterval(args, left);
    if (continuation != kFromStart)
        args.Bytes(after->key);
    if (continuation == kAfterKeyAndPosition)
        args.Int32(after->pos);
    // Below the key's 32 come 16 for forward and at most 4 * 3 + 2 = 14 for the rest, so no two
    // combinations meet. Unique key 1, backward, with a low bound, after a key, 100 rows: (32 + 0
    // + 6 + 1) * 4096 + 100 + 5000 = 164844.
    const int shape =
        kSeekShape +
        (key * 32 + (fwd ? 16 : 0) + IntervalShape(left) * 3 + continuation) * kBatchShapes +
        int(limit);
    name = m_table->StatementName(std::to_string(shape));
    // The narrowed interval is captured by value, so the text is built from the same bounds that
    // the shape number was made of.
    return [table = m_table.get(), key, fwd, unique, left, continuation, limit] {
        const std::string col = KeyColumn(key);
        SqlText sql = table->Sql("SELECT pos, rec, " + col + " FROM " + table->Name());
        bool where = false;
        IntervalWhere(sql, col, left, where);
        // The interval may have left no condition at all, for instance when its one bound was
        // dropped, and then the continuation opens the WHERE itself.
        if (continuation != kFromStart)
            sql += where ? " AND " : " WHERE ";
        if (continuation == kAfterKey)
            sql += col + (fwd ? " > " : " < ") + sql.Param(SqlType::Bytes);
        if (continuation == kAfterKeyAndPosition) {
            // The key's parameter is asked for in a statement of its own: as two arguments of one
            // call, the order of the two requests would be unspecified, and the numbers could come
            // out swapped against the bound values.
            const std::string afterKey = sql.Param(SqlType::Bytes);
            sql += table->Db().AfterKeyAndPosition(col, fwd, afterKey, sql.Param(SqlType::Int32));
        }
        // Both columns turn round together, so a backward walk gives duplicates in the exact
        // reverse of the forward order.
        const std::string desc = fwd ? "" : " DESC";
        sql += " ORDER BY " + col + desc + (unique ? "" : ", pos" + desc);
        // Without a limit the text suits a query that is kept open and read as far as the walk
        // goes.
        if (limit > 0)
            sql += " LIMIT " + std::to_string(limit);
        return sql.Text();
    };
}

int SqlCursor::Fetch(int key, const KeyInterval& interval, Direction dir, const Row* after,
                     size_t batch, std::vector<Row>& rows, size_t& count, bool& exhausted) {
    // These stay in scope for the whole run: `args` holds views into `left`, and into the row
    // `after` that the caller owns.
    KeyInterval left;
    std::string name;
    SqlArgs args;
    const auto sql = Query(key, interval, dir, after, batch, left, name, args);
    const int status = m_table->Db().RunRows(name, sql, args, rows, count);
    // A short batch means that no rows are left. A full one leaves that open: with 200 rows and
    // batches of 100, it takes a third fetch, of 0 rows, to show the end.
    exhausted = count < batch;
    return status;
}

int SqlCursor::OpenStream(int key, const KeyInterval& interval, Direction dir, const Row* after,
                          std::unique_ptr<RowStream>& stream) {
    KeyInterval left;
    std::string name;
    SqlArgs args;
    // The limit of 0 asks for all the remaining rows in one query.
    const auto sql = Query(key, interval, dir, after, 0, left, name, args);
    return m_table->Db().OpenRowStream(name, sql, args, stream);
}

// One character per key ('1' when its value changes) when `record` replaces the one `known`
// describes: the declared keys as it tells, the extra ones by the bytes they are made of, or
// every extra one when the stored row may still lack its value (`extraMayLack`).
std::string KnownChanges(const KnownRow& known, std::string_view record, bool same,
                         const std::vector<ExtraKey>& extra, bool extraMayLack) {
    // The declared keys come first and the extra ones after them, as their columns are numbered.
    // With two declared keys of which the second may change, and one extra key whose bytes are the
    // same, the result is "010".
    const size_t declared = known.keyMayChange.size();
    std::string changes(declared + extra.size(), '0');
    for (size_t k = 0; k < declared; ++k)
        if (known.keyMayChange[k])
            changes[k] = '1';
    const auto* was = reinterpret_cast<const unsigned char*>(known.record.data());
    const auto* now = reinterpret_cast<const unsigned char*>(record.data());
    // An unchanged record cannot change an extra key, so the loop is skipped for it unless values
    // may be lacking. The sizes are compared before the bytes because KeyBytesDiffer is given a
    // single length for both records.
    for (size_t e = 0; (!same || extraMayLack) && e < extra.size(); ++e)
        if (extraMayLack || known.record.size() != record.size() ||
            KeyBytesDiffer(extra[e].spec, was, now, uint32_t(record.size())))
            changes[declared + e] = '1';
    return changes;
}

} // namespace

// Declared and extra keys share one numbering: in a table with two declared keys, k0 and k1, the
// first extra key is k2.
std::string KeyColumn(int key) {
    return "k" + std::to_string(key);
}

// Runs `work` as a whole or not at all. If it fails, its own status is returned and not the
// rollback's; if it succeeds, the result is that of the commit, so kOk means committed at this
// level.
int InTransaction(BackendDatabase& db, const std::function<int()>& work) {
    if (int status = db.Begin(); status != kOk)
        return status;
    int status = work();
    if (status == kOk)
        return db.Commit();
    db.Rollback();
    return status;
}

SqlTable::SqlTable(SqlDatabase& db, const TableSpec& spec)
    : m_db(db), m_spec(spec), m_name("t" + std::to_string(spec.number)) {}

// The numbering asks the database by reference for its spelling of each parameter, so the text
// object must not outlive the database.
SqlText SqlTable::Sql(std::string text) const {
    const SqlDatabase& db = m_db;
    return SqlText([&db](int number, SqlType type) { return db.Placeholder(number, type); },
                   std::move(text));
}

int SqlTable::Run(int shape, const std::function<std::string()>& sql, const SqlArgs& args,
                  const SqlRows& rows, int64_t* changed) {
    return Run(std::to_string(shape), sql, args, rows, changed);
}

int SqlTable::Run(const std::string& shape, const std::function<std::string()>& sql,
                  const SqlArgs& args, const SqlRows& rows, int64_t* changed) {
    return m_db.Run(StatementName(shape), sql, args, rows, changed);
}

// The table's name keeps equal shapes of different tables apart: a delete is "t7_3" in table 7 and
// "t8_3" in table 8.
std::string SqlTable::StatementName(const std::string& shape) const {
    return m_name + "_" + shape;
}

// Needs the table to be owned by a shared_ptr already, since the cursor takes a share in it.
std::unique_ptr<BackendCursor> SqlTable::NewCursor() {
    return std::make_unique<SqlCursor>(shared_from_this());
}

int SqlTable::Insert(std::string_view record, const std::vector<std::string>& declared,
                     int32_t& pos) {
    // Taken first, so that the extra keys the write makes are those of the schema it writes in.
    WriteTurn turn(m_db);
    if (turn.Status() != kOk)
        return turn.Status();
    std::vector<std::string> withExtra;
    if (!m_extra.empty())
        withExtra = WithExtraKeys(declared, m_extra, record);
    // The declared keys are used directly when there are no others, which saves copying them.
    // Either way the strings outlive the loop, as the arguments only view them.
    const std::vector<std::string>& keys = m_extra.empty() ? declared : withExtra;
    m_db.BeforeRowWrite(m_written);
    // Ends up as the position the row got, as kPositionTaken, or as another negative number when
    // the row was refused for a duplicate key.
    int64_t given = -1;
    // A second try only when another connection took the position chosen, which the storage
    // then reads again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Left at 0, it means that the database numbers the row itself; the statement then names
        // no position column and has one parameter less.
        int64_t chosen = 0;
        if (int status = m_db.ChoosePosition(m_spec.number, chosen); status != kOk)
            return status;
        // Positions are 32-bit: a table that has used them all takes no more records.
        if (chosen > INT32_MAX) {
            m_db.PositionNotTaken(m_spec.number, chosen);
            return kDiskFull;
        }
        SqlArgs args;
        args.Reserve(keys.size() + 2);
        // Position, record, keys: the order in which the text below numbers them.
        if (chosen > 0)
            args.Int64(chosen);
        args.Bytes(record);
        for (const std::string& key : keys)
            args.Bytes(key);
        // The count of extra keys is part of the number because adding a key lengthens the column
        // list, and the old name must not stand for the new text.
        const int shape = kInsertShape + int(m_extra.size()) * 2 + (chosen > 0 ? 1 : 0);
        int status = m_db.RunInsert(
            StatementName(std::to_string(shape)),
            [&] {
                SqlText sql = Sql("INSERT INTO " + m_name + (chosen > 0 ? "(pos, rec" : "(rec"));
                std::string values = chosen > 0 ? sql.Param(SqlType::Int64) + ", " : "";
                values += sql.Param(SqlType::Bytes);
                for (size_t k = 0; k < keys.size(); ++k) {
                    sql += ", " + KeyColumn(int(k));
                    values += ", " + sql.Param(SqlType::Bytes);
                }
                sql += ") VALUES(" + values + ")";
                return sql.Text();
            },
            args, given);
        if (status != kOk || given != SqlDatabase::kPositionTaken) {
            // The chosen position did not go into the table, whether through an error or a
            // duplicate, and the database that handed it out is told before the outcome is
            // returned.
            if (chosen > 0 && given != chosen)
                m_db.PositionNotTaken(m_spec.number, chosen);
            if (status != kOk)
                return status;
            break;
        }
        m_db.PositionTakenElsewhere(m_spec.number);
    }
    // Taken on both tries. This is tested apart from the other negative results so that it is not
    // reported as a duplicate key.
    if (given == SqlDatabase::kPositionTaken)
        return kIoError;
    if (given < 0)
        return kDuplicateKey;
    // Possible where the database numbered the row itself, as a chosen position was checked before
    // the insert. A row at 2147483648 could not be named by the 32-bit `pos`, so it is deleted
    // again, through a 64-bit parameter.
    if (given > INT32_MAX) {
        Run(
            kUndoInsertShape,
            [&] {
                SqlText sql = Sql("DELETE FROM " + m_name + " WHERE pos = ");
                sql += sql.Param(SqlType::Int64);
                return sql.Text();
            },
            SqlArgs().Int64(given));
        return kDiskFull;
    }
    pos = int32_t(given);
    return kOk;
}

int SqlTable::ReadStored(int32_t pos, std::string& record,
                         std::vector<std::optional<std::string>>& keys, bool& found) {
    const size_t count = KeyCount();
    found = false;
    // The key count is in the name because the column list grows with each extra key: "stored2"
    // becomes "stored3".
    return Run(
        "stored" + std::to_string(count),
        [&] {
            SqlText sql = Sql("SELECT rec");
            for (size_t k = 0; k < count; ++k)
                sql += ", " + KeyColumn(int(k));
            sql += " FROM " + m_name + " WHERE pos = " + sql.Param(SqlType::Int32);
            return sql.Text();
        },
        SqlArgs().Int32(pos),
        [&](const SqlRow& row) {
            found = true;
            record.assign(row.Bytes(0));
            keys.resize(count);
            // A NULL column is one whose value has not been made yet. It is kept apart from an
            // empty string, so that Update sees it as a difference and fills it.
            for (size_t k = 0; k < count; ++k)
                if (row.IsNull(int(1 + k)))
                    keys[k].reset();
                else
                    keys[k] = std::string(row.Bytes(int(1 + k)));
        });
}

// Only what changed is written: the database rewrites the index of every key column a
// statement sets, even to the value it had, and a record is often written back with most of
// its keys (or all of it) as they were.
int SqlTable::Update(int32_t pos, std::string_view record, const std::vector<std::string>& declared,
                     const KnownRow* known) {
    // The turn is taken before the stored row is read, so that the comparison below still holds
    // when the statement runs.
    WriteTurn turn(m_db);
    if (turn.Status() != kOk)
        return turn.Status();
    const std::vector<std::string> keys = WithExtraKeys(declared, m_extra, record);
    // One character per key: '1' when its value changes.
    std::string changes(keys.size(), '0');
    bool same = false;
    // A caller that knows other keys than this table's is not taken at its word.
    if (known != nullptr && known->keyMayChange.size() == m_spec.uniqueKeys.size()) {
        same = known->record == record;
        changes = KnownChanges(*known, record, same, m_extra, m_extraMayLack);
    } else {
        // Without usable knowledge from the caller the stored row is read and compared key by key,
        // which also finds out whether the position exists.
        std::string storedRecord;
        std::vector<std::optional<std::string>> storedKeys;
        bool found = false;
        if (int status = ReadStored(pos, storedRecord, storedKeys, found); status != kOk)
            return status;
        if (!found)
            return kBadPosition;
        for (size_t k = 0; k < keys.size(); ++k)
            if (!storedKeys[k] || *storedKeys[k] != keys[k])
                changes[k] = '1';
        same = storedRecord == record;
    }
    // Nothing to write: this returns before BeforeRowWrite, so a record written back as it was
    // does not count as a row write.
    if (same && changes.find('1') == std::string::npos)
        return kOk;
    // Record, changed keys in ascending order, position: the text below asks for its parameters in
    // the same order and skips the same keys.
    SqlArgs args;
    args.Bytes(record);
    for (size_t k = 0; k < keys.size(); ++k)
        if (changes[k] == '1')
            args.Bytes(keys[k]);
    args.Int32(pos);
    m_db.BeforeRowWrite(m_written);
    int64_t changed = 0;
    // Each pattern of changes is a statement of its own. In table 7 with three keys, a change of
    // the middle one alone runs "t7_update010" with three parameters: record, k1 and position.
    int status = Run(
        "update" + changes,
        [&] {
            SqlText sql = Sql("UPDATE " + m_name + " SET rec = ");
            sql += sql.Param(SqlType::Bytes);
            std::vector<std::string> values(keys.size());
            for (size_t k = 0; k < keys.size(); ++k)
                if (changes[k] == '1') {
                    // The spelling is kept because the duplicate test further down names the same
                    // parameter again; asking anew would number one that has no value bound to it.
                    values[k] = sql.Param(SqlType::Bytes);
                    sql += ", " + KeyColumn(int(k)) + " = " + values[k];
                }
            const std::string at = sql.Param(SqlType::Int32);
            sql += " WHERE pos = " + at;
            // The duplicate test is part of the statement, so a value held by another row makes it
            // change no rows instead of breaking the unique index. The row itself is left out by
            // its position. Keys that stay as they were need no test.
            for (size_t k = 0; k < keys.size(); ++k)
                if (changes[k] == '1' && IsUnique(int(k)))
                    sql += " AND NOT EXISTS (SELECT 1 FROM " + m_name + " d WHERE d." +
                           KeyColumn(int(k)) + " = " + values[k] + " AND d.pos <> " + at + ")";
            return sql.Text();
        },
        args, {}, &changed);
    if (status != kOk || changed > 0)
        return status;
    // The record was there when this writer took its turn: nothing changed for a duplicate.
    return kDuplicateKey;
}

int SqlTable::Delete(int32_t pos) {
    WriteTurn turn(m_db);
    if (turn.Status() != kOk)
        return turn.Status();
    m_db.BeforeRowWrite(m_written);
    // Comes while the row is still in the table, and a failure here leaves it there.
    if (int status = m_db.BeforeDelete(m_spec.number, pos); status != kOk)
        return status;
    int64_t changed = 0;
    int status = Run(
        kDeleteShape,
        [&] {
            SqlText sql = Sql("DELETE FROM " + m_name + " WHERE pos = ");
            sql += sql.Param(SqlType::Int32);
            return sql.Text();
        },
        SqlArgs().Int32(pos), {}, &changed);
    // The delete itself succeeds on a position that has no row; the count of changed rows is what
    // tells.
    if (status == kOk && changed == 0)
        return kBadPosition;
    return status;
}

int SqlTable::Read(int32_t pos, int key, Row& row) {
    bool found = false;
    // A negative key asks for the record without a key value, and the caller's `row.key` is then
    // emptied so that no value of an earlier read stays in it.
    int status = Run(
        kReadShape + key + 1,
        [&] {
            std::string cols = key >= 0 ? ", " + KeyColumn(key) : std::string();
            SqlText sql = Sql("SELECT pos, rec" + cols + " FROM " + m_name + " WHERE pos = ");
            sql += sql.Param(SqlType::Int32);
            return sql.Text();
        },
        SqlArgs().Int32(pos),
        [&](const SqlRow& stored) {
            found = true;
            row.pos = int32_t(stored.Int(0));
            row.record.assign(stored.Bytes(1));
            if (key >= 0)
                row.key.assign(stored.Bytes(2));
            else
                row.key.clear();
        });
    if (status != kOk)
        return status;
    // A query that finds no row still succeeds, so the missing position is known from the callback
    // not having been called.
    return found ? kOk : kBadPosition;
}

int SqlTable::Count(int key, const KeyInterval& interval, int64_t& count) {
    SqlArgs args;
    BindInterval(args, interval);
    count = 0;
    // Eight numbers per key leave room for the interval shapes 0 to 4: key 2 with both bounds is
    // 1000 + 16 + 3 = 1019.
    return Run(
        kCountShape + key * 8 + IntervalShape(interval),
        [&] {
            SqlText sql = Sql("SELECT count(*) FROM " + m_name);
            bool where = false;
            IntervalWhere(sql, KeyColumn(key), interval, where);
            return sql.Text();
        },
        args, [&](const SqlRow& row) { count = row.Int(0); });
}

int SqlTable::CountAll(int64_t& count) {
    count = 0;
    return Run(
        kCountAllShape, [&] { return "SELECT count(*) FROM " + m_name; }, SqlArgs(),
        [&](const SqlRow& row) { count = row.Int(0); });
}

int SqlTable::ReadBlob(int32_t pos, int blob, std::string& data) {
    // The index becomes part of a column name and of the shape number, so it is checked before
    // either is made.
    if (blob < 0 || blob >= m_spec.blobCount)
        return kBadKeyNumber;
    bool found = false;
    data.clear();
    int status = Run(
        kReadBlobShape + blob,
        [&] {
            SqlText sql =
                Sql("SELECT b" + std::to_string(blob) + " FROM " + m_name + " WHERE pos = ");
            sql += sql.Param(SqlType::Int32);
            return sql.Text();
        },
        SqlArgs().Int32(pos),
        [&](const SqlRow& row) {
            found = true;
            data.assign(row.Bytes(0));
        });
    if (status != kOk)
        return status;
    // An empty blob and a missing row both leave `data` empty; `found` tells them apart.
    return found ? kOk : kBadPosition;
}

int SqlTable::WriteBlob(int32_t pos, int blob, std::string_view data) {
    if (blob < 0 || blob >= m_spec.blobCount)
        return kBadKeyNumber;
    WriteTurn turn(m_db);
    if (turn.Status() != kOk)
        return turn.Status();
    m_db.BeforeRowWrite(m_written);
    int64_t changed = 0;
    // The new bytes are bound before the position, as the SET clause comes first in the text.
    int status = Run(
        kWriteBlobShape + blob,
        [&] {
            SqlText sql = Sql("UPDATE " + m_name + " SET b" + std::to_string(blob) + " = ");
            sql += sql.Param(SqlType::Bytes);
            sql += " WHERE pos = " + sql.Param(SqlType::Int32);
            return sql.Text();
        },
        SqlArgs().Bytes(data).Int32(pos), {}, &changed);
    // No row changed means that no record has this position; the blob is not kept anywhere.
    if (status == kOk && changed == 0)
        return kBadPosition;
    return status;
}

// Gives the rows in pages: the caller passes the last position it got as `after`, and the page
// starts beyond it. Only the declared keys are read, since an extra key's value can be made again
// from the record.
int SqlTable::ScanStored(int32_t after, size_t limit, std::vector<StoredRow>& rows) {
    const size_t keys = m_spec.uniqueKeys.size();
    const size_t blobs = size_t(m_spec.blobCount);
    rows.clear();
    return Run(
        kScanStoredShape,
        [&] {
            SqlText sql = Sql("SELECT pos, rec");
            for (size_t k = 0; k < keys; ++k)
                sql += ", " + KeyColumn(int(k));
            for (size_t b = 0; b < blobs; ++b)
                sql += ", b" + std::to_string(b);
            sql += " FROM " + m_name + " WHERE pos > " + sql.Param(SqlType::Int32);
            sql += " ORDER BY pos LIMIT " + sql.Param(SqlType::Int32);
            return sql.Text();
        },
        SqlArgs().Int32(after).Int32(int32_t(limit)),
        [&](const SqlRow& stored) {
            StoredRow& row = rows.emplace_back();
            row.pos = int32_t(stored.Int(0));
            row.record.assign(stored.Bytes(1));
            for (size_t k = 0; k < keys; ++k)
                row.keys.emplace_back(stored.Bytes(int(2 + k)));
            for (size_t b = 0; b < blobs; ++b) {
                // Position and record take columns 0 and 1, then come the keys and the blobs: with
                // two keys, blob 0 is column 4.
                const int col = int(2 + keys + b);
                // A blob that was never written stays an empty optional, distinct from a blob of
                // no bytes, and InsertStored puts it back as NULL.
                if (stored.IsNull(col))
                    row.blobs.emplace_back();
                else
                    row.blobs.emplace_back(std::string(stored.Bytes(col)));
            }
        });
}

int SqlTable::InsertStored(const StoredRow& row) {
    const size_t keys = m_spec.uniqueKeys.size();
    const size_t blobs = size_t(m_spec.blobCount);
    // The statement is built for the table's own counts, so a row with more or fewer values would
    // not match its parameters. The 2 stands for position and record.
    if (row.keys.size() != keys || row.blobs.size() != blobs || 2 + keys + blobs > m_db.MaxParams())
        return kBadRecordLength;
    WriteTurn turn(m_db);
    if (turn.Status() != kOk)
        return turn.Status();
    SqlArgs args;
    args.Int32(row.pos).Bytes(row.record);
    for (const std::string& key : row.keys)
        args.Bytes(key);
    for (const auto& blob : row.blobs)
        blob ? args.Bytes(*blob) : args.NullBytes();
    m_db.BeforeRowWrite(m_written);
    const int status = Run(
        kInsertStoredShape,
        [&] {
            SqlText sql = Sql("INSERT INTO " + m_name + "(pos, rec");
            std::string values = sql.Param(SqlType::Int32);
            values += ", " + sql.Param(SqlType::Bytes);
            for (size_t k = 0; k < keys; ++k) {
                sql += ", " + KeyColumn(int(k));
                values += ", " + sql.Param(SqlType::Bytes);
            }
            for (size_t b = 0; b < blobs; ++b) {
                sql += ", b" + std::to_string(b);
                values += ", " + sql.Param(SqlType::Bytes);
            }
            sql += ") VALUES(" + values + ")";
            return sql.Text();
        },
        args);
    // The position came with the row and not from ChoosePosition, so the database is told of it,
    // but only once the row is in.
    if (status == kOk)
        m_db.PositionStored(m_spec.number, row.pos);
    return status;
}

int SqlTable::LastPosition(int64_t& last) {
    return m_db.LastPosition(m_spec.number, last);
}

uint64_t SqlTable::RowsStamp() const {
    // The later of the table's own stamp and the database's stamp for writes not tied to one
    // table, so either kind of write moves it on.
    return std::max(m_written, m_db.AnyWriteStamp());
}

int SqlTable::KeepPositionsAbove(int64_t last) {
    WriteTurn turn(m_db);
    if (turn.Status() != kOk)
        return turn.Status();
    m_db.BeforeWrite();
    return m_db.KeepPositionsAbove(m_spec.number, last);
}

// Finds rows whose column for `key` is NULL, in position order beyond `after`. Only the position
// and record of each row are filled in, which is all that making the value needs.
int SqlTable::WithoutValue(int key, int32_t after, size_t limit, std::vector<StoredRow>& rows) {
    rows.clear();
    return Run(
        kFillScanShape + key,
        [&] {
            SqlText sql = Sql("SELECT pos, rec FROM " + m_name + " WHERE pos > ");
            sql += sql.Param(SqlType::Int32) + " AND " + KeyColumn(key) +
                   " IS NULL ORDER BY pos LIMIT ";
            sql += sql.Param(SqlType::Int32);
            return sql.Text();
        },
        SqlArgs().Int32(after).Int32(int32_t(limit)),
        [&](const SqlRow& stored) {
            StoredRow& row = rows.emplace_back();
            row.pos = int32_t(stored.Int(0));
            row.record.assign(stored.Bytes(1));
        });
}

// Works through the rows without a value in batches of 512 and takes no write turn or transaction
// itself. An error or a stop leaves the rows done so far filled, unless the caller's transaction
// undoes them.
int SqlTable::FillColumn(int key, const KeySpec& spec, int64_t total,
                         const BuildProgress& progress) {
    constexpr size_t kBatch = 512;
    m_db.BeforeWrite();
    // Checked before any row is read, because EncodeRecordKey gets only a pointer to the record
    // and could not tell that the key reaches past its end.
    if (!FitsRecord(spec, m_spec.recordLength))
        return kBadRecordLength;
    std::vector<StoredRow> rows;
    int32_t after = 0;
    int64_t done = 0;
    for (;;) {
        if (int status = WithoutValue(key, after, kBatch, rows); status != kOk)
            return status;
        for (StoredRow& row : rows) {
            // A row stored before its record grew lacks the new bytes until it is rewritten:
            // its key is made as if they were zeros, and the rewrite writes the true value.
            if (row.record.size() < m_spec.recordLength)
                row.record.resize(m_spec.recordLength, '\0');
            const std::string value =
                EncodeRecordKey(spec, reinterpret_cast<const unsigned char*>(row.record.data()));
            int status = Run(
                kFillWriteShape + key,
                [&] {
                    SqlText sql = Sql("UPDATE " + m_name + " SET " + KeyColumn(key) + " = ");
                    sql += sql.Param(SqlType::Bytes);
                    sql += " WHERE pos = " + sql.Param(SqlType::Int32);
                    return sql.Text();
                },
                SqlArgs().Bytes(value).Int32(row.pos));
            if (status != kOk)
                return status;
            // The next batch starts after the last row written, so the search does not go over the
            // filled rows again.
            after = row.pos;
        }
        done += int64_t(rows.size());
        // With 1300 rows the calls report 512, 1024 and 1300. The last batch is reported as well,
        // so a refusal there still ends in kStopped. Taking the larger number keeps the total from
        // falling below what is done.
        if (progress && !progress(done, std::max(total, done)))
            return kStopped;
        // A short batch is the last one. When the rows are an exact multiple of 512, one more
        // empty batch ends the loop.
        if (rows.size() < kBatch)
            return kOk;
    }
}

int SqlTable::MakeKeyValues(int key, const KeySpec& spec) {
    int64_t total = 0;
    int status = CountAll(total);
    if (status == kOk)
        status = FillColumn(key, spec, total, nullptr);
    // The index is made after the values, so it is built once over the finished column; a unique
    // one cannot be made if two rows got the same value.
    const std::string col = KeyColumn(key);
    if (status == kOk)
        status =
            m_db.Exec(std::string("CREATE ") + (spec.unique ? "UNIQUE " : "") + "INDEX " + m_name +
                      "_" + col + " ON " + m_name + m_db.IndexColumns(col, spec.unique));
    return status;
}

int SqlTable::AddExtraKey(const ExtraKey& key, const BuildProgress& progress, KeyValues values) {
    // The list of extra keys in memory is changed right after the commit below. Inside an outer
    // transaction a later rollback would take the column away and leave the key in the list.
    if (m_db.Depth() > 0)
        return kTransactionError;
    if (m_db.IsReadOnly())
        return kAccessDenied;
    // An update binds the record, every key and the position.
    if (m_extra.size() >= kMaxExtraKeys || KeyCount() + 3 > m_db.MaxParams() ||
        !FitsRecord(key.spec, m_spec.recordLength))
        return kBadKeyNumber;
    // The next free number, taken before the list grows: two declared keys and one extra give 3,
    // so the column is k3. LoadExtraKeys relies on this numbering having no gaps.
    const int number = int(KeyCount());
    const std::string col = KeyColumn(number);
    const int built = InTransaction(m_db, [&] {
        int64_t total = 0;
        int status = m_db.Exec("CREATE TABLE IF NOT EXISTS tx_keys(number INTEGER NOT NULL, "
                               "key INTEGER NOT NULL, name TEXT NOT NULL, spec TEXT NOT NULL, "
                               "PRIMARY KEY(number, key))");
        if (status == kOk)
            status =
                m_db.Exec("ALTER TABLE " + m_name + " ADD COLUMN " + col + " " + m_db.BytesType());
        // Counting and filling are skipped when the values are left to the next writes; the column
        // then stays NULL in the existing rows, which WithoutValue can find later.
        if (status == kOk && values == KeyValues::Now)
            status = CountAll(total);
        if (status == kOk && values == KeyValues::Now)
            status = FillColumn(number, key.spec, total, progress);
        if (status == kOk)
            status = m_db.Exec("CREATE INDEX " + m_name + "_" + col + " ON " + m_name +
                               m_db.IndexColumns(col, false));
        if (status == kOk) {
            // Held in a local because the arguments only view the text, which must last until the
            // insert has run.
            const std::string spec = KeySpecText(key.spec);
            status = m_db.Run(
                "tx_add_key",
                [&] {
                    SqlText sql = Sql("INSERT INTO tx_keys(number, key, name, spec) VALUES(");
                    sql += sql.Param(SqlType::Int32) + ", ";
                    sql += sql.Param(SqlType::Int32) + ", ";
                    sql += sql.Param(SqlType::Text) + ", ";
                    sql += sql.Param(SqlType::Text) + ")";
                    return sql.Text();
                },
                SqlArgs().Int32(int32_t(m_spec.number)).Int32(number).Text(key.name).Text(spec));
        }
        // The other connections hear of the key when this transaction commits.
        if (status == kOk)
            status = m_db.AnnounceExtraKey();
        return status;
    });
    // Only after the commit does the table use the key. Had it been added earlier, a failure would
    // leave later statements naming a column that was rolled back.
    if (built == kOk) {
        m_extra.push_back(key);
        // Once set, the flag is not cleared by adding a further key with its values made at once:
        // the earlier key may still lack some.
        m_extraMayLack = m_extraMayLack || values == KeyValues::ByNextWrites;
    }
    return built;
}

int SqlTable::LoadExtraKeys(bool repair) {
    // The old list is put aside for the comparison at the end. If reading fails, or there is no
    // tx_keys, the table is left with no extra keys.
    const std::vector<ExtraKey> before = std::move(m_extra);
    m_extra.clear();
    bool listed = false;
    if (int status = m_db.HasTable("tx_keys", listed); status != kOk || !listed)
        return status;
    struct Listed {
        int64_t key;
        std::string name, spec;
    };
    // The rows are gathered first and checked afterwards, when the query is over.
    std::vector<Listed> rows;
    if (int status = m_db.Run(
            "tx_list_keys",
            [&] {
                SqlText sql = Sql("SELECT key, name, spec FROM tx_keys WHERE number = ");
                sql += sql.Param(SqlType::Int32) + " ORDER BY key";
                return sql.Text();
            },
            SqlArgs().Int32(int32_t(m_spec.number)),
            [&](const SqlRow& row) {
                rows.push_back({row.Int(0), std::string(row.Bytes(1)), std::string(row.Bytes(2))});
            });
        status != kOk)
        return status;
    for (const Listed& row : rows) {
        ExtraKey key;
        key.name = row.name;
        // Numbers follow the declared keys without a gap; anything else is not ours to walk.
        if (row.key != int64_t(KeyCount()) ||
            !ParseKeySpecText(row.spec, m_spec.recordLength, key.spec))
            break;
        // Each key added raises KeyCount, so the next row must carry the next number. With two
        // declared keys, rows numbered 2, 3 and 5 give two extra keys and the loop stops at 5.
        m_extra.push_back(std::move(key));
    }
    // A key another connection added may have left its values to the records' next writes.
    if (m_extra.size() != before.size() ||
        !std::equal(m_extra.begin(), m_extra.end(), before.begin(),
                    [](const ExtraKey& a, const ExtraKey& b) { return a.name == b.name; }))
        m_extraMayLack = !m_extra.empty();
    // Without `repair` nothing is written here, and m_extraMayLack keeps Update filling in values
    // as records are written.
    return repair ? MakeMissingKeyValues() : kOk;
}

int SqlTable::MakeMissingKeyValues() {
    std::vector<StoredRow> empty;
    for (size_t e = 0; e < m_extra.size(); ++e) {
        const int number = int(m_spec.uniqueKeys.size() + e);
        // A probe for a single row: a key whose values are all there costs one query and starts no
        // transaction.
        if (int status = WithoutValue(number, 0, 1, empty); status != kOk)
            return status;
        if (empty.empty())
            continue;
        // Each key has a transaction of its own, so with none open around them a failure on a
        // later key leaves the earlier ones filled. Nobody follows the progress, hence no total
        // and no callback.
        if (int status =
                InTransaction(m_db, [&] { return FillColumn(number, m_extra[e].spec, 0, {}); });
            status != kOk)
            return status;
    }
    // Made inside a transaction, they are lost again if it is rolled back.
    if (m_db.Depth() == 0)
        m_extraMayLack = false;
    return kOk;
}

} // namespace tx::engine
