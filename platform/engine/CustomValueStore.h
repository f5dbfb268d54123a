// Where the values of a table's custom fields are stored: a companion table of the same
// database, one row per record that has values, found by the record's position. The record's
// own row keeps its fixed layout, so defining or removing custom fields never rewrites it;
// positions are never reused, so a row left by a deleted record is never read again.
#pragma once

#include "platform/engine/Backend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tx::engine {

class CustomValueStore {
public:
    // Companion tables are numbered from here on (plus the table's number).
    static constexpr uint32_t kCompanionBase = 0x40000000;

    // The store of table `table` in `db`; made when missing unless `readOnly` (then a store
    // that does not exist yet reads no value). A status other than kOk on failure.
    static int Open(BackendDatabase& db, uint32_t table, bool readOnly,
                    std::unique_ptr<CustomValueStore>& store);

    // The stored values of the record at `owner`, empty when it has none.
    int Read(int32_t owner, std::string& values);
    // Replaces them (in the caller's transaction).
    int Write(int32_t owner, std::string_view values);
    int Erase(int32_t owner);

private:
    explicit CustomValueStore(std::shared_ptr<BackendTable> table);
    // The companion row of `owner`; kEndOfFile when there is none.
    int Find(int32_t owner, RowView& row);

    std::shared_ptr<BackendTable> m_table;
    std::unique_ptr<BackendCursor> m_cursor;
};

} // namespace tx::engine
