// Per-process folders of temporary tables.
#include "core/ProcessTempFolder.h"

#include "core/PrivateTempFolder.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tx::core {

namespace {

std::string OwnName() {
    return std::to_string(getpid());
}

// A folder named after a process that no longer runs; its tables are of no use to anyone.
bool IsLeftByEndedProcess(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    // At most nine digits keep the number below 2^31, so std::stol cannot throw and the cast keeps
    // the value: "1234" passes, "12a" and ten digits do not.
    if (name.empty() || name.size() > 9 ||
        name.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const pid_t pid = pid_t(std::stol(name));
    // Signal 0 sends nothing and only asks whether the process exists. A running process of
    // another user fails with EPERM, so ESRCH alone marks a folder as left.
    return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH;
}

void RemoveLeftFolders(const std::string& parent) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(parent, ec))
        if (entry.is_directory(ec) && IsLeftByEndedProcess(entry))
            fs::remove_all(entry.path(), ec);
}

} // namespace

std::string ProcessTempFolder(const std::string& parent) {
    if (parent.empty())
        return {};
    std::error_code ec;
    fs::create_directories(parent, ec);
    const std::string folder = (fs::path(parent) / OwnName()).string();
    // mkdir sets the mode as it creates and tells a new folder from an existing one, so later
    // calls of this process find EEXIST and skip the clearing.
    if (mkdir(folder.c_str(), 0700) == 0)
        RemoveLeftFolders(parent);
    else if (errno != EEXIST)
        return {};
    return fs::is_directory(folder, ec) ? folder : std::string();
}

void RemoveProcessTempFolder(const std::string& parent) {
    if (parent.empty())
        return;
    std::error_code ec;
    fs::remove_all(fs::path(parent) / OwnName(), ec);
}

namespace {

// The process's folder, let go with the process (never by a forked child, which makes its own).
class OwnFolder {
public:
    OwnFolder() : m_parent(UserFolder()), m_folder(ProcessTempFolder(m_parent)) {}
    ~OwnFolder() {
        // When a forked child replaces the inherited object, its own folder already exists. As the
        // name comes from the current process id, removal without this test would delete that new
        // folder.
        if (getpid() == m_owner)
            RemoveProcessTempFolder(m_parent);
    }
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;
    const std::string& Folder() const { return m_folder; }
    pid_t Owner() const { return m_owner; }

private:
    static std::string UserFolder() { return UserTempFolder(); }
    pid_t m_owner = getpid();
    // Must stay declared before m_folder, which is initialised from it.
    std::string m_parent;
    std::string m_folder;
};

} // namespace

const std::string& OwnProcessTempFolder() {
    static std::unique_ptr<OwnFolder> own;
    if (!own || own->Owner() != getpid())
        own = std::make_unique<OwnFolder>();
    return own->Folder();
}

} // namespace tx::core
