// Blob values: the 8-byte fixed part of a variable-length field (memo, rich text, image, sound,
// video, binary data) and the shared byte block it refers to. A record's own slot holds plain
// data only (flags and size, see EData); the value of a table record's long field is kept by its
// table object, and a field's own value by its buffer.
// Copies share one block by reference count; the first write after a copy takes a private copy.
// The block is named by a 32-bit handle so that the value keeps the two 32-bit words of the
// stored layout. One process-wide lock guards every count change, allocation and resize.
#pragma once

#include <cstdint>

// Shared handle to a byte block (null when empty).
class EBlobData {
public:
    EBlobData() = default;
    EBlobData(const EBlobData& other);
    EBlobData& operator=(const EBlobData& other);
    ~EBlobData() { Release(); }

    bool IsNull() const { return m_handle == 0; }
    uint32_t Handle() const { return m_handle; }
    // Count - 1; the block is freed at 0. The handle is cleared as well: a released handle
    // may be reused by another block.
    void Release();
    void ReleaseAndClear() { Release(); }
    // A fresh block of length n (n = 0: none); the old block is not released.
    void AllocateNew(uint32_t n);
    void MakeUnique();
    char* GetWritable();
    const char* GetBytes() const;
    uint32_t GetLength() const;
    void ResizeKeep(uint32_t n) { Resize(n, true); }
    void ResizeDiscard(uint32_t n) { Resize(n, false); }

    // Block facts for callers that check the allocation rule: the reference count and the
    // allocated size, header included (0 without a block).
    uint32_t GetRefCount() const;
    uint32_t GetAllocatedSize() const;

private:
    void Resize(uint32_t n, bool keep);
    uint32_t m_handle = 0;
};

class EBlobValue {
public:
    static constexpr uint32_t kMaxSize = 0xFFFFFF;
    static constexpr uint32_t kModified = 0x80;

    EBlobValue() { Init(); }
    EBlobValue(const EBlobValue& other) : m_flags(other.m_flags), m_data(other.m_data) {}
    EBlobValue& operator=(const EBlobValue& other);

    // No block (the block is released); keeps only flag bits 4-6.
    void Init();
    const char* GetData() const { return m_data.GetBytes(); }
    char* GetBuffer();
    uint32_t GetSize() const { return m_flags >> 8; }
    // False (nothing changed) when len is above the 24-bit size the value can hold.
    bool SetSize(uint32_t len);
    bool Set(const void* src, uint32_t len);
    void AllocateForSize();
    int Tag() const { return static_cast<int>(m_flags & 0xF); }
    void SetTag(int n) { m_flags = (m_flags & ~0xFu) | (static_cast<uint32_t>(n) & 0xF); }
    bool IsModified() const { return (m_flags & kModified) != 0; }
    void SetModified() { m_flags |= kModified; }
    // The record layer's mark that the value is the stored one.
    void ClearModified() { m_flags &= ~kModified; }
    uint32_t GetFlags() const { return m_flags; }
    // Size 0, no block, modified.
    void Empty();
    const EBlobData& Data() const { return m_data; }

private:
    uint32_t m_flags = 0;
    EBlobData m_data;
};

static_assert(sizeof(EBlobValue) == 8, "a blob value keeps the two 32-bit words of a record slot");
