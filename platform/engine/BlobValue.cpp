// Blob blocks: header (count, length, allocated size) then the bytes. Small blocks come from
// the heap in steps of 256 bytes, blocks of 8 KB and more straight from the page allocator.
#include "platform/engine/BlobValue.h"

#include "platform/engine/HandleTable.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace {

// The header and the bytes share one allocation, so Bytes() starts right after the header and the
// block pointer itself is what goes back to the allocator. Capacity() is the payload room: 256
// allocated bytes hold 244.
struct BlobBlock {
    uint32_t count;
    uint32_t length;
    uint32_t allocated;
    char* Bytes() { return reinterpret_cast<char*>(this + 1); }
    uint32_t Capacity() const { return allocated - sizeof(BlobBlock); }
};
static_assert(sizeof(BlobBlock) == 12);

// NewBlock compares the page-rounded size with this limit and FreeBlock the stored size; both must
// use the same value, or a block would go back to the wrong allocator.
constexpr uint32_t kPageLimit = 8192;

tx::engine::HandleTable<BlobBlock>& Blocks() {
    static tx::engine::HandleTable<BlobBlock> table;
    return table;
}

// The allocator is chosen on the size rounded up to whole pages: n = 4084 makes 4096 bytes with
// the header and stays on the heap, n = 4085 makes 4097, rounds to 8192 and is mapped. Heap bytes
// are not initialised.
BlobBlock* NewBlock(uint32_t n) {
    const uint64_t total = uint64_t(n) + sizeof(BlobBlock);
    const uint64_t paged = (total + 4095) / 4096 * 4096;
    void* memory = nullptr;
    uint32_t allocated = 0;
    if (paged >= kPageLimit) {
        allocated = static_cast<uint32_t>(paged);
        memory =
            mmap(nullptr, allocated, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
    } else {
        // Rounds up to the next 256: n = 244 takes 256 bytes, n = 245 takes 512.
        allocated = static_cast<uint32_t>((total + 255) / 256 * 256);
        memory = std::malloc(allocated);
        if (memory == nullptr)
            throw std::bad_alloc();
    }
    auto* block = static_cast<BlobBlock*>(memory);
    block->count = 1;
    block->length = n;
    block->allocated = allocated;
    return block;
}

// Heap blocks are at most 4096 bytes and mapped ones at least 8192, so the stored size alone tells
// how the block was made.
void FreeBlock(BlobBlock* block) {
    if (block->allocated < kPageLimit)
        std::free(block);
    else
        munmap(block, block->allocated);
}

// Count - 1 under the lock; frees the block and its handle at 0.
void ReleaseLocked(uint32_t handle) {
    auto& table = Blocks();
    BlobBlock* block = table.GetLocked(handle);
    if (block != nullptr && --block->count == 0) {
        // The handle leaves the table before the memory goes, so no table entry points to a freed
        // block.
        table.RemoveLocked(handle);
        FreeBlock(block);
    }
}

// Length 0 gives handle 0, the null value, so no block of length 0 is made here.
uint32_t NewHandleLocked(uint32_t n) {
    return n == 0 ? 0 : Blocks().InsertLocked(NewBlock(n));
}

} // namespace

EBlobData::EBlobData(const EBlobData& other) {
    std::lock_guard<std::mutex> guard(Blocks().Lock());
    if (BlobBlock* block = Blocks().GetLocked(other.m_handle)) {
        ++block->count;
        m_handle = other.m_handle;
    }
}

EBlobData& EBlobData::operator=(const EBlobData& other) {
    std::lock_guard<std::mutex> guard(Blocks().Lock());
    // Also covers self-assignment: with a count of 1, the release would free the block before it
    // could be counted again.
    if (m_handle != other.m_handle) {
        ReleaseLocked(m_handle);
        m_handle = 0;
        if (BlobBlock* block = Blocks().GetLocked(other.m_handle)) {
            ++block->count;
            m_handle = other.m_handle;
        }
    }
    return *this;
}

void EBlobData::Release() {
    if (m_handle == 0)
        return;
    std::lock_guard<std::mutex> guard(Blocks().Lock());
    ReleaseLocked(m_handle);
    m_handle = 0;
}

void EBlobData::AllocateNew(uint32_t n) {
    std::lock_guard<std::mutex> guard(Blocks().Lock());
    m_handle = NewHandleLocked(n);
}

