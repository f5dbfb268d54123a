// Typed views of a table's record buffer, checked against the table they read: a view of another
// table's buffer would read and write the wrong bytes without a word. A table class that names its
// records (`using Record = tx::rec::...;`) refuses any other view when compiled; a table opened by
// its number is checked in the debug and sanitizer builds, where the table's number must be the
// view's; both must hold a buffer at least the view's length. Copies between record buffers go
// through CopyRecord, which checks both sides and copies the view's length.
#pragma once

#include "core/Expect.h"
#include "platform/dictionary/RecordView.h"
#include "platform/engine/EDataTable.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace tx::engine {

// A table object: a cursor over a table with its record buffer.
template <class T>
concept TableObject = std::is_base_of_v<EDataTable, T>;

namespace detail {

template <class V, TableObject Table> void CheckView(const Table& table) {
    static_assert(std::is_base_of_v<tx::dico::RecordView, V>,
                  "a record view is one of the generated tx::rec classes");
    if constexpr (requires { typename Table::Record; })
        // A table class may open a twin of its table, the same records under another number.
        static_assert(std::is_same_v<typename Table::Record, V>,
                      "this table class holds the records of another table than the view's");
    else
        TX_EXPECT(table.GetTableNumber() == V::kTable, "a view of another table's record");
    TX_EXPECT(table.GetBuffer() != nullptr && uint32_t(table.GetSizeBuffer()) >= V::kBufferLength,
              "a record buffer shorter than the view's record");
}

} // namespace detail

// The view V of `table`'s current record buffer.
template <class V, TableObject Table> V View(const Table& table) {
    detail::CheckView<V>(table);
    return V(table.GetBuffer());
}

// Copies the record of `from` into `to`, two tables of V's records.
template <class V, TableObject To, TableObject From> void CopyRecord(To& to, const From& from) {
    detail::CheckView<V>(to);
    detail::CheckView<V>(from);
    std::memcpy(to.GetBuffer(), from.GetBuffer(), V::kBufferLength);
}

// Copies a record kept apart (a copy of V's length) into `to`, a table of V's records...
template <class V, TableObject Table> void CopyRecord(Table& to, const unsigned char* from) {
    detail::CheckView<V>(to);
    std::memcpy(to.GetBuffer(), from, V::kBufferLength);
}

// ... and the record of `from`, a table of V's records, into a copy kept apart.
template <class V, TableObject Table> void CopyRecord(unsigned char* to, const Table& from) {
    detail::CheckView<V>(from);
    std::memcpy(to, from.GetBuffer(), V::kBufferLength);
}

} // namespace tx::engine
