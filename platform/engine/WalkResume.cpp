// The place of a walk and the markers that keep it.
#include "platform/engine/WalkResume.h"

#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/OpenDatabaseAt.h"
#include "platform/engine/Session.h"
#include "platform/engine/SqlDatabase.h"

namespace tx::engine {

namespace {

// The SQL database under `table` (every storage is one); null when the table is not open.
SqlDatabase* DatabaseUnder(EDataTable& table) {
    if (!table.IsOpen())
        return nullptr;
    std::shared_ptr<Database> db;
    if (OpenDatabaseAt(table.GetPathFileName(), OpenMode::Create, db) != kOk)
        return nullptr;
    return dynamic_cast<SqlDatabase*>(&db->Backend());
}

// The bytes of key `key` in the table's buffer, segments back to back (as seeks take them).
std::string KeyBytes(EDataTable& table, int key) {
    std::string bytes;
    const auto& keys = table.GetRubric()->GetKeys();
    if (key < 0 || size_t(key) >= keys.size())
        return bytes;
    for (const DKeySegment& segment : keys[size_t(key)]->GetSegments())
        bytes.append(reinterpret_cast<const char*>(table.GetBuffer()) +
                         segment.variable->GetOffset(),
                     segment.width);
    return bytes;
}

// A marker's call, its status kept as the table's (kNotOpen without a database).
template <class Call> bool OnMarkers(EDataTable& table, Call call) {
    SqlDatabase* db = DatabaseUnder(table);
    return db != nullptr && call(*db) == kOk;
}

} // namespace

int TransactionDepth() {
    return Session::Get().Depth();
}

bool ReadMarker(EDataTable& table, const std::string& name, std::string& value, bool& found) {
    value.clear();
    found = false;
    return OnMarkers(table, [&](SqlDatabase& db) { return db.ReadMarker(name, value, found); });
}

bool WriteMarker(EDataTable& table, const std::string& name, std::string_view value) {
    return OnMarkers(table, [&](SqlDatabase& db) { return db.WriteMarker(name, value); });
}

bool RemoveMarker(EDataTable& table, const std::string& name) {
    return OnMarkers(table, [&](SqlDatabase& db) { return db.RemoveMarker(name); });
}

// The position (4 bytes, least significant first: a database on a server is read by every
// workstation), then the key's bytes.
std::string WalkPlace(EDataTable& table) {
    const int32_t pos = table.GetCurrent();
    if (pos < 0)
        return std::string();
    std::string place(4, '\0');
    for (size_t b = 0; b < 4; ++b)
        place[b] = char(uint32_t(pos) >> (8 * b) & 0xFF);
    return place + KeyBytes(table, table.CurKey());
}

int32_t ResumeWalk(EDataTable& table, const std::string& place) {
    if (place.size() < 4)
        return -1;
    uint32_t bits = 0;
    for (size_t b = 0; b < 4; ++b)
        bits |= uint32_t(uint8_t(place[b])) << (8 * b);
    const int32_t pos = int32_t(bits);
    const std::string key = place.substr(4);
    const int walkKey = table.CurKey();
    if (table.RePos(pos) >= 0 && KeyBytes(table, walkKey) == key)
        return table.GetNext();
    // The record is gone or moved: from the first record at or after its key value, those of
    // the same value up to its position were walked already.
    for (int32_t at = table.GetGreaterEqual(walkKey, key.data(), int(key.size())); at >= 0;
         at = table.GetNext()) {
        if (KeyBytes(table, walkKey) == key && at <= pos)
            continue;
        if (!table.IsInRange())
            return -1;
        if (table.IsInFilter() && table.IsInCondition())
            return at;
    }
    return -1;
}

} // namespace tx::engine
