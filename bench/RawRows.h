// The rows of one table of a dossier's database read by raw SQLite, to be written again the
// way the engine wrote them: the floors the benchmarks compare the engine's writes with.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tx::bench {

// The rows of one table at some positions, every column but the position, to write again.
struct RawRows {
    std::string table;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> values; // a blob per column, empty for NULL
    std::vector<std::vector<bool>> nulls;
    size_t recColumn = 0;
    bool suffixed = false;

    RawRows(sqlite3* raw, uint32_t number, const std::vector<int32_t>& positions)
        : table("t" + std::to_string(number)) {
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(raw, ("SELECT * FROM " + table + " WHERE pos = ?1").c_str(), -1, &read,
                           nullptr);
        for (int c = 0; c < sqlite3_column_count(read); ++c)
            if (std::strcmp(sqlite3_column_name(read, c), "pos") != 0) {
                if (std::strcmp(sqlite3_column_name(read, c), "rec") == 0)
                    recColumn = columns.size();
                columns.push_back(sqlite3_column_name(read, c));
            }
        for (int32_t pos : positions) {
            sqlite3_bind_int(read, 1, pos);
            if (sqlite3_step(read) == SQLITE_ROW) {
                std::vector<std::string> row;
                std::vector<bool> null;
                for (int c = 0; c < sqlite3_column_count(read); ++c) {
                    if (std::strcmp(sqlite3_column_name(read, c), "pos") == 0)
                        continue;
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(read, c));
                    row.emplace_back(bytes ? bytes : "", size_t(sqlite3_column_bytes(read, c)));
                    null.push_back(sqlite3_column_type(read, c) == SQLITE_NULL);
                }
                values.push_back(std::move(row));
                nulls.push_back(std::move(null));
            }
            sqlite3_reset(read);
        }
        sqlite3_finalize(read);
    }
    // Inserts the rows from `first`, `count` of them (all by default); their new positions.
    std::vector<int32_t> Insert(sqlite3* raw, size_t first = 0, size_t count = SIZE_MAX) const {
        std::string sql = "INSERT INTO " + table + "(", marks;
        for (size_t c = 0; c < columns.size(); ++c) {
            sql += (c ? ", " : "") + columns[c];
            marks += c ? ", ?" : "?";
        }
        sql += ") VALUES(" + marks + ") RETURNING pos";
        sqlite3_stmt* write = nullptr;
        sqlite3_prepare_v2(raw, sql.c_str(), -1, &write, nullptr);
        std::vector<int32_t> given;
        for (size_t r = first; r < values.size() && r - first < count; ++r) {
            for (size_t c = 0; c < columns.size(); ++c)
                if (nulls[r][c])
                    sqlite3_bind_null(write, int(c + 1));
                else
                    sqlite3_bind_blob(write, int(c + 1), values[r][c].data(),
                                      int(values[r][c].size()), SQLITE_STATIC);
            if (sqlite3_step(write) == SQLITE_ROW)
                given.push_back(sqlite3_column_int(write, 0));
            sqlite3_reset(write);
        }
        sqlite3_finalize(write);
        return given;
    }
    // Writes each row's record back over the row at the same place of `positions`, from
    // `first`, `count` of them (all by default).
    void Rewrite(sqlite3* raw, const std::vector<int32_t>& positions, size_t first = 0,
                 size_t count = SIZE_MAX) const {
        sqlite3_stmt* write = nullptr;
        sqlite3_prepare_v2(raw, ("UPDATE " + table + " SET rec = ?1 WHERE pos = ?2").c_str(), -1,
                           &write, nullptr);
        for (size_t r = first; r < values.size() && r < positions.size() && r - first < count;
             ++r) {
            const std::string& rec = values[r][recColumn];
            sqlite3_bind_blob(write, 1, rec.data(), int(rec.size()), SQLITE_STATIC);
            sqlite3_bind_int(write, 2, positions[r]);
            sqlite3_step(write);
            sqlite3_reset(write);
        }
        sqlite3_finalize(write);
    }
    // Gives every row's `column` a suffix of round `round`'s own, so that the rows can be
    // inserted once more beside those of the earlier rounds under a unique key.
    void Suffix(const std::string& column, uint32_t round) {
        for (size_t c = 0; c < columns.size(); ++c)
            if (columns[c] == column)
                for (std::vector<std::string>& row : values) {
                    row[c].resize(row[c].size() - (suffixed ? sizeof round : 0));
                    row[c].append(reinterpret_cast<const char*>(&round), sizeof round);
                }
        suffixed = true;
    }
    // Writes `round` into the last bytes of every record, so that rewriting them changes what
    // is stored, as a real rewrite does: the library leaves a page alone when a record is
    // rewritten with the bytes it already holds.
    void Stamp(uint32_t round) {
        for (std::vector<std::string>& row : values) {
            std::string& rec = row[recColumn];
            if (rec.size() >= sizeof round)
                std::memcpy(rec.data() + rec.size() - sizeof round, &round, sizeof round);
        }
    }
    void Delete(sqlite3* raw, const std::vector<int32_t>& positions) const {
        sqlite3_stmt* gone = nullptr;
        sqlite3_prepare_v2(raw, ("DELETE FROM " + table + " WHERE pos = ?1").c_str(), -1, &gone,
                           nullptr);
        for (int32_t pos : positions) {
            sqlite3_bind_int(gone, 1, pos);
            sqlite3_step(gone);
            sqlite3_reset(gone);
        }
        sqlite3_finalize(gone);
    }
};

} // namespace tx::bench
