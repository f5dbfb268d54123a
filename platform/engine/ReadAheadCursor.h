// A walk that reads ahead, whatever the storage: each fetch reads a batch of rows and leaves
// nothing open between calls (a table object left in the middle of a walk pins no snapshot and
// holds no statement). The batch grows while the walk goes on in the same way; any write
// through the connection, and every transaction boundary, drops what was read ahead, and the
// walk starts again after the last row it gave.
#pragma once

#include "platform/engine/Backend.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tx::engine {

class ReadAheadCursor : public BackendCursor {
public:
    int Seek(int key, const KeyInterval& interval, Direction dir, const Row* after, Row& row) final;
    void Reset() final {
        m_next = m_count = 0;
        m_continuable = false;
    }

protected:
    explicit ReadAheadCursor(size_t maxBatch) : m_maxBatch(maxBatch) {}

    // Reads up to `batch` rows of the interval in key order (strictly after `after` when given)
    // into rows[0..count), reusing their storage; `exhausted` when the interval ended there.
    virtual int Fetch(int key, const KeyInterval& interval, Direction dir, const Row* after,
                      size_t batch, std::vector<Row>& rows, size_t& count, bool& exhausted) = 0;
    // Grows with every write and transaction boundary of the database.
    virtual uint64_t Writes() const = 0;
    virtual size_t KeyCount() const = 0;

private:
    bool CanContinue(int key, const KeyInterval& interval, Direction dir, const Row* after) const;
    int Execute(int key, const KeyInterval& interval, Direction dir, const Row* after);

    size_t m_maxBatch;
    // Rows read ahead, from m_next on; their storage is reused batch after batch.
    std::vector<Row> m_ahead;
    size_t m_next = 0;
    size_t m_count = 0;
    bool m_continuable = false;
    bool m_exhausted = false; // the last batch reached the end of the interval
    size_t m_batch = 1;
    int m_key = -1;
    KeyInterval m_interval;
    Direction m_dir = Direction::Forward;
    int32_t m_lastPos = -1;
    std::string m_lastKey;
    uint64_t m_writes = 0;
};

} // namespace tx::engine
