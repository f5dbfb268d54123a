// Chaine storage: construction, sharing, assignment, appending, concatenation and buffers.
#include "tests/core/ChaineTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using chaine_test::Bytes;
using chaine_test::Hdr;
using tx::core::BlockHeader;

// A null pointer and the default constructor share one static empty block, while "" gets a block
// of its own. Its stored length is 1 because the closing NUL is counted. Both kinds compare equal,
// so emptiness must not be tested by comparing blocks.
TEST(ChaineTest, EmptyTexts) {
    const int32_t emptyCount = Chaine::EmptyBlock()->refCount;
    Chaine fromNull(static_cast<const char*>(nullptr));
    Chaine fromLiteral("");
    Chaine byDefault;
    EXPECT_EQ(Hdr(fromNull), Chaine::EmptyBlock());
    EXPECT_EQ(Hdr(byDefault), Chaine::EmptyBlock());
    EXPECT_NE(Hdr(fromLiteral), Chaine::EmptyBlock());
    EXPECT_EQ(Hdr(fromLiteral)->length, 1u);
    EXPECT_TRUE(fromNull == fromLiteral);
    EXPECT_TRUE(fromLiteral == EmptyChaine);
    EXPECT_TRUE(fromLiteral.IsEmpty());
    // Creating, copying and emptying must leave the count of the shared empty block alone, which
    // the check after the loop compares with the value taken at the start.
    for (int i = 0; i < 1000; ++i) {
        Chaine e;
        Chaine copy(e);
        copy.Empty();
    }
    EXPECT_EQ(Chaine::EmptyBlock()->refCount, emptyCount);
    EXPECT_EQ(std::strcmp(ChaineCrLf.c_str(), "\r\n"), 0);
}

// A pointer value that fits in 16 bits is taken as the number of a string resource and not as an
// address, in constructors and comparisons alike. An unknown number gives an empty text.
TEST(ChaineTest, SmallPointerValuesNameStringResources) {
    Chaine expected;
    ASSERT_TRUE(expected.LoadString(64003));
    EXPECT_FALSE(expected.IsEmpty());
    EXPECT_TRUE(Chaine(reinterpret_cast<const char*>(64003)) == expected);
    EXPECT_TRUE(expected.EqualsNoCase(reinterpret_cast<const char*>(64003)));
    EXPECT_TRUE(Chaine(reinterpret_cast<const char*>(0xFFFE)).IsEmpty()); // no such string
}

// Without stopAtNul the length decides and inner NULs are kept; with it the text ends at the first
// NUL. A negative length counts as zero.
TEST(ChaineTest, ConstructionFromBuffers) {
    const char data[] = {'a', 0, 'b', 0, 0};
    struct Case {
        int len;
        bool stopAtNul;
        std::string expected;
    };
    for (const Case& c : {Case{3, false, std::string("a\0b", 3)}, Case{3, true, "a"},
                          Case{0, false, ""}, Case{-2, false, ""}, Case{5, true, "a"}}) {
        Chaine s(data, c.len, c.stopAtNul);
        EXPECT_EQ(Bytes(s), c.expected) << c.len << c.stopAtNul;
        EXPECT_EQ(s.c_str()[s.GetLength()], 0);
    }
    EXPECT_EQ(Hdr(Chaine(nullptr, 4, false)), Chaine::EmptyBlock());

    // A repeat count of zero still takes its own block, unlike a null source.
    Chaine none('x', 0);
    EXPECT_NE(Hdr(none), Chaine::EmptyBlock());
    EXPECT_EQ(Bytes(Chaine('x', 3)), "xxx");
}

TEST(ChaineTest, CopiesShareUntilWritten) {
    Chaine a("hello");
    Chaine b(a);
    EXPECT_EQ(Hdr(a), Hdr(b));
    EXPECT_EQ(Hdr(a)->refCount, 2);
    // The non-const index operator separates the text before it hands out the reference, so a
    // keeps "hello" and goes back to a count of 1.
    b[0] = 'j';
    EXPECT_NE(Hdr(a), Hdr(b));
    EXPECT_EQ(Bytes(a), "hello");
    EXPECT_EQ(Bytes(b), "jello");
    EXPECT_EQ(Hdr(a)->refCount, 1);

    Chaine c(a);
    c += '!';
    EXPECT_EQ(Bytes(a), "hello");
    EXPECT_EQ(Bytes(c), "hello!");

    Chaine moved(std::move(c));
    EXPECT_EQ(Bytes(moved), "hello!");
    EXPECT_TRUE(c.IsEmpty()); // NOLINT(bugprone-use-after-move): moved-from is empty
}

