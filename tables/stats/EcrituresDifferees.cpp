// Records kept in memory through an operation and written once each at its end.
#include "tables/stats/EcrituresDifferees.h"

#include <cstring>

namespace tx::stats {

void EcrituresDifferees::Recouvre(int32_t pos) {
    auto it = m_gardes.find(pos);
    if (it != m_gardes.end())
        std::memcpy(m_table.GetBuffer(), it->second.data(), it->second.size());
}

int32_t EcrituresDifferees::Relit(int32_t pos, bool lock) {
    auto it = m_gardes.find(pos);
    if (it != m_gardes.end() && it->second.size() == size_t(m_table.GetSizeBuffer()))
        return m_table.RePosKept(pos, it->second.data(), lock);
    const int32_t lu = m_table.RePos(pos, lock);
    if (lu == pos)
        Recouvre(pos);
    return lu;
}

bool EcrituresDifferees::Ecrit(int32_t pos) {
    if (!m_actives)
        return m_table.Update(pos) >= 0;
    m_gardes[pos].assign(m_table.GetBuffer(), m_table.GetBuffer() + m_table.GetSizeBuffer());
    return true;
}

bool EcrituresDifferees::Vide() {
    bool ok = true;
    for (const auto& [pos, record] : m_gardes) {
        // The kept record is this operation's own: only its lock and blobs are taken again.
        ok = m_table.RePosKept(pos, record.data(), true) == pos && m_table.Update(pos) >= 0;
        if (!ok)
            break;
    }
    m_gardes.clear();
    return ok;
}

} // namespace tx::stats
