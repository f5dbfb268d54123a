// A small cache of records read by key, for the satellites that item computations read after
// every item read (family, eco-participation scale). Every write to a cached table through its
// table class raises that table's generation, which empties the caches over it; the owner also
// empties it at the start of each walk, so that a walk never sees records older than its start.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class EDataTable;

class RecordCache {
public:
    explicit RecordCache(uint32_t tableNumber) : m_table(tableNumber) {}

    // Reads the record of `key` (key 0) into `table`'s buffer, from the cache when it holds it;
    // false when the table has no such record (also remembered).
    bool Lire(EDataTable& table, const void* key, int length);
    void Vider() { m_records.clear(); }

    // Called by the table classes after each write.
    static void Modifie(uint32_t tableNumber);

private:
    uint32_t m_table;
    uint64_t m_generation = 0;
    // Record bytes by key; empty for a key known to be absent.
    std::unordered_map<std::string, std::vector<unsigned char>> m_records;
};
