// Record locks: held across processes, refused without wait (status 84), counted within the
// process, released by update and unlock, and gone when the holding process dies.
#include "ProcessHelpers.h"
#include "TestDictionary.h"

#include "platform/engine/EDataTable.h"
#include "platform/engine/Session.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace enginetest;
using namespace tx::engine;

namespace {

int32_t AddRecord(ESchema& schema, const char* code) {
    EDataTable t(int(kTable), &schema);
    t.InitBuffer();
    std::strcpy(reinterpret_cast<char*>(t.GetBuffer()), code);
    return t.Insert();
}

} // namespace

TEST(Locks, HeldByAnotherProcessUntilItDies) {
    Fixture fx;
    int32_t pos = AddRecord(fx.Schema(), "a");
    ASSERT_GE(pos, 0);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = RunChild([&] {
        EDataTable t(int(kTable), &fx.Schema());
        bool locked = t.RePos(pos) == pos && t.Lock(-1, false) && t.MultipleLock(-1, false);
        char answer = locked ? 'L' : 'F';
        if (write(ready[1], &answer, 1) != 1)
            return;
        pause();
    });
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'L');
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
        EXPECT_TRUE(t.Lock(-1, false)) << "the lock died with its holder";
    }
    close(ready[0]);
    close(ready[1]);
}

TEST(Locks, CountedInTheProcessAndReleasedByUpdate) {
    Fixture fx;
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

TEST(Processes, AnIdleWalkHidesNoOtherProcessWrites) {
    Fixture fx;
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

TEST(Locks, OneFileUnderTwoSpellingsIsOneDatabase) {
    Fixture fx;
    int32_t pos = AddRecord(fx.Schema(), "a");
    EDataTable a(int(kTable), &fx.Schema());
    EDataTable b;
    ASSERT_TRUE(b.Open(fx.Schema().GetDico()->GetTable(kTable),
                       (fx.Folder() + "/./" + ESchema::kDatabaseName).c_str(), 0, false, nullptr));
    ASSERT_TRUE(a.Lock(pos, false));
    EXPECT_TRUE(b.Lock(pos, false)) << "not mistaken for another holder";
}
