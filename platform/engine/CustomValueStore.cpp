// The companion table of custom field values: its rows hold the encoded values, its one unique
// key the owner record's position (big-endian, so that key order is position order).
#include "platform/engine/CustomValueStore.h"

namespace tx::engine {

namespace {

// Position 258 becomes the bytes 00 00 01 02 and sorts before 512, 00 00 02 00; with the low byte
// first the two would change places.
std::string OwnerKey(int32_t owner) {
    const auto v = uint32_t(owner);
    return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

} // namespace

int CustomValueStore::Open(BackendDatabase& db, uint32_t table, bool readOnly,
                           std::unique_ptr<CustomValueStore>& store) {
    TableSpec spec;
    spec.number = kCompanionBase + table;
    spec.recordLength = 0; // rows of any length
    spec.uniqueKeys = {true};
    std::shared_ptr<BackendTable> companion;
    const int status = db.OpenTable(spec, !readOnly, companion);
    // A store without a table stands for the missing one: Read gives no values, Erase succeeds and
    // Write answers kAccessDenied.
    if (status == kFileNotFound && readOnly) {
        store.reset(new CustomValueStore(nullptr));
        return kOk;
    }
    if (status != kOk)
        return status;
    store.reset(new CustomValueStore(std::move(companion)));
    return kOk;
}

// m_cursor is built from the member m_table, which must therefore stay declared before it.
CustomValueStore::CustomValueStore(std::shared_ptr<BackendTable> table)
    : m_table(std::move(table)), m_cursor(m_table ? m_table->NewCursor() : nullptr) {}

// Needs a table, which callers check first. The one cursor is shared by all lookups, hence the
// reset before each seek.
int CustomValueStore::Find(int32_t owner, RowView& row) {
    KeyInterval exact;
    exact.low = OwnerKey(owner);
    exact.hasLow = exact.exact = true;
    m_cursor->Reset();
    return m_cursor->Seek(0, exact, Direction::Forward, nullptr, row);
}

int CustomValueStore::Read(int32_t owner, std::string& values) {
    values.clear();
    RowView row;
    const int status = m_table ? Find(owner, row) : int(kEndOfFile);
    if (status == kOk)
        values.assign(row.record);
    // A record without a row is a normal case, so the end of file becomes kOk with `values` empty.
    return status == kEndOfFile ? int(kOk) : status;
}

int CustomValueStore::Write(int32_t owner, std::string_view values) {
    if (!m_table)
        return kAccessDenied;
    RowView row;
    const int status = Find(owner, row);
    if (status == kOk)
        return m_table->Update(row.pos, values, {OwnerKey(owner)});
    // Only a lookup that found no row may go on to insert; any other failure is returned before
    // anything is written.
    if (status != kEndOfFile)
        return status;
    int32_t pos = -1;
    return m_table->Insert(values, {OwnerKey(owner)}, pos);
}

int CustomValueStore::Erase(int32_t owner) {
    RowView row;
    const int status = m_table ? Find(owner, row) : int(kEndOfFile);
    if (status == kOk)
        return m_table->Delete(row.pos);
    return status == kEndOfFile ? int(kOk) : status;
}

} // namespace tx::engine