// Both names hold the same block, so assigning one to the other must neither copy it nor change
// its count of 2.
TEST(ChaineTest, AssigningToItselfChangesNothing) {
    Chaine a("text");
    Chaine b(a);
    const BlockHeader* block = Hdr(a);
    a = b;
    a.Assign(a);
    EXPECT_EQ(Hdr(a), block);
    EXPECT_EQ(block->refCount, 2);
}

// The source lies inside the text being replaced. In a block of its own the move overlaps itself;
// in a shared one the characters must be copied out and the other owner left intact.
TEST(ChaineTest, AssigningFromInsideItself) {
    Chaine a("abcdef");
    a = a.c_str() + 2;
    EXPECT_EQ(Bytes(a), "cdef");

    Chaine shared("abcdef");
    Chaine other(shared);
    shared = shared.c_str() + 2;
    EXPECT_EQ(Bytes(shared), "cdef");
    EXPECT_EQ(Bytes(other), "abcdef");

    // A text in a heap block of exactly its size: the assignment needs a new block.
    std::string big(99, 'x');
    big += "tail";
    Chaine heap(big.c_str());
    heap.Assign(heap.c_str() + 1, heap.GetLength() - 1);
    EXPECT_EQ(Bytes(heap), big.substr(1));
    heap.AssignN(heap.c_str(), 50);
    EXPECT_EQ(Bytes(heap), big.substr(1, 50));
}

// Assign copies the given number of bytes, NUL included, while AssignN stops at the end of the
// source: asking for 10 of "hi" gives 2.
TEST(ChaineTest, AssignmentForms) {
    Chaine a("abc");
    a = 'z';
    EXPECT_EQ(Bytes(a), "z");
    a.Assign("x\0y", 3);
    EXPECT_EQ(Bytes(a), std::string("x\0y", 3));
    a.AssignN("hello", 3);
    EXPECT_EQ(Bytes(a), "hel");
    a.AssignN("hi", 10);
    EXPECT_EQ(Bytes(a), "hi");
    a = static_cast<const char*>(nullptr);
    EXPECT_EQ(Hdr(a), Chaine::EmptyBlock());
}

TEST(ChaineTest, Appending) {
    Chaine a("ab");
    a += a;
    EXPECT_EQ(Bytes(a), "abab");
    a += static_cast<const char*>(nullptr);
    a += "c";
    EXPECT_EQ(Bytes(a), "ababc");
    // Appending a NUL character makes the text longer: GetLength counts 6 while strlen still sees
    // 5.
    a += '\0';
    EXPECT_EQ(a.GetLength(), 6);
    EXPECT_EQ(std::strlen(a.c_str()), 5u);

    std::string big(70, 'q');
    Chaine heap(big.c_str()); // exact heap block: any append moves it
    // The source is the tail of the same block, which has to stay readable until its 10 characters
    // are copied to the new one.
    heap += heap.c_str() + 60;
    EXPECT_EQ(Bytes(heap), big + big.substr(60));

    Chaine empty;
    empty += EmptyChaine;
    EXPECT_EQ(Hdr(empty), Chaine::EmptyBlock());
}

// The stored length includes the NUL. Up to 62 characters stay in the first block, and 63 move to
// another one. From 64 to 254 the capacity is the needed size made odd: 100 characters need 101,
// and 101 need 102, which becomes 103. Beyond that the capacity grows in large steps, and only the
// moves are recorded.
TEST(ChaineTest, GrowthFollowsTheCapacityRule) {
    Chaine s;
    const BlockHeader* first = nullptr;
    std::vector<uint32_t> bigCapacities;
    for (int len = 1; len <= 2100; ++len) {
        const BlockHeader* before = Hdr(s);
        s += 'x';
        const BlockHeader* h = Hdr(s);
        ASSERT_EQ(h->length, static_cast<uint32_t>(len + 1));
        if (len == 1) {
            EXPECT_NE(h, Chaine::EmptyBlock());
            first = h;
        } else if (len <= 62) {
            EXPECT_EQ(h, first) << len;
        } else if (len == 63) {
            EXPECT_NE(h, first);
            EXPECT_EQ(h->capacity, 64u);
        } else if (len <= 254) {
            EXPECT_NE(h, before) << len; // exact heap blocks: every append moves
            EXPECT_EQ(h->capacity, static_cast<uint32_t>(len + 1) | 1) << len;
        } else if (h != before) {
            bigCapacities.push_back(h->capacity);
        }
    }
    EXPECT_EQ(bigCapacities, (std::vector<uint32_t>{511, 1023, 2047, 4095}));
}

