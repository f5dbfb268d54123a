// Path algebra on Chaine: paths in the Windows form, where '\' and '/' both separate
// components and ':' ends a drive. Joining, splitting, roots, names, extensions, "." and ".."
// and usable file names are pure text operations here; only NativePath turns a path into one
// the file system understands.
#include "core/ChainePath.h"
#include "core/Chaine.h"

#include <string>
#include <vector>

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// A character after which a name can follow without a separator of its own.
bool EndsComponent(char c) {
    return IsSeparator(c) || c == ':';
}

// Position of the last '\', '/' or ':', or -1.
int LastComponentEnd(const Chaine& path) {
    for (int i = path.GetLength() - 1; i >= 0; --i)
        if (EndsComponent(path.GetAt(i)))
            return i;
    return -1;
}

// One step of the normalisation: name applied to an already normalised parent.
Chaine ApplyComponent(const Chaine& parent, const Chaine& name) {
    if (name == ".." && !parent.IsEmpty() && parent.GetFileNamePart() != "..")
        return parent.GetParentDirectory();
    if (name == ".")
        return parent;
    return CombinePath(parent, name);
}

bool IsReservedDeviceName(const Chaine& name) {
    static const char* const kNames[] = {"CON", "PRN", "AUX", "NUL"};
    for (const char* reserved : kNames)
        if (name.EqualsNoCase(reserved))
            return true;
    if (name.GetLength() != 4)
        return false;
    const char digit = name.GetAt(3);
    const Chaine word = name.Left(3);
    return digit >= '1' && digit <= '9' && (word.EqualsNoCase("COM") || word.EqualsNoCase("LPT"));
}

} // namespace

Chaine& Chaine::AppendPath(const Chaine& name) {
    const bool nameStartsWithSeparator = !name.IsEmpty() && IsSeparator(name.GetAt(0));
    const bool pathEndsComponent = !IsEmpty() && EndsComponent(GetAt(GetLength() - 1));
    if (nameStartsWithSeparator && pathEndsComponent)
        return *this += name.Mid(1);
    if (!nameStartsWithSeparator && !IsEmpty() && !pathEndsComponent)
        *this += '\\';
    return *this += name;
}

Chaine& Chaine::AppendPath(const char* name) {
    return AppendPath(Chaine(name));
}

Chaine CombinePath(const Chaine& dir, const Chaine& name) {
    Chaine result(dir);
    return result.AppendPath(name);
}

Chaine CombinePathLike(const Chaine& dir, const Chaine& name) {
    const bool slashes = dir.FindChar('/') >= 0 && dir.FindChar('\\') < 0;
    if (!slashes || dir.IsEmpty() || name.IsEmpty() ||
        IsSeparator(dir.GetAt(dir.GetLength() - 1)) || IsSeparator(name.GetAt(0)))
        return CombinePath(dir, name);
    return dir + "/" + name;
}

Chaine ConcatPath(const Chaine& dir, const char* name) {
    return CombinePath(dir, Chaine(name));
}

Chaine& Chaine::ResolvePath(const Chaine& rel) {
    if (rel.IsEmpty())
        return *this;
    if (rel.IsAbsolutePath())
        *this = rel;
    else if (rel.GetAt(0) == '\\')
        *this = CombinePath(GetPathRoot(), rel);
    else
        AppendPath(rel);
    return NormalizePath();
}

Chaine Chaine::GetResolvedPath(const Chaine& rel) const {
    Chaine result(*this);
    return result.ResolvePath(rel);
}

bool Chaine::SplitPathRoot(Chaine& root, Chaine& rest) const {
    const int len = GetLength();
    root.Empty();
    rest = *this;
    if (len == 0)
        return false;
    const char first = GetAt(0);
    if (IsSeparator(first) && len > 1 && GetAt(1) == first) {
        int server = -1;
        for (int i = 2; i < len && server < 0; ++i)
            if (IsSeparator(GetAt(i)))
                server = i;
        if (server < 0)
            return false;
        for (int i = server + 1; i < len; ++i)
            if (IsSeparator(GetAt(i))) {
                root = Left(i + 1);
                rest = Mid(i + 1);
                return true;
            }
        root = *this + '\\';
        rest.Empty();
        return true;
    }
    if (IsSeparator(first)) {
        // The rest is the separator itself, so such a path is never a root on its own.
        root = "\\";
        rest = Chaine(first, 1);
        return true;
    }
    if (len >= 2 && GetAt(1) == ':') {
        const int rootLen = len >= 3 && IsSeparator(GetAt(2)) ? 3 : 2;
        root = Left(rootLen);
        rest = Mid(rootLen);
        return true;
    }
    return false;
}

