// Byte-range locks of an open file description (OFD locks): held by the open file, not by a
// thread or a process id, so the engine's locks never mix with the storage's own file locks,
// and dropped by the system when the file is closed, however the process ends.
#pragma once

#include <cstdint>
#include <string>

namespace tx::engine {

enum class FileLockResult { Taken, Busy, Failed };

// Takes a lock (F_RDLCK or F_WRLCK) on the byte at `offset`. When another open file holds it,
// waits up to `waitMs` milliseconds (0: no wait) blocked in the system, so the lock passes
// on as soon as its holder lets it go.
FileLockResult LockFileByte(int fd, uint64_t offset, short type, int waitMs);
void UnlockFileByte(int fd, uint64_t offset);

// The lock file beside an embedded database. Byte 0, held shared by every process that has the
// database open, marks it as in use (a file in use is never deleted as a leftover); byte 1 is the
// writers' turn.
inline std::string LockFilePath(const std::string& database) {
    return database + ".lck";
}

// Record locks are spread over several more lock files beside the database. The system walks
// all the locks held on a file at each new lock on it, so with one file a transaction holding
// thousands of records paid for each lock in proportion to those it already held. A record's
// file is chosen by its table and its block of 256 positions: neighbouring records share a file,
// where the locks of one holder on neighbouring bytes merge into one (a pass locking a whole
// table in order keeps few locks per file). In its file a record keeps its own byte, (table
// number << 32 | position) (table numbers start at 1), so two records never stand for each
// other. Every process must choose the same file for a record: the choice, the count and the
// names never change.
constexpr int kRecordLockFiles = 32;
constexpr int kRecordLockBlockBits = 8;
inline int RecordLockFile(uint32_t table, int32_t pos) {
    const uint64_t mixed = uint64_t(table) * 0x9E3779B97F4A7C15ULL ^
                           uint64_t(uint32_t(pos) >> kRecordLockBlockBits) * 0xC2B2AE3D27D4EB4FULL;
    return int((mixed >> 40) % kRecordLockFiles);
}
inline std::string RecordLockFilePath(const std::string& database, int file) {
    return database + "-" + char('0' + file / 10) + char('0' + file % 10) + ".lck";
}
inline uint64_t RecordLockOffset(uint32_t table, int32_t pos) {
    return (uint64_t(table) << 32) | uint32_t(pos);
}

} // namespace tx::engine
