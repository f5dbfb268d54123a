/*
 * Names, checks and creates files closed to other users; creation ends with the same check readers
 * use.
 */
#include "platform/os/PrivateFile.h"

#include "core/NativePath.h"
#include "platform/os/ProgramFolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace tx::os {

Chaine PrivateFilePath(const char* name) {
    Chaine path = GetProgramRoot(kAppFolder);
    if (!path.IsEmpty())
        path.AppendPath(name);
    return path;
}

bool IsPrivateFile(const Chaine& path) {
    struct stat status {};
    // The mask 077 covers group and others: mode 0600 leaves 0 and passes, 0640 leaves 040 and
    // fails.
    return !path.IsEmpty() && ::stat(tx::core::NativePath(path).c_str(), &status) == 0 &&
           (status.st_mode & 077) == 0 && status.st_uid == ::getuid();
}

bool MakePrivateFile(const Chaine& path) {
    if (path.IsEmpty())
        return false;
    const std::string native = tx::core::NativePath(path);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(native).parent_path(), ignored);
    // Without O_TRUNC an existing file keeps its contents; the mode given here applies only to a
    // new one.
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Tightens a file that already existed with wider permissions.
    const bool madePrivate = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return madePrivate && IsPrivateFile(path);
}

} // namespace tx::os
