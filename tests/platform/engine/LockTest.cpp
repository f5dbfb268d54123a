// Record locks: held across processes, refused without wait (status 84), counted within the
// process, released by update and unlock, and gone when the holding process dies.
#include "ProcessHelpers.h"
#include "TestDictionary.h"

#include "platform/engine/EDataTable.h"
#include "platform/engine/FileLock.h"
#include "platform/engine/Session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

using namespace enginetest;
using namespace tx::engine;

namespace {

int32_t AddRecord(ESchema& schema, const char* code) {
    EDataTable t(int(kTable), &schema);
    t.InitBuffer();
    std::strcpy(reinterpret_cast<char*>(t.GetBuffer()), code);
    return t.Insert();
}

// A second process that runs `take` and holds what it took until it is killed; -1 when it
// took nothing.
pid_t Holder(const std::function<bool()>& take) {
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    pid_t child = RunChild([&] {
        char answer = take() ? 'L' : 'F';
        if (write(ready[1], &answer, 1) == 1)
            pause();
    });
    char answer = 0;
    const bool held = read(ready[0], &answer, 1) == 1 && answer == 'L';
    close(ready[0]);
    close(ready[1]);
    if (held)
        return child;
    KillChild(child);
    return -1;
}

class Locks : public ::testing::TestWithParam<Store> {
protected:
    Fixture fx{GetParam()};
};

} // namespace

TEST_P(Locks, HeldByAnotherProcessUntilItDies) {
    int32_t pos = AddRecord(fx.Schema(), "a");
    ASSERT_GE(pos, 0);
    pid_t child = Holder([&] {
        EDataTable t(int(kTable), &fx.Schema());
        return t.RePos(pos) == pos && t.Lock(-1, false) && t.MultipleLock(-1, false);
    });
    ASSERT_GT(child, 0);
    {
        EDataTable t(int(kTable), &fx.Schema());
        ASSERT_EQ(t.RePos(pos), pos);
        EXPECT_FALSE(t.Lock(-1, false));
        EXPECT_EQ(t.IsError(), kRecordLocked);
        EXPECT_FALSE(t.MultipleLock(-1, false));
        Session::Get().SetLockWaitMs(50);
        EXPECT_FALSE(t.Lock(-1, true)) << "a lock with wait gives up in the end";
        Session::Get().SetLockWaitMs(60000);
        KillChild(child);
        // A server notices the dead connection a moment later: wait for it, not for ever.
        Session::Get().SetLockWaitMs(5000);
        EXPECT_TRUE(t.Lock(-1, true)) << "the lock died with its holder";
        Session::Get().SetLockWaitMs(60000);
    }
}

// For each record lock file, a record held by another process, a record of the same block and
// one of another block that share its file: only the held one is refused, and nothing is once
// the holder is killed.
TEST_P(Locks, AnotherProcessIsRefusedTheRecordsItHoldsOnly) {
    struct Case {
        int32_t held, sameBlock, sameFile;
    };
    std::vector<Case> cases;
    for (int file = 0; file < kRecordLockFiles; ++file) {
        std::vector<int32_t> blocks;
        for (int32_t block = 0; blocks.size() < 2; ++block)
            if (RecordLockFile(kTable, block << kRecordLockBlockBits) == file)
                blocks.push_back(block << kRecordLockBlockBits);
        cases.push_back({blocks[0] + 5, blocks[0] + 6, blocks[1] + 5});
    }
    ASSERT_GE(AddRecord(fx.Schema(), "a"), 0); // the table exists
    std::shared_ptr<Database> db;
    ASSERT_EQ(Session::Get().OpenDatabase(fx.DatabasePath(), OpenMode::Create, db), kOk);
    std::shared_ptr<Database> own; // the child's, kept while it holds
    pid_t child = Holder([&] {
        bool locked = Session::Get().OpenDatabase(fx.DatabasePath(), OpenMode::Create, own) == kOk;
        for (const Case& c : cases)
            locked = locked && own->AcquireLock(kTable, c.held, 0) == kOk;
        return locked;
    });
    ASSERT_GT(child, 0);
    for (const Case& c : cases) {
        EXPECT_EQ(db->AcquireLock(kTable, c.held, 0), kRecordLocked) << c.held;
        EXPECT_EQ(db->AcquireLock(kTable, c.sameBlock, 0), kOk) << c.sameBlock;
        EXPECT_EQ(db->AcquireLock(kTable, c.sameFile, 0), kOk) << c.sameFile;
    }
    KillChild(child);
    for (const Case& c : cases) {
        EXPECT_EQ(db->AcquireLock(kTable, c.held, 5000), kOk) << c.held << " died with its holder";
        for (int32_t pos : {c.held, c.sameBlock, c.sameFile})
            db->ReleaseLock(kTable, pos);
    }
}

TEST_P(Locks, CountedInTheProcessAndReleasedByUpdate) {
    int32_t pos = AddRecord(fx.Schema(), "a");
    EDataTable a(int(kTable), &fx.Schema());
    EDataTable b(int(kTable), &fx.Schema());
    ASSERT_EQ(a.RePos(pos), pos);
    ASSERT_EQ(b.RePos(pos), pos);
    ASSERT_TRUE(a.Lock(-1, false));
    ASSERT_TRUE(b.Lock(-1, false)) << "one process may hold a record through two objects";
    std::shared_ptr<Database> db;
    ASSERT_EQ(Session::Get().OpenDatabase(fx.DatabasePath(), OpenMode::Create, db), kOk);
    EXPECT_EQ(db->HoldCount(kTable, pos), 2);
    ASSERT_EQ(a.Update(), pos);
    EXPECT_EQ(db->HoldCount(kTable, pos), 1) << "update releases the object's lock";
    b.Unlock();
    EXPECT_EQ(db->HoldCount(kTable, pos), 0);
    // Multiple locks are counted and outlive the object that took them.
    {
        EDataTable c(int(kTable), &fx.Schema());
        c.RePos(pos);
        c.MultipleLock(-1, false);
        c.MultipleLock(-1, false);
    }
    EXPECT_EQ(db->HoldCount(kTable, pos), 2);
    a.UnlockMultiple(pos);
    a.UnlockMultiple(pos);
    EXPECT_EQ(db->HoldCount(kTable, pos), 0);
}

