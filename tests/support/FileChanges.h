// SQLite's changes to files (its writes, truncations and removals) counted in this process, and
// the process killed, as `kill -9` kills it, just before a chosen one: for crash tests that must
// meet the states the files can be left in. Between two changes nothing else reaches the disk,
// so a kill before the n-th change leaves what any kill between the (n-1)-th and the n-th would.
#pragma once

#include <csignal>
#include <sqlite3.h>
#include <sys/types.h>
#include <unistd.h>

namespace tx::test {

namespace file_changes {

inline long g_count = 0;
inline long g_killAt = 0;
inline sqlite3_syscall_ptr g_write = nullptr;
inline sqlite3_syscall_ptr g_pwrite = nullptr;
inline sqlite3_syscall_ptr g_pwrite64 = nullptr;
inline sqlite3_syscall_ptr g_ftruncate = nullptr;
inline sqlite3_syscall_ptr g_unlink = nullptr;

inline void Count() {
    if (++g_count == g_killAt)
        ::kill(::getpid(), SIGKILL);
}

template <typename Call> Call Real(sqlite3_syscall_ptr pointer) {
    return reinterpret_cast<Call>(pointer);
}

inline ssize_t Write(int fd, const void* data, size_t size) {
    Count();
    return Real<ssize_t (*)(int, const void*, size_t)>(g_write)(fd, data, size);
}
inline ssize_t Pwrite(int fd, const void* data, size_t size, off_t at) {
    Count();
    return Real<ssize_t (*)(int, const void*, size_t, off_t)>(g_pwrite)(fd, data, size, at);
}
inline ssize_t Pwrite64(int fd, const void* data, size_t size, off64_t at) {
    Count();
    return Real<ssize_t (*)(int, const void*, size_t, off64_t)>(g_pwrite64)(fd, data, size, at);
}
inline int Ftruncate(int fd, off_t size) {
    Count();
    return Real<int (*)(int, off_t)>(g_ftruncate)(fd, size);
}
inline int Unlink(const char* path) {
    Count();
    return Real<int (*)(const char*)>(g_unlink)(path);
}

// Puts `replacement` in place of SQLite's system call `name`, the real one kept in `real` (once:
// after the first time SQLite hands out the replacement).
inline bool Replace(sqlite3_vfs& vfs, const char* name, sqlite3_syscall_ptr& real,
                    sqlite3_syscall_ptr replacement) {
    if (real == nullptr)
        real = vfs.xGetSystemCall(&vfs, name);
    return real == nullptr || vfs.xSetSystemCall(&vfs, name, replacement) == SQLITE_OK;
}

inline sqlite3_vfs* FileLayer() {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    return vfs != nullptr && vfs->iVersion >= 3 && vfs->xSetSystemCall != nullptr ? vfs : nullptr;
}

} // namespace file_changes

// From now on SQLite's changes to the files of every database this process has open or opens
// are counted from 0; with `killAt` above 0, the process is killed just before the killAt-th
// (meant for a forked child). False when SQLite's file layer lets no system call be replaced.
inline bool WatchFileChanges(long killAt = 0) {
    using namespace file_changes;
    sqlite3_vfs* vfs = FileLayer();
    if (vfs == nullptr)
        return false;
    g_count = 0;
    g_killAt = killAt;
    return Replace(*vfs, "write", g_write, reinterpret_cast<sqlite3_syscall_ptr>(&Write)) &&
           Replace(*vfs, "pwrite", g_pwrite, reinterpret_cast<sqlite3_syscall_ptr>(&Pwrite)) &&
           Replace(*vfs, "pwrite64", g_pwrite64,
                   reinterpret_cast<sqlite3_syscall_ptr>(&Pwrite64)) &&
           Replace(*vfs, "ftruncate", g_ftruncate,
                   reinterpret_cast<sqlite3_syscall_ptr>(&Ftruncate)) &&
           Replace(*vfs, "unlink", g_unlink, reinterpret_cast<sqlite3_syscall_ptr>(&Unlink));
}

// The changes counted since WatchFileChanges.
inline long FileChanges() {
    return file_changes::g_count;
}

// SQLite's own system calls again.
inline void StopWatchingFileChanges() {
    if (sqlite3_vfs* vfs = file_changes::FileLayer())
        vfs->xSetSystemCall(vfs, nullptr, nullptr);
}

} // namespace tx::test
