// Questions about the file a path names: its directory entry, times, size, read-only state,
// its name as stored on disk, and the long and short forms of the path.
#include "core/ChainePath.h"
#include "core/Cp1252.h"
#include "core/FileFind.h"
#include "core/NativePath.h"
#include "core/Wildcard.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace {

// Seconds between 1 January 1601 and 1 January 1970.
constexpr uint64_t kEpochDifference = 11644473600ULL;

uint64_t FileTimeOf(int64_t seconds, int64_t nanoseconds) {
    if (seconds < -static_cast<int64_t>(kEpochDifference))
        return 0;
    return (static_cast<uint64_t>(seconds + static_cast<int64_t>(kEpochDifference))) * 10000000ULL +
           static_cast<uint64_t>(nanoseconds / 100);
}

bool Describe(const std::string& native, const std::string& storedName, FileFindData& data) {
    struct statx info;
    if (::statx(AT_FDCWD, native.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return false;
    data = FileFindData();
    const bool directory = S_ISDIR(info.stx_mode);
    if (directory)
        data.attributes |= kFileAttributeDirectory;
    if ((info.stx_mode & S_IWUSR) == 0)
        data.attributes |= kFileAttributeReadOnly;
    if (data.attributes == 0)
        data.attributes = kFileAttributeNormal;
    data.lastWriteTime = FileTimeOf(info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec);
    data.lastAccessTime = FileTimeOf(info.stx_atime.tv_sec, info.stx_atime.tv_nsec);
    data.creationTime = (info.stx_mask & STATX_BTIME)
                            ? FileTimeOf(info.stx_btime.tv_sec, info.stx_btime.tv_nsec)
                            : data.lastWriteTime;
    data.size = directory ? 0 : info.stx_size;
    const std::string converted = tx::core::Utf8ToCp1252Lossy(storedName);
    data.fileName = Chaine(converted.data(), static_cast<int>(converted.size()));
    return true;
}

// The pattern of a name with Windows wildcards for MatchWildcard: only '*' and '?' are special.
Chaine WindowsWildcardPattern(const Chaine& name) {
    Chaine pattern;
    for (int i = 0; i < name.GetLength(); ++i) {
        const char c = name.GetAt(i);
        if (c == '`' || c == '#' || c == '[')
            pattern += '`';
        pattern += c;
    }
    return pattern;
}

// The name of the first match of path, or nothing.
bool FirstMatchName(const Chaine& path, Chaine& name) {
    FileFindData data;
    if (!path.GetFindData(data))
        return false;
    name = data.fileName;
    return true;
}

// Each component of a path replaced by its stored spelling (kept when missing).
Chaine ConvertComponents(const Chaine& path) {
    if (path.IsEmpty() || path.IsPathRoot())
        return path;
    const Chaine parent = path.GetParentDirectory();
    const Chaine converted = parent.IsEmpty() ? parent : ConvertComponents(parent);
    Chaine name = path.GetFileNamePart();
    Chaine stored;
    if (FirstMatchName(CombinePath(converted, name), stored))
        name = stored;
    return CombinePath(converted, name);
}

} // namespace

bool Chaine::GetFindData(FileFindData& data) const {
    const Chaine name = GetFileNamePart();
    if (name.FindOneOf(Chaine("*?")) < 0) {
        const std::string native = tx::core::NativePath(*this);
        if (native.empty())
            return false;
        std::string trimmed = native;
        while (trimmed.size() > 1 && trimmed.back() == '/')
            trimmed.pop_back();
        const size_t slash = trimmed.rfind('/');
        return Describe(native, slash == std::string::npos ? trimmed : trimmed.substr(slash + 1),
                        data);
    }
    const Chaine folder = GetDirectoryPart();
    std::string nativeFolder = folder.IsEmpty() ? std::string(".") : tx::core::NativePath(folder);
    if (nativeFolder.empty())
        return false;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(nativeFolder.c_str()), ::closedir);
    if (!dir)
        return false;
    const Chaine pattern = WindowsWildcardPattern(name);
    if (nativeFolder.back() != '/')
        nativeFolder += '/';
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string converted = tx::core::Utf8ToCp1252Lossy(entry->d_name);
        if (MatchWildcard(converted.c_str(), pattern, true, true, nullptr) != 0 &&
            Describe(nativeFolder + entry->d_name, entry->d_name, data))
            return true;
    }
    return false;
}

uint64_t Chaine::GetLastWriteTime() const {
    FileFindData data;
    return GetFindData(data) ? data.lastWriteTime : 0;
}

uint64_t Chaine::GetLastAccessTime() const {
    FileFindData data;
    return GetFindData(data) ? data.lastAccessTime : 0;
}

uint64_t Chaine::GetCreationTime() const {
    FileFindData data;
    return GetFindData(data) ? data.creationTime : 0;
}

unsigned Chaine::GetFileSize() const {
    FileFindData data;
    return GetFindData(data) ? static_cast<unsigned>(data.size & 0xFFFFFFFFu) : 0;
}

bool Chaine::IsReadOnly() const {
    FileFindData data;
    return IsValidFileName() && GetFindData(data) &&
           (data.attributes & kFileAttributeReadOnly) != 0;
}

Chaine Chaine::GetTrueFileName() const {
    Chaine copy(*this);
    copy.RemoveTrailingSeparators();
    FileFindData data;
    return copy.GetFindData(data) ? data.fileName : Chaine();
}

Chaine Chaine::GetShortFileName() const {
    Chaine copy(*this);
    copy.RemoveTrailingSeparators();
    FileFindData data;
    return copy.GetFindData(data) ? data.alternateFileName : Chaine();
}

// Like the system call, for an existing path only: every component in its stored spelling.
Chaine Chaine::GetLongPathName() const {
    FileFindData data;
    return GetFindData(data) ? ConvertComponents(*this) : Chaine();
}

// There are no 8.3 names here, so an existing path gets its long form, as the system gives it
// for files without short names; a missing one is rebuilt from its parent's short form.
Chaine Chaine::GetShortPathName() const {
    if (IsEmpty())
        return Chaine();
    FileFindData data;
    if (GetFindData(data))
        return ConvertComponents(*this);
    return GetParentDirectory().GetShortPathName().GetResolvedPath(GetFileNamePart());
}
