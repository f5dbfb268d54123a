// Every table of a dossier's database with its record count and the digest of its records: two
// states of a dossier compared table by table.
#pragma once

#include "platform/engine/DatabaseCopy.h"
#include "platform/engine/Status.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tx::test {

using TableDigests = std::map<uint32_t, std::pair<int64_t, uint64_t>>;

inline TableDigests DigestsOf(const std::string& database) {
    TableDigests digests;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* tables = nullptr;
        sqlite3_prepare_v2(db, "SELECT number FROM tx_tables", -1, &tables, nullptr);
        while (sqlite3_step(tables) == SQLITE_ROW)
            digests[uint32_t(sqlite3_column_int64(tables, 0))] = {};
        sqlite3_finalize(tables);
    }
    sqlite3_close_v2(db);
    for (auto& [table, digest] : digests)
        EXPECT_EQ(tx::engine::DigestTable(database, table, digest.first, digest.second),
                  tx::engine::kOk);
    return digests;
}

// The tables whose records differ between two states of the database.
inline std::vector<uint32_t> ChangedTables(const TableDigests& a, const TableDigests& b) {
    std::vector<uint32_t> changed;
    for (const auto& [table, digest] : a)
        if (!b.count(table) || b.at(table) != digest)
            changed.push_back(table);
    for (const auto& [table, digest] : b)
        if (!a.count(table))
            changed.push_back(table);
    return changed;
}

} // namespace tx::test
