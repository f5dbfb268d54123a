// PTableau and PUniqueT: growth steps, slot reuse, moves, copy on write, element lifetimes.
#include "core/Tableau.h"
#include "core/Chaine.h"
#include "core/TableauUnique.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads through a const reference, so listing an array does not detach it from storage it shares.
template <class T> std::vector<T> Items(const PTableau<T>& a) {
    std::vector<T> out;
    for (int i = 0; i < a.GetSize(); ++i) {
        out.push_back(a[i]);
    }
    return out;
}

// An array without storage counts as capacity 0, so callers need no null check.
template <class T> uint32_t Capacity(const PTableau<T>& a) {
    return a.GetStorage() != nullptr ? a.GetStorage()->capacity : 0;
}

// One value repeated count times by a single insertion, which leaves the capacity exactly equal to
// count, with no spare slot. The tests on growth and slot reuse start from that.
PTableau<int> Filled(int count, int value) {
    PTableau<int> a;
    a.InsertElements(count, 0, &value, 1);
    return a;
}

// Counts live objects and can be told to fail on a given copy.
struct Tracked {
    static inline int live = 0;
    // -1 lets copies succeed without limit, 0 makes the next one throw, and n above 0 allows n
    // copies first.
    static inline int copiesBeforeFailure = -1;
    static inline std::vector<int> destroyed;

    int id = 0;
    Tracked() { ++live; }
    explicit Tracked(int i) : id(i) { ++live; }
    Tracked(const Tracked& other) : id(other.id) {
        if (copiesBeforeFailure == 0) {
            // Thrown before live is raised: an object whose constructor throws gets no destructor
            // call, so counting it first would leave live one too high.
            throw std::bad_alloc();
        }
        if (copiesBeforeFailure > 0) {
            --copiesBeforeFailure;
        }
        ++live;
    }
    // Assignment changes the id of an object that already exists, so it neither touches live nor
    // uses up the allowed copies.
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() {
        --live;
        destroyed.push_back(id);
    }
};

// The counters are static and outlive a test, so they are set again before each one. TearDown runs
// once the test's local arrays are gone; a count other than 0 there means an element leaked or was
// destroyed twice.
class TrackedTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tracked::live = 0;
        Tracked::copiesBeforeFailure = -1;
        Tracked::destroyed.clear();
    }
    void TearDown() override { EXPECT_EQ(Tracked::live, 0); }
};

} // namespace

TEST(TableauTest, SingleAppendsGrowByFourWhileSmall) {
    PTableau<int> a;
    EXPECT_EQ(a.GetStorage(), nullptr);
    a.Add(0);
    EXPECT_EQ(Capacity(a), 1u);
    EXPECT_TRUE(a.GetStorage()->inOrder);
    std::vector<uint32_t> capacities;
    for (int i = 1; i < 14; ++i) {
        a.Add(i);
        capacities.push_back(Capacity(a));
    }
    // The first element gets a chunk of 1, then four chunks of 4 follow: 1, 5, 9, 13, 17. That
    // makes five chunks, and inOrder no longer holds.
    EXPECT_EQ(capacities, (std::vector<uint32_t>{5, 5, 5, 5, 9, 9, 9, 9, 13, 13, 13, 13, 17}));
    EXPECT_FALSE(a.GetStorage()->inOrder);
    EXPECT_EQ(a.GetStorage()->ChunkCount(), 5);
    EXPECT_EQ(a.GetSize(), 14);
    EXPECT_EQ(a[13], 13);
}

TEST(TableauTest, GrowthStepFollowsTheSize) {
    struct Case {
        int count;
        uint32_t grown;
    };
    // The steps fit an eighth of the size, kept between 4 and 1024: 31 / 8 is 3, raised to 4; 40 /
    // 8 is 5; 8192 / 8 is 1024; 10000 / 8 is 1250, lowered to 1024.
    for (const Case& c : {Case{31, 35}, Case{40, 45}, Case{8192, 9216}, Case{10000, 11024}}) {
        PTableau<int> a = Filled(c.count, 7);
        ASSERT_EQ(Capacity(a), static_cast<uint32_t>(c.count));
        a.Add(8);
        EXPECT_EQ(Capacity(a), c.grown) << c.count;
        EXPECT_EQ(a[c.count], 8);
        EXPECT_EQ(a[c.count - 1], 7);
    }
}

