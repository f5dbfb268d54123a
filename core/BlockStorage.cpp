// Pool and heap allocation of Chaine text blocks, and the process's one storage.
#include "core/BlockStorage.h"

#include "core/ProcessSingleton.h"

#include <cstring>
#include <new>
#include <sys/mman.h>

namespace tx::core {
namespace {

constexpr uint32_t kHeaderSize = sizeof(BlockHeader);

void* MapPages(std::size_t bytes) {
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    return p;
}

void UnmapPages(void* p, std::size_t bytes) {
    munmap(p, bytes);
}

// A free pool block keeps the address of the next free block in its first text bytes.
BlockHeader* NextFree(BlockHeader* block) {
    BlockHeader* next;
    std::memcpy(&next, block->Text(), sizeof next);
    return next;
}

void SetNextFree(BlockHeader* block, BlockHeader* next) {
    std::memcpy(block->Text(), &next, sizeof next);
}

// Builds a chunk in a page of its own; the page goes back if the chunk cannot be built.
BlockChunk* NewChunk(uint32_t capacity, uint32_t count, BlockHeader* lastLink) {
    auto* chunk = new (MapPages(sizeof(BlockChunk))) BlockChunk();
    try {
        chunk->Init(capacity, count, lastLink);
    } catch (...) {
        UnmapPages(chunk, sizeof(BlockChunk));
        throw;
    }
    return chunk;
}

struct StorageTraits {
    static BlockStorage* New() { return BlockStorage::NewInPages(); }
    static void Delete(BlockStorage* storage) { BlockStorage::DeleteFromPages(storage); }
};

} // namespace

void BlockChunk::Init(uint32_t blockCapacity, uint32_t blockCount, BlockHeader* lastLink) {
    // A free block holds a link in its text, so it must have room for one; the capacity is
    // rounded up to a multiple of 4 (so always even) to keep every header word aligned.
    uint32_t cap = blockCapacity < sizeof(void*) ? sizeof(void*) : blockCapacity;
    cap = (cap + 3) & ~3u;
    const uint32_t step = cap + kHeaderSize;
    char* mem = static_cast<char*>(MapPages(std::size_t(step) * blockCount));
    for (uint32_t i = 0; i < blockCount; ++i) {
        auto* block = reinterpret_cast<BlockHeader*>(mem + std::size_t(i) * step);
        block->refCount = 0;
        block->capacity = cap;
        SetNextFree(block, i + 1 < blockCount
                               ? reinterpret_cast<BlockHeader*>(mem + std::size_t(i + 1) * step)
                               : lastLink);
    }
    memory = mem;
    capacity = cap;
    stride = step;
    count = blockCount;
    next = nullptr;
}

} // namespace tx::core

using tx::core::BlockChunk;
using tx::core::BlockHeader;

BlockStorage::BlockStorage(uint32_t poolCapacity, uint32_t blocksPerChunk)
    : m_poolCapacity(poolCapacity), m_blocksPerChunk(blocksPerChunk) {
    std::lock_guard lock(m_lock);
    m_chunks = tx::core::NewChunk(m_poolCapacity, m_blocksPerChunk, nullptr);
    m_freeHead = reinterpret_cast<BlockHeader*>(m_chunks->memory);
}

BlockStorage::~BlockStorage() {
    std::lock_guard lock(m_lock);
    for (BlockChunk* chunk = m_chunks; chunk;) {
        BlockChunk* next = chunk->next;
        tx::core::UnmapPages(chunk->memory, std::size_t(chunk->stride) * chunk->count);
        tx::core::UnmapPages(chunk, sizeof(BlockChunk));
        chunk = next;
    }
    m_chunks = nullptr;
    m_freeHead = nullptr;
}

BlockStorage* BlockStorage::NewInPages() {
    void* page = tx::core::MapPages(sizeof(BlockStorage));
    try {
        return new (page) BlockStorage();
    } catch (...) {
        tx::core::UnmapPages(page, sizeof(BlockStorage));
        throw;
    }
}

void BlockStorage::DeleteFromPages(BlockStorage* storage) {
    storage->~BlockStorage();
    tx::core::UnmapPages(storage, sizeof(BlockStorage));
}

BlockStorage* BlockStorage::Instance() {
    return ProcessSingletonInstance<BlockStorage, tx::core::StorageTraits>("BlockStorage V2");
}

BlockHeader* BlockStorage::Alloc(uint32_t len) {
    {
        std::lock_guard lock(m_lock);
        BlockHeader* block = m_freeHead;
        if (block->capacity >= len) {
            // The list never runs empty between calls: the last free block is only handed out
            // once the next chunk is in place, and a failed chunk leaves the list untouched.
            if (BlockHeader* next = tx::core::NextFree(block))
                m_freeHead = next;
            else
                AddChunk();
            return block;
        }
    }
    // The heap is never called while the lock is held.
    const uint32_t cap = len | 1;
    auto* block = static_cast<BlockHeader*>(::operator new(std::size_t(cap) + sizeof(BlockHeader)));
    block->capacity = cap;
    return block;
}

void BlockStorage::Free(BlockHeader* block) {
    if (block->capacity & 1) {
        ::operator delete(block);
        return;
    }
    std::lock_guard lock(m_lock);
    tx::core::SetNextFree(block, m_freeHead);
    m_freeHead = block;
}

// Appends a chunk and makes its first block the head of the (otherwise empty) free list.
void BlockStorage::AddChunk() {
    BlockChunk* last = m_chunks;
    while (last->next)
        last = last->next;
    BlockChunk* chunk = tx::core::NewChunk(m_poolCapacity, m_blocksPerChunk, nullptr);
    last->next = chunk;
    m_freeHead = reinterpret_cast<BlockHeader*>(chunk->memory);
}

int BlockStorage::GetChunkCount() const {
    std::lock_guard lock(m_lock);
    int n = 0;
    for (const BlockChunk* chunk = m_chunks; chunk; chunk = chunk->next)
        ++n;
    return n;
}

const BlockHeader* BlockStorage::PeekFreeHead() const {
    std::lock_guard lock(m_lock);
    return m_freeHead;
}

namespace {

// Creates the storage before any other static object of the program is built, so that its
// release at exit runs after every static text has given its block back.
struct CreateStorageFirst {
    CreateStorageFirst() { BlockStorage::Instance(); }
};
__attribute__((init_priority(101))) CreateStorageFirst g_createStorageFirst;

} // namespace
