#include "documents/MarkerFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

namespace {
std::string PathOf(const Chaine& folder, const Chaine& name) {
    return std::string(folder.c_str()) + "/" + name.c_str() + ".lck";
}
} // namespace

MarkerFile::~MarkerFile() {
    Release();
}

bool MarkerFile::Hold(const Chaine& folder, const Chaine& name) {
    Release();
    const int fd = open(PathOf(folder, name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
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
}

bool MarkerFile::IsFree(const Chaine& folder, const Chaine& name) {
    MarkerFile probe;
    return probe.Hold(folder, name);
}