TEST(TableauTest, RemovedSlotIsReusedByTheNextInsertion) {
    PTableau<int> a = Filled(3, 0);
    a[0] = 1;
    a[1] = 2;
    a[2] = 3;
    const int* first = &a[0];
    a.RemoveAt(1, 0);
    EXPECT_EQ(Items(a), (std::vector<int>{2, 3}));
    // The removed slot's pointer is parked in the table just past the last element. The next
    // insertion takes it from there, so neither capacity nor chunk count grows.
    EXPECT_EQ(a.GetStorage()->table[2], first);
    EXPECT_FALSE(a.GetStorage()->inOrder);

    a.InsertAt(0, 9);
    EXPECT_EQ(Items(a), (std::vector<int>{9, 2, 3}));
    EXPECT_EQ(&a[0], first);
    EXPECT_EQ(Capacity(a), 3u);
    EXPECT_EQ(a.GetStorage()->ChunkCount(), 1);
}

TEST(TableauTest, InsertionBeforeTheEndTakesSpareSlotsThenANewChunk) {
    PTableau<int> a = Filled(4, 0);
    for (int i = 0; i < 4; ++i) {
        a[i] = i;
    }
    a.RemoveAt(1, 3); // one spare slot
    const void* spare = a.GetStorage()->table[3];
    const int values[] = {10, 11, 12};
    // The first value goes into the spare slot, and the other two need a chunk of 4, which brings
    // the capacity from 4 to 8.
    a.InsertElements(3, 1, values, 3);
    EXPECT_EQ(Items(a), (std::vector<int>{0, 10, 11, 12, 1, 2}));
    EXPECT_EQ(&a[1], spare);
    EXPECT_EQ(Capacity(a), 8u);
    EXPECT_EQ(a.GetStorage()->ChunkCount(), 2);
}

TEST(TableauTest, MoveReordersWithoutMovingElements) {
    struct Case {
        int from, to;
        std::vector<int> expected;
    };
    // The target is brought back into the array, 9 meaning the last place and -4 the first. A
    // source outside the array is refused below.
    for (const Case& c : {Case{0, 2, {1, 2, 0, 3}}, Case{3, 1, {0, 3, 1, 2}},
                          Case{1, 9, {0, 2, 3, 1}}, Case{2, -4, {2, 0, 1, 3}}}) {
        PTableau<int> a = Filled(4, 0);
        for (int i = 0; i < 4; ++i) {
            a[i] = i;
        }
        const int* moved = &a[c.from];
        EXPECT_TRUE(a.Move(c.from, c.to));
        EXPECT_EQ(Items(a), c.expected) << c.from << "->" << c.to;
        // The pointer taken before the move still finds the same value: the table's pointers
        // change places and the elements stay where they are.
        EXPECT_EQ(*moved, c.from);
    }
    PTableau<int> a = Filled(4, 0);
    EXPECT_FALSE(a.Move(4, 0));
    EXPECT_FALSE(a.Move(-1, 0));
    EXPECT_TRUE(a.GetStorage()->inOrder);
}

TEST(TableauTest, InsertBeyondTheEndFillsTheGap) {
    PTableau<std::string> a;
    a.Add("a");
    a.Add("b");
    a.Add("c");
    // The size is 3, so places 3 and 4 are missing before index 5. They receive copies of the
    // inserted value too, which makes three of them.
    a.InsertAt(5, "v", 1);
    EXPECT_EQ(Items(a), (std::vector<std::string>{"a", "b", "c", "v", "v", "v"}));
    EXPECT_EQ(a.Add("w"), 6);
    a.Append("x").Append("y");
    EXPECT_EQ(a.GetSize(), 9);
}

TEST(TableauTest, ElementAtGrowsAndDefaultsNewElements) {
    PTableau<Chaine> a;
    a.Add("a");
    a.Add("b");
    a.Add("c");
    // Writing at 7 in an array of 3 creates elements 3 to 7. GetAt outside the array gives an
    // empty value instead of growing or throwing.
    a.ElementAt(7) = "h";
    EXPECT_EQ(a.GetSize(), 8);
    EXPECT_TRUE(a[5].IsEmpty());
    EXPECT_EQ(a[7], Chaine("h"));
    EXPECT_TRUE(a.GetAt(8).IsEmpty());
    EXPECT_TRUE(a.GetAt(-1).IsEmpty());
    EXPECT_THROW(a.ElementAt(-1), std::out_of_range);
    const PTableau<Chaine>& readOnly = a;
    EXPECT_THROW(readOnly[8], std::out_of_range);
}

TEST(TableauTest, NewPlainElementsAreZeroEvenInReusedSlots) {
    PTableau<int> a = Filled(3, 5);
    // Leaves two spare slots that held 5. The empty elements put into them must be cleared, as a
    // plain int has no constructor to do so.
    a.RemoveAt(2, 1);
    a.InsertEmptyAt(2, 1);
    a.AddEmpty();
    EXPECT_EQ(Items(a), (std::vector<int>{5, 0, 0, 0}));
}

