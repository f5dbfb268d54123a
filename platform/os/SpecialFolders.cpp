// Special folders of the user, taken from the XDG base and user directories: the desktop and
// the documents as the desktop's user-dirs.dirs names them, application data in the user's
// data folder, the menus and autostart entries where the desktop keeps them. When the user's
// environment gives nothing, application data falls back to a folder under the system drive,
// as the program always did; the other folders are then empty.
#include "platform/os/SpecialFolders.h"

#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "platform/os/XdgFolders.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

enum Csidl {
    kPrograms = 2,
    kDocuments = 5,
    kStartup = 7,
    kStartMenu = 11,
    kDesktop = 16,
    kAppData = 26,
    kCommonAppData = 35
};

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : std::string();
}

bool IsFolder(const std::string& native) {
    struct stat info;
    return ::stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A user folder of user-dirs.dirs (XDG_DOCUMENTS_DIR="$HOME/Documents"); else home + fallback
// when that exists, else home itself, as the desktop does.
std::string UserFolder(const char* key, const char* fallback) {
    const std::string home = Variable("HOME");
    if (home.empty())
        return std::string();
    const std::string config = tx::os::XdgBaseFolder("XDG_CONFIG_HOME", "/.config");
    std::ifstream file(config.empty() ? std::string() : config + "/user-dirs.dirs",
                       std::ios::binary);
    if (file) {
        // The desktop writes the file in UTF-8, the native encoding of paths: kept as read.
        const std::string text{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
        const std::string prefix = std::string(key) + "=\"";
        for (size_t start = 0; start < text.size();) {
            const size_t end = std::min(text.find('\n', start), text.size());
            const std::string line = text.substr(start, end - start);
            start = end + 1;
            if (line.compare(0, prefix.size(), prefix) != 0 || line.back() != '"')
                continue;
            std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
            if (value.compare(0, 5, "$HOME") == 0)
                value = home + value.substr(5);
            if (!value.empty() && value[0] == '/')
                return value;
        }
    }
    return IsFolder(home + fallback) ? home + fallback : home;
}

std::string NativeFolder(int csidl) {
    switch (csidl) {
    case kDesktop:
        return UserFolder("XDG_DESKTOP_DIR", "/Desktop");
    case kDocuments:
        return UserFolder("XDG_DOCUMENTS_DIR", "/Documents");
    case kAppData:
        return tx::os::XdgBaseFolder("XDG_DATA_HOME", "/.local/share");
    case kCommonAppData: {
        // The data every user of the machine shares; $TARLENIX_COMMON_DATA moves it (tests).
        const std::string common = Variable("TARLENIX_COMMON_DATA");
        return common.empty() ? std::string("/var/lib") : common;
    }
    case kStartMenu:
    case kPrograms: {
        const std::string data = tx::os::XdgBaseFolder("XDG_DATA_HOME", "/.local/share");
        return data.empty() ? data : data + "/applications";
    }
    case kStartup: {
        const std::string config = tx::os::XdgBaseFolder("XDG_CONFIG_HOME", "/.config");
        return config.empty() ? config : config + "/autostart";
    }
    default:
        return std::string();
    }
}

} // namespace

Chaine& SetSpecialFolderPath(Chaine& path, int csidl) {
    const std::string native = NativeFolder(csidl);
    if (!native.empty())
        return path = tx::core::NativeToProgramPath(native);
    path.Empty();
    if (csidl != kAppData)
        return path;
    Chaine root;
    root.SetFromEnvironment("systemdrive");
    if (root.IsEmpty())
        root = Chaine().SetFromEnvironment("windir").GetPathRoot();
    if (root.IsEmpty())
        root = "c:\\";
    // A bare drive ("C:") is made its root: "C:Profiles" would be relative to the drive's
    // current folder.
    if (root.GetLength() == 2 && root.GetAt(1) == ':')
        root += '\\';
    return path = root.GetResolvedPath("Profiles")
                      .GetResolvedPath(Chaine().SetUserName())
                      .GetResolvedPath("Application Data");
}

std::string tx::os::XdgBaseFolder(const char* variable, const char* fallback) {
    const std::string value = Variable(variable);
    if (!value.empty() && value[0] == '/')
        return value;
    const std::string home = Variable("HOME");
    return home.empty() ? std::string() : home + fallback;
}