void EBlobData::MakeUnique() {
    std::lock_guard<std::mutex> guard(Blocks().Lock());
    BlobBlock* block = Blocks().GetLocked(m_handle);
    // A count of 1 means that no other value shares the block, so it can be written in place.
    if (block == nullptr || block->count == 1)
        return;
    const uint32_t copy = NewHandleLocked(block->length);
    std::memcpy(Blocks().GetLocked(copy)->Bytes(), block->Bytes(), block->length);
    // The count is at least 2 here, so this cannot reach 0 and nothing has to be freed. With three
    // holders the old block goes to 2 and the copy starts at 1.
    --block->count;
    m_handle = copy;
}

char* EBlobData::GetWritable() {
    if (m_handle == 0)
        return nullptr;
    // MakeUnique takes the lock itself and std::mutex is not recursive, so it must run before the
    // guard below.
    MakeUnique();
    std::lock_guard<std::mutex> guard(Blocks().Lock());
    return Blocks().GetLocked(m_handle)->Bytes();
}

const char* EBlobData::GetBytes() const {
    BlobBlock* block = Blocks().Get(m_handle);
    return block != nullptr ? block->Bytes() : nullptr;
}

uint32_t EBlobData::GetLength() const {
    std::lock_guard<std::mutex> guard(Blocks().Lock());
    BlobBlock* block = Blocks().GetLocked(m_handle);
    return block != nullptr ? block->length : 0;
}

uint32_t EBlobData::GetRefCount() const {
    std::lock_guard<std::mutex> guard(Blocks().Lock());
    BlobBlock* block = Blocks().GetLocked(m_handle);
    return block != nullptr ? block->count : 0;
}

uint32_t EBlobData::GetAllocatedSize() const {
    std::lock_guard<std::mutex> guard(Blocks().Lock());
    BlobBlock* block = Blocks().GetLocked(m_handle);
    return block != nullptr ? block->allocated : 0;
}

void EBlobData::Resize(uint32_t n, bool keep) {
    std::lock_guard<std::mutex> guard(Blocks().Lock());
    auto& table = Blocks();
    BlobBlock* block = table.GetLocked(m_handle);
    if (n == 0) {
        ReleaseLocked(m_handle);
        m_handle = 0;
        return;
    }
    if (block == nullptr) {
        m_handle = NewHandleLocked(n);
        return;
    }
    const uint64_t capacity = block->Capacity();
    // Reuses the block only when it is unshared, large enough and at most twice the need. A
    // 1000-byte value has a capacity of 1012: resized to 600 it stays (1012 <= 1200), resized to
    // 500 it moves (1012 > 1000).
    if (capacity < n || capacity > 2 * uint64_t(n) || block->count != 1) {
        const uint32_t fresh = NewHandleLocked(n);
        if (keep)
            std::memcpy(table.GetLocked(fresh)->Bytes(), block->Bytes(),
                        std::min(n, block->length));
        // Released only after the copy above, since at a count of 1 this frees the bytes being
        // read.
        ReleaseLocked(m_handle);
        m_handle = fresh;
        return;
    }
    // In place the old bytes stay whatever `keep` says, and bytes past the old length are not
    // cleared.
    block->length = n;
}

EBlobValue& EBlobValue::operator=(const EBlobValue& other) {
    m_flags = other.m_flags;
    m_data = other.m_data;
    return *this;
}

void EBlobValue::Init() {
    m_data.Release();
    m_flags &= 0x70;
}

char* EBlobValue::GetBuffer() {
    SetModified();
    return m_data.GetWritable();
}

bool EBlobValue::SetSize(uint32_t len) {
    // An equal size returns early and leaves the modified bit as it was.
    if (len == GetSize())
        return true;
    if (len > kMaxSize)
        return false;
    // The size fills bits 8-31 and the low byte is kept: size 300 (0x12C) with tag 3 gives
    // 0x12C83, the modified bit included.
    m_flags = (m_flags & 0xFF) | (len << 8) | kModified;
    m_data.ResizeKeep(len);
    return true;
}

bool EBlobValue::Set(const void* src, uint32_t len) {
    if (len > kMaxSize)
        return false;
    m_flags = (m_flags & 0xFF) | (len << 8) | kModified;
    // A shared block is replaced here, so other copies keep their bytes and GetWritable finds a
    // count of 1. `src` must not point into this value's own block, which the resize may free.
    m_data.ResizeDiscard(len);
    if (len > 0)
        std::memcpy(m_data.GetWritable(), src, len);
    return true;
}

void EBlobValue::AllocateForSize() {
    m_data.AllocateNew(GetSize());
    m_flags &= ~kModified;
}

void EBlobValue::Empty() {
    m_data.Release();
    // Unlike Init, this keeps the tag in bits 0-3.
    m_flags = (m_flags & 0x7F) | kModified;
}
