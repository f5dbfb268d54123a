// The program's folder rules and their roots in the user's XDG folders.
#include "platform/os/ProgramFolders.h"

#include "core/NativePath.h"
#include "platform/os/SpecialFolders.h"
#include "platform/os/XdgFolders.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace tx::os {

namespace {

struct Rule {
    int root;
    Chaine folder;
};

// State shared by the functions below; `lock` is held for each read or write of the other two
// fields.
struct Folders {
    std::mutex lock;
    Chaine appFolder = "Gestion";
    std::map<std::string, Rule> rules;
};

Folders& TheFolders() {
    // Built on the first call, so code that runs during static initialisation can use it too.
    static Folders folders;
    return folders;
}

// The program's folder in the user's data folder.
Chaine ProgramDataFolder() {
    const std::string data = XdgBaseFolder("XDG_DATA_HOME", "/.local/share");
    // An unknown data folder stays empty; otherwise the result would be "/tarlenix" at the root of
    // the disk.
    return data.empty() ? Chaine() : tx::core::NativeToProgramPath(data + "/tarlenix");
}

} // namespace

void SetAppFolderName(const Chaine& name) {
    Folders& folders = TheFolders();
    const std::lock_guard guard(folders.lock);
    folders.appFolder = name;
}

// `root` is not checked here: an unknown number is accepted, and GetProgramFolder then gives an
// empty path.
void DeclareProgramFolder(const Chaine& rule, int root, const Chaine& folder) {
    Folders& folders = TheFolders();
    const std::lock_guard guard(folders.lock);
    folders.rules[rule.c_str()] = Rule{root, folder};
}

Chaine GetProgramRoot(int root) {
    switch (root) {
    case kAppFolder: {
        // Found before the lock is taken, which then covers only the use of appFolder.
        const Chaine data = ProgramDataFolder();
        Folders& folders = TheFolders();
        const std::lock_guard guard(folders.lock);
        return data.IsEmpty() ? data : data.GetResolvedPath(folders.appFolder);
    }
    case kSharedDocuments:
        return ProgramDataFolder();
    case kUserDocuments: {
        Chaine documents;
        SetDocumentsFolder(documents);
        return documents.IsEmpty() ? documents : documents.GetResolvedPath("Tarlenix");
    }
    default:
        return Chaine();
    }
}

Chaine GetProgramFolder(const Chaine& rule) {
    Rule found;
    {
        // The rule is copied out and the lock released at the end of this block, because
        // GetProgramRoot locks the same mutex for kAppFolder and std::mutex cannot be locked twice
        // by one thread.
        Folders& folders = TheFolders();
        const std::lock_guard guard(folders.lock);
        const auto it = folders.rules.find(rule.c_str());
        if (it == folders.rules.end())
            return Chaine();
        found = it->second;
    }
    const Chaine root = GetProgramRoot(found.root);
    return root.IsEmpty() ? root : root.GetResolvedPath(found.folder);
}

} // namespace tx::os
