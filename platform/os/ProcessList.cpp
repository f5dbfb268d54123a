#include "platform/os/ProcessList.h"

#include <filesystem>
#include <fstream>

namespace tx::os {

namespace {

std::string LastComponent(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The program file of process folder `process`: its executable, the first word of its command
// line and its short name (the kernel keeps 15 characters of it, a script's own name).
bool StartedFrom(const std::filesystem::path& process, const std::string& fileName) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink(process / "exe", ec);
    if (!ec && exe.filename() == fileName)
        return true;
    std::string argument0;
    if (std::ifstream cmdline(process / "cmdline");
        std::getline(cmdline, argument0, '\0') && LastComponent(argument0) == fileName)
        return true;
    std::string comm;
    return fileName.size() <= 15 && std::getline(std::ifstream(process / "comm"), comm) &&
           comm == fileName;
}

} // namespace

bool IsAppRunning(const std::string& fileName) {
    if (fileName.empty())
        return false;
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/proc", ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find_first_not_of("0123456789") == std::string::npos &&
            StartedFrom(it->path(), fileName))
            return true;
    }
    return false;
}

} // namespace tx::os
