// The guard that keeps one running instance of the program per user: an exclusive lock on a
// file in the user's configuration folder, held for the life of the process. The system
// releases the lock when the process ends, however it ends, so a crash never blocks the next
// start.
#pragma once

#include <string>

class SingleInstanceGuard {
public:
    enum Result { kAcquired, kAlreadyRunning, kFailed };

    SingleInstanceGuard() = default;
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // Takes the lock on `path` (its folder is created when missing).
    Result Acquire(const std::string& path);
    void Release();

    // The lock file of the program named `shortName` for the current user.
    static std::string DefaultPath(const std::string& shortName);

private:
    int m_fd = -1;
};