TEST(ChaineTest, Concatenation) {
    Chaine a("ab");
    Chaine b("cd");
    EXPECT_EQ(Bytes(a + b), "abcd");
    EXPECT_EQ(Bytes(a + "x"), "abx");
    EXPECT_EQ(Bytes("x" + b), "xcd");
    EXPECT_EQ(Bytes(a + 'z'), "abz");
    EXPECT_EQ(Bytes('z' + b), "zcd");
    // When one side adds nothing, the result shares the block of the other side. A NUL character
    // counts as nothing here, unlike in +=.
    EXPECT_EQ(Hdr(a + static_cast<const char*>(nullptr)), Hdr(a));
    EXPECT_EQ(Hdr(static_cast<const char*>(nullptr) + b), Hdr(b));
    EXPECT_EQ(Hdr(a + '\0'), Hdr(a));
    EXPECT_EQ(Hdr('\0' + b), Hdr(b));
    Chaine withNul("x\0y", 3);
    EXPECT_EQ(Bytes(withNul + withNul), std::string("x\0yx\0y", 6));
    Chaine sum = a + b;
    EXPECT_EQ(Hdr(sum)->capacity, 64u); // exact request of 5 bytes: a pool block
}

// ReleaseBuffer without a length measures the text up to its NUL and moves it out of the large
// block. With 0 it returns to the shared empty block.
TEST(ChaineTest, BufferAccess) {
    Chaine s;
    char* buf = s.GetBuffer(100);
    std::strcpy(buf, "abc");
    const BlockHeader* bufferBlock = Hdr(s);
    s.ReleaseBuffer();
    EXPECT_EQ(Bytes(s), "abc");
    EXPECT_NE(Hdr(s), bufferBlock);

    s.GetBuffer(10);
    s.ReleaseBuffer(0);
    EXPECT_EQ(Hdr(s), Chaine::EmptyBlock());

    Chaine t("hello");
    Chaine shared(t);
    t.GetBuffer(2)[0] = 'j'; // shorter than the text: unshared, length kept
    EXPECT_EQ(Bytes(t), "jello");
    EXPECT_EQ(Bytes(shared), "hello");
    // SetLength keeps the five old characters and returns the buffer, so the two new positions, 5
    // and 6, must be filled by the caller.
    std::memcpy(t.SetLength(7) + 5, "!!", 2);
    EXPECT_EQ(Bytes(t), "jello!!");
    t.LastChar() = '?';
    EXPECT_EQ(Bytes(t), "jello!?");
    EXPECT_EQ(t.GetAt(1), 'e');
}

// Static texts give their blocks back at exit, before the storage is released (a block
// released into a destroyed storage is reported by the address sanitizer at exit).
const Chaine g_staticText("a static text held until exit");
Chaine g_lateText; // empty at start-up, given a block later

// Covers three lifetimes: a constant built at start-up, a global that gets its block later, and a
// function static built on the first run of the test.
TEST(ChaineTest, StaticTextsAreReleasedBeforeTheStorage) {
    static const Chaine local(std::string(300, 's').c_str());
    g_lateText += g_staticText;
    g_lateText += '!';
    EXPECT_EQ(local.GetLength(), 300);
    EXPECT_EQ(Bytes(g_lateText), "a static text held until exit!");
}

// Each thread copies and drops its own objects, and they all share one block. A lost update of the
// count would free the block early or leave it above 1 at the end.
TEST(ChaineTest, ConcurrentCopiesFreeOnce) {
    Chaine text(std::string(300, 'k').c_str());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&text] {
            for (int i = 0; i < 20000; ++i) {
                Chaine copy(text);
                Chaine other = copy;
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(Hdr(text)->refCount, 1);
}

} // namespace
