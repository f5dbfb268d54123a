// OFD byte locks with a bounded blocking wait.
//
// The system's blocking wait has no deadline, so a waiter thread makes it and this thread waits
// for that thread with one. At the deadline the waiter is cancelled (the blocking lock call is
// a cancellation point) and the byte is unlocked in case the lock came at the last moment.
#include "platform/engine/FileLock.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>

namespace tx::engine {

namespace {

struct flock ByteLock(uint64_t offset, short type) {
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = off_t(offset);
    fl.l_len = 1;
    return fl;
}

struct Waiter {
    int fd;
    struct flock fl;
    int result;
};

void* Wait(void* arg) {
    auto* waiter = static_cast<Waiter*>(arg);
    int rc;
    do
        rc = fcntl(waiter->fd, F_OFD_SETLKW, &waiter->fl);
    while (rc != 0 && errno == EINTR);
    waiter->result = rc == 0 ? 0 : errno;
    return nullptr;
}

} // namespace

FileLockResult LockFileByte(int fd, uint64_t offset, short type, int waitMs) {
    struct flock fl = ByteLock(offset, type);
    if (fcntl(fd, F_OFD_SETLK, &fl) == 0)
        return FileLockResult::Taken;
    if (errno != EAGAIN && errno != EACCES)
        return FileLockResult::Failed;
    if (waitMs <= 0)
        return FileLockResult::Busy;
    struct timespec deadline;
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += waitMs / 1000;
    deadline.tv_nsec += long(waitMs % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    Waiter waiter{fd, fl, -1};
    pthread_t thread;
    if (pthread_create(&thread, nullptr, Wait, &waiter) != 0)
        return FileLockResult::Failed;
    if (pthread_clockjoin_np(thread, nullptr, CLOCK_MONOTONIC, &deadline) != 0) {
        pthread_cancel(thread);
        pthread_join(thread, nullptr);
        if (waiter.result != 0)
            UnlockFileByte(fd, offset);
        return waiter.result == 0 ? FileLockResult::Taken : FileLockResult::Busy;
    }
    return waiter.result == 0 ? FileLockResult::Taken : FileLockResult::Failed;
}

void UnlockFileByte(int fd, uint64_t offset) {
    struct flock fl = ByteLock(offset, F_UNLCK);
    fcntl(fd, F_OFD_SETLK, &fl);
}

} // namespace tx::engine
