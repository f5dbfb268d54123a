// A walk over a storage, whatever it is. Its first row (a seek, or a walk from its start) is
// read alone. A walk that goes on in the same way then steps through one query kept open over
// the key's index when the storage can keep one (OpenStream), else reads ahead a batch at a
// time, each batch larger while the walk goes on. Any write through the connection, and every
// transaction boundary, drops what was read ahead or kept open, and the walk starts again
// after the last row it gave; so does a query the storage closed (a lock taken, the program
// waiting for its user), so that a table object left in the middle of a walk pins nothing.
#pragma once

#include "platform/engine/Backend.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tx::engine {

// The rows of one query kept open, stepped one at a time.
class RowStream {
public:
    virtual ~RowStream() = default;
    // The next row (its bytes valid until the next step), kEndOfFile after the last.
    virtual int Next(RowView& row) = 0;
    // False once the storage closed the query: the walk then opens another after its last row.
    virtual bool IsOpen() const = 0;
};

class ReadAheadCursor : public BackendCursor {
public:
    int Seek(int key, const KeyInterval& interval, Direction dir, const Row* after,
             RowView& row) final;
    void Reset() final;

protected:
    explicit ReadAheadCursor(size_t maxBatch) : m_maxBatch(maxBatch) {}

    // Reads up to `batch` rows of the interval in key order (strictly after `after` when given)
    // into rows[0..count), reusing their storage; `exhausted` when the interval ended there.
    virtual int Fetch(int key, const KeyInterval& interval, Direction dir, const Row* after,
                      size_t batch, std::vector<Row>& rows, size_t& count, bool& exhausted) = 0;
    // The rows of the interval in key order (strictly after `after`) as one query kept open;
    // null (status kOk) when the storage reads in batches only.
    virtual int OpenStream(int, const KeyInterval&, Direction, const Row*,
                           std::unique_ptr<RowStream>& stream) {
        stream.reset();
        return kOk;
    }
    // Grows with every write and transaction boundary of the database.
    virtual uint64_t Writes() const = 0;
    virtual size_t KeyCount() const = 0;

private:
    bool CanContinue(int key, const KeyInterval& interval, Direction dir, const Row* after) const;
    int Execute(int key, const KeyInterval& interval, Direction dir, const Row* after);
    // The next row of the walk after its first, from the kept query or the next batch.
    int Continue(RowView& row);
    int Give(const RowView& row, RowView& into);

    size_t m_maxBatch;
    // Rows read ahead, from m_next on; their storage is reused batch after batch.
    std::vector<Row> m_ahead;
    size_t m_next = 0;
    size_t m_count = 0;
    bool m_continuable = false;
    bool m_exhausted = false; // the last batch reached the end of the interval
    bool m_streams = true;    // the storage keeps queries open
    std::unique_ptr<RowStream> m_stream;
    size_t m_batch = 1;
    int m_key = -1;
    KeyInterval m_interval;
    Direction m_dir = Direction::Forward;
    Row m_last; // position and key value of the last row given
    uint64_t m_writes = 0;
};

} // namespace tx::engine
