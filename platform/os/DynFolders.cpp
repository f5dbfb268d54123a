// The known dossiers of a kind, from the settings and the kind's folder.
#include "platform/os/DynFolders.h"

#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "platform/os/ProgramFolders.h"
#include "platform/os/RegKey.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>

namespace {

// A static inside the function is built on first use, so a kind can be declared even while other
// statics are being initialised.
std::map<std::string, Chaine>& Extensions() {
    static std::map<std::string, Chaine> extensions;
    return extensions;
}

ERegKey KindKey(const Chaine& kind) {
    return ERegKey(kRegAppUser, "Dossiers\\" + kind);
}

// Index 0 is the value "1" and index 9 the value "10".
Chaine RecentName(size_t index) {
    return Chaine(std::to_string(index + 1).c_str());
}

// Unset values are skipped, not taken as the end: with "1" and "3" set, the list has two entries,
// and a position no longer tells the value's number.
std::vector<Chaine> ReadRecent(const Chaine& kind) {
    std::vector<Chaine> list;
    const ERegKey key = KindKey(kind);
    for (size_t i = 0; i < EDynFolders::kMaxRecent; ++i) {
        const Chaine path = ERegValue(key, RecentName(i)).Get("");
        if (!path.IsEmpty())
            list.push_back(path);
    }
    return list;
}

// Compared without case, so "A.SBN" matches ".sbn"; the wanted extension must include its dot. An
// empty one matches nothing, otherwise an undeclared kind would take every file without extension.
bool HasExtension(const std::filesystem::path& file, const Chaine& extension) {
    std::string found = file.extension().string();
    std::string wanted = extension.c_str();
    const auto lower = [](std::string& text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
    };
    lower(found);
    lower(wanted);
    return !wanted.empty() && found == wanted;
}

// The kind's dossier files in `folder` and in its subfolders, in name order.
std::vector<Chaine> FilesIn(const Chaine& folder, const Chaine& extension) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code error;
    const fs::path native = tx::core::NativePath(folder);
    // A missing or unreadable folder gives an empty list, not an exception.
    if (native.empty() || !fs::is_directory(native, error))
        return {};
    for (fs::recursive_directory_iterator
             it(native, fs::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
        // Entries of the folder itself have depth 0. A directory met at depth 1 is not entered:
        // "x/a.sbn" is found, "x/y/a.sbn" is not.
        if (it.depth() > 0)
            it.disable_recursion_pending();
        if (it->is_regular_file(error) && HasExtension(it->path(), extension))
            files.push_back(it->path());
    }
    // Directories are read in no fixed order. Sorting keeps the list stable and decides which of
    // two files with the same key is kept, as Add takes the first.
    std::sort(files.begin(), files.end());
    std::vector<Chaine> paths;
    for (const fs::path& file : files)
        paths.emplace_back(tx::core::Utf8ToCp1252Lossy(file.string()).c_str());
    return paths;
}

} // namespace

// The pointer leads into the vector, so it holds only until the next Add or SetMRU.
const EFolder* EFoldersArray::Get(uint64_t key) const {
    if (key == 0)
        return nullptr;
    for (const EFolder& folder : m_folders)
        if (folder.GetQVXKey() == key)
            return &folder;
    return nullptr;
}

// The first file added under a key wins; a later copy of the same dossier is dropped without a
// word.
void EFoldersArray::Add(const Chaine& path) {
    EFolder folder;
    if (!folder.Open(path) || folder.GetQVXKey() == 0 || Get(folder.GetQVXKey()) != nullptr)
        return;
    m_folders.push_back(folder);
}

// The answer concerns the settings: once past the first test, the list in memory is changed even
// when a write fails.
bool EFoldersArray::SetMRU(const EFolder& folder) {
    if (!folder.IsOpen() || folder.GetQVXKey() == 0)
        return false;
    const Chaine path = folder.GetIniPath();
    std::vector<Chaine> recent = ReadRecent(m_kind);
    // Taking the path out first avoids a duplicate: choosing C from A, B, C gives C, A, B. A new
    // path on a full list makes eleven, and the resize drops the oldest.
    std::erase(recent, path);
    recent.insert(recent.begin(), path);
    recent.resize(std::min(recent.size(), EDynFolders::kMaxRecent));
    ERegKey key = KindKey(m_kind);
    bool written = key.Create();
    // All ten values are gone through, so that those beyond the list are deleted and no old path
    // stays behind. Set stands before `&& written` so that one failed write does not stop the
    // others.
    for (size_t i = 0; i < EDynFolders::kMaxRecent; ++i) {
        ERegValue value(key, RecentName(i));
        if (i < recent.size())
            written = value.Set(recent[i]) && written;
        else
            value.Delete();
    }
    std::erase_if(m_folders, [&folder](const EFolder& known) {
        return known.GetQVXKey() == folder.GetQVXKey();
    });
    m_folders.insert(m_folders.begin(), folder);
    return written;
}

// The order matters: recent dossiers are added first, so one that also lies in the folder keeps
// its recent place. Recent files are not tested for the extension or the folder.
EFoldersArray EDynFolders::Default(const Chaine& kind) {
    EFoldersArray folders(kind);
    for (const Chaine& path : ReadRecent(kind))
        folders.Add(path);
    for (const Chaine& path : FilesIn(GetFolder(kind), GetExtension(kind)))
        folders.Add(path);
    return folders;
}

// Declaring a kind again replaces its extension.
void EDynFolders::DeclareKind(const Chaine& kind, const Chaine& extension) {
    Extensions()[std::string(kind.c_str())] = extension;
}

Chaine EDynFolders::GetExtension(const Chaine& kind) {
    const auto found = Extensions().find(std::string(kind.c_str()));
    return found != Extensions().end() ? found->second : Chaine();
}

Chaine EDynFolders::GetFolder(const Chaine& kind) {
    const Chaine folder = ERegValue(KindKey(kind), "Dossier").Get("");
    return folder.IsEmpty() ? tx::os::GetProgramRoot(tx::os::kUserDocuments) : folder;
}

// The folder is not tested here. Setting an empty text brings GetFolder back to the user's
// documents.
bool EDynFolders::SetFolder(const Chaine& kind, const Chaine& folder) {
    ERegKey key = KindKey(kind);
    return key.Create() && ERegValue(key, "Dossier").Set(folder);
}
