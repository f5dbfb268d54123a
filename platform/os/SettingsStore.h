// One settings file shared by every process of the machine: the per-user store in the user's
// configuration folder ($XDG_CONFIG_HOME/tarlenix/settings.ini, else ~/.config/...) and the
// machine-wide store (/etc/tarlenix/settings.ini, or the file $TARLENIX_MACHINE_SETTINGS names).
//
// Reads use the content parsed last, parsed again whenever the file on disk changed. A change
// is made under an exclusive lock on a companion ".lock" file, on the content read again under
// that lock, and the file is replaced whole (written beside it, then renamed): two processes
// changing different values both keep their change, and a reader sees the old file or the new
// one, never a part.
//
// A batch gathers the changes one thread makes while it is open: they are made on the content in
// memory, read back at once, and the file is written once when the batch ends, with each change
// made again on the content read again under the lock (see ERegBatch).
#pragma once

#include "platform/os/SettingsText.h"

#include <sys/types.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tx::os {

class SettingsStore {
public:
    static SettingsStore& User();
    static SettingsStore& Machine();

    // The native path of the file, looked up again at every access (tests move it).
    std::string FilePath() const { return m_locate(); }

    void Read(const std::function<void(const SettingTree&)>& reader);
    // change edits the tree and returns whether it changed something; the file is then
    // written. False when nothing changed or the file could not be written. Inside a batch the
    // file is written at its end, and change may be made again then on the content read again:
    // it holds copies of what it needs, and making it twice gives what making it once gives.
    using Change = std::function<bool(SettingTree&)>;
    bool Update(const Change& change);

    // Batches nest; the outermost end writes. Only the opening thread's changes wait for it.
    void BeginBatch();
    void EndBatch();

private:
    explicit SettingsStore(std::string (*locate)()) : m_locate(locate) {}
    // Parses the file again when it is not the one parsed last, and makes the batch's changes
    // on what it read; under m_mutex.
    void Refresh(const std::string& path);
    bool IsBatching() const;
    // Replaces the file by tree, under the caller's lock; false when it could not be written.
    bool Write(const std::string& path, SettingTree tree);
    // The batch's changes, written once.
    void WriteBatch();

    struct FileIdentity {
        bool exists = false;
        ino_t inode = 0;
        off_t size = 0;
        long long modified = 0; // nanoseconds
        bool operator==(const FileIdentity&) const = default;
    };
    static FileIdentity Identify(const std::string& path);

    std::string (*m_locate)();
    std::mutex m_mutex;
    std::string m_loadedPath;
    FileIdentity m_loaded;
    SettingTree m_tree;
    std::thread::id m_batchThread;
    int m_batchDepth = 0;
    std::vector<Change> m_batch;
};

} // namespace tx::os
