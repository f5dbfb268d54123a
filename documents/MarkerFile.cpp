#include "documents/MarkerFile.h"

#include "core/ChainePath.h"
#include "core/NativePath.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

MarkerFile::~MarkerFile() {
    Release();
}

Chaine MarkerFile::PathOf(const Chaine& folder, const Chaine& name) {
    return CombinePath(folder, name + ".lck");
}

bool MarkerFile::Hold(const Chaine& folder, const Chaine& name) {
    Release();
    const std::string native = tx::core::NativePath(PathOf(folder, name));
    int fd = native.empty() ? -1 : ::open(native.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // A marker another user made may be closed to writing for this one; the lock needs no
    // writing, and the folder may be read-only where nobody can make a marker at all.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        const int refused = errno;
        fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT)
            errno = refused; // the marker is not there, and cannot be made
    }
    if (fd < 0) {
        m_fault = native.empty() ? ENOENT : errno;
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        m_fault = errno == EWOULDBLOCK ? 0 : errno;
        close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void MarkerFile::Release() {
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    m_fault = 0;
}

MarkerFile::Probe MarkerFile::Test(const Chaine& folder, const Chaine& name) {
    MarkerFile probe;
    Probe found;
    found.free = probe.Hold(folder, name);
    found.fault = probe.Fault();
    // A read-only folder without the marker: nobody could have made it, so nobody holds it.
    if (found.fault == EROFS || found.fault == EACCES) {
        const std::string native = tx::core::NativePath(PathOf(folder, name));
        if (::access(native.c_str(), F_OK) != 0 && errno == ENOENT) {
            found.free = true;
            found.fault = 0;
        }
    }
    return found;
}
