// Positions chosen by the engine for the embedded database, kept from ever being given twice.
#include "platform/engine/PositionMarks.h"

#include "platform/engine/SqlDatabase.h"

#include <algorithm>

namespace tx::engine {

int PositionMarks::ReadStored(uint32_t table, int64_t& rows, int64_t& mark) {
    rows = mark = 0;
    const std::string name = TableName(table);
    int status = m_db.Run(
        name + "_max_pos", [&] { return "SELECT coalesce(max(pos), 0) FROM " + name; }, SqlArgs(),
        [&](const SqlRow& row) { rows = row.Int(0); });
    bool there = false;
    if (status == kOk)
        status = m_db.HasTable("tx_positions", there);
    if (status == kOk && there)
        status = m_db.Run(
            "tx_read_position", [] { return "SELECT last FROM tx_positions WHERE number = ?1"; },
            SqlArgs().Int64(table), [&](const SqlRow& row) { mark = row.Int(0); });
    // A file no program of this kind has written to since it kept its positions in the
    // library's sequence table (one opened to be read only).
    if (status == kOk && (status = m_db.HasTable("sqlite_sequence", there)) == kOk && there)
        status = m_db.Run(
            "tx_read_sequence", [] { return "SELECT seq FROM sqlite_sequence WHERE name = ?1"; },
            SqlArgs().Text(name), [&](const SqlRow& row) { mark = std::max(mark, row.Int(0)); });
    return status;
}

int PositionMarks::Know(uint32_t table, Table& state) {
    if (state.known)
        return kOk;
    int64_t rows = 0, mark = 0;
    if (int status = ReadStored(table, rows, mark); status != kOk)
        return status;
    state.given = std::max({state.given, rows, mark});
    state.kept = mark;
    state.known = true;
    return kOk;
}

int PositionMarks::Next(uint32_t table, int64_t& pos) {
    Table& state = m_tables[table];
    if (int status = Know(table, state); status != kOk)
        return status;
    pos = ++state.given;
    return kOk;
}

void PositionMarks::Unused(uint32_t table, int64_t pos) {
    Table& state = m_tables[table];
    if (state.given == pos)
        --state.given;
}

void PositionMarks::Stored(uint32_t table, int64_t pos) {
    Table& state = m_tables[table];
    state.given = std::max(state.given, pos);
}

int PositionMarks::BeforeDelete(uint32_t table, int64_t pos) {
    Table& state = m_tables[table];
    if (int status = Know(table, state); status != kOk)
        return status;
    // A record at or below the mark leaves it covering every position given; the others
    // raise it to all this connection has given, so that deletes that follow each other
    // write it once.
    if (pos <= state.kept)
        return kOk;
    if (int status = WriteMark(table, state.given); status != kOk)
        return status;
    state.kept = state.given;
    return kOk;
}

int PositionMarks::Last(uint32_t table, int64_t& last) {
    int64_t rows = 0, mark = 0;
    if (int status = ReadStored(table, rows, mark); status != kOk)
        return status;
    last = std::max(rows, mark);
    if (auto found = m_tables.find(table); found != m_tables.end())
        last = std::max(last, found->second.given);
    return kOk;
}

int PositionMarks::KeepAbove(uint32_t table, int64_t last) {
    Table& state = m_tables[table];
    if (int status = Know(table, state); status != kOk)
        return status;
    state.given = std::max(state.given, last);
    if (int status = WriteMark(table, state.given); status != kOk)
        return status;
    state.kept = state.given;
    return kOk;
}

int PositionMarks::WriteMark(uint32_t table, int64_t last) {
    m_db.BeforeWrite();
    // Made with the database or when it was opened; a transaction rolled back may have taken
    // the table it made with it.
    bool there = false;
    if (int status = m_db.HasTable("tx_positions", there); status != kOk)
        return status;
    if (int status = there ? int(kOk) : m_db.Exec(kCreateTable); status != kOk)
        return status;
    return m_db.Run(
        "tx_write_position",
        [] {
            return "INSERT INTO tx_positions(number, last) VALUES(?1, ?2) ON CONFLICT(number) "
                   "DO UPDATE SET last = max(last, excluded.last)";
        },
        SqlArgs().Int64(table).Int64(last));
}

void PositionMarks::ForgetFile() {
    for (auto& [number, state] : m_tables) {
        state.known = false;
        state.kept = -1;
    }
}

void PositionMarks::RolledBack() {
    for (auto& [number, state] : m_tables)
        state.kept = -1;
}

} // namespace tx::engine
