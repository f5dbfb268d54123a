// The allocator of Chaine text blocks, one per process.
//
// Every block carries a 12-byte header in front of its text. Blocks of up to 64 text bytes come
// from a pool of fixed-size blocks carved out of chunks of 512; larger ones come from the heap.
// A block's capacity tells its origin: pool capacities are even, heap blocks carry the requested
// size with its lowest bit set. Pool chunks are never given back while the storage lives; the
// free list is last-in first-out. Whichever holder drops the last reference to a block gives
// it back here, so there is exactly one storage per process, registered as "BlockStorage V2".
#pragma once

#include <cstdint>
#include <mutex>

namespace tx::core {

// The header in front of every text block; the text follows it immediately.
struct BlockHeader {
    int32_t refCount;  // holders sharing the block (changed by the text code only, atomically)
    uint32_t length;   // bytes in use, terminating NUL included (the text code's business)
    uint32_t capacity; // text bytes the block can hold; odd for heap blocks

    char* Text() { return reinterpret_cast<char*>(this + 1); }
    static BlockHeader* FromText(const char* text) {
        return reinterpret_cast<BlockHeader*>(const_cast<char*>(text)) - 1;
    }
};
static_assert(sizeof(BlockHeader) == 12);

// One chunk of pool blocks, linked to the next chunk of the storage.
struct BlockChunk {
    char* memory = nullptr; // first block of the chunk
    BlockChunk* next = nullptr;

    // Builds the chunk's blocks in address order, each linked to the following one; the last
    // block links to lastLink. Throws std::bad_alloc when the pages cannot be obtained.
    void Init(uint32_t blockCapacity, uint32_t blockCount, BlockHeader* lastLink);
};

} // namespace tx::core

class BlockStorage {
public:
    using BlockHeader = tx::core::BlockHeader;

    static constexpr uint32_t kPoolCapacity = 64;
    static constexpr uint32_t kBlocksPerChunk = 512;

    // The process's storage, created at start-up before any static object of the program, so
    // that it outlives every static text. Callers do not keep the result.
    static BlockStorage* Instance();

    // A block whose capacity is at least len (a byte count, NUL included). Only the capacity
    // word is set. Throws std::bad_alloc.
    BlockHeader* Alloc(uint32_t len);
    // Gives back a block whose reference count the caller has just brought to 0.
    void Free(BlockHeader* block);
    // The same through the process's storage, also after its release at exit: a heap block then
    // goes back to the heap, a pool block is left alone (its memory is already gone).
    static void FreeBlock(BlockHeader* block) noexcept;

    // Built and destroyed through the process registry; tests may build their own.
    BlockStorage(uint32_t poolCapacity = kPoolCapacity, uint32_t blocksPerChunk = kBlocksPerChunk);
    ~BlockStorage();
    BlockStorage(const BlockStorage&) = delete;
    BlockStorage& operator=(const BlockStorage&) = delete;

    // Diagnostics: chunks in the chain and the block the next pool allocation returns.
    int GetChunkCount() const;
    const BlockHeader* PeekFreeHead() const;

private:
    void AddChunk();

    mutable std::mutex m_lock; // guards the free list and the chain
    uint32_t m_poolCapacity;
    uint32_t m_blocksPerChunk;
    tx::core::BlockChunk* m_chunks = nullptr; // new chunks go at the end of this chain
    tx::core::BlockChunk* m_lastChunk = nullptr;
    BlockHeader* m_freeHead = nullptr;
};