TEST(TableauTest, CopiesShareUntilOneChanges) {
    PTableau<std::string> a;
    a.Add("one");
    a.Add("two");
    a.Reserve(6);
    PTableau<std::string> b = a;
    EXPECT_EQ(a.GetStorage(), b.GetStorage());
    // shareCount counts the holders beyond the first: 1 for two arrays, 0 for a sole owner.
    EXPECT_EQ(a.GetStorage()->shareCount, 1);
    // The const casts matter, because indexing a non-const array detaches it and the addresses
    // would then differ.
    EXPECT_EQ(&static_cast<const PTableau<std::string>&>(b)[0],
              &static_cast<const PTableau<std::string>&>(a)[0]);

    b[1] = "deux";
    EXPECT_EQ(Items(a), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(Items(b), (std::vector<std::string>{"one", "deux"}));
    EXPECT_NE(a.GetStorage(), b.GetStorage());
    // The detached copy has room for its two elements alone; the spare slots reserved in a are not
    // carried over.
    EXPECT_EQ(Capacity(b), 2u);
    EXPECT_EQ(a.GetStorage()->shareCount, 0);

    b = a;
    b = b;
    EXPECT_EQ(a.GetStorage(), b.GetStorage());
    b.RemoveAll();
    EXPECT_EQ(b.GetStorage(), nullptr);
    EXPECT_EQ(a.GetSize(), 2);
}

TEST(TableauTest, InsertingAnElementOfTheSameArrayIsSafe) {
    PTableau<std::string> a;
    a.Add(std::string(40, 'x'));
    PTableau<std::string> shared = a;
    for (int i = 0; i < 20; ++i) {
        // The argument refers to an element of the array being changed. The first Add has to leave
        // the storage shared with the other array, and later ones have to grow, so the reference
        // must stay readable until the copy is made.
        a.Add(static_cast<const PTableau<std::string>&>(a)[0]);
    }
    EXPECT_EQ(a.GetSize(), 21);
    EXPECT_EQ(a[20], std::string(40, 'x'));
    EXPECT_EQ(shared.GetSize(), 1);

    // Assigning an array from a value that lives inside the storage being released.
    struct Node {
        int id = 0;
        PTableau<Node> children;
    };
    PTableau<Node> tree;
    Node& root = tree.AddEmpty();
    root.children.AddEmpty().id = 4;
    // The source lies inside the root node, which dies with the old storage of tree. The new
    // storage has to be held before the old one is let go.
    tree = static_cast<const PTableau<Node>&>(tree)[0].children;
    ASSERT_EQ(tree.GetSize(), 1);
    EXPECT_EQ(tree[0].id, 4);
}

TEST(TableauTest, RangesOutsideTheArrayAreClippedOrIgnored) {
    struct Case {
        int count, index;
        std::vector<int> expected;
    };
    // The count comes first, then the index. Five elements from index 1 are cut down to the two
    // that exist; a negative count or an index outside the array removes nothing.
    for (const Case& c : {Case{2, 3, {0, 1, 2}}, Case{2, -1, {0, 1, 2}}, Case{-2, 0, {0, 1, 2}},
                          Case{5, 1, {0}}, Case{0, 0, {0, 1, 2}}}) {
        PTableau<int> a = Filled(3, 0);
        a[1] = 1;
        a[2] = 2;
        a.RemoveAt(c.count, c.index);
        EXPECT_EQ(Items(a), c.expected) << c.count << "," << c.index;
    }
    PTableau<int> a;
    a.RemoveAt(1, 0);
    a.InsertEmptyAt(2, 5); // no gap to fill: appended
    a.InsertAt(-3, 9);     // before the first element
    EXPECT_EQ(Items(a), (std::vector<int>{9, 0, 0}));
    a.SetSize(-1);
    EXPECT_EQ(a.GetStorage(), nullptr);
}

TEST(TableauTest, ReserveAddsSpareSlotsAndCompacts) {
    PTableau<int> a;
    a.Reserve(10);
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_EQ(Capacity(a), 10u);
    for (int i = 0; i < 10; ++i) {
        a.Add(i);
    }
    EXPECT_EQ(a.GetStorage()->ChunkCount(), 1);
    EXPECT_TRUE(a.GetStorage()->inOrder);
    // The argument is the number of spare slots wanted beyond the size, so 10 elements and 3
    // spares give 13.
    a.Reserve(3);
    EXPECT_EQ(Capacity(a), 13u);
    a.Move(0, 9);
    a.RemoveAt(1, 0);
    // Reserve(0) rebuilds the array after the move and the removal: one chunk of 9, back in order,
    // without spare slots.
    a.Reserve(0);
    EXPECT_TRUE(a.GetStorage()->inOrder);
    EXPECT_EQ(Capacity(a), 9u);
    EXPECT_EQ(a.GetStorage()->ChunkCount(), 1);
    EXPECT_EQ(Items(a), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 0}));
}

