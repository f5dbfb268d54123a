// The engine's process-wide state: the open databases (each shared by every table object on
// it, so two objects over one file see the same records), the transaction that spans all of
// them, and the record locks of this process.
//
// Record locks are the storage's own (byte-range locks on lock files beside an embedded
// database, advisory locks of the connection on a server), dropped when the process ends,
// however it ends. Within the process a lock is counted, so several table objects may hold the
// same record; other processes are refused (status 84) until the count falls back to zero. A
// waiting lock is taken as soon as its holder lets it go. A lock let go while a transaction is
// open stays held until the transaction ends (commit or abort), so that no other process reads
// the record before what was written under the lock is committed.
//
// A database is named by its file path, or by the text form of a server location (PgLocation).
#pragma once

#include "platform/engine/Backend.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tx::engine {

class Database {
public:
    Database(std::string path, std::unique_ptr<BackendDatabase> backend, bool readOnly);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& Path() const { return m_path; }
    BackendDatabase& Backend() { return *m_backend; }
    bool ReadOnly() const { return m_readOnly; }
    int OpenerPid() const { return m_openerPid; }

    // Takes one more hold of a record; kRecordLocked when another process holds it (after
    // waiting up to `waitMs` milliseconds, 0 for no wait).
    int AcquireLock(uint32_t table, int32_t pos, int waitMs);
    void ReleaseLock(uint32_t table, int32_t pos);
    int HoldCount(uint32_t table, int32_t pos) const;
    bool HasHolds() const { return !m_holds.empty(); }
    // A lock this process holds, checked with the storage: kOk while the storage still holds
    // it or, when a server dropped it with a cut connection, could take it again without
    // waiting; kRecordLocked when another connection holds it now; kNoCurrentRecord when this
    // process holds none. The holds stay counted either way.
    int KeepLock(uint32_t table, int32_t pos);

    // While this process works in the database alone (the storage keeps every other one from
    // opening it: BackendDatabase::TakeAlone), its record locks are only counted, none taken in
    // the storage; those still held when it stops are taken there then. False when another
    // process has the database open: locks are taken as before.
    bool WorkAlone();
    void StopWorkingAlone();
    bool Alone() const { return m_alone; }

private:
    struct Hold {
        int count = 0;
        // Counted while alone, not taken in the storage.
        bool counted = false;
    };
    std::string m_path;
    std::unique_ptr<BackendDatabase> m_backend;
    bool m_readOnly;
    int m_openerPid;
    bool m_alone = false;
    std::map<uint64_t, Hold> m_holds;
};

class Session {
public:
    static Session& Get();

    // The open database at `path`, opening it in `mode` when needed. A database open for reading
    // only is opened again for writing when a writer asks for it.
    int OpenDatabase(const std::string& path, OpenMode mode, std::shared_ptr<Database>& db);
    // Whether the database at this canonical path is open in this process.
    bool IsOpen(const std::string& path) const;
    // The canonical path of a database file: worked out once while that database stays open
    // (every table object opened names its file), again when it is opened anew.
    std::string Resolve(const std::string& given);

    int Begin();
    int Commit();
    // The outermost transaction committed as one batch (BackendDatabase::CommitBatch).
    int CommitBatch();
    int Rollback();
    int Depth() const { return m_depth; }

    // Ends the database's work alone (Database::StopWorkingAlone) when the open transaction
    // ends, once the locks it keeps until then are let go; at once when none is open.
    void StopWorkingAloneAtEnd(const std::shared_ptr<Database>& db);

    // Lets go one hold of a record lock; inside a transaction, when the transaction ends
    // (`atOnce`: now, for a lock that guards no write of the transaction).
    void ReleaseLock(const std::shared_ptr<Database>& db, uint32_t table, int32_t pos,
                     bool atOnce = false);

    // A database on which this process holds counted record locks stays open until the last
    // one is released, even when no table object is left on it.
    void Pin(const std::shared_ptr<Database>& db) { m_pinned.insert(db); }
    void Unpin(const std::shared_ptr<Database>& db) {
        if (!db->HasHolds())
            m_pinned.erase(db);
    }

    // Ends the walks' reading ahead on every open database (BackendDatabase::EndWalks): the
    // program does so whenever it waits for its user, so that a table object left in the middle
    // of a walk holds nothing open.
    void EndWalks();

    // How long a lock with wait waits before giving up with status 84.
    int LockWaitMs() const { return m_lockWaitMs; }
    void SetLockWaitMs(int ms) { m_lockWaitMs = ms; }

private:
    std::vector<std::shared_ptr<Database>> Live() const;
    // Ends the innermost level on every enrolled database at that level, with `finish`.
    int End(int (BackendDatabase::*finish)());
    // The record locks kept until the transaction's end let go.
    void ReleaseHeldLocks();

    std::map<std::string, std::weak_ptr<Database>> m_open;
    // Paths as given, with the canonical path they were last resolved to.
    std::map<std::string, std::string> m_resolved;
    // Databases that take part in the open transaction stay open until it ends.
    std::vector<std::shared_ptr<Database>> m_enrolled;
    std::set<std::shared_ptr<Database>> m_pinned;
    struct HeldLock {
        std::shared_ptr<Database> db;
        uint32_t table;
        int32_t pos;
    };
    // Locks let go during the open transaction, released when it ends.
    std::vector<HeldLock> m_heldUntilEnd;
    // Databases whose work alone ends with the open transaction.
    std::vector<std::shared_ptr<Database>> m_aloneUntilEnd;
    int m_depth = 0;
    int m_lockWaitMs = 60000;
};

// True when a process of this machine (this one included) has the database at `path` open;
// for a server location, when this process has.
bool IsDatabaseInUse(const std::string& path);
// Deletes a database file with its companions (journal, shared memory, lock file), unless it is
// in use; false when it stays. A server location is never removed.
bool RemoveDatabaseFiles(const std::string& path);

} // namespace tx::engine
