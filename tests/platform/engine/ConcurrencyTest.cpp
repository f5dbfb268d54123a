// Several processes on one dossier, on each storage: read-modify-write through each writer
// pattern loses no update and never fails (a transaction alone keeps other writers out; an
// insert numbered by the engine after a write of the same table does not deadlock),
// auto-increment inserts never collide, a lock let go inside a transaction is held
// until the transaction ends, a killed lock holder leaves its lock and nothing else, and a
// process that works in its database alone keeps the others out and its locks to itself.
#include "ProcessHelpers.h"
#include "TestDictionary.h"

#include "platform/engine/AloneInDatabase.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/FileLock.h"
#include "platform/engine/Session.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <sys/mman.h>
#include <thread>
#include <vector>

using namespace enginetest;
using namespace tx::engine;

namespace {

constexpr int kProcesses = 8;

constexpr int kRounds = 500;
// Rounds of each process on `store`. A server takes a round trip for every statement: fewer
// rounds there still lose most increments when writers are not kept apart.
int Rounds(Store store) {
    return store == Store::Sqlite ? kRounds : 200;
}

int32_t Field(const EDataTable& t, uint32_t offset) {
    int32_t v;
    std::memcpy(&v, t.GetBuffer() + offset, 4);
    return v;
}

int32_t Value(const EDataTable& t) {
    return Field(t, kNum);
}

void SetValue(EDataTable& t, int32_t v) {
    std::memcpy(t.GetBuffer() + kNum, &v, 4);
}

// A counter record at zero; nothing stays open, so forked children start clean.
int32_t AddCounter(ESchema& schema) {
    EDataTable t(int(kTable), &schema);
    t.InitBuffer();
    std::strcpy(reinterpret_cast<char*>(t.GetBuffer() + kCode), "counter");
    return t.Insert();
}

int32_t ReadCounter(ESchema& schema, int32_t pos) {
    EDataTable t(int(kTable), &schema);
    return t.RePos(pos) == pos ? Value(t) : -1;
}

// Waits for every child; a child still running after `limit` is killed. The exit code of the
// first child that failed (-1 when killed), 0 when all succeeded.
int WaitAll(const std::vector<pid_t>& children, std::chrono::seconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    int failure = 0;
    for (pid_t child : children) {
        int status = 0;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                KillChild(child);
                status = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        int code = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (failure == 0)
            failure = code;
    }
    return failure;
}

// How a process adds one to the counter record.
enum class Pattern {
    LockedReadThenTransaction, // lock and read, then a transaction around the update
    TransactionLockReadUpdate, // a transaction around lock, read and update
    LockReadUpdate,            // lock, read and update, no transaction
    TransactionReadUpdate,     // read and update in a transaction, without a record lock
    UpdateThenAutoIncrement,   // in a transaction, without a record lock: the update, then an
                               // insert numbered by the engine in the same table
};

constexpr Pattern kPatterns[] = {Pattern::LockedReadThenTransaction,
                                 Pattern::TransactionLockReadUpdate, Pattern::LockReadUpdate,
                                 Pattern::TransactionReadUpdate, Pattern::UpdateThenAutoIncrement};

bool InTransaction(Pattern pattern) {
    return pattern != Pattern::LockReadUpdate && pattern != Pattern::LockedReadThenTransaction;
}

// One increment; false when any step failed (the transaction is then rolled back).
bool Increment(EDataTable& t, int32_t pos, Pattern pattern, const std::string& tag) {
    const bool lock =
        pattern != Pattern::TransactionReadUpdate && pattern != Pattern::UpdateThenAutoIncrement;
    bool ok = !InTransaction(pattern) || t.StartTransaction();
    const bool began = ok && InTransaction(pattern);
    ok = ok && t.RePos(pos, lock) == pos;
    SetValue(t, Value(t) + 1);
    bool late = false;
    if (ok && pattern == Pattern::LockedReadThenTransaction)
        late = ok = t.StartTransaction();
    ok = ok && t.Update() == pos;
    if (ok && pattern == Pattern::UpdateThenAutoIncrement) {
        t.InitBuffer();
        std::snprintf(reinterpret_cast<char*>(t.GetBuffer() + kCode), 10, "%s", tag.c_str());
        ok = t.Insert() >= 0;
    }
    t.Unlock();
    if (began || late)
        ok = (ok ? t.CloseTransaction() : (t.AbortTransaction(), false)) && ok;
    return ok;
}

// Whether another holder could take the lock of the record at pos now: probes its byte of
// its lock file through an open file of its own, as another process would.
bool LockableElsewhere(const Fixture& fx, int32_t pos) {
    int fd = open(RecordLockFilePath(fx.DatabasePath(), RecordLockFile(kTable, pos)).c_str(),
                  O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool taken =
        LockFileByte(fd, RecordLockOffset(kTable, pos), F_WRLCK, 0) == FileLockResult::Taken;
    close(fd);
    return taken;
}

} // namespace

// Counts the children's failed steps, shared with them.
class SharedCount {
public:
    SharedCount()
        : m_count(static_cast<std::atomic<int>*>(mmap(nullptr, sizeof(std::atomic<int>),
                                                      PROT_READ | PROT_WRITE,
                                                      MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
        new (m_count) std::atomic<int>(0);
    }
    ~SharedCount() { munmap(m_count, sizeof(std::atomic<int>)); }
    SharedCount(const SharedCount&) = delete;
    SharedCount& operator=(const SharedCount&) = delete;
    void Add() { m_count->fetch_add(1); }
    int Value() const { return m_count->load(); }

private:
    std::atomic<int>* m_count;
};

class WriterPatterns : public ::testing::TestWithParam<Store> {};

TEST_P(WriterPatterns, EveryPatternKeepsEveryIncrement) {
    const int rounds = Rounds(GetParam());
    for (Pattern pattern : kPatterns) {
        SCOPED_TRACE(int(pattern));
        // Thousands of commits: what is tested is who sees which write, not the disk.
        Fixture fx(Dictionary(), FastFolder(), GetParam());
        int32_t pos = AddCounter(fx.Schema());
        ASSERT_GE(pos, 0);
        SharedCount failed;
        std::vector<pid_t> children;
        for (int p = 0; p < kProcesses; ++p)
            children.push_back(RunChild([&, p] {
                EDataTable t(int(kTable), &fx.Schema());
                for (int i = 0; i < rounds; ++i)
                    if (!Increment(t, pos, pattern,
                                   "p" + std::to_string(p) + "-" + std::to_string(i)))
                        failed.Add();
            }));
        EXPECT_EQ(WaitAll(children, std::chrono::seconds(240)), 0);
        EXPECT_EQ(failed.Value(), 0) << "steps that failed";
        EXPECT_EQ(ReadCounter(fx.Schema(), pos), kProcesses * rounds - failed.Value())
            << "increments lost";
        if (pattern != Pattern::UpdateThenAutoIncrement)
            continue;
        EDataTable t(int(kTable), &fx.Schema());
        std::set<int32_t> numbers;
        for (int32_t p = t.GetFirst(); p >= 0; p = t.GetNext())
            if (p != pos)
                numbers.insert(Field(t, kSeq));
        EXPECT_EQ(numbers.size(), size_t(kProcesses * rounds - failed.Value()))
            << "numbers given twice";
    }
}

// Named after the suites that run apart from the others, one for each storage.
INSTANTIATE_TEST_SUITE_P(Concurrency, WriterPatterns, ::testing::Values(Store::Sqlite), StoreName);
INSTANTIATE_TEST_SUITE_P(ServerConcurrency, WriterPatterns, ::testing::Values(Store::Postgres),
                         StoreName);

class AutoIncrements : public ::testing::TestWithParam<Store> {};

TEST_P(AutoIncrements, InsertsOfManyProcessesNeverCollide) {
    Fixture fx(Dictionary(), FastFolder(), GetParam());
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p)
        children.push_back(RunChild([&, p] {
            EDataTable t(int(kTable), &fx.Schema());
            for (int i = 0; i < kRounds; ++i) {
                t.InitBuffer();
                std::snprintf(reinterpret_cast<char*>(t.GetBuffer() + kCode), 10, "p%d-%d", p, i);
                if (t.Insert() < 0)
                    _exit(t.IsError());
            }
        }));
    EXPECT_EQ(WaitAll(children, std::chrono::seconds(240)), 0) << "no insert was refused";
    EDataTable t(int(kTable), &fx.Schema());
    std::set<int32_t> values;
    for (int32_t p = t.GetFirst(); p >= 0; p = t.GetNext())
        values.insert(Field(t, kSeq));
    EXPECT_EQ(values.size(), size_t(kProcesses * kRounds));
    EXPECT_EQ(*values.begin(), 1);
    EXPECT_EQ(*values.rbegin(), kProcesses * kRounds) << "no value skipped or given twice";
}

INSTANTIATE_TEST_SUITE_P(Concurrency, AutoIncrements, ::testing::Values(Store::Sqlite), StoreName);
INSTANTIATE_TEST_SUITE_P(ServerConcurrency, AutoIncrements, ::testing::Values(Store::Postgres),
                         StoreName);

TEST(Concurrency, ALockLetGoInATransactionIsHeldUntilItEnds) {
    struct Case {
        bool lockInside; // the lock is taken after StartTransaction
        bool byUnlock;   // let go by Unlock (else by Update)
        bool commit;
    };
    for (Case c : {Case{false, false, true}, Case{true, false, true}, Case{true, true, true},
                   Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.lockInside << c.byUnlock << c.commit);
        Fixture fx;
        int32_t pos = AddCounter(fx.Schema());
        {
            EDataTable t(int(kTable), &fx.Schema());
            if (c.lockInside) {
                ASSERT_TRUE(t.StartTransaction());
            }
            ASSERT_EQ(t.RePos(pos, true), pos);
            if (!c.lockInside) {
                ASSERT_TRUE(t.StartTransaction());
            }
            SetValue(t, 7);
            ASSERT_EQ(t.Update(), pos);
            t.Unlock();
            EXPECT_FALSE(LockableElsewhere(fx, pos)) << "held while the transaction is open";
            ASSERT_TRUE(c.commit ? t.CloseTransaction() : t.AbortTransaction());
        }
        EXPECT_TRUE(LockableElsewhere(fx, pos)) << "released when it ends";
        EXPECT_EQ(ReadCounter(fx.Schema(), pos), c.commit ? 7 : 0);
    }
}

// A batch committed inside a long transaction lets go the locks let go before it, leaves the
// transaction open for the next batch, and is kept by the rollback that ends the transaction.
TEST(Concurrency, ABatchLetsItsLocksGoAndOutlivesTheRollbackThatEndsItsTransaction) {
    Fixture fx;
    int32_t pos = AddCounter(fx.Schema());
    {
        EDataTable t(int(kTable), &fx.Schema());
        ASSERT_TRUE(t.StartTransaction());
        for (int32_t value : {7, 8}) {
            ASSERT_EQ(t.RePos(pos, true), pos);
            SetValue(t, value);
            ASSERT_EQ(t.Update(), pos);
            t.Unlock();
            EXPECT_FALSE(LockableElsewhere(fx, pos)) << "held until the batch's commit";
            ASSERT_TRUE(t.CommitBatch());
            EXPECT_TRUE(EDataTable::IsInTransaction());
            EXPECT_TRUE(LockableElsewhere(fx, pos)) << "released with the batch " << value;
        }
        ASSERT_EQ(t.RePos(pos), pos);
        SetValue(t, 9);
        ASSERT_EQ(t.Update(), pos);
        ASSERT_TRUE(t.AbortTransaction());
        EXPECT_FALSE(EDataTable::IsInTransaction());
    }
    EXPECT_EQ(ReadCounter(fx.Schema(), pos), 8);
}

TEST(Concurrency, AKilledHolderFreesItsLockAndLeavesNothing) {
    Fixture fx;
    int32_t pos = AddCounter(fx.Schema());
    int ready[2], seen[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(seen), 0);
    pid_t holder = RunChild([&] {
        EDataTable t(int(kTable), &fx.Schema());
        t.StartTransaction();
        t.RePos(pos, true);
        SetValue(t, 99);
        t.Update();
        if (write(ready[1], "h", 1) == 1)
            pause();
    });
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    // A second process waits for the lock while the holder is alive, then reads.
    pid_t waiter = RunChild([&] {
        EDataTable t(int(kTable), &fx.Schema());
        int32_t value = t.RePos(pos, true) == pos ? Value(t) : -1;
        _exit(write(seen[1], &value, 4) == 4 ? 0 : 1);
    });
    EXPECT_FALSE(LockableElsewhere(fx, pos));
    KillChild(holder);
    int32_t value = -1;
    ASSERT_EQ(read(seen[0], &value, 4), 4);
    EXPECT_EQ(value, 0) << "the uncommitted update is never seen";
    EXPECT_EQ(WaitAll({waiter}, std::chrono::seconds(60)), 0);
    EXPECT_EQ(ReadCounter(fx.Schema(), pos), 0);
    for (int fd : {ready[0], ready[1], seen[0], seen[1]})
        close(fd);
}

// While a process works alone in its database, its record locks are only counted and another
// process that opens the database waits; once it stops, the locks it still holds are taken in
// the storage before the other gets in. With another process there, it does not work alone.
TEST(Concurrency, AProcessAloneInItsDatabaseKeepsTheOthersOutAndItsLocksToItself) {
    Fixture fx;
    int32_t pos = AddCounter(fx.Schema());
    int opened[2];
    ASSERT_EQ(pipe(opened), 0);
    EDataTable t(int(kTable), &fx.Schema());
    // Locked once, so that the record's lock file is there to be probed.
    ASSERT_EQ(t.RePos(pos, true), pos);
    t.Unlock();
    pid_t other = -1;
    {
        AloneInDatabase alone(t);
        ASSERT_TRUE(alone.Alone());
        ASSERT_EQ(t.RePos(pos, true), pos);
        EXPECT_TRUE(LockableElsewhere(fx, pos)) << "counted, not taken in the storage";
        other = RunChild([&] {
            EDataTable o(int(kTable), &fx.Schema());
            const char seen = o.RePos(pos, false) != pos ? 'n' : o.Lock(pos, false) ? 'l' : 'r';
            _exit(write(opened[1], &seen, 1) == 1 ? 0 : 1);
        });
        pollfd wait{opened[0], POLLIN, 0};
        EXPECT_EQ(poll(&wait, 1, 300), 0) << "the other process opened the database meanwhile";
    }
    char seen = 0;
    ASSERT_EQ(read(opened[0], &seen, 1), 1);
    EXPECT_EQ(seen, 'r') << "opened once the first stopped, and refused the lock it still holds";
    EXPECT_EQ(WaitAll({other}, std::chrono::seconds(60)), 0);
    t.Unlock();
    EXPECT_TRUE(LockableElsewhere(fx, pos));

    // Begun inside a transaction, the work alone lasts until the transaction ends: the locks it
    // keeps to its end are counted only.
    ASSERT_TRUE(t.StartTransaction());
    {
        AloneInDatabase alone(t);
        ASSERT_TRUE(alone.Alone());
        ASSERT_EQ(t.RePos(pos, true), pos);
        SetValue(t, 5);
        ASSERT_EQ(t.Update(), pos);
        t.Unlock();
    }
    EXPECT_TRUE(AloneInDatabase(t).Alone()) << "until the transaction ends";
    ASSERT_TRUE(t.CloseTransaction());
    EXPECT_TRUE(LockableElsewhere(fx, pos));

    // Another process has the database open: locks are taken as ever.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = RunChild([&] {
        EDataTable o(int(kTable), &fx.Schema());
        if (o.RePos(pos) == pos && write(ready[1], "o", 1) == 1)
            pause();
    });
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    {
        AloneInDatabase alone(t);
        EXPECT_FALSE(alone.Alone());
        ASSERT_EQ(t.RePos(pos, true), pos);
        EXPECT_FALSE(LockableElsewhere(fx, pos));
        t.Unlock();
    }
    KillChild(holder);
    for (int fd : {opened[0], opened[1], ready[0], ready[1]})
        close(fd);
}
