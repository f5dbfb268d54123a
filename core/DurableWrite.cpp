// Flushed writes of journals and of folders' names.
#include "core/DurableWrite.h"

#include <fcntl.h>
#include <unistd.h>

namespace tx::core {

bool WriteAllAndSync(int fd, std::string_view text) {
    size_t written = 0;
    while (written < text.size()) {
        // write may take fewer bytes than asked, so each turn resumes at the first byte still to
        // go.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            return false;
        written += size_t(n);
    }
    return ::fsync(fd) == 0;
}

bool SyncFolder(const std::filesystem::path& folder) {
    // O_DIRECTORY makes the open fail when the path is not a folder.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace tx::core
