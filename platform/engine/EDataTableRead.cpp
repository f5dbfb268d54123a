// Reading a table object: seeks by key, walks in key order inside the range and the filter,
// reads by position, the buffer filled with the record, its long fields, custom values and links.
#include "platform/engine/EDataTable.h"

#include "platform/engine/ExtraKeys.h"
#include "platform/engine/LongFieldSlot.h"
#include "platform/engine/Session.h"

#include <algorithm>
#include <cstring>

using namespace tx::engine;

namespace {

// Walks check every so many records whether they have become long.
constexpr long kLongCheckEvery = 64;
constexpr auto kLongAfter = std::chrono::milliseconds(300);

} // namespace

bool EDataTable::Load(const RowView& row, int key) {
    if (row.record.size() != m_rubric->GetRecordLength())
        return Fail(kBadRecordLength);
    // The row's bytes are the storage's until its next read: taken first.
    std::memcpy(m_buf, row.record.data(), row.record.size());
    KeepStoredImage(row.pos, row.record);
    std::memset(m_buf + row.record.size(), 0, m_size - row.record.size());
    m_anchor.pos = row.pos;
    m_anchor.key.assign(row.key);
    LoadLongFields(row.pos);
    if (HasCustomValues()) {
        std::string values;
        if (int status = m_customValues->Read(row.pos, values); status != kOk)
            return Fail(status);
        tx::dico::DecodeCustomValues(m_rubric->GetCustomSlots(), values, m_buf);
    }
    m_hasAnchor = true;
    m_curKey = key;
    m_status = kOk;
    CalcExtensions();
    m_keptRead.pos = -1;
    // Long fields read from the store are not kept: such a record is read again.
    if (m_keepRead && (m_blobFields.empty() || !m_readBlobs) &&
        m_db->Backend().ExcludesOtherWriters()) {
        m_keptRead.pos = row.pos;
        m_keptRead.key = key;
        m_keptRead.writes = tx::engine::ProcessWrites();
        m_keptRead.anchorKey = m_anchor.key;
        m_keptRead.buffer.assign(m_buf, m_buf + m_size);
    }
    if (m_readLinks)
        ReadLinks();
    return true;
}

bool EDataTable::LoadKeptRead(int32_t pos, int key) {
    // Nothing written and no transaction boundary since the read, and no other connection may
    // write meanwhile: the store still holds what was read.
    if (m_keptRead.pos != pos || m_keptRead.key != key ||
        m_keptRead.writes != tx::engine::ProcessWrites() || !m_db->Backend().ExcludesOtherWriters())
        return false;
    std::memcpy(m_buf, m_keptRead.buffer.data(), m_size);
    LoadLongFields(pos);
    m_anchor.pos = pos;
    m_anchor.key = m_keptRead.anchorKey;
    m_hasAnchor = true;
    m_curKey = key;
    m_status = kOk;
    if (m_readLinks)
        ReadLinks();
    return true;
}

void EDataTable::LoadLongFields(int32_t pos) {
    for (size_t b = 0; b < m_blobFields.size(); ++b) {
        if (m_readBlobs && LoadBlob(pos, b))
            continue;
        m_blobs[b] = EBlobValue();
        PutU32(m_buf + m_blobFields[b]->GetOffset(), 0);
    }
}

int32_t EDataTable::Seek(int key, const KeyInterval& interval, Direction dir, bool fromAnchor,
                         bool filtered) {
    RowView row;
    const Row* after = nullptr;
    if (fromAnchor) {
        if (!m_hasAnchor) {
            Fail(kNoCurrentRecord);
            return -1;
        }
        // The walk key changed since the last read: find its value for the anchor record.
        // Else the walk goes on from the anchor itself, which the cursor reads before the
        // record it finds replaces it.
        after = &m_anchor;
        if (key != m_curKey) {
            if (m_table->Read(m_anchor.pos, key, m_walkFrom) != kOk) {
                Fail(kNoCurrentRecord);
                return -1;
            }
            after = &m_walkFrom;
        }
    }
    // Where the walk stood, for when no record passes the filter.
    m_savedAnchor.pos = m_anchor.pos;
    m_savedAnchor.key = m_anchor.key;
    const int keyBefore = m_curKey;
    const bool hadAnchor = m_hasAnchor;
    bool refused = false;
    // Taken at the first record the filter refuses: a walk that finds its record at once never
    // asks the clock.
    std::chrono::steady_clock::time_point start;
    int shown = 0;
    long step = 0;
    for (;;) {
        int status = m_cursor->Seek(key, interval, dir, after, row);
        // Where the walk goes on from when the filter refuses the record, taken before the
        // record's hooks run: a filter may read other records through this very object.
        if (status == kOk && filtered) {
            m_walkFrom.pos = row.pos;
            m_walkFrom.key.assign(row.key);
        }
        if (status == kOk && !Load(row, key))
            status = m_status;
        if (status == kOk && (!filtered || (IsInFilter() && IsInCondition()))) {
            if (shown)
                OnLongOperationEnded();
            m_curPos = row.pos;
            return m_curPos;
        }
        if (status == kOk && step == 0)
            start = std::chrono::steady_clock::now();
        if (status == kOk && LongOperationStep(start, shown, ++step)) {
            refused = true;
            after = &m_walkFrom;
            continue;
        }
        refused = refused || status == kOk;
        if (shown)
            OnLongOperationEnded();
        if (refused) {
            m_anchor.pos = m_savedAnchor.pos;
            m_anchor.key = m_savedAnchor.key;
            m_curKey = keyBefore;
            m_hasAnchor = hadAnchor;
            Row back;
            if (m_curPos >= 0 && m_table->Read(m_curPos, -1, back) == kOk)
                std::memcpy(m_buf, back.record.data(),
                            std::min<size_t>(back.record.size(), m_size));
            CalcExtensions();
        }
        Fail(status == kOk ? kStopped : status);
        return -1;
    }
}

