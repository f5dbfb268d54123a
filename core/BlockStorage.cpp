// Pool and heap allocation of Chaine text blocks, and the process's one storage.
#include "core/BlockStorage.h"

#include "core/ProcessSingleton.h"

#include <cstring>
#include <new>

namespace tx::core {
namespace {

constexpr uint32_t kHeaderSize = sizeof(BlockHeader);

// A free pool block keeps the address of the next free block in its first text bytes.
BlockHeader* NextFree(BlockHeader* block) {
    BlockHeader* next;
    std::memcpy(&next, block->Text(), sizeof next);
    return next;
}

void SetNextFree(BlockHeader* block, BlockHeader* next) {
    std::memcpy(block->Text(), &next, sizeof next);
}

// Builds a chunk; its record goes back if the chunk's blocks cannot be obtained.
BlockChunk* NewChunk(uint32_t capacity, uint32_t count, BlockHeader* lastLink) {
    auto* chunk = new BlockChunk();
    try {
        chunk->Init(capacity, count, lastLink);
    } catch (...) {
        delete chunk;
        throw;
    }
    return chunk;
}

} // namespace

void BlockChunk::Init(uint32_t blockCapacity, uint32_t blockCount, BlockHeader* lastLink) {
    // A free block holds a link in its text, so it must have room for one; the capacity is
    // rounded up to a multiple of 4 (so always even) to keep every header word aligned.
    uint32_t cap = blockCapacity < sizeof(void*) ? sizeof(void*) : blockCapacity;
    cap = (cap + 3) & ~3u;
    const uint32_t step = cap + kHeaderSize;
    char* mem = static_cast<char*>(::operator new(std::size_t(step) * blockCount));
    for (uint32_t i = 0; i < blockCount; ++i) {
        auto* block = reinterpret_cast<BlockHeader*>(mem + std::size_t(i) * step);
        block->refCount = 0;
        block->length = 0;
        block->capacity = cap;
        SetNextFree(block, i + 1 < blockCount
                               ? reinterpret_cast<BlockHeader*>(mem + std::size_t(i + 1) * step)
                               : lastLink);
    }
    memory = mem;
    next = nullptr;
}

} // namespace tx::core

using tx::core::BlockChunk;
using tx::core::BlockHeader;

BlockStorage::BlockStorage(uint32_t poolCapacity, uint32_t blocksPerChunk)
    : m_poolCapacity(poolCapacity), m_blocksPerChunk(blocksPerChunk) {
    std::lock_guard lock(m_lock);
    m_chunks = m_lastChunk = tx::core::NewChunk(m_poolCapacity, m_blocksPerChunk, nullptr);
    m_freeHead = reinterpret_cast<BlockHeader*>(m_chunks->memory);
}

BlockStorage::~BlockStorage() {
    std::lock_guard lock(m_lock);
    for (BlockChunk* chunk = m_chunks; chunk;) {
        BlockChunk* next = chunk->next;
        ::operator delete(chunk->memory);
        delete chunk;
        chunk = next;
    }
    m_chunks = m_lastChunk = nullptr;
    m_freeHead = nullptr;
}

BlockStorage* BlockStorage::Instance() {
    return ProcessSingletonInstance<BlockStorage>("BlockStorage V2");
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

void BlockStorage::FreeBlock(BlockHeader* block) noexcept {
    if (BlockStorage* storage = Instance())
        storage->Free(block);
    else if (block->capacity & 1)
        ::operator delete(block);
}

// Appends a chunk and makes its first block the head of the (otherwise empty) free list.
void BlockStorage::AddChunk() {
    BlockChunk* chunk = tx::core::NewChunk(m_poolCapacity, m_blocksPerChunk, nullptr);
    m_lastChunk->next = chunk;
    m_lastChunk = chunk;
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
