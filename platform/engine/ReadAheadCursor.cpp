// Walks with read-ahead or a query kept open.
#include "platform/engine/ReadAheadCursor.h"

#include <algorithm>

namespace tx::engine {

// The rows in m_ahead stay allocated for the next walk; m_count alone says how many are valid.
void ReadAheadCursor::Reset() {
    m_next = m_count = 0;
    m_continuable = false;
    m_stream.reset();
}

// `after` must be the very row given last, by position and key, in the same interval and
// direction, with no write in between. Anything else makes Seek start over with a new query.
bool ReadAheadCursor::CanContinue(int key, const KeyInterval& iv, Direction dir,
                                  const Row* after) const {
    return m_continuable && after != nullptr && key == m_key && dir == m_dir &&
           m_writes == Writes() && after->pos == m_last.pos && after->key == m_last.key &&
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

int ReadAheadCursor::Give(const RowView& row, RowView& into) {
    into = row;
    // The position and key are copied because the bytes behind `row` may be overwritten by the
    // next batch or stream step, while the walk still has to resume after this row.
    m_last.pos = row.pos;
    m_last.key.assign(row.key);
    m_continuable = true;
    return kOk;
}

int ReadAheadCursor::Seek(int key, const KeyInterval& interval, Direction dir, const Row* after,
                          RowView& row) {
    if (key < 0 || size_t(key) >= KeyCount())
        return kBadKeyNumber;
    // Callers always call Seek, and a walk going on is recognised here from its arguments.
    if (CanContinue(key, interval, dir, after))
        return Continue(row);
    Reset();
    // A walk from its start or a seek often reads one record only.
    m_batch = 1;
    m_key = key;
    m_interval = interval;
    m_dir = dir;
    m_writes = Writes();
    if (int status = Execute(key, interval, dir, after); status != kOk)
        return Reset(), status;
    if (m_next == m_count)
        return Reset(), kEndOfFile;
    return Give(ViewOf(m_ahead[m_next++]), row);
}

int ReadAheadCursor::Continue(RowView& row) {
    if (m_next < m_count)
        return Give(ViewOf(m_ahead[m_next++]), row);
    // The last batch already reached the end of the interval, so no further query is needed.
    if (m_exhausted)
        return Reset(), kEndOfFile;
    // A stream the storage closed is opened again after m_last. If OpenStream succeeds but leaves
    // null, m_streams turns false and this cursor reads in batches from then on, even after Reset.
    if (m_streams && (!m_stream || !m_stream->IsOpen())) {
        m_stream.reset();
        if (int status = OpenStream(m_key, m_interval, m_dir, &m_last, m_stream); status != kOk)
            return Reset(), status;
        m_streams = m_stream != nullptr;
    }
    if (m_stream) {
        RowView next;
        const int status = m_stream->Next(next);
        // The end of the rows passes here as well, so the kept query is released at once.
        if (status != kOk)
            return Reset(), status;
        return Give(next, row);
    }
    // With a maximum of 50 the batches run 1, 4, 16, 50, 50, so short walks read little and long
    // ones need few queries.
    m_batch = std::min(m_batch * 4, m_maxBatch);
    const Row from = m_last;
    if (int status = Execute(m_key, m_interval, m_dir, &from); status != kOk)
        return Reset(), status;
    if (m_next == m_count)
        return Reset(), kEndOfFile;
    return Give(ViewOf(m_ahead[m_next++]), row);
}

} // namespace tx::engine
