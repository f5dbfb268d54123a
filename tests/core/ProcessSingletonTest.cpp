// The process registry: slots, holder counts, creation by the first holder and destruction
// by the last, and the process mutex.
#include "core/ProcessSingleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

// The live count goes up in the constructor and down in the destructor, so one number shows both
// creation and destruction. It is shared by the whole program, which is why the tests compare it
// with a value taken at their start rather than with zero.
struct Counted {
    static inline int live = 0;
    Counted() { ++live; }
    ~Counted() { --live; }
};

struct Failing {};
// New throws before any Failing exists, so Create has nothing to hand to Delete.
struct FailingTraits {
    static Failing* New() { throw std::runtime_error("no"); }
    static void Delete(Failing* f) { delete f; }
};

// Searches a snapshot taken at the time of the call and gives -1 when the entry is in no slot.
// Pass the entry of an attached holder: a freed slot holds null, so a null entry would match the
// first free slot.
int SlotOf(const ProcessSingletonEntry* entry) {
    ProcessSingletonBlock block = ProcessSingletonSnapshot();
    for (uint32_t i = 0; i < block.slotCount; ++i)
        if (block.slots[i] == entry)
            return static_cast<int>(i);
    return -1;
}

TEST(ProcessSingletonTest, SlotsGrowByOneAndFreedSlotsAreReused) {
    // Other singletons may already be attached in this process, so every expectation is relative
    // to this first snapshot.
    const ProcessSingletonBlock before = ProcessSingletonSnapshot();
    EProcessSingletonBase first, second, third;

    first.Attach("test.first");
    ProcessSingletonBlock now = ProcessSingletonSnapshot();
    EXPECT_EQ(now.attached, before.attached + 1);
    EXPECT_EQ(now.slotCount, before.slotCount + 1);
    const int firstSlot = SlotOf(first.GetEntry());
    // Indexes start at 0, so a slot added at the end has the old count as its index: with 5 slots
    // before, first gets index 5 and the count becomes 6. This relies on no slot being free on
    // entry, since a free one would be taken first.
    EXPECT_EQ(firstSlot, static_cast<int>(before.slotCount));

    second.Attach("test.second");
    EXPECT_EQ(ProcessSingletonSnapshot().slotCount, before.slotCount + 2);
    EXPECT_EQ(SlotOf(first.GetEntry()), firstSlot);

    first.Detach();
    now = ProcessSingletonSnapshot();
    EXPECT_EQ(now.attached, before.attached + 1);
    // The freed slot stays in place as null instead of being closed up, so the indexes of the
    // other entries do not move.
    EXPECT_EQ(now.slots[firstSlot], nullptr);

    third.Attach("test.third");
    EXPECT_EQ(ProcessSingletonSnapshot().slotCount, before.slotCount + 2);
    EXPECT_EQ(SlotOf(third.GetEntry()), firstSlot);

    second.Detach();
    third.Detach();
    EXPECT_EQ(ProcessSingletonSnapshot().attached, before.attached);
}

TEST(ProcessSingletonTest, NamesAreCaseSensitive) {
    EProcessSingletonBase upper, lower, again;
    upper.Attach("ELocTest");
    lower.Attach("eloctest");
    again.Attach("ELocTest");
    EXPECT_NE(upper.GetEntry(), lower.GetEntry());
    EXPECT_EQ(upper.GetEntry(), again.GetEntry());
    // Upper and again share one entry, counted twice; lower has an entry of its own and adds
    // nothing here.
    EXPECT_EQ(upper.GetEntry()->refCount, 2);
    again.Detach();
    lower.Detach();
    upper.Detach();
}

TEST(ProcessSingletonTest, LastHolderDestroysWhicheverCreated) {
    // Counted objects held by other tests' process-lifetime accessors may already be alive.
    const int before = Counted::live;
    EProcessSingleton<Counted> a, b;
    a.Create("test.counted");
    b.Create("test.counted");
    EXPECT_EQ(Counted::live, before + 1);
    EXPECT_EQ(a.GetObject(), b.GetObject());
    EXPECT_NE(a.GetObject(), nullptr);

    a.Release(); // the creator leaves first: the object stays for b
    EXPECT_EQ(Counted::live, before + 1);
    EXPECT_EQ(a.GetEntry(), nullptr);
    EXPECT_NE(b.GetObject(), nullptr);
    b.Release();
    EXPECT_EQ(Counted::live, before);
}

TEST(ProcessSingletonTest, FailedCreationLeavesNoHolder) {
    const ProcessSingletonBlock before = ProcessSingletonSnapshot();
    // The exception must reach the caller of Create and leave the holder as if it had never
    // attached.
    EProcessSingleton<Failing, FailingTraits> holder;
    EXPECT_THROW(holder.Create("test.failing"), std::runtime_error);
    EXPECT_EQ(holder.GetEntry(), nullptr);
    EXPECT_EQ(ProcessSingletonSnapshot().attached, before.attached);
}

TEST(ProcessSingletonTest, AccessorReturnsOneObject) {
    Counted* first = ProcessSingletonInstance<Counted>("test.accessor");
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(ProcessSingletonInstance<Counted>("test.accessor"), first);

    // The accessor's object is registered under its name: another holder finds it, and letting
    // that holder go leaves it to the accessor.
    const int live = Counted::live;
    EProcessSingleton<Counted> other;
    other.Create("test.accessor");
    EXPECT_EQ(other.GetObject(), first);
    EXPECT_EQ(Counted::live, live);
    other.Release();
    EXPECT_EQ(Counted::live, live);
    EXPECT_EQ(ProcessSingletonInstance<Counted>("test.accessor"), first);
}

TEST(ProcessSingletonTest, MutexIsRecursiveAndExcludesOtherThreads) {
    ProcessSingletonHandle outer = ProcessSingletonLock();
    ProcessSingletonHandle inner = ProcessSingletonLock();
    EXPECT_EQ(outer, inner);
    // Starts as true so that the check below passes only if the thread ran and was refused. The
    // try has to come from another thread: on this one a recursive mutex would grant it.
    bool otherGotIt = true;
    std::thread([&] {
        otherGotIt = outer->try_lock();
        // A mutex must be unlocked by the thread that owns it, so an unexpected success is undone
        // here.
        if (otherGotIt)
            outer->unlock();
    }).join();
    EXPECT_FALSE(otherGotIt);
    // Two locks were taken, so two unlocks are needed before another thread can enter; the null
    // handle after them must simply be accepted.
    ProcessSingletonUnlock(inner);
    ProcessSingletonUnlock(outer);
    ProcessSingletonUnlock(nullptr);
}

} // namespace
