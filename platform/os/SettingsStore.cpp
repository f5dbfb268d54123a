// The settings files and their cache (see SettingsStore.h).
#include "platform/os/SettingsStore.h"

#include "core/Chaine.h"
#include "core/NativePath.h"
#include "platform/os/XdgFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace tx::os {
namespace {

std::string UserSettingsPath() {
    const std::string config = XdgBaseFolder("XDG_CONFIG_HOME", "/.config");
    return config.empty() ? config : config + "/tarlenix/settings.ini";
}

std::string MachineSettingsPath() {
    const char* path = std::getenv("TARLENIX_MACHINE_SETTINGS");
    if (path != nullptr && path[0] == '/')
        return path;
    return "/etc/tarlenix/settings.ini";
}

// Creates the folders of path that are missing; the user's settings may hold private values,
// so new folders are for the owner only.
bool MakeParentFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// Holds an exclusive lock on the ".lock" file beside a settings file while it lives.
class ChangeLock {
public:
    explicit ChangeLock(const std::string& path)
        : m_fd(::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0)
            if (errno != EINTR) {
                ::close(m_fd);
                m_fd = -1;
            }
    }
    ~ChangeLock() {
        if (m_fd >= 0)
            ::close(m_fd); // releases the lock
    }
    ChangeLock(const ChangeLock&) = delete;
    ChangeLock& operator=(const ChangeLock&) = delete;
    bool IsHeld() const { return m_fd >= 0; }

private:
    int m_fd;
};

} // namespace

SettingsStore& SettingsStore::User() {
    static SettingsStore store(UserSettingsPath);
    return store;
}

SettingsStore& SettingsStore::Machine() {
    static SettingsStore store(MachineSettingsPath);
    return store;
}

SettingsStore::FileIdentity SettingsStore::Identify(const std::string& path) {
    struct stat info;
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return FileIdentity();
    return FileIdentity{true, info.st_ino, info.st_size,
                        info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec};
}

void SettingsStore::Refresh(const std::string& path) {
    const FileIdentity current = Identify(path);
    if (path == m_loadedPath && current == m_loaded)
        return;
    Chaine text;
    if (current.exists)
        text.ReadFromFile(tx::core::NativeToProgramPath(path));
    m_tree = ParseSettings(std::string_view(text.c_str(), static_cast<size_t>(text.GetLength())));
    m_loadedPath = path;
    m_loaded = current;
    // What this thread's open batch changed stays what the program reads.
    for (const Change& change : m_batch)
        change(m_tree);
}

bool SettingsStore::IsBatching() const {
    return m_batchDepth > 0 && m_batchThread == std::this_thread::get_id();
}

void SettingsStore::Read(const std::function<void(const SettingTree&)>& reader) {
    std::lock_guard<std::mutex> guard(m_mutex);
    Refresh(FilePath());
    reader(m_tree);
}

bool SettingsStore::Write(const std::string& path, SettingTree tree) {
    const std::string text = FormatSettings(tree);
    if (!Chaine(text.data(), static_cast<int>(text.size()))
             .WriteToFile(tx::core::NativeToProgramPath(path)))
        return false;
    m_tree = std::move(tree);
    m_loaded = Identify(path);
    return true;
}

bool SettingsStore::Update(const Change& change) {
    std::lock_guard<std::mutex> guard(m_mutex);
    const std::string path = FilePath();
    if (path.empty())
        return false;
    if (IsBatching()) {
        Refresh(path);
        if (!change(m_tree))
            return false;
        m_batch.push_back(change);
        return true;
    }
    if (!MakeParentFolders(path))
        return false;
    const ChangeLock lock(path);
    if (!lock.IsHeld())
        return false;
    Refresh(path);
    SettingTree changed = m_tree;
    if (!change(changed))
        return false;
    return Write(path, std::move(changed));
}

void SettingsStore::BeginBatch() {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_batchDepth == 0)
        m_batchThread = std::this_thread::get_id();
    else if (m_batchThread != std::this_thread::get_id())
        return; // another thread's batch: this thread's changes are written at once
    ++m_batchDepth;
}

void SettingsStore::EndBatch() {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!IsBatching() || --m_batchDepth > 0)
        return;
    WriteBatch();
}

void SettingsStore::WriteBatch() {
    if (m_batch.empty())
        return;
    const std::string path = FilePath();
    bool written = false;
    if (!path.empty() && MakeParentFolders(path)) {
        const ChangeLock lock(path);
        if (lock.IsHeld()) {
            // Another process may have changed the file since: the batch is made again on it.
            Refresh(path);
            written = Write(path, m_tree);
        }
    }
    m_batch.clear();
    if (!written)
        m_loadedPath.clear(); // what is read next is what the file holds
}

} // namespace tx::os
