// The rows of a list kept as they were read: each record's whole table buffer, its computed
// fields included, so that painting a row again needs neither the store nor the computation.
// Every copy goes as soon as the process writes to any table (a card saved, another list's
// change, a posting), and when the list is refreshed: a kept row is never older than the
// last write. Writes of other workstations show at the next refresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class KeptRows {
public:
    explicit KeptRows(size_t capacity) : m_capacity(capacity) {}

    // Keeps `size` bytes of `buffer` as the row of record `pos`.
    void Keep(int32_t pos, const unsigned char* buffer, size_t size);
    // The kept buffer of record `pos`; null when none is kept or a write came since.
    const unsigned char* Find(int32_t pos);
    void Clear() { m_rows.clear(); }
    void SetCapacity(size_t capacity) { m_capacity = capacity; }

private:
    // Drops every copy when a write came since they were taken.
    void DropIfWritten();

    size_t m_capacity;
    uint64_t m_writes = 0;
    std::unordered_map<int32_t, std::vector<unsigned char>> m_rows;
};
