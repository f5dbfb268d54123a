#include "core/PrivateTempFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>

namespace tx::core {

namespace {

// A real folder (not a link to one) of the user's, closed to the others once this returns true.
bool OwnClosedFolder(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    return (info.st_mode & 077) == 0 || ::chmod(path.c_str(), 0700) == 0;
}

} // namespace

std::string PrivateTempFolder(const std::string& base) {
    const std::string own = base + "/tarlenix-" + std::to_string(::getuid());
    if ((::mkdir(own.c_str(), 0700) == 0 || errno == EEXIST) && OwnClosedFolder(own))
        return own;
    std::string fresh = base + "/tarlenix-XXXXXX";
    return ::mkdtemp(fresh.data()) != nullptr ? fresh : std::string();
}

std::string SystemTempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr && *tmp == '/' ? tmp : "/tmp";
}

std::string UserTempFolder() {
    static std::mutex guard;
    static std::map<std::string, std::string> made;
    const std::string base = SystemTempFolder();
    const std::lock_guard<std::mutex> lock(guard);
    std::string& folder = made[base];
    // Made again when it has gone (a system's cleaning of old temporary files).
    if (folder.empty() || !OwnClosedFolder(folder))
        folder = PrivateTempFolder(base);
    return folder;
}

std::string MakePrivateWorkFolder(const std::string& prefix) {
    const std::string parent = UserTempFolder();
    if (parent.empty())
        return {};
    std::string folder = parent + "/" + prefix + "XXXXXX";
    return ::mkdtemp(folder.data()) != nullptr ? folder : std::string();
}

} // namespace tx::core
