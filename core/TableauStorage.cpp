// Address-table storage of PTableau: chunk allocation, growth steps and slot reordering.
#include "core/TableauStorage.h"

#include <algorithm>
#include <new>

namespace tx::core {

namespace {

// A table of this many entries or more is refused as if memory were exhausted.
constexpr uint32_t kMaxTableEntries = 1u << 30;

void CheckTableSize(uint64_t entries) {
    if (entries >= kMaxTableEntries) {
        throw std::bad_alloc();
    }
}

void* NextChunk(void* chunk) {
    return *static_cast<void**>(chunk);
}

// A chunk of `slots` element slots linked in front of `previous`.
void* NewArrayChunk(uint32_t elementSize, uint32_t slots, void* previous) {
    const std::size_t bytes =
        MiniConAArrayData::kChunkHeader + static_cast<std::size_t>(slots) * elementSize;
    void* chunk = ::operator new(bytes);
    *static_cast<void**>(chunk) = previous;
    return chunk;
}

void* ChunkSlot(void* chunk, uint32_t elementSize, uint32_t i) {
    return static_cast<char*>(chunk) + MiniConAArrayData::kChunkHeader +
           static_cast<std::size_t>(i) * elementSize;
}

// Growth step when no extra size is forced: 4 slots while small, an eighth of the size up to
// 8,192 elements, then 1,024 slots at a time.
uint32_t GrowthStep(uint32_t count) {
    if (count < 32) {
        return 4;
    }
    return count <= 8192 ? count / 8 : 1024;
}

} // namespace

MiniConAArrayData* MiniConAArrayData::Create(uint32_t elementSize, uint32_t count,
                                             uint32_t capacity) {
    auto* data = new MiniConAArrayData;
    try {
        data->Init(elementSize, count, capacity);
    } catch (...) {
        delete data;
        throw;
    }
    return data;
}

void MiniConAArrayData::Destroy(MiniConAArrayData* data) noexcept {
    if (data != nullptr) {
        data->FreeStorage();
        delete data;
    }
}

void MiniConAArrayData::Init(uint32_t size, uint32_t n, uint32_t cap) {
    if (cap == 0) {
        cap = n;
    }
    void** newTable = nullptr;
    void* chunk = nullptr;
    if (cap > 0) {
        CheckTableSize(cap);
        chunk = NewArrayChunk(size, cap, nullptr);
        try {
            newTable = new void*[cap];
        } catch (...) {
            ::operator delete(chunk);
            throw;
        }
        for (uint32_t i = 0; i < cap; ++i) {
            newTable[i] = ChunkSlot(chunk, size, i);
        }
    }
    elementSize = size;
    count = n;
    capacity = cap;
    shareCount = 0;
    table = newTable;
    chunks = chunk;
    inOrder = true;
}

void MiniConAArrayData::FreeStorage() noexcept {
    delete[] table;
    table = nullptr;
    for (void* chunk = chunks; chunk != nullptr;) {
        void* previous = NextChunk(chunk);
        ::operator delete(chunk);
        chunk = previous;
    }
    chunks = nullptr;
}

void MiniConAArrayData::Clear() noexcept {
    FreeStorage();
    count = 0;
    capacity = 0;
    inOrder = true;
}

void MiniConAArrayData::InsertSlots(uint32_t n, uint32_t index, uint32_t extra) {
    const uint32_t c = count;
    const uint32_t k = capacity;
    const uint32_t at = std::min(index, c);

    if (uint64_t{c} + n <= k && extra == 0) {
        // Enough spare entries: rotate the first n of them into place.
        if (at < c) {
            std::rotate(table + at, table + c, table + c + n);
            inOrder = false;
        }
        count = c + n;
        return;
    }

    uint64_t step = extra > 0 ? extra : GrowthStep(c);
    if (k + step < uint64_t{c} + n) {
        step = uint64_t{c} + n - k;
    }
    CheckTableSize(k + step);
    const auto s = static_cast<uint32_t>(step);

    void* chunk = NewArrayChunk(elementSize, s, chunks);
    void** newTable = nullptr;
    try {
        newTable = new void*[k + s];
    } catch (...) {
        ::operator delete(chunk);
        throw;
    }

    // The fresh entries are the old spare ones followed by the new chunk's slots; the first n of
    // them land at the insertion point, the rest stay spare at the end.
    const uint32_t spare = k - c;
    auto fresh = [&](uint32_t j) {
        return j < spare ? table[c + j] : ChunkSlot(chunk, elementSize, j - spare);
    };
    void** out = std::copy(table, table + at, newTable);
    for (uint32_t j = 0; j < n; ++j) {
        *out++ = fresh(j);
    }
    out = std::copy(table + at, table + c, out);
    for (uint32_t j = n; j < spare + s; ++j) {
        *out++ = fresh(j);
    }

    if (chunks != nullptr) {
        inOrder = false;
    }
    delete[] table;
    table = newTable;
    chunks = chunk;
    capacity = k + s;
    count = c + n;
}

void MiniConAArrayData::RemoveSlots(uint32_t n, uint32_t index) noexcept {
    if (n == count) {
        Clear();
        return;
    }
    if (index + n < count) {
        std::rotate(table + index, table + index + n, table + capacity);
        inOrder = false;
    }
    count -= n;
}

void MiniConAArrayData::MoveSlot(uint32_t from, uint32_t to) noexcept {
    if (to < from) {
        std::rotate(table + to, table + from, table + from + 1);
    } else {
        std::rotate(table + from, table + from + 1, table + to + 1);
    }
    inOrder = false;
}

int MiniConAArrayData::ChunkCount() const noexcept {
    int n = 0;
    for (void* chunk = chunks; chunk != nullptr; chunk = NextChunk(chunk)) {
        ++n;
    }
    return n;
}

} // namespace tx::core
