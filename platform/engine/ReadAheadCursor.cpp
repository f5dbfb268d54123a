// Walks with read-ahead.
#include "platform/engine/ReadAheadCursor.h"

#include <algorithm>

namespace tx::engine {

bool ReadAheadCursor::CanContinue(int key, const KeyInterval& iv, Direction dir,
                                  const Row* after) const {
    return m_continuable && after != nullptr && key == m_key && dir == m_dir &&
           m_writes == Writes() && after->pos == m_lastPos && after->key == m_lastKey &&
           iv.hasLow == m_interval.hasLow && iv.hasHigh == m_interval.hasHigh &&
           iv.exact == m_interval.exact && iv.low == m_interval.low && iv.high == m_interval.high;
}

int ReadAheadCursor::Execute(int key, const KeyInterval& interval, Direction dir,
                             const Row* after) {
    m_next = m_count = 0;
    if (m_ahead.size() < m_batch)
        m_ahead.resize(m_batch);
    return Fetch(key, interval, dir, after, m_batch, m_ahead, m_count, m_exhausted);
}

int ReadAheadCursor::Seek(int key, const KeyInterval& interval, Direction dir, const Row* after,
                          Row& row) {
    if (key < 0 || size_t(key) >= KeyCount())
        return kBadKeyNumber;
    if (!CanContinue(key, interval, dir, after)) {
        m_next = m_count = 0;
        // A walk from its start or a seek often reads one record only.
        m_batch = 1;
        m_key = key;
        m_interval = interval;
        m_dir = dir;
        m_writes = Writes();
        if (int status = Execute(key, interval, dir, after); status != kOk)
            return Reset(), status;
    } else if (m_next == m_count && !m_exhausted) {
        m_batch = std::min(m_batch * 4, m_maxBatch);
        Row from;
        from.pos = m_lastPos;
        from.key = m_lastKey;
        if (int status = Execute(key, interval, dir, &from); status != kOk)
            return Reset(), status;
    }
    if (m_next == m_count) {
        Reset();
        return kEndOfFile;
    }
    // The record changes hands: the batch's storage and the caller's circulate, never copied.
    Row& next = m_ahead[m_next++];
    row.pos = next.pos;
    row.record.swap(next.record);
    row.key.swap(next.key);
    m_lastPos = row.pos;
    m_lastKey.assign(row.key);
    m_continuable = true;
    return kOk;
}

} // namespace tx::engine