bool EDataTable::LongOperationStep(std::chrono::steady_clock::time_point start, int& shown,
                                   long step) {
    if (step % kLongCheckEvery != 0)
        return true;
    if (!shown && std::chrono::steady_clock::now() - start < kLongAfter)
        return true;
    shown = 1;
    return OnLongOperationDetected(0);
}

bool EDataTable::SearchImage(int key, const void* value, int length, std::string& image) {
    if (!CheckKey(key) || value == nullptr || length < 0)
        return false;
    image = EncodeKeyImage(KeyAt(key), static_cast<const unsigned char*>(value), uint32_t(length));
    return true;
}

int32_t EDataTable::GetEqual(int key, const void* value, int length) {
    KeyInterval iv;
    if (!SearchImage(key, value, length, iv.low))
        return -1;
    iv.hasLow = true;
    if (iv.low.size() == KeyAt(key).Length()) {
        iv.exact = true;
    } else {
        iv.high = PrefixSuccessor(iv.low);
        iv.hasHigh = !iv.high.empty();
    }
    int32_t pos = Seek(key, iv, Direction::Forward, false, false);
    if (pos < 0 && m_status == kEndOfFile)
        m_status = kKeyNotFound;
    return pos;
}

int32_t EDataTable::GetEqualInRange(int key, const void* value, int length) {
    int32_t pos = GetEqual(key, value, length);
    if (pos >= 0 && !IsInRange()) {
        Fail(kKeyNotFound);
        return -1;
    }
    return pos;
}

int32_t EDataTable::GetGreaterEqual(int key, const void* value, int length) {
    KeyInterval iv;
    if (!SearchImage(key, value, length, iv.low))
        return -1;
    iv.hasLow = true;
    return Seek(key, iv, Direction::Forward, false, false);
}

int32_t EDataTable::GetLessEqual(int key, const void* value, int length) {
    std::string image;
    if (!SearchImage(key, value, length, image))
        return -1;
    KeyInterval iv;
    iv.high = PrefixSuccessor(image);
    iv.hasHigh = !iv.high.empty();
    return Seek(key, iv, Direction::Backward, false, false);
}

int32_t EDataTable::Walk(bool towardsEnd, bool fromStart) {
    int key = m_range.active ? m_range.key : m_curKey;
    if (!CheckKey(key))
        return -1;
    Direction dir = towardsEnd == m_forward ? Direction::Forward : Direction::Backward;
    KeyInterval iv = m_range.active ? m_range.interval : KeyInterval();
    return Seek(key, iv, dir, !fromStart, true);
}

int32_t EDataTable::GetFirst() {
    return Walk(true, true);
}
int32_t EDataTable::GetLast() {
    return Walk(false, true);
}
int32_t EDataTable::GetNext() {
    return Walk(true, false);
}
int32_t EDataTable::GetPrevious() {
    return Walk(false, false);
}

int32_t EDataTable::RePosAfter(int32_t after) {
    if (!IsOpen())
        return Fail(kNotOpen), -1;
    std::vector<StoredRow> next;
    if (const int status = m_table->ScanStored(after, 1, next); status != kOk)
        return Fail(status), -1;
    if (next.empty())
        return Fail(kEndOfFile), -1;
    return RePos(next.front().pos);
}

int32_t EDataTable::RePos(int32_t pos, bool lock) {
    if (!IsOpen())
        return Fail(kNotOpen), -1;
    // A table without keys can still be read by position; its walks need a key.
    int key = m_curKey < GetKeyCount() ? m_curKey : -1;
    // The lock comes first: the record read under it is the one its previous holder left.
    const bool newLock = lock && m_singleLock != pos;
    if (lock && !Lock(pos, true))
        return -1;
    if (lock && LoadKeptRead(pos, key)) {
        m_curPos = pos;
        return pos;
    }
    Row row;
    int status = m_table->Read(pos, key, row);
    if (status != kOk || !Load(ViewOf(row), key)) {
        if (newLock)
            ReleaseSingleLock();
        return Fail(status != kOk ? status : m_status), -1;
    }
    m_curPos = pos;
    return pos;
}

uint64_t EDataTable::ProcessWriteCount() {
    return tx::engine::ProcessWrites();
}

int32_t EDataTable::RePosKept(int32_t pos, const unsigned char* kept, bool lock) {
    if (!IsOpen())
        return Fail(kNotOpen), -1;
    if (lock && !Lock(pos, true))
        return -1;
    const int key = m_curKey < GetKeyCount() ? m_curKey : -1;
    LoadLongFields(pos);
    std::memcpy(m_buf, kept, m_size);
    m_anchor.pos = pos;
    m_anchor.key = key >= 0 ? EncodeRecordKey(KeyAt(key), m_buf) : std::string();
    m_hasAnchor = true;
    m_curKey = key;
    m_curPos = pos;
    m_status = kOk;
    if (m_readLinks)
        ReadLinks();
    return pos;
}

bool EDataTable::LoadBlob(int32_t pos, size_t blob) {
    std::string bytes;
    if (int status = m_table->ReadBlob(pos, int(blob), bytes); status != kOk)
        return Fail(status);
    if (!SetBlob(int(blob), bytes))
        return Fail(kBadRecordLength);
    m_blobs[blob].ClearModified();
    return true;
}

bool EDataTable::LoadBlobs() {
    if (m_curPos < 0)
        return Fail(kNoCurrentRecord);
    for (size_t b = 0; b < m_blobFields.size(); ++b)
        if (!LoadBlob(m_curPos, b))
            return false;
    return true;
}
