// Files and folders named by a Chaine path: existence tests, the program's and the temporary
// folder, exclusive temporary files, and reading or replacing a whole file as one text.
#include "core/Chaine.h"
#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "core/PrivateTempFolder.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>

namespace {

bool NativeStat(const Chaine& path, struct stat& info) {
    const std::string native = tx::core::NativePath(path);
    return !native.empty() && ::stat(native.c_str(), &info) == 0;
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t done = ::write(fd, data, size);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        data += done;
        size -= static_cast<size_t>(done);
    }
    return true;
}

// Keeps only characters that cannot change the folder a temporary name lands in.
std::string SafePrefix(const Chaine& prefix) {
    std::string safe;
    for (int i = 0; i < prefix.GetLength() && safe.size() < 3; ++i) {
        const char c = prefix.GetAt(i);
        if (c != '/' && c != '\\' && c != '\0' && static_cast<unsigned char>(c) >= 0x20)
            safe += c;
    }
    return safe;
}

// Creates a file named base plus a random suffix that did not exist before (O_EXCL), with the
// permissions a new file normally gets; returns its descriptor and name, or -1.
int CreateExclusive(const std::string& base, std::string& name) {
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[8];
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random))
            return -1;
        name = base + ".~";
        for (unsigned char byte : random)
            name += kDigits[byte % 36];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

bool Chaine::PathExists() const {
    struct stat info;
    return IsValidFileName() && NativeStat(*this, info);
}

bool Chaine::FileExists() const {
    struct stat info;
    return IsValidFileName() && NativeStat(*this, info) && !S_ISDIR(info.st_mode);
}

bool Chaine::IsExistingDirectory() const {
    Chaine copy(*this);
    copy.RemoveTrailingSeparators();
    struct stat info;
    return copy.IsValidFileName() && NativeStat(copy, info) && S_ISDIR(info.st_mode);
}

bool Chaine::DirectoryExists() const {
    if (IsEmpty())
        return false;
    Chaine copy(*this);
    copy.NormalizePath().RemoveTrailingSeparators();
    if (copy.IsEmpty() || copy.IsPathRoot())
        return true;
    return copy.IsExistingDirectory();
}

Chaine& Chaine::GetModuleFileName(void* module) {
    if (module != nullptr) {
        link_map* map = nullptr;
        if (::dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr || !map->l_name ||
            !*map->l_name)
            return Empty();
        char resolved[PATH_MAX];
        const char* name = ::realpath(map->l_name, resolved) ? resolved : map->l_name;
        return *this = tx::core::NativeToProgramPath(name);
    }
    char buffer[PATH_MAX];
    const ssize_t len = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (len <= 0)
        return Empty();
    return *this = tx::core::NativeToProgramPath(std::string_view(buffer, len));
}

Chaine GetModulePathName() {
    static const Chaine path = Chaine().GetModuleFileName();
    return path;
}

Chaine GetModuleDirectory() {
    static const Chaine directory = GetModulePathName().GetParentDirectory();
    return directory;
}

Chaine GetTempDirectory() {
    const std::string folder = tx::core::UserTempFolder();
    return folder.empty() ? Chaine() : tx::core::NativeToProgramPath(folder).AppendPath("");
}

Chaine& Chaine::MakeTempFileName(const Chaine& directory, const Chaine& prefix) {
    std::string native = tx::core::NativePath(directory);
    if (native.empty())
        return Empty();
    if (native.back() != '/')
        native += '/';
    const std::string name = SafePrefix(prefix) + "XXXXXX";
    std::string pattern = native + name + ".tmp";
    const int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0)
        return Empty();
    ::close(fd);
    const std::string created = pattern.substr(native.size());
    return *this = CombinePath(directory, Chaine(created.data(), static_cast<int>(created.size())));
}

Chaine& Chaine::MakeTempFile(const Chaine& prefix) {
    return MakeTempFileName(GetTempDirectory(), prefix);
}

bool Chaine::ReadFromFile(const Chaine& path) {
    if (!path.FileExists())
        return false;
    const int fd = ::open(tx::core::NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ReadFromHandle(fd);
    ::close(fd);
    return ok;
}

bool Chaine::ReadFromHandle(int fd) {
    struct stat info;
    if (::fstat(fd, &info) != 0 || info.st_size < 0 || info.st_size >= INT_MAX)
        return false;
    if (info.st_size == 0) {
        Empty();
        return true;
    }
    const int size = static_cast<int>(info.st_size);
    char* data = SetLength(size);
    int done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, data + done, size - done, done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<int>(got);
    }
    if (done < size) {
        Empty();
        return false;
    }
    return true;
}

bool Chaine::WriteToHandle(int fd) const {
    return ::lseek(fd, 0, SEEK_SET) == 0 &&
           WriteAll(fd, c_str(), static_cast<size_t>(GetLength())) &&
           ::ftruncate(fd, GetLength()) == 0;
}

// The new content goes to a fresh file in the same folder, which is flushed and then renamed
// over the old one: a crash or a full disk leaves either the old file or the new one whole.
bool Chaine::WriteToFile(const Chaine& path) const {
    if (path.IsEmpty())
        return false;
    const Chaine parent = path.GetParentDirectory();
    if (!parent.IsEmpty() && !parent.DirectoryExists())
        return false;
    std::string target = tx::core::NativePath(path);
    if (target.empty() || target.back() == '/')
        return false;
    // A link is written through, as opening the file would; a file that may not be written
    // (read-only) is not replaced.
    char resolved[PATH_MAX];
    if (::realpath(target.c_str(), resolved) != nullptr)
        target = resolved;
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        return false;
    std::string temp;
    const int fd = CreateExclusive(target, temp);
    if (fd < 0)
        return false;
    // A replaced file keeps its permissions; a new one gets the usual ones (umask applied).
    struct stat existing;
    bool ok = ::stat(target.c_str(), &existing) != 0 || ::fchmod(fd, existing.st_mode & 07777) == 0;
    ok = ok && WriteToHandle(fd) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}