TEST(TableauTest, HugeTableIsRefused) {
    PTableau<char> a;
    EXPECT_THROW(a.SetSize(1 << 30), std::bad_alloc);
    EXPECT_EQ(a.GetStorage(), nullptr);
    a.Add('x');
    // With one element present this asks for 1 << 30 slots again, the number refused above. The
    // failed call must leave the element in place.
    EXPECT_THROW(a.Reserve((1 << 30) - 1), std::bad_alloc);
    EXPECT_EQ(Items(a), (std::vector<char>{'x'}));
}

TEST_F(TrackedTest, ElementsAreDestroyedInTableOrderByTheLastHolder) {
    {
        PTableau<Tracked> a;
        for (int i = 1; i <= 4; ++i) {
            a.Add(Tracked(i));
        }
        a.Move(0, 3);
        // Forgets the temporaries destroyed while the array was filled, so that the list holds
        // just the array's own elements.
        Tracked::destroyed.clear();
        PTableau<Tracked> b = a;
        a.RemoveAll();
        EXPECT_TRUE(Tracked::destroyed.empty());
        EXPECT_EQ(Tracked::live, 4);
    }
    // The move turned 1, 2, 3, 4 into 2, 3, 4, 1, and destruction follows that order rather than
    // the order of creation. It waits for b, the last holder.
    EXPECT_EQ(Tracked::destroyed, (std::vector<int>{2, 3, 4, 1}));
}

TEST_F(TrackedTest, FailedCopyLeavesTheArraysUnchanged) {
    PTableau<Tracked> a;
    a.Add(Tracked(1));
    a.Add(Tracked(2));
    PTableau<Tracked> b = a;

    Tracked::copiesBeforeFailure = 1;
    EXPECT_THROW(b.ElementAt(0), std::bad_alloc); // detach fails on the second element
    EXPECT_EQ(a.GetStorage(), b.GetStorage());

    // These are built in place from temporaries without a copy, so they pass although the
    // allowance has just been used up.
    const Tracked sources[] = {Tracked(7), Tracked(8), Tracked(9)};
    Tracked::copiesBeforeFailure = -1;
    // Detached with failures switched off, so that the allowance of 2 is spent by the insertion
    // alone and its third copy throws.
    b.Detach();
    Tracked::copiesBeforeFailure = 2;
    EXPECT_THROW(b.InsertElements(3, 1, sources, 3), std::bad_alloc);
    Tracked::copiesBeforeFailure = -1;
    ASSERT_EQ(b.GetSize(), 2);
    EXPECT_EQ(b[0].id, 1);
    EXPECT_EQ(b[1].id, 2);

    PTableau<Tracked> empty;
    Tracked::copiesBeforeFailure = 0;
    EXPECT_THROW(empty.Add(sources[0]), std::bad_alloc);
    Tracked::copiesBeforeFailure = -1;
    EXPECT_EQ(empty.GetStorage(), nullptr);
}

TEST(UniqueTest, IntegersKeepInsertionOrderAndTheLastHit) {
    PUniqueT<int> set;
    EXPECT_EQ(set.Add(30), 0);
    EXPECT_EQ(set.Add(10), 1);
    EXPECT_EQ(set.Add(20), 2);
    EXPECT_EQ(set.Add(10), 1);
    EXPECT_EQ(set.GetSize(), 3);
    // The second argument is the index where the search starts; one beyond the end, such as 7
    // below, is accepted.
    EXPECT_EQ(set.Find(30, 0), 0); // found by the wrap-around part of the search
    EXPECT_TRUE(set.Contains(20));
    EXPECT_EQ(set.Find(40, 0), -1);
    EXPECT_EQ(set.Find(40, 7), -1);
    EXPECT_EQ(Items(set), (std::vector<int>{30, 10, 20}));

    // Removes two elements from index 1 and leaves 30 alone.
    set.RemoveAt(2, 1); // the last hit now lies beyond the end
    EXPECT_EQ(set.Find(30, 0), 0);
    EXPECT_EQ(set.Find(20, 0), -1);

    PUniqueT<int> copy = set;
    // The set shares its storage like the plain array, so adding to the copy must not show in the
    // original.
    copy.Add(50);
    EXPECT_EQ(set.GetSize(), 1);
    EXPECT_EQ(copy.GetSize(), 2);
}
