// Byte-range locks of an open file description on the lock file beside an embedded database
// ("<database>.lck"). The system drops them when the process ends, however it ends. Byte 0,
// held shared by every process that has the database open, marks the file as in use; the byte
// at (table number << 32 | position) stands for one record (table numbers start at 1).
#pragma once

#include <cstdint>
#include <string>

namespace tx::engine {

inline std::string LockFilePath(const std::string& database) {
    return database + ".lck";
}

// Takes (F_RDLCK, F_WRLCK) or drops (F_UNLCK) the lock on one byte without waiting; false when
// another holder has it.
bool LockFileByte(int fd, uint64_t offset, short type);

inline uint64_t RecordLockOffset(uint32_t table, int32_t pos) {
    return (uint64_t(table) << 32) | uint32_t(pos);
}

} // namespace tx::engine
