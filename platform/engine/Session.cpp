// Open databases, the process-wide transaction and record locks.
#include "platform/engine/Session.h"

#include "platform/engine/FileLock.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace tx::engine {

namespace {
// One name for one file, however the path was written, so that a file is opened once per
// process (two openings would see each other's record locks as another holder's).
std::string Canonical(const std::string& path) {
    std::error_code ec;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : canonical.string();
}

uint64_t LockOffset(uint32_t table, int32_t pos) {
    return (uint64_t(table) << 32) | uint32_t(pos);
}
} // namespace

namespace {
// Byte 0 of the lock file marks the database as open; records never use it (table numbers
// start at 1).
bool LockOpenMark(int fd, short type) {
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 1;
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}
} // namespace

Database::Database(std::string path, std::unique_ptr<BackendDatabase> backend, bool readOnly)
    : m_path(std::move(path)), m_backend(std::move(backend)), m_readOnly(readOnly) {
    if (int fd = LockFd(); fd >= 0)
        LockOpenMark(fd, F_RDLCK);
}

bool IsDatabaseInUse(const std::string& path) {
    if (Session::Get().IsOpen(Canonical(path)))
        return true;
    int fd = open((path + ".lck").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool free = LockOpenMark(fd, F_WRLCK);
    close(fd);
    return !free;
}

bool RemoveDatabaseFiles(const std::string& path) {
    if (IsDatabaseInUse(path))
        return false;
    for (const char* suffix : {"-wal", "-shm", "-journal", ".lck", ""})
        unlink((path + suffix).c_str());
    return access(path.c_str(), F_OK) != 0;
}

Database::~Database() {
    if (m_lockFd >= 0)
        close(m_lockFd);
}

int Database::LockFd() {
    // A reader opens the lock file when it exists and never creates it.
    if (m_lockFd < 0)
        m_lockFd = open((m_path + ".lck").c_str(), O_RDWR | O_CLOEXEC | (m_readOnly ? 0 : O_CREAT),
                        0666);
    return m_lockFd;
}

int Database::AcquireLock(uint32_t table, int32_t pos, int waitMs) {
    uint64_t offset = LockOffset(table, pos);
    int& count = m_holds[offset];
    if (count > 0) {
        ++count;
        return kOk;
    }
    int fd = LockFd();
    if (fd < 0) {
        m_holds.erase(offset);
        return kIoError;
    }
    FileLockResult result = LockFileByte(fd, offset, F_WRLCK, waitMs);
    if (result == FileLockResult::Taken) {
        count = 1;
        return kOk;
    }
    m_holds.erase(offset);
    return result == FileLockResult::Busy ? kRecordLocked : kIoError;
}

void Database::ReleaseLock(uint32_t table, int32_t pos) {
    auto it = m_holds.find(LockOffset(table, pos));
    if (it == m_holds.end())
        return;
    if (--it->second > 0)
        return;
    m_holds.erase(it);
    UnlockFileByte(m_lockFd, LockOffset(table, pos));
}

int Database::HoldCount(uint32_t table, int32_t pos) const {
    auto it = m_holds.find(LockOffset(table, pos));
    return it == m_holds.end() ? 0 : it->second;
}

Session& Session::Get() {
    static Session session;
    return session;
}

std::vector<std::shared_ptr<Database>> Session::Live() const {
    std::vector<std::shared_ptr<Database>> live;
    for (const auto& [path, weak] : m_open)
        if (auto db = weak.lock())
            live.push_back(db);
    return live;
}

bool Session::IsOpen(const std::string& path) const {
    auto it = m_open.find(path);
    return it != m_open.end() && !it->second.expired();
}

int Session::OpenDatabase(const std::string& given, OpenMode mode, std::shared_ptr<Database>& db) {
    const std::string path = Canonical(given);
    auto it = m_open.find(path);
    if (it != m_open.end()) {
        if ((db = it->second.lock()) && (mode == OpenMode::ReadOnly || !db->ReadOnly()))
            return kOk;
    }
    std::unique_ptr<BackendDatabase> backend;
    if (int status = OpenSqliteDatabase(path, mode, backend); status != kOk)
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
            for (size_t j = 0; j < i; ++j)
                live[j]->Backend().Rollback();
            return status;
        }
    }
    if (m_depth++ == 0)
        m_enrolled = live;
    return kOk;
}

int Session::Commit() {
    return End(&BackendDatabase::Commit);
}

int Session::Rollback() {
    return End(&BackendDatabase::Rollback);
}

int Session::End(int (BackendDatabase::*finish)()) {
    if (m_depth == 0)
        return kTransactionError;
    int result = kOk;
    for (const auto& db : m_enrolled)
        if (db->Backend().Depth() == m_depth)
            if (int status = (db->Backend().*finish)(); status != kOk)
                result = status;
    if (--m_depth == 0) {
        m_enrolled.clear();
        std::vector<HeldLock> held;
        held.swap(m_heldUntilEnd);
        for (const HeldLock& lock : held) {
            lock.db->ReleaseLock(lock.table, lock.pos);
            Unpin(lock.db);
        }
    }
    return result;
}

void Session::ReleaseLock(const std::shared_ptr<Database>& db, uint32_t table, int32_t pos) {
    if (db->HoldCount(table, pos) == 0)
        return;
    if (m_depth > 0) {
        m_heldUntilEnd.push_back({db, table, pos});
        return;
    }
    db->ReleaseLock(table, pos);
    Unpin(db);
}

} // namespace tx::engine
