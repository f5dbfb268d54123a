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
// database open, marks it as in use (a file in use is never deleted as a leftover); the byte at
// (table number << 32 | position) stands for one record (table numbers start at 1).
inline std::string LockFilePath(const std::string& database) {
    return database + ".lck";
}
inline uint64_t RecordLockOffset(uint32_t table, int32_t pos) {
    return (uint64_t(table) << 32) | uint32_t(pos);
}

} // namespace tx::engine
