// The per-walk record cache.
#include "tables/base/RecordCache.h"

#include "platform/engine/EDataTable.h"

#include <cstring>
#include <map>

namespace {
// One count per table number, shared by all the caches of the process; a table not yet written
// counts 0.
std::map<uint32_t, uint64_t>& Generations() {
    static std::map<uint32_t, uint64_t> generations;
    return generations;
}
} // namespace

void RecordCache::Modifie(uint32_t tableNumber) {
    ++Generations()[tableNumber];
}

bool RecordCache::Lire(EDataTable& table, const void* key, int length) {
    uint64_t generation = Generations()[m_table];
    // A new cache also starts at 0. After one Modifie the count is 1, so the next Lire empties the
    // cache before looking up its key.
    if (generation != m_generation) {
        m_records.clear();
        m_generation = generation;
    }
    std::string cle(static_cast<const char*>(key), size_t(length));
    auto it = m_records.find(cle);
    if (it == m_records.end()) {
        std::vector<unsigned char> record;
        if (table.GetEqual(0, key, length) >= 0)
            record.assign(table.GetBuffer(), table.GetBuffer() + table.GetSizeBuffer());
        it = m_records.emplace(std::move(cle), std::move(record)).first;
    } else if (!it->second.empty()) {
        // A hit fills the buffer only: the table's position does not move. For a key remembered as
        // absent, the buffer is left as it was.
        std::memcpy(table.GetBuffer(), it->second.data(), it->second.size());
    }
    return !it->second.empty();
}
