// Copies a dossier's database to another storage (an embedded file to a server schema, or
// back), record for record: positions, records, key values and long fields as they are, and
// each table's position counter, so that no position is ever given twice after the move; then
// the markers (SqlDatabase.h). Each
// table is copied in one transaction of the target, then checked: the same count and the same
// digest on both sides.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tx::engine {

struct TableCopy {
    uint32_t number = 0;
    int64_t records = 0;
    uint64_t digest = 0;
};

// `from` and `to` are database names as Session::OpenDatabase takes them (a file path or a
// server location); the target is created when missing. A table that already holds records in
// the target is not overwritten (kDuplicateKey); a check that fails gives kIoError. Runs
// outside any transaction of the engine (kTransactionError otherwise).
int CopyDatabase(const std::string& from, const std::string& to, std::vector<TableCopy>& copied);

// The digest of a table as stored: FNV-1a (64 bits) over every row in position order.
int DigestTable(const std::string& database, uint32_t table, int64_t& records, uint64_t& digest);

} // namespace tx::engine
