// Copying a database between storages.
#include "platform/engine/DatabaseCopy.h"

#include "platform/engine/Session.h"
#include "platform/engine/SqlDatabase.h"
#include "platform/engine/SqlTable.h"

#include <algorithm>

namespace tx::engine {

namespace {

// Also the end test in ForEachRow, where a batch shorter than this is taken as the last.
constexpr size_t kBatch = 512;

class Digest {
public:
    void Add(const StoredRow& row) {
        Bytes(std::to_string(row.pos));
        Bytes(row.record);
        for (const std::string& key : row.keys)
            Bytes(key);
        // An absent blob hashes a marker of its own, so it differs from an empty one, which hashes
        // as "0:".
        for (const auto& blob : row.blobs)
            blob ? Bytes(*blob) : Bytes("\xff absent");
    }
    uint64_t Value() const { return m_hash; }

private:
    // Each value with its length first, so that no two rows hash the same bytes.
    void Bytes(std::string_view data) {
        // "ab" then "c" hashes as "2:ab1:c", while "a" then "bc" hashes as "1:a2:bc".
        Raw(std::to_string(data.size()) + ":");
        Raw(data);
    }
    void Raw(std::string_view data) {
        for (unsigned char c : data) {
            m_hash ^= c;
            m_hash *= 0x100000001b3ULL;
        }
    }
    uint64_t m_hash = 0xcbf29ce484222325ULL;
};

// Reads every row of a table in position order, a batch at a time.
template <class Visit> int ForEachRow(BackendTable& table, Visit visit) {
    std::vector<StoredRow> rows;
    // Each batch starts from the last position of the one before. 1030 rows come as 512, 512 and
    // 6; 1024 rows need a third, empty read to see the end. rows.back() is reached only with a
    // full batch.
    for (int32_t after = 0;;) {
        if (int status = table.ScanStored(after, kBatch, rows); status != kOk)
            return status;
        for (const StoredRow& row : rows)
            if (int status = visit(row); status != kOk)
                return status;
        if (rows.size() < kBatch)
            return kOk;
        after = rows.back().pos;
    }
}

// Both results cover just the rows visited, so they describe the whole table only when the status
// is kOk.
int DigestOf(BackendTable& table, int64_t& records, uint64_t& digest) {
    Digest hash;
    records = 0;
    int status = ForEachRow(table, [&](const StoredRow& row) {
        hash.Add(row);
        ++records;
        return int(kOk);
    });
    digest = hash.Value();
    return status;
}

int CopyTable(BackendDatabase& from, BackendDatabase& to, const TableSpec& spec,
              TableCopy& copied) {
    std::shared_ptr<BackendTable> source, target;
    if (int status = from.OpenTable(spec, false, source); status != kOk)
        return status;
    if (int status = to.OpenTable(spec, true, target); status != kOk)
        return status;
    int64_t present = 0;
    if (int status = target->CountAll(present); status != kOk)
        return status;
    // Checked before the transaction begins, so a target table that holds records is left
    // untouched.
    if (present > 0)
        return kDuplicateKey;
    int64_t last = 0;
    // Starts from the source's position counter rather than its highest row, because the last
    // records may have been deleted: with the counter at 90 and the top row at 80, the target must
    // still go on above 90.
    if (int status = source->LastPosition(last); status != kOk)
        return status;
    if (int status = to.Begin(); status != kOk)
        return status;
    Digest hash;
    copied = TableCopy{spec.number, 0, 0};
    // The source is hashed while it is copied, so it is read only once.
    int status = ForEachRow(*source, [&](const StoredRow& row) {
        hash.Add(row);
        ++copied.records;
        last = std::max<int64_t>(last, row.pos);
        return target->InsertStored(row);
    });
    // Set in the same transaction as the rows, so that a rollback covers both.
    if (status == kOk)
        status = target->KeepPositionsAbove(last);
    if (status != kOk) {
        to.Rollback();
        return status;
    }
    if (status = to.Commit(); status != kOk)
        return status;
    copied.digest = hash.Value();
    int64_t records = 0;
    uint64_t digest = 0;
    // The target is read back after the commit, so the check covers what was stored. On a mismatch
    // the rows stay committed, and another run into the same target then stops at the count check
    // with kDuplicateKey.
    if (status = DigestOf(*target, records, digest); status != kOk)
        return status;
    return records == copied.records && digest == copied.digest ? kOk : kIoError;
}

// Copies every table of `source`, then its markers.
int CopyTables(Database& source, Database& target, std::vector<TableCopy>& copied) {
    std::vector<TableSpec> tables;
    if (int status = source.Backend().ListTables(tables); status != kOk)
        return status;
    copied.clear();
    for (const TableSpec& spec : tables) {
        TableCopy table;
        if (int status = CopyTable(source.Backend(), target.Backend(), spec, table); status != kOk)
            return status;
        // Added only once the table has passed its check: after a failure `copied` lists the
        // tables finished before it, and those stay in the target.
        copied.push_back(table);
    }
    // The markers of work committed in parts go with the records that work left (every storage
    // is an SQL one).
    auto* sourceSql = dynamic_cast<SqlDatabase*>(&source.Backend());
    auto* targetSql = dynamic_cast<SqlDatabase*>(&target.Backend());
    if (sourceSql == nullptr || targetSql == nullptr)
        return kOk;
    std::vector<std::pair<std::string, std::string>> markers;
    // With no markers this returns kOk and no transaction is opened.
    if (int status = sourceSql->ListMarkers(markers); status != kOk || markers.empty())
        return status;
    return InTransaction(*targetSql, [&] {
        for (const auto& [name, value] : markers)
            if (int status = targetSql->WriteMarker(name, value); status != kOk)
                return status;
        return int(kOk);
    });
}

} // namespace

int CopyDatabase(const std::string& from, const std::string& to, std::vector<TableCopy>& copied) {
    if (Session::Get().Depth() > 0)
        return kTransactionError;
    std::shared_ptr<Database> source, target;
    if (int status = Session::Get().OpenDatabase(from, OpenMode::ReadOnly, source); status != kOk)
        return status;
    if (int status = Session::Get().OpenDatabase(to, OpenMode::Create, target); status != kOk)
        return status;
    // Two names can lead to the same open database, which must not be copied onto itself.
    if (source == target)
        return kDuplicateKey;
    // The source is read in one transaction of its own: the copy is the database as it stood
    // at one moment, whatever other connections commit meanwhile.
    if (int status = source->Backend().Begin(); status != kOk)
        return status;
    const int status = CopyTables(*source, *target, copied);
    // The source was only read, so a rollback is enough to end its transaction, after a failed
    // copy too.
    source->Backend().Rollback();
    return status;
}

int DigestTable(const std::string& database, uint32_t table, int64_t& records, uint64_t& digest) {
    std::shared_ptr<Database> db;
    if (int status = Session::Get().OpenDatabase(database, OpenMode::ReadOnly, db); status != kOk)
        return status;
    std::vector<TableSpec> tables;
    if (int status = db->Backend().ListTables(tables); status != kOk)
        return status;
    // The table is opened with its stored description, found by number, so the caller needs to
    // know nothing of its keys or record length.
    auto spec = std::find_if(tables.begin(), tables.end(),
                             [&](const TableSpec& t) { return t.number == table; });
    if (spec == tables.end())
        return kFileNotFound;
    std::shared_ptr<BackendTable> stored;
    if (int status = db->Backend().OpenTable(*spec, false, stored); status != kOk)
        return status;
    return DigestOf(*stored, records, digest);
}

} // namespace tx::engine