Chaine Chaine::GetPathRoot() const {
    Chaine root, rest;
    SplitPathRoot(root, rest);
    return root;
}

bool Chaine::IsPathRoot() const {
    Chaine root, rest;
    return SplitPathRoot(root, rest) && rest.IsEmpty();
}

bool Chaine::IsAbsolutePath() const noexcept {
    if (GetLength() < 2)
        return false;
    if (GetAt(0) == '\\' && GetAt(1) == '\\')
        return true;
    return GetAt(1) == ':' && GetAt(2) == '\\';
}

Chaine Chaine::GetDirectoryPart() const {
    if (IsPathRoot())
        return Chaine();
    return Left(LastComponentEnd(*this) + 1);
}

Chaine Chaine::GetParentDirectory() const {
    if (IsPathRoot())
        return Chaine();
    const int last = LastComponentEnd(*this);
    if (last < 0)
        return Chaine();
    Chaine withSeparator = Left(last + 1);
    return withSeparator.IsPathRoot() ? withSeparator : Left(last);
}

Chaine Chaine::GetFileNamePart() const {
    if (IsPathRoot())
        return Chaine();
    return Mid(LastComponentEnd(*this) + 1);
}

Chaine Chaine::GetExtension() const {
    const Chaine name = GetFileNamePart();
    const int dot = name.ReverseFindChar('.');
    return dot < 0 ? Chaine() : name.Mid(dot + 1);
}

Chaine Chaine::GetFileTitlePart() const {
    const Chaine name = GetFileNamePart();
    const int dot = name.ReverseFindChar('.');
    return dot < 0 ? name : name.Left(dot);
}

Chaine Chaine::GetPathWithoutExtension() const {
    const int dot = ReverseFindChar('.');
    if (dot < 0)
        return *this;
    for (int i = dot + 1; i < GetLength(); ++i)
        if (EndsComponent(GetAt(i)))
            return *this;
    return Left(dot);
}

Chaine& Chaine::RemoveTrailingSeparators() {
    if (IsPathRoot())
        return *this;
    int len = GetLength();
    while (len > 0 && GetAt(len - 1) == '\\')
        --len;
    while (len > 0 && GetAt(len - 1) == '/')
        --len;
    if (len != GetLength())
        *this = Left(len);
    return *this;
}

// Each level's result is its name applied to its normalised parent, so the names are gathered
// from the end of the path back to where the parent is settled, then applied forward; a loop
// rather than recursion keeps a path of many components off the stack.
Chaine& Chaine::NormalizePath() {
    std::vector<Chaine> names;
    Chaine current(*this);
    Chaine result;
    for (;;) {
        if (current.IsPathRoot()) {
            result = current;
            break;
        }
        const Chaine parent = current.GetParentDirectory();
        const Chaine name = current.GetFileNamePart();
        if (parent.IsPathRoot() && current.IsAbsolutePath()) {
            result = name == ".." || name == "." ? parent : CombinePath(parent, name);
            break;
        }
        names.push_back(name);
        if (parent.IsEmpty()) {
            result =
                (current.GetAt(0) == '\\' || current.GetAt(0) == '/') ? Chaine("\\") : Chaine();
            break;
        }
        current = parent;
    }
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        result = ApplyComponent(result, *it);
    return *this = result;
}

Chaine& Chaine::MakeValidFileName(bool checkReserved) {
    std::string text;
    for (int i = 0; i < GetLength(); ++i)
        if (GetAt(i) != '\0')
            text += GetAt(i);
    auto replaceAll = [&text](const std::string& from) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
            text.replace(at, from.size(), " ");
    };
    replaceAll("\r\r\n");
    replaceAll("\r\n");
    for (char& c : text)
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    std::string kept;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x01 && byte <= 0x1F)
            continue;
        if (std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos)
            continue;
        kept += c;
    }
    const size_t first = kept.find_first_not_of(' ');
    kept.erase(0, first == std::string::npos ? kept.size() : first);
    while (!kept.empty() && (kept.back() == ' ' || kept.back() == '.'))
        kept.pop_back();
    Assign(kept.data(), static_cast<int>(kept.size()));
    if (checkReserved) {
        if (IsEmpty())
            *this = "_";
        else if (IsReservedDeviceName(*this))
            *this += '_';
    }
    return *this;
}

bool Chaine::IsValidFileName() const {
    if (IsEmpty())
        return false;
    const Chaine name = GetFileNamePart();
    for (int i = 0; i < name.GetLength(); ++i)
        if (std::string_view("\\/:*?\"<>|").find(name.GetAt(i)) != std::string_view::npos)
            return false;
    return true;
}
