// Mapping between the program's Windows-form paths and native UTF-8 paths (see NativePath.h).
#include "core/NativePath.h"

#include "core/CaseTables.h"
#include "core/Cp1252.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <vector>

namespace tx::core {
namespace {

// Translates paths between the Windows form and the native one, one component at a time.
// NativePath rebuilds the path from the root down, asking Exists for the given spelling and
// FindNoCase for another letter case. NativeToProgramPath only rewrites text, while ShownPath goes
// through NativePath and so reads the disk too. No results are kept between calls.
bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// lstat does not follow links, so a link whose target is missing still counts as existing.
bool Exists(const std::string& native) {
    struct stat info;
    return ::lstat(native.c_str(), &info) == 0;
}

// The stored name in folder that equals name (Windows-1252) without regard to case; empty
// when there is none.
std::string FindNoCase(const std::string& folder, const Chaine& name) {
    // An empty folder means a relative path, hence "."; the unique_ptr closes the directory on
    // every return.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()),
                                            ::closedir);
    if (!dir)
        return std::string();
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string converted;
        // A name with no Windows-1252 form cannot equal the one sought.
        if (!Utf8ToCp1252(entry->d_name, converted))
            continue;
        if (EqualsNoCase(converted, std::string_view(name.c_str(), name.GetLength())))
            return entry->d_name;
    }
    return std::string();
}

} // namespace

std::string NativePath(const Chaine& path) {
    const int len = path.GetLength();
    if (len == 0)
        return std::string();
    // Two equal leading separators mark a network name.
    if (len >= 2 && IsSeparator(path.GetAt(0)) && path.GetAt(1) == path.GetAt(0))
        return std::string();
    int pos = 0;
    std::string native;
    // The drive letter is dropped: "C:\a" becomes "/a", but "C:a" the relative "a".
    if (len >= 2 && path.GetAt(1) == ':') {
        pos = 2;
        if (len >= 3 && IsSeparator(path.GetAt(2))) {
            native = "/";
            pos = 3;
        }
    } else if (IsSeparator(path.GetAt(0))) {
        native = "/";
        pos = 1;
    }
    // Components are matched without case until one is missing: the ones after it cannot
    // exist either.
    bool matching = true;
    while (pos < len) {
        int end = pos;
        while (end < len && !IsSeparator(path.GetAt(end)))
            ++end;
        const Chaine component = path.Mid(pos, end - pos);
        pos = end < len ? end + 1 : end;
        if (component.IsEmpty() || component == ".")
            continue;
        const std::string folder = native;
        if (!native.empty() && native.back() != '/')
            native += '/';
        const std::string utf8 =
            Cp1252ToUtf8(std::string_view(component.c_str(), component.GetLength()));
        // The exact spelling is tried first, which avoids reading the folder and wins over names
        // differing only in case.
        if (matching && component != ".." && !Exists(native + utf8)) {
            const std::string stored = FindNoCase(folder, component);
            if (!stored.empty()) {
                native += stored;
                continue;
            }
            matching = false;
        }
        native += utf8;
    }
    if (IsSeparator(path.GetAt(len - 1)) && !native.empty() && native.back() != '/')
        native += '/';
    // Paths such as "C:" or "." leave no component, and empty is reserved for paths without a
    // native form.
    if (native.empty())
        native = ".";
    return native;
}

Chaine NativeToProgramPath(std::string_view native) {
    std::string text = Utf8ToCp1252Lossy(native);
    for (char& c : text)
        if (c == '/')
            c = '\\';
    // Runs after the separators are converted, so a leading '\' identifies an absolute path.
    if (!text.empty() && text[0] == '\\')
        text.insert(0, "Z:");
    return Chaine(text.data(), static_cast<int>(text.size()));
}

Chaine ShownPath(const Chaine& path) {
    const std::string text = Utf8ToCp1252Lossy(NativePath(path));
    return Chaine(text.data(), static_cast<int>(text.size()));
}

} // namespace tx::core
