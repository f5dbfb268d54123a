// Blob values: sharing, copy on write, the block allocation rule and the size limit.
#include "platform/engine/BlobValue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Blocks grow in steps rather than to the exact size. With the 244 usable bytes of a 256-byte
// block, 10 bytes fit the smallest one shown here, while 9000 bytes pass 8192 and land in 12288,
// three times 4096.
TEST(BlobValue, SetAllocatesByTheBlockRule) {
    const std::string small(10, 'a'), large(9000, 'b');
    EBlobValue v;
    ASSERT_TRUE(v.Set(small.data(), 10));
    EXPECT_EQ(v.GetSize(), 10u);
    EXPECT_TRUE(v.IsModified());
    EXPECT_EQ(v.Data().GetAllocatedSize(), 256u);
    ASSERT_TRUE(v.Set(large.data(), 9000));
    EXPECT_EQ(v.Data().GetAllocatedSize(), 12288u);
    EXPECT_EQ(std::memcmp(v.GetData(), large.data(), 9000), 0);
}

TEST(BlobValue, CopiesShareUntilTheFirstWrite) {
    EBlobValue a;
    // The length 6 counts the closing NUL, which the string comparisons further down rely on.
    a.Set("hello", 6);
    EBlobValue b;
    b = a;
    EXPECT_EQ(a.Data().Handle(), b.Data().Handle());
    EXPECT_EQ(a.Data().GetRefCount(), 2u);
    // Asking for a writable buffer is what splits the pair: b moves to a block of its own before
    // the pointer is returned, so the count on a's block falls from 2 to 1.
    char* bytes = b.GetBuffer();
    bytes[0] = 'J';
    EXPECT_NE(a.Data().Handle(), b.Data().Handle());
    EXPECT_STREQ(a.GetData(), "hello");
    EXPECT_STREQ(b.GetData(), "Jello");
    EXPECT_EQ(a.Data().GetRefCount(), 1u);
}

TEST(BlobValue, SetSizeKeepsOrMovesTheBlock) {
    std::string bytes(100, 'x');
    bytes[0] = 'A';
    EBlobValue v;
    v.Set(bytes.data(), 100);
    EXPECT_TRUE(v.SetSize(100));
    const uint32_t handle = v.Data().Handle();
    EXPECT_TRUE(v.SetSize(200));
    EXPECT_EQ(v.Data().Handle(), handle) << "200 still fits the 244-byte capacity";
    EXPECT_EQ(v.GetData()[0], 'A');
    // Shrinking moves the bytes once the capacity exceeds twice the new size: 244 > 80. The first
    // 40 bytes must survive the move.
    EXPECT_TRUE(v.SetSize(40));
    EXPECT_NE(v.Data().Handle(), handle) << "244 is above twice 40";
    EXPECT_EQ(v.GetSize(), 40u);
    EXPECT_EQ(v.GetData()[0], 'A');
}

TEST(BlobValue, SetSizeToTheSameSizeChangesNothing) {
    EBlobValue v;
    // Gives an empty value that does not count as modified, so the flag can be tested.
    v.AllocateForSize();
    ASSERT_FALSE(v.IsModified());
    EXPECT_TRUE(v.SetSize(0));
    EXPECT_FALSE(v.IsModified());
    EXPECT_TRUE(v.SetSize(3));
    EXPECT_TRUE(v.IsModified());
}

TEST(BlobValue, SizesAboveTheStoredLimitAreRefusedNotCut) {
    EBlobValue v;
    v.Set("keep", 5);
    const std::string big(EBlobValue::kMaxSize + 1, 'z');
    EXPECT_FALSE(v.Set(big.data(), EBlobValue::kMaxSize + 1));
    EXPECT_FALSE(v.SetSize(EBlobValue::kMaxSize + 1));
    EXPECT_EQ(v.GetSize(), 5u);
    EXPECT_STREQ(v.GetData(), "keep");
}

TEST(BlobValue, TagAndFlagsTravelWithCopies) {
    EBlobValue v;
    // The tag keeps the low four bits: 0x1B is stored as 0xB.
    v.SetTag(0x1B);
    EXPECT_EQ(v.Tag(), 0xB);
    EBlobValue copy(v);
    EXPECT_EQ(copy.Tag(), 0xB);
    v.Init();
    EXPECT_EQ(v.Tag(), 0);
    EXPECT_EQ(v.GetSize(), 0u);
}

} // namespace
