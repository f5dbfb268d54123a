// Untyped storage behind PTableau: an address table over element slots carved from heap chunks.
//
// Elements never move once constructed: insertion, removal and reordering only rearrange the
// table of element addresses, and growth adds a chunk instead of reallocating. Slots freed by a
// removal stay reserved as spare entries at the end of the table and are reused by the next
// insertion. The typed code (PTableau) constructs and destroys the elements; this record only
// hands out slots. Share counts are plain counters: a storage is used by one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tx::core {

struct MiniConAArrayData {
    uint32_t elementSize = 0; // bytes per element
    uint32_t count = 0;       // elements in use
    uint32_t capacity = 0;    // entries of the address table (spare ones included)
    int32_t shareCount = 0;   // holders beyond the first
    void** table = nullptr;   // entry i is the address of element i
    void* chunks = nullptr;   // most recently added chunk; each links to the previous one
    bool inOrder = true;      // entries point, in order, into one single chunk

    // Bytes before the first slot of a chunk: the link to the previous chunk, padded so that
    // slots are aligned for any fundamental type.
    static constexpr std::size_t kChunkHeader = alignof(std::max_align_t);

    MiniConAArrayData() = default;
    MiniConAArrayData(const MiniConAArrayData&) = delete;
    MiniConAArrayData& operator=(const MiniConAArrayData&) = delete;

    // A new record; capacity 0 means equal to count. Throws std::bad_alloc.
    static MiniConAArrayData* Create(uint32_t elementSize, uint32_t count, uint32_t capacity);
    // Frees the table, the chunks and the record (elements must already be destroyed).
    static void Destroy(MiniConAArrayData* data) noexcept;

    void Init(uint32_t elementSize, uint32_t count, uint32_t capacity);
    void FreeStorage() noexcept;
    void Clear() noexcept;
    void AddRef() noexcept { ++shareCount; }
    // True when the caller was the last holder and must destroy the elements and the storage.
    bool Release() noexcept { return shareCount-- == 0; }

    // Makes n slots appear at index (index >= count appends); extra > 0 forces a growth by at
    // least extra slots. The table is only replaced once every allocation has succeeded.
    void InsertSlots(uint32_t n, uint32_t index, uint32_t extra);
    // Takes n slots out at index; they become spare slots at the end of the table.
    void RemoveSlots(uint32_t n, uint32_t index) noexcept;
    void MoveSlot(uint32_t from, uint32_t to) noexcept;

    void* Slot(uint32_t i) const noexcept { return table[i]; }
    // Number of chunks in the chain (for diagnostics and tests).
    int ChunkCount() const noexcept;
};

} // namespace tx::core
