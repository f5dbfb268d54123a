// The markers of an SQL database: one row per name in tx_markers, made by the first write so
// that a database that never had one is left as it is. Whether it is there is asked each time:
// a transaction rolled back takes the table it made with it. Markers are written once per
// batch of records, so the question costs nothing that counts.
#include "platform/engine/SqlDatabase.h"

namespace tx::engine {

int SqlDatabase::ReadMarker(const std::string& name, std::string& value, bool& found) {
    found = false;
    bool there = false;
    if (int status = HasTable("tx_markers", there); status != kOk || !there)
        return status;
    return Run(
        "tx_read_marker",
        [&] {
            return "SELECT value FROM tx_markers WHERE name = " + Placeholder(1, SqlType::Text);
        },
        SqlArgs().Text(name),
        [&](const SqlRow& row) {
            found = true;
            value.assign(row.Bytes(0));
        });
}

int SqlDatabase::WriteMarker(const std::string& name, std::string_view value) {
    WriteTurn turn(*this);
    if (turn.Status() != kOk)
        return turn.Status();
    if (int status = Exec(std::string("CREATE TABLE IF NOT EXISTS tx_markers(name TEXT PRIMARY "
                                      "KEY, value ") +
                          BytesType() + " NOT NULL)");
        status != kOk)
        return status;
    BeforeWrite();
    return Run(
        "tx_write_marker",
        [&] {
            return "INSERT INTO tx_markers(name, value) VALUES(" + Placeholder(1, SqlType::Text) +
                   ", " + Placeholder(2, SqlType::Bytes) +
                   ") ON CONFLICT(name) DO UPDATE SET value = excluded.value";
        },
        SqlArgs().Text(name).Bytes(value));
}

int SqlDatabase::RemoveMarker(const std::string& name) {
    std::string value;
    bool found = false;
    if (int status = ReadMarker(name, value, found); status != kOk || !found)
        return status;
    WriteTurn turn(*this);
    if (turn.Status() != kOk)
        return turn.Status();
    BeforeWrite();
    return Run(
        "tx_remove_marker",
        [&] { return "DELETE FROM tx_markers WHERE name = " + Placeholder(1, SqlType::Text); },
        SqlArgs().Text(name));
}

int SqlDatabase::ListMarkers(std::vector<std::pair<std::string, std::string>>& markers) {
    markers.clear();
    bool there = false;
    if (int status = HasTable("tx_markers", there); status != kOk || !there)
        return status;
    return Run(
        "tx_list_markers", [] { return "SELECT name, value FROM tx_markers ORDER BY name"; },
        SqlArgs(),
        [&](const SqlRow& row) {
            markers.emplace_back(std::string(row.Bytes(0)), std::string(row.Bytes(1)));
        });
}

} // namespace tx::engine
