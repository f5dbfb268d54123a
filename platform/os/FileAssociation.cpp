// File associations of the desktop.
#include "platform/os/FileAssociation.h"

#include "platform/os/XdgFolders.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace tx::os {

namespace {
namespace fs = std::filesystem;

std::vector<std::string> SplitList(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The user's folder first, then the system's.
std::vector<std::string> DataFolders() {
    std::vector<std::string> folders;
    if (std::string home = XdgBaseFolder("XDG_DATA_HOME", "/.local/share"); !home.empty())
        folders.push_back(home);
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    for (const std::string& dir :
         SplitList(dirs && *dirs ? dirs : "/usr/local/share:/usr/share", ':'))
        folders.push_back(dir);
    return folders;
}

std::vector<std::string> ConfigFolders() {
    std::vector<std::string> folders;
    if (std::string home = XdgBaseFolder("XDG_CONFIG_HOME", "/.config"); !home.empty())
        folders.push_back(home);
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    for (const std::string& dir : SplitList(dirs && *dirs ? dirs : "/etc/xdg", ':'))
        folders.push_back(dir);
    return folders;
}

// "*.pdf" globs of the MIME database (the heaviest match wins), else /etc/mime.types.
std::string MimeTypeOf(const std::string& extension) {
    const std::string glob = "*" + Lower(extension);
    int bestWeight = -1;
    std::string best;
    for (const std::string& folder : DataFolders()) {
        std::ifstream globs(folder + "/mime/globs2");
        for (std::string line; std::getline(globs, line);) {
            const std::vector<std::string> fields = SplitList(line, ':');
            if (line.empty() || line[0] == '#' || fields.size() < 3 || Lower(fields[2]) != glob)
                continue;
            const int weight = std::atoi(fields[0].c_str());
            if (weight > bestWeight) {
                bestWeight = weight;
                best = fields[1];
            }
        }
        if (!best.empty())
            return best;
    }
    std::ifstream types("/etc/mime.types");
    for (std::string line; std::getline(types, line);) {
        std::istringstream words(line);
        std::string type, ext;
        words >> type;
        if (type.empty() || type[0] == '#')
            continue;
        while (words >> ext)
            if ("." + Lower(ext) == Lower(extension))
                return type;
    }
    return {};
}

// The desktop entries `file` lists for `mimeType` under `section`.
std::vector<std::string> EntriesFor(const std::string& file, const char* section,
                                    const std::string& mimeType) {
    std::ifstream in(file);
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '[') {
            inSection = line == std::string("[") + section + "]";
            continue;
        }
        if (inSection && line.rfind(mimeType + "=", 0) == 0)
            return SplitList(line.substr(mimeType.size() + 1), ';');
    }
    return {};
}

std::vector<std::string> DefaultApplications(const std::string& mimeType) {
    std::vector<std::string> lists;
    for (const std::string& folder : ConfigFolders())
        lists.push_back(folder + "/mimeapps.list");
    for (const std::string& folder : DataFolders()) {
        lists.push_back(folder + "/applications/mimeapps.list");
        lists.push_back(folder + "/applications/defaults.list");
    }
    std::vector<std::string> entries;
    for (const std::string& list : lists)
        for (const std::string& entry : EntriesFor(list, "Default Applications", mimeType))
            entries.push_back(entry);
    for (const std::string& folder : DataFolders())
        for (const std::string& entry :
             EntriesFor(folder + "/applications/mimeinfo.cache", "MIME Cache", mimeType))
            entries.push_back(entry);
    return entries;
}

std::string FindDesktopEntry(const std::string& name) {
    for (const std::string& folder : DataFolders()) {
        const fs::path path = fs::path(folder) / "applications" / name;
        std::error_code error;
        if (fs::is_regular_file(path, error))
            return path.string();
    }
    return {};
}

// The program of the entry's Exec line: its first word, unquoted.
std::string ExecProgram(const std::string& desktopFile) {
    std::ifstream in(desktopFile);
    bool inEntry = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '[') {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry || line.rfind("Exec=", 0) != 0)
            continue;
        std::string command = line.substr(5);
        if (!command.empty() && command[0] == '"') {
            const size_t close = command.find('"', 1);
            return close == std::string::npos ? std::string() : command.substr(1, close - 1);
        }
        return command.substr(0, command.find(' '));
    }
    return {};
}

std::string ResolveProgram(const std::string& program) {
    if (program.empty())
        return {};
    std::error_code error;
    if (program.find('/') != std::string::npos)
        return fs::is_regular_file(program, error) ? program : std::string();
    const char* path = std::getenv("PATH");
    for (const std::string& dir : SplitList(path ? path : "/usr/bin:/bin", ':')) {
        const fs::path candidate = fs::path(dir) / program;
        if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}
} // namespace

std::string GetAssociatedExe(const char* extension, const char* verb) {
    if (!extension || !verb || std::string(verb) != "open")
        return {};
    const std::string mimeType = MimeTypeOf(extension);
    if (mimeType.empty())
        return {};
    for (const std::string& entry : DefaultApplications(mimeType)) {
        const std::string desktop = FindDesktopEntry(entry);
        if (desktop.empty())
            continue;
        if (std::string program = ResolveProgram(ExecProgram(desktop)); !program.empty())
            return program;
    }
    return {};
}

} // namespace tx::os