// What another process may change between the read of a record and its update: each change
// makes the update refuse (status 80) and leaves the other's change in place; an update of a
// record nobody changed goes through, and the image it gives back is the one of what it wrote.
TEST_P(Locks, AnUpdateRefusesARecordWrittenSinceItWasRead) {
    struct Case {
        const char* code;
        const char* what;
        std::function<void(EDataTable&)> change; // null: nobody changes the record
    };
    const Case cases[] = {
        {"f", "its stored fields", [](EDataTable& t) { t.GetBuffer()[kName] = 'X'; }},
        {"l", "a long field only",
         [](EDataTable& t) { t.SetBlob(0, "note of the other station"); }},
        {"n", "nothing", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t pos = AddRecord(fx.Schema(), c.code);
        ASSERT_GE(pos, 0);
        EDataTable mine(int(kTable), &fx.Schema());
        std::string asRead;
        ASSERT_EQ(mine.ReadStoredImage(pos, asRead), kOk);
        ASSERT_EQ(mine.RePos(pos), pos);
        if (c.change) {
            pid_t other = RunChild([&] {
                EDataTable theirs(int(kTable), &fx.Schema());
                theirs.ReadBlobs(true);
                _exit(theirs.RePos(pos) == pos && (c.change(theirs), theirs.Update(pos) == pos)
                          ? 0
                          : 1);
            });
            int status = -1;
            waitpid(other, &status, 0);
            ASSERT_EQ(status, 0);
        }
        mine.GetBuffer()[kName] = 'M';
        const std::string before = asRead;
        const int32_t written = mine.UpdateUnchanged(pos, asRead);
        EDataTable check(int(kTable), &fx.Schema());
        ASSERT_EQ(check.RePos(pos), pos);
        if (c.change) {
            EXPECT_EQ(written, -1);
            EXPECT_EQ(mine.IsError(), kConflict);
            EXPECT_EQ(asRead, before) << "the image of the refused update stays what was read";
            EXPECT_NE(check.GetBuffer()[kName], 'M') << "nothing written over the change";
            continue;
        }
        EXPECT_EQ(written, pos) << mine.IsError();
        EXPECT_EQ(check.GetBuffer()[kName], 'M');
        std::string stored;
        ASSERT_EQ(check.ReadStoredImage(pos, stored), kOk);
        EXPECT_EQ(asRead, stored) << "the image follows the write";
        mine.GetBuffer()[kName] = 'N';
        EXPECT_EQ(mine.UpdateUnchanged(pos, asRead), pos) << "so a second save goes through";
        std::string stale = before;
        EXPECT_EQ(mine.UpdateUnchanged(pos, stale), -1) << "but never one of the first image";
    }
}

TEST_P(Locks, AnIdleWalkHidesNoOtherProcessWrites) {
    AddRecord(fx.Schema(), "a");
    AddRecord(fx.Schema(), "b");
    EDataTable walking(int(kTable), &fx.Schema());
    ASSERT_GE(walking.GetFirst(), 0); // left in the middle of its walk
    pid_t child = RunChild([&] { AddRecord(fx.Schema(), "c"); });
    int status = 0;
    waitpid(child, &status, 0);
    EDataTable counting(int(kTable), &fx.Schema());
    EXPECT_EQ(counting.GetNbDatas(false), 3);
    EXPECT_GE(walking.GetNext(), 0);
    EXPECT_GE(walking.GetNext(), 0) << "the walk sees the new record too";
}

TEST(FileLocks, OneFileUnderTwoSpellingsIsOneDatabase) {
    Fixture fx;
    int32_t pos = AddRecord(fx.Schema(), "a");
    EDataTable a(int(kTable), &fx.Schema());
    EDataTable b;
    ASSERT_TRUE(b.Open(fx.Schema().GetDico()->GetTable(kTable),
                       (fx.Folder() + "/./" + ESchema::kDatabaseName).c_str(), 0, false, nullptr));
    ASSERT_TRUE(a.Lock(pos, false));
    EXPECT_TRUE(b.Lock(pos, false)) << "not mistaken for another holder";
}

TEST(FileLocks, RemovingADatabaseRemovesItsLockFiles) {
    Fixture fx;
    const std::string path = fx.Folder() + "/removed.db";
    {
        std::shared_ptr<Database> db;
        ASSERT_EQ(Session::Get().OpenDatabase(path, OpenMode::Create, db), kOk);
        for (int32_t pos = 0; pos < (4 * kRecordLockFiles) << kRecordLockBlockBits;
             pos += 1 << kRecordLockBlockBits) {
            ASSERT_EQ(db->AcquireLock(kTable, pos, 0), kOk);
            db->ReleaseLock(kTable, pos);
        }
    }
    ASSERT_TRUE(RemoveDatabaseFiles(path));
    for (const auto& entry : std::filesystem::directory_iterator(fx.Folder()))
        EXPECT_NE(entry.path().filename().string().rfind("removed.db", 0), 0u) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Stores, Locks, ::testing::Values(Store::Sqlite, Store::Postgres),
                         StoreName);
