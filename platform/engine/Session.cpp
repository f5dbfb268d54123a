// Open databases, the process-wide transaction and record locks.
#include "platform/engine/Session.h"

#include "platform/engine/LockFile.h"
#include "platform/engine/PgLocation.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <thread>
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

uint64_t LockKey(uint32_t table, int32_t pos) {
    return RecordLockOffset(table, pos);
}
} // namespace

Database::Database(std::string path, std::unique_ptr<BackendDatabase> backend)
    : path_(std::move(path)), backend_(std::move(backend)), openerPid_(getpid()) {}

bool IsDatabaseInUse(const std::string& path) {
    if (Session::Get().IsOpen(Canonical(path)))
        return true;
    int fd = open(LockFilePath(path).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool free = LockFileByte(fd, 0, F_WRLCK);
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

Database::~Database() = default;

int Database::AcquireLock(uint32_t table, int32_t pos, int waitMs) {
    int& count = holds_[LockKey(table, pos)];
    if (count > 0) {
        ++count;
        return kOk;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        int status = backend_->TryLockRecord(table, pos);
        if (status == kOk) {
            count = 1;
            return kOk;
        }
        if (status != kRecordLocked || std::chrono::steady_clock::now() >= deadline) {
            holds_.erase(LockKey(table, pos));
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void Database::ReleaseLock(uint32_t table, int32_t pos) {
    auto it = holds_.find(LockKey(table, pos));
    if (it == holds_.end())
        return;
    if (--it->second > 0)
        return;
    holds_.erase(it);
    backend_->UnlockRecord(table, pos);
}

int Database::HoldCount(uint32_t table, int32_t pos) const {
    auto it = holds_.find(LockKey(table, pos));
    return it == holds_.end() ? 0 : it->second;
}

Session& Session::Get() {
    static Session session;
    return session;
}

std::vector<std::shared_ptr<Database>> Session::Live() const {
    std::vector<std::shared_ptr<Database>> live;
    for (const auto& [path, weak] : open_)
        if (auto db = weak.lock())
            live.push_back(db);
    return live;
}

bool Session::IsOpen(const std::string& path) const {
    auto it = open_.find(path);
    return it != open_.end() && !it->second.expired();
}

int Session::OpenDatabase(const std::string& given, bool create, std::shared_ptr<Database>& db) {
    PgLocation server;
    const bool onServer = ParsePgLocation(given, server);
    if (!onServer && IsPgLocationText(given))
        return kBadName;
    const std::string path = onServer ? PgLocationText(server) : Canonical(given);
    auto it = open_.find(path);
    // A child process never uses the connections it inherited: they are its parent's.
    if (it != open_.end() && (db = it->second.lock()) && db->OpenerPid() == getpid())
        return kOk;
    std::unique_ptr<BackendDatabase> backend;
    if (int status = onServer ? OpenPgDatabase(server, create, backend)
                              : OpenSqliteDatabase(path, create, backend);
        status != kOk)
        return status;
    // A database opened inside a transaction joins it at the current depth.
    for (int level = 0; level < depth_; ++level)
        if (int status = backend->Begin(); status != kOk)
            return status;
    db = std::make_shared<Database>(path, std::move(backend));
    open_[path] = db;
    if (depth_ > 0)
        enrolled_.push_back(db);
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
    if (depth_++ == 0)
        enrolled_ = live;
    return kOk;
}

int Session::Commit() {
    return End(&BackendDatabase::Commit);
}

int Session::Rollback() {
    return End(&BackendDatabase::Rollback);
}

int Session::End(int (BackendDatabase::*finish)()) {
    if (depth_ == 0)
        return kTransactionError;
    int result = kOk;
    for (const auto& db : enrolled_)
        if (db->Backend().Depth() == depth_)
            if (int status = (db->Backend().*finish)(); status != kOk)
                result = status;
    if (--depth_ == 0)
        enrolled_.clear();
    return result;
}

} // namespace tx::engine
