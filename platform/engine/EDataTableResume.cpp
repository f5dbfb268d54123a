// What lets a long walk be committed in parts and taken up again after a crash: the place the
// walk stands, kept as bytes, and the database's markers that keep it.
#include "platform/engine/EDataTable.h"

#include "platform/engine/Session.h"

using namespace tx::engine;

int EDataTable::TransactionDepth() {
    return Session::Get().Depth();
}

bool EDataTable::ReadMarker(const std::string& name, std::string& value, bool& found) {
    value.clear();
    found = false;
    if (!IsOpen())
        return Fail(kNotOpen);
    const int status = m_db->Backend().ReadMarker(name, value, found);
    return status == kOk ? (m_status = kOk, true) : Fail(status);
}

bool EDataTable::WriteMarker(const std::string& name, std::string_view value) {
    if (!Writable())
        return false;
    const int status = m_db->Backend().WriteMarker(name, value);
    return status == kOk ? (m_status = kOk, true) : Fail(status);
}

bool EDataTable::RemoveMarker(const std::string& name) {
    if (!Writable())
        return false;
    const int status = m_db->Backend().RemoveMarker(name);
    return status == kOk ? (m_status = kOk, true) : Fail(status);
}

// The position (4 bytes, least significant first: a database on a server is read by every
// workstation), then the key value.
std::string EDataTable::WalkPlace() const {
    if (!m_hasAnchor)
        return std::string();
    std::string place(4, '\0');
    for (size_t b = 0; b < 4; ++b)
        place[b] = char(uint32_t(m_anchor.pos) >> (8 * b) & 0xFF);
    return place + m_anchor.key;
}

int32_t EDataTable::ResumeWalk(const std::string& place) {
    if (place.size() < 4) {
        Fail(kNoCurrentRecord);
        return -1;
    }
    uint32_t pos = 0;
    for (size_t b = 0; b < 4; ++b)
        pos |= uint32_t(uint8_t(place[b])) << (8 * b);
    m_anchor.pos = int32_t(pos);
    m_anchor.key.assign(place, 4);
    m_hasAnchor = true;
    // The place holds the walk key's value: the walk goes on in that key's order.
    m_curKey = m_range.active ? m_range.key : m_curKey;
    return GetNext();
}
