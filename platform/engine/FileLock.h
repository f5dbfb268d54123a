// Byte-range locks of an open file description (OFD locks): held by the open file, not by a
// thread or a process id, so the engine's locks never mix with the storage's own file locks,
// and dropped by the system when the file is closed, however the process ends.
#pragma once

#include <cstdint>

namespace tx::engine {

enum class FileLockResult { Taken, Busy, Failed };

// Takes a lock (F_RDLCK or F_WRLCK) on the byte at `offset`. When another open file holds it,
// waits up to `waitMs` milliseconds (0: no wait) blocked in the system, so the lock passes
// on as soon as its holder lets it go.
FileLockResult LockFileByte(int fd, uint64_t offset, short type, int waitMs);
void UnlockFileByte(int fd, uint64_t offset);

} // namespace tx::engine
