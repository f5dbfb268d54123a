// Open databases, the process-wide transaction and record locks.
#include "platform/engine/Session.h"

#include "platform/engine/FileLock.h"
#include "platform/engine/PgLocation.h"
#include "platform/engine/ProcessId.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace tx::engine {

namespace {
// One name for one file, however the path was written, so that a file is opened once per
// process (two openings would see each other's record locks as another holder's).
std::string Canonical(const std::string& path) {
    std::error_code ec;
    // The part of the path that exists is resolved and the rest kept as written, so a database
    // that is still to be created gets a name too. If resolving fails, the path stands as given.
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : canonical.string();
}

} // namespace

Database::Database(std::string path, std::unique_ptr<BackendDatabase> backend, bool readOnly)
    : m_path(std::move(path)), m_backend(std::move(backend)), m_readOnly(readOnly),
      m_openerPid(CurrentPid()) {}

bool IsDatabaseInUse(const std::string& path) {
    if (IsPgLocationText(path))
        return Session::Get().IsOpen(path);
    if (Session::Get().IsOpen(Session::Get().Resolve(path)))
        return true;
    // Without O_CREAT the probe leaves no lock file behind: a database that has none counts as not
    // in use.
    int fd = open(LockFilePath(path).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A trial lock: getting it shows that no one else holds that byte, and closing the descriptor
    // gives it back.
    bool free = LockFileByte(fd, 0, F_WRLCK, 0) == FileLockResult::Taken;
    close(fd);
    return !free;
}

bool RemoveDatabaseFiles(const std::string& path) {
    // A server location is no file: nothing of it is ever unlinked.
    if (IsPgLocationText(path) || IsDatabaseInUse(path))
        return false;
    for (int file = 0; file < kRecordLockFiles; ++file)
        unlink(RecordLockFilePath(path, file).c_str());
    for (const char* suffix : {"-wal", "-shm", "-journal", ".lck", ""})
        unlink((path + suffix).c_str());
    // The results of the unlinks are not looked at; only the database file itself decides, so a
    // path where nothing was stored also gives true.
    return access(path.c_str(), F_OK) != 0;
}

Database::~Database() = default;

int Database::AcquireLock(uint32_t table, int32_t pos, int waitMs) {
    // Indexing makes an entry with count 0 for a record not held yet, which is why a refused lock
    // must erase it again: HasHolds looks only at whether the map is empty.
    Hold& hold = m_holds[RecordLockOffset(table, pos)];
    // Only the first hold reaches the storage. Two table objects locking one record bring the
    // count to 2, and the storage lock goes with the second release.
    if (hold.count > 0) {
        ++hold.count;
        return kOk;
    }
    if (m_alone) {
        hold = {1, true};
        return kOk;
    }
    int status = m_backend->LockRecord(table, pos, waitMs);
    if (status == kOk)
        hold.count = 1;
    else
        m_holds.erase(RecordLockOffset(table, pos));
    return status;
}

void Database::ReleaseLock(uint32_t table, int32_t pos) {
    auto it = m_holds.find(RecordLockOffset(table, pos));
    if (it == m_holds.end())
        return;
    if (--it->second.count > 0)
        return;
    // Read before the erase, which destroys the entry. A lock that was only counted has nothing to
    // undo in the storage.
    const bool counted = it->second.counted;
    m_holds.erase(it);
    if (!counted)
        m_backend->UnlockRecord(table, pos);
}

int Database::KeepLock(uint32_t table, int32_t pos) {
    auto it = m_holds.find(RecordLockOffset(table, pos));
    if (it == m_holds.end())
        return kNoCurrentRecord;
    if (it->second.counted || m_backend->StillHoldsRecord(table, pos))
        return kOk;
    // The storage lost the lock, so it is asked for again without waiting; the count is left
    // alone, and the holders release as usual whatever the answer.
    return m_backend->LockRecord(table, pos, 0);
}

int Database::HoldCount(uint32_t table, int32_t pos) const {
    auto it = m_holds.find(RecordLockOffset(table, pos));
    return it == m_holds.end() ? 0 : it->second.count;
}

bool Database::WorkAlone() {
    // A refusal is not remembered: the next call asks again. Locks taken before this succeeds keep
    // `counted` false and are still unlocked in the storage.
    if (!m_alone && !m_readOnly)
        m_alone = m_backend->TakeAlone();
    return m_alone;
}

void Database::StopWorkingAlone() {
    if (!m_alone)
        return;
    // Each key holds the table in its high 32 bits and the position in its low 32: table 3,
    // position 7 is 3 * 2^32 + 7. The locks are taken before LeaveAlone, since after it another
    // process could get in first.
    m_alone = false;
    // No other process could open the database meanwhile: the storage gives every lock at once.
    for (auto& [offset, hold] : m_holds)
        if (hold.counted &&
            m_backend->LockRecord(uint32_t(offset >> 32), int32_t(uint32_t(offset)), 0) == kOk)
            hold.counted = false;
    m_backend->LeaveAlone();
}

Session& Session::Get() {
    static Session session;
    return session;
}

// The strong pointers keep every database listed here open while the caller works through them.
std::vector<std::shared_ptr<Database>> Session::Live() const {
    std::vector<std::shared_ptr<Database>> live;
    for (const auto& [path, weak] : m_open)
        if (auto db = weak.lock())
            live.push_back(db);
    return live;
}

void Session::EndWalks() {
    for (const auto& [path, weak] : m_open)
        if (const auto db = weak.lock())
            db->Backend().EndWalks();
}

std::string Session::Resolve(const std::string& given) {
    // A relative path names another file once the working folder changes.
    if (given.empty() || given.front() != '/')
        return Canonical(given);
    // The remembered path is trusted only while its database is open; once closed, the same name
    // may lead to another file, through a changed link for instance.
    auto it = m_resolved.find(given);
    if (it != m_resolved.end() && IsOpen(it->second))
        return it->second;
    std::string path = Canonical(given);
    m_resolved[given] = path;
    return path;
}

bool Session::IsOpen(const std::string& path) const {
    auto it = m_open.find(path);
    return it != m_open.end() && !it->second.expired();
}

int Session::OpenDatabase(const std::string& given, OpenMode mode, std::shared_ptr<Database>& db) {
    PgLocation server;
    const bool onServer = ParsePgLocation(given, server);
    if (!onServer && IsPgLocationText(given))
        return kBadName;
    const std::string path = onServer ? PgLocationText(server) : Resolve(given);
    auto it = m_open.find(path);
    // A child process never uses the connections it inherited: they are its parent's.
    if (it != m_open.end() && (db = it->second.lock()) && db->OpenerPid() == CurrentPid() &&
        (mode == OpenMode::ReadOnly || !db->ReadOnly()))
        return kOk;
    // Until the backend has opened and begun every level, nothing is recorded: an early return
    // destroys it and leaves m_open as it was.
    std::unique_ptr<BackendDatabase> backend;
    if (int status = onServer ? OpenPgDatabase(server, mode, backend)
                              : OpenSqliteDatabase(path, mode, backend);
        status != kOk)
        return status;
    // A database opened inside a transaction joins it at the current depth.
    for (int level = 0; level < m_depth; ++level)
        if (int status = backend->Begin(); status != kOk)
            return status;
    db = std::make_shared<Database>(path, std::move(backend), mode == OpenMode::ReadOnly);
    m_open[path] = db;
    if (m_depth > 0)
        m_enrolled.push_back(db);
    return kOk;
}

int Session::Begin() {
    std::vector<std::shared_ptr<Database>> live = Live();
    for (size_t i = 0; i < live.size(); ++i) {
        if (int status = live[i]->Backend().Begin(); status != kOk) {
            // Undoes the level just begun on the databases before the failing one: if the third
            // fails, the first two roll back, and m_depth has not moved.
            for (size_t j = 0; j < i; ++j)
                live[j]->Backend().Rollback();
            return status;
        }
    }
    // Only the outermost level fills the list; databases opened later in the transaction add
    // themselves in OpenDatabase.
    if (m_depth++ == 0)
        m_enrolled = live;
    return kOk;
}

int Session::Commit() {
    return End(&BackendDatabase::Commit);
}

int Session::CommitBatch() {
    if (m_depth != 1)
        return kTransactionError;
    int result = kOk;
    for (const auto& db : m_enrolled)
        if (db->Backend().Depth() == 1)
            if (int status = db->Backend().CommitBatch(); status != kOk)
                result = status;
    if (result != kOk) {
        Rollback();
        return result;
    }
    // m_depth stays 1 and the databases stay enrolled, so work goes on in the same transaction;
    // the locks kept so far can go because the writes they guarded are committed.
    ReleaseHeldLocks();
    return kOk;
}

int Session::Rollback() {
    return End(&BackendDatabase::Rollback);
}

int Session::End(int (BackendDatabase::*finish)()) {
    if (m_depth == 0)
        return kTransactionError;
    // One failure does not stop the others from being finished; the last failing status is
    // returned, and the level ends either way.
    int result = kOk;
    for (const auto& db : m_enrolled)
        if (db->Backend().Depth() == m_depth)
            if (int status = (db->Backend().*finish)(); status != kOk)
                result = status;
    if (--m_depth == 0) {
        m_enrolled.clear();
        // Released before the work alone stops, so that StopWorkingAlone does not take locks in
        // the storage that are about to be dropped.
        ReleaseHeldLocks();
        std::vector<std::shared_ptr<Database>> alone;
        alone.swap(m_aloneUntilEnd);
        for (const auto& db : alone)
            db->StopWorkingAlone();
    }
    return result;
}

void Session::StopWorkingAloneAtEnd(const std::shared_ptr<Database>& db) {
    if (m_depth == 0)
        db->StopWorkingAlone();
    else
        m_aloneUntilEnd.push_back(db);
}

void Session::ReleaseHeldLocks() {
    std::vector<HeldLock> held;
    held.swap(m_heldUntilEnd);
    for (const HeldLock& lock : held) {
        // The release comes first: Unpin lets the database go only when no hold is left on it.
        lock.db->ReleaseLock(lock.table, lock.pos);
        Unpin(lock.db);
    }
}

void Session::ReleaseLock(const std::shared_ptr<Database>& db, uint32_t table, int32_t pos,
                          bool atOnce) {
    if (db->HoldCount(table, pos) == 0)
        return;
    // The hold stays counted meanwhile, so locking the record again in this transaction only
    // raises its count. Each call queues one entry and gives back one hold at the end.
    if (m_depth > 0 && !atOnce) {
        m_heldUntilEnd.push_back({db, table, pos});
        return;
    }
    db->ReleaseLock(table, pos);
    Unpin(db);
}

} // namespace tx::engine
