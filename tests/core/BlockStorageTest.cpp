// Block storage: pool and heap blocks, the LIFO free list, chunk growth, one storage per process.
#include "core/BlockStorage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tx::core::BlockHeader;

TEST(BlockStorageTest, CapacityTellsPoolFromHeap) {
    BlockStorage storage;
    struct Case {
        uint32_t len;
        uint32_t capacity;
    };
    for (const Case& c :
         {Case{0, 64}, Case{1, 64}, Case{64, 64}, Case{65, 65}, Case{66, 67}, Case{100, 101}}) {
        BlockHeader* block = storage.Alloc(c.len);
        EXPECT_EQ(block->capacity, c.capacity) << c.len;
        storage.Free(block);
    }
}

TEST(BlockStorageTest, FreeListIsLastInFirstOut) {
    BlockStorage storage;
    BlockHeader* a = storage.Alloc(10);
    BlockHeader* b = storage.Alloc(64);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->refCount, 0); // a fresh chunk's counts are 0
    storage.Free(a);
    EXPECT_EQ(storage.PeekFreeHead(), a);
    EXPECT_EQ(storage.Alloc(1), a);

    // A heap block goes back to the heap and leaves the free list alone.
    const BlockHeader* head = storage.PeekFreeHead();
    storage.Free(storage.Alloc(200));
    EXPECT_EQ(storage.PeekFreeHead(), head);
    storage.Free(a);
    storage.Free(b);
}

TEST(BlockStorageTest, LastFreeBlockBringsTheNextChunk) {
    BlockStorage storage;
    std::vector<BlockHeader*> blocks;
    for (uint32_t i = 0; i + 1 < BlockStorage::kBlocksPerChunk; ++i)
        blocks.push_back(storage.Alloc(8));
    EXPECT_EQ(storage.GetChunkCount(), 1);
    blocks.push_back(storage.Alloc(8)); // the 512th takes the last block of the first chunk
    EXPECT_EQ(storage.GetChunkCount(), 2);
    ASSERT_NE(storage.PeekFreeHead(), nullptr);
    EXPECT_EQ(storage.PeekFreeHead()->capacity, BlockStorage::kPoolCapacity);
    for (BlockHeader* block : blocks) {
        block->length = 0xAAAA; // the blocks are disjoint and writable
        storage.Free(block);
    }
    EXPECT_EQ(storage.Alloc(8), blocks.back());
}

TEST(BlockStorageTest, PoolCapacitiesAreNormalisedToAlignedEven) {
    BlockStorage storage(9, 4);
    BlockHeader* block = storage.Alloc(10);
    EXPECT_EQ(block->capacity, 12u);
    BlockHeader* heap = storage.Alloc(13); // beyond the pool: a heap block
    EXPECT_EQ(heap->capacity, 13u);
    storage.Free(heap);
    storage.Free(block);
}

TEST(BlockStorageTest, OneStoragePerProcess) {
    BlockStorage* storage = BlockStorage::Instance();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(BlockStorage::Instance(), storage);
    BlockHeader* block = storage->Alloc(20);
    BlockStorage::Instance()->Free(block);
    EXPECT_EQ(storage->PeekFreeHead(), block);
}

} // namespace
