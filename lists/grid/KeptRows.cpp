#include "lists/grid/KeptRows.h"

#include "platform/engine/EDataTable.h"

void KeptRows::DropIfWritten() {
    const uint64_t writes = EDataTable::ProcessWriteCount();
    if (writes != m_writes) {
        m_rows.clear();
        m_writes = writes;
    }
}

void KeptRows::Keep(int32_t pos, const unsigned char* buffer, size_t size) {
    DropIfWritten();
    // A list scrolled far keeps the pages around the visible one, not all it went through.
    if (m_rows.size() >= m_capacity && m_rows.find(pos) == m_rows.end())
        m_rows.clear();
    m_rows[pos].assign(buffer, buffer + size);
}

const unsigned char* KeptRows::Find(int32_t pos) {
    DropIfWritten();
    const auto it = m_rows.find(pos);
    return it != m_rows.end() ? it->second.data() : nullptr;
}
