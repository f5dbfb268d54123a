// The journal that makes a restore's swap whole or undone, whenever its process ends.
#include "dossier/RestoreJournal.h"

#include "core/DurableWrite.h"
#include "dossier/ServerDataSwap.h"
#include "platform/engine/PgLocation.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tx::dossier {

namespace fs = std::filesystem;
using tx::core::SyncFolder;
using tx::core::WriteAllAndSync;

namespace {

constexpr const char* kJournalHead = "Tarlenix restore journal 1";
constexpr const char* kKeptMark = "kept";
constexpr const char* kJournalExtension = ".journal";
constexpr const char* kPartExtension = ".part";

RestoreStepWatch g_watch = nullptr;

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// One name of the dossier's folder: never a path that leads elsewhere, never a name the
// journal's lines cannot hold.
bool IsEntryName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\t\n\r") == std::string::npos;
}

std::string JournalText(const RestoreSwap& swap) {
    std::ostringstream text;
    text << kJournalHead << '\n'
         << "staging\t" << swap.staging << '\n'
         << "kept\t" << swap.kept << '\n';
    for (const std::string& name : swap.replaced)
        text << "replaced\t" << name << '\n';
    for (const std::string& name : swap.restored)
        text << "restored\t" << name << '\n';
    if (!swap.service.empty())
        text << "server\t" << swap.service << '\n';
    for (const ServerSchemas& s : swap.schemas)
        text << "schemas\t" << s.current << '\t' << s.loaded << '\t' << s.kept << '\n';
    return text.str();
}

// A schema name of the server, as the dossiers' locations allow them.
bool IsSchemaOf(const std::string& service, const std::string& schema) {
    tx::engine::PgLocation location;
    return tx::engine::ParsePgLocation(tx::engine::PgLocationText({service, schema}), location) &&
           location.schema == schema && location.service == service;
}

// The three schemas of a "schemas" line, tab-separated.
bool ReadSchemas(const std::string& text, RestoreSwap& swap) {
    std::istringstream in(text);
    ServerSchemas s;
    if (!std::getline(in, s.current, '\t') || !std::getline(in, s.loaded, '\t') ||
        !std::getline(in, s.kept) || in.peek() != EOF)
        return false;
    swap.schemas.push_back(s);
    return true;
}

// The swap a journal describes, and whether it was marked kept; false when it names what no
// swap names. A last line cut short was never written whole, and does not count.
bool ReadJournal(const fs::path& file, RestoreSwap& swap, bool& kept) {
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line) || line != kJournalHead)
        return false;
    kept = false;
    while (!kept && std::getline(in, line) && !in.eof()) {
        if (line == kKeptMark) {
            kept = true;
            continue;
        }
        const size_t tab = line.find('\t');
        const std::string kind = line.substr(0, tab);
        const std::string name = tab == std::string::npos ? std::string() : line.substr(tab + 1);
        if (kind == "schemas") {
            if (!ReadSchemas(name, swap))
                return false;
            continue;
        }
        if (!IsEntryName(name))
            return false;
        if (kind == "server")
            swap.service = name;
        else if (kind == "staging")
            swap.staging = name;
        else if (kind == "kept")
            swap.kept = name;
        else if (kind == "replaced")
            swap.replaced.push_back(name);
        else if (kind == "restored")
            swap.restored.push_back(name);
        else
            return false;
    }
    swap.directory = file.parent_path();
    return StartsWith(swap.staging, kRestoreStagingPrefix) &&
           StartsWith(swap.kept, kRestoreKeptPrefix) &&
           std::all_of(swap.schemas.begin(), swap.schemas.end(), [&](const ServerSchemas& s) {
               return IsSchemaOf(swap.service, s.current) && IsSchemaOf(swap.service, s.loaded) &&
                      IsSchemaOf(swap.service, s.kept);
           });
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

} // namespace

