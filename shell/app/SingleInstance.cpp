// The per-user lock file of the running instance.
#include "shell/app/SingleInstance.h"

#include "platform/os/XdgFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

SingleInstanceGuard::~SingleInstanceGuard() {
    Release();
}

SingleInstanceGuard::Result SingleInstanceGuard::Acquire(const std::string& path) {
    // An object holds one lock at most: the earlier one goes first, even if the new one then
    // fails.
    Release();
    std::error_code error;
    // The error is not read here: without the folder, the open below fails and gives kFailed.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return kFailed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may overwrite it.
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? kAlreadyRunning : kFailed;
    }
    m_fd = fd;
    return kAcquired;
}

void SingleInstanceGuard::Release() {
    // Closing the descriptor drops the lock. The file stays on disk: the lock counts, not its
    // presence.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

std::string SingleInstanceGuard::DefaultPath(const std::string& shortName) {
    return tx::os::XdgBaseFolder("XDG_CONFIG_HOME", "/.config") + "/tarlenix/" + shortName +
           "Running.lock";
}
