// Records kept in memory through an operation and written once each at its end.
#include "tables/stats/EcrituresDifferees.h"

#include <cstring>

namespace tx::stats {

// The mark is not removed here: the kept copy still holds the stored bytes, so a second read
// before any Ecrit has to work the values out again.
void EcrituresDifferees::Complete(int32_t pos) {
    if (m_commeStockes.count(pos) != 0)
        m_table.CalcExtensions();
}

void EcrituresDifferees::Recouvre(int32_t pos) {
    auto it = m_gardes.find(pos);
    if (it == m_gardes.end())
        return;
    std::memcpy(m_table.GetBuffer(), it->second.data(), it->second.size());
    Complete(pos);
}

void EcrituresDifferees::GardeCommeStocke(int32_t pos, const unsigned char* record) {
    m_gardes[pos].assign(record, record + m_table.GetSizeBuffer());
    m_commeStockes.insert(pos);
}

int32_t EcrituresDifferees::Relit(int32_t pos, bool lock) {
    auto it = m_gardes.find(pos);
    // RePosKept gets a bare pointer with no length, so the kept copy is handed over only when its
    // size matches the table's buffer.
    if (it != m_gardes.end() && it->second.size() == size_t(m_table.GetSizeBuffer())) {
        const int32_t lu = m_table.RePosKept(pos, it->second.data(), lock);
        if (lu == pos)
            Complete(pos);
        return lu;
    }
    const int32_t lu = m_table.RePos(pos, lock);
    if (lu == pos)
        Recouvre(pos);
    return lu;
}

bool EcrituresDifferees::Ecrit(int32_t pos) {
    if (!m_actives)
        return m_table.Update(pos) >= 0;
    m_gardes[pos].assign(m_table.GetBuffer(), m_table.GetBuffer() + m_table.GetSizeBuffer());
    // The buffer just kept already holds the worked-out values, so the mark goes, or the next
    // Relit would compute over them.
    m_commeStockes.erase(pos);
    return true;
}

bool EcrituresDifferees::Vide() {
    bool ok = true;
    // Records go out in ascending position. The loop stops at the first failure, and the clearing
    // below then drops the records not yet written too.
    for (const auto& [pos, record] : m_gardes) {
        // The kept record is this operation's own: only its lock and blobs are taken again.
        ok = m_table.RePosKept(pos, record.data(), true) == pos && m_table.Update(pos) >= 0;
        if (!ok)
            break;
    }
    m_gardes.clear();
    m_commeStockes.clear();
    return ok;
}

} // namespace tx::stats