// Read from what stands on disk: every replaced name leaves before any restored one comes, so a
// restored name found in the folder and no longer in the unpacked archive came from it, and a
// replaced name missing from the folder and found aside was put aside.
bool UndoRestoreMoves(const RestoreSwap& swap) {
    const fs::path staging = swap.directory / swap.staging;
    const fs::path kept = swap.directory / swap.kept;
    bool whole = true;
    for (auto name = swap.restored.rbegin(); whole && name != swap.restored.rend(); ++name)
        if (!Exists(staging / *name) && Exists(swap.directory / *name))
            whole = MoveRestoreEntry(swap.directory / *name, staging / *name);
    for (auto name = swap.replaced.rbegin(); whole && name != swap.replaced.rend(); ++name)
        if (Exists(kept / *name) && !Exists(swap.directory / *name))
            whole = MoveRestoreEntry(kept / *name, swap.directory / *name);
    return whole;
}

namespace {

// Ends the swap of the journal `file`, whose restore is held by this process, one way or the
// other; a journal that cannot be read is left as it stands, and nothing is moved.
void RecoverSwap(const fs::path& file) {
    RestoreSwap swap;
    bool kept = false;
    if (!ReadJournal(file, swap, kept))
        return; // tried again at the next opening
    // The server first: a server that does not answer leaves the files as they are too, so that
    // the two never disagree.
    if (!swap.service.empty()) {
        ServerDataSwap server(swap.service, swap.schemas);
        if (kept)
            server.Commit();
        else if (!server.Undo())
            return;
    }
    if (!kept && !UndoRestoreMoves(swap))
        return;
    std::error_code error;
    if (kept)
        fs::remove_all(swap.directory / swap.kept, error);
    else
        fs::remove(swap.directory / swap.kept, error); // emptied by the undo
    fs::remove_all(swap.directory / swap.staging, error);
    fs::remove(file, error);
    SyncFolder(swap.directory);
}

} // namespace

void WatchRestoreSteps(RestoreStepWatch watch) {
    g_watch = watch;
}

void RestoreStep() {
    if (g_watch != nullptr)
        g_watch();
}

bool MoveRestoreEntry(const fs::path& from, const fs::path& to) {
    RestoreStep();
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

RestoreJournal::~RestoreJournal() {
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_lock >= 0)
        ::close(m_lock);
}

bool RestoreJournal::Hold(const fs::path& staging) {
    m_lock = ::open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return m_lock >= 0 && ::flock(m_lock, LOCK_EX | LOCK_NB) == 0;
}

bool RestoreJournal::Begin(const RestoreSwap& swap) {
    for (const auto* names : {&swap.replaced, &swap.restored})
        for (const std::string& name : *names)
            if (!IsEntryName(name))
                return false;
    // Written under another name and only then given its own: a journal under its own name is
    // whole.
    m_file = swap.directory / (swap.staging + kJournalExtension);
    const fs::path partial = m_file.string() + kPartExtension;
    RestoreStep();
    m_fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::error_code error;
    if (m_fd < 0 || !WriteAllAndSync(m_fd, JournalText(swap)) ||
        !MoveRestoreEntry(partial, m_file) || !SyncFolder(swap.directory)) {
        fs::remove(partial, error);
        fs::remove(m_file, error);
        return false;
    }
    return true;
}

bool RestoreJournal::MarkKept() {
    RestoreStep();
    return m_fd >= 0 && WriteAllAndSync(m_fd, std::string(kKeptMark) + "\n");
}

void RestoreJournal::End() {
    if (m_fd < 0)
        return;
    RestoreStep();
    std::error_code error;
    fs::remove(m_file, error);
    SyncFolder(m_file.parent_path());
    ::close(m_fd);
    m_fd = -1;
}

void RestoreJournal::Recover(const fs::path& directory) {
    std::error_code error;
    std::vector<fs::path> restores;
    for (auto it = fs::directory_iterator(directory, error);
         !error && it != fs::directory_iterator(); it.increment(error))
        if (StartsWith(it->path().filename().string(), kRestoreStagingPrefix) &&
            it->is_directory(error))
            restores.push_back(it->path());
    for (const fs::path& staging : restores) {
        const int fd = ::open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A restore still held is running.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            const fs::path journal = staging.string() + kJournalExtension;
            if (Exists(journal)) {
                RecoverSwap(journal);
            } else {
                // Ended before its swap: only what it unpacked is there.
                fs::remove_all(staging, error);
                fs::remove(journal.string() + kPartExtension, error);
            }
        }
        ::close(fd);
    }
}

} // namespace tx::dossier
