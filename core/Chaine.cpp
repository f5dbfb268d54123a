// Chaine storage: blocks, construction, assignment, appending, concatenation, buffer access.
#include "core/Chaine.h"

#include <algorithm>
#include <cstring>

namespace tx::core {

// A count far from 0 and 1: no release frees it and no writer takes it for its own.
constinit const EmptyTextBlock kEmptyText{{0x40000000, 1, 1}, {0, 0, 0, 0}};

} // namespace tx::core

using tx::core::BlockHeader;

namespace {

// The capacity of a block that must grow to n bytes, from the capacity it has.
uint32_t GrownCapacity(uint32_t n, uint32_t oldCapacity) {
    if (n < 256)
        return n;
    if (n < 2 * oldCapacity && oldCapacity <= 0x7FFF)
        return 2 * oldCapacity;
    return n + 0x8000;
}

bool Reusable(const BlockHeader* block, uint32_t n) {
    // A block is never reused for a size equal to its capacity.
    return block->refCount == 1 && n < block->capacity;
}

} // namespace

// ----- Block helpers -----

BlockHeader* Chaine::NewBlock(uint32_t capacity, uint32_t n) {
    BlockHeader* block = BlockStorage::Instance()->Alloc(capacity);
    block->refCount = 1;
    block->length = n;
    return block;
}

BlockHeader* Chaine::UnshareBlock(BlockHeader* block) {
    if (block->refCount == 1)
        return block;
    BlockHeader* copy = NewBlock(block->length, block->length);
    std::memcpy(copy->Text(), block->Text(), block->length);
    ReleaseBlock(block);
    return copy;
}

BlockHeader* Chaine::ReallocBlock(BlockHeader* block, int n) {
    const auto size = static_cast<uint32_t>(n);
    if (Reusable(block, size)) {
        block->length = size;
        return block;
    }
    BlockHeader* grown = NewBlock(GrownCapacity(size, block->capacity), size);
    std::memcpy(grown->Text(), block->Text(), std::min(block->length, size));
    ReleaseBlock(block);
    return grown;
}

BlockHeader* Chaine::ReallocBlockDiscard(BlockHeader* block, int n) {
    const auto size = static_cast<uint32_t>(n);
    if (Reusable(block, size)) {
        block->length = size;
        return block;
    }
    const uint32_t capacity = GrownCapacity(size, block->capacity);
    ReleaseBlock(block);
    return NewBlock(capacity, size);
}

BlockHeader* Chaine::FitBlock(BlockHeader* block) {
    BlockHeader* fitted = NewBlock(block->length, block->length);
    std::memcpy(fitted->Text(), block->Text(), block->length);
    ReleaseBlock(block);
    return fitted;
}

Chaine Chaine::FromBytes(const char* data, int len) {
    Chaine result;
    if (len > 0) {
        BlockHeader* block = NewBlock(len + 1, len + 1);
        std::memcpy(block->Text(), data, len);
        block->Text()[len] = 0;
        result.SetBlock(block);
    }
    return result;
}

Chaine Chaine::NewText(int len) {
    Chaine result;
    if (len > 0) {
        BlockHeader* block = NewBlock(len + 1, len + 1);
        block->Text()[len] = 0;
        result.SetBlock(block);
    }
    return result;
}

Chaine Chaine::Concat(const char* a, int lenA, const char* b, int lenB) {
    Chaine result;
    const int len = lenA + lenB;
    if (len > 0) {
        BlockHeader* block = NewBlock(len + 1, len + 1);
        char* text = block->Text();
        if (lenA)
            std::memcpy(text, a, lenA);
        if (lenB)
            std::memcpy(text + lenA, b, lenB);
        text[len] = 0;
        result.SetBlock(block);
    }
    return result;
}

// ----- Construction -----

Chaine::Chaine(const char* s) : Chaine() {
    // Values up to 0xFFFF are not texts but the ids of string resources.
    const auto value = reinterpret_cast<uintptr_t>(s);
    if (value > 0xFFFF) {
        const auto n = static_cast<uint32_t>(std::strlen(s) + 1);
        BlockHeader* block = NewBlock(n, n);
        std::memcpy(block->Text(), s, n);
        SetBlock(block);
    } else if (value != 0) {
        LoadString(static_cast<uint32_t>(value));
    }
}

Chaine::Chaine(const char* data, int len, bool stopAtNul) : Chaine() {
    if (!data || len <= 0)
        return;
    const int count = stopAtNul ? static_cast<int>(strnlen(data, len)) : len;
    *this = FromBytes(data, count);
}

Chaine::Chaine(char c, int n) : Chaine() {
    const int count = std::max(n, 0);
    BlockHeader* block = NewBlock(count + 1, count + 1);
    std::memset(block->Text(), c, count);
    block->Text()[count] = 0;
    SetBlock(block);
}

// ----- Assignment -----

Chaine& Chaine::operator=(const char* s) {
    if (!s)
        return Empty();
    if (s == m_text)
        return *this;
    const auto n = static_cast<int>(std::strlen(s) + 1);
    if (Overlaps(s) && Header()->refCount == 1) {
        // A tail of this very text: it fits in place, so move it down.
        Header()->length = n;
        std::memmove(m_text, s, n);
        return *this;
    }
    SetBlock(ReallocBlockDiscard(Header(), n));
    std::memcpy(m_text, s, n);
    return *this;
}

Chaine& Chaine::operator=(char c) {
    SetBlock(ReallocBlockDiscard(Header(), 2));
    m_text[0] = c;
    m_text[1] = 0;
    return *this;
}

Chaine& Chaine::Assign(const char* data, int len) {
    if (Overlaps(data))
        return *this = Chaine(data, len);
    SetBlock(ReallocBlockDiscard(Header(), len + 1));
    if (len > 0)
        std::memcpy(m_text, data, len);
    m_text[len] = 0;
    return *this;
}

Chaine& Chaine::AssignN(const char* s, int len) {
    if (Overlaps(s))
        return AssignN(Chaine(s, len, true), len);
    SetBlock(ReallocBlockDiscard(Header(), len + 1));
    const int n = static_cast<int>(strnlen(s, len));
    std::memcpy(m_text, s, n);
    m_text[n] = 0;
    ReleaseBuffer(-1);
    return *this;
}

Chaine& Chaine::Empty() noexcept {
    ReleaseBlock(Header());
    SetBlock(EmptyBlock());
    return *this;
}

Chaine& Chaine::AttachBlock(BlockHeader* block) noexcept {
    ReleaseBlock(Header());
    SetBlock(block);
    return *this;
}

// ----- Appending -----

Chaine& Chaine::operator+=(const Chaine& other) {
    const int added = other.GetLength();
    if (added == 0)
        return *this;
    const int oldLen = GetLength();
    const bool self = other.m_text == m_text;
    SetBlock(ReallocBlock(Header(), oldLen + added + 1));
    // Appending a text to itself reads from the prepared block, which kept the old text.
    std::memcpy(m_text + oldLen, self ? m_text : other.m_text, added);
    m_text[oldLen + added] = 0;
    return *this;
}

Chaine& Chaine::operator+=(const char* s) {
    if (!s || !*s)
        return *this;
    const auto added = static_cast<int>(std::strlen(s));
    const int oldLen = GetLength();
    // A source inside this text is found again at the same offset of the prepared block.
    const ptrdiff_t offset = Overlaps(s) ? s - m_text : -1;
    SetBlock(ReallocBlock(Header(), oldLen + added + 1));
    std::memmove(m_text + oldLen, offset >= 0 ? m_text + offset : s, added);
    m_text[oldLen + added] = 0;
    return *this;
}

Chaine& Chaine::AppendSlow(char c) {
    const int oldLen = GetLength();
    SetBlock(ReallocBlock(Header(), oldLen + 2));
    m_text[oldLen] = c;
    m_text[oldLen + 1] = 0;
    return *this;
}

// ----- Concatenation -----

Chaine operator+(const Chaine& a, const Chaine& b) {
    return Chaine::Concat(a.m_text, a.GetLength(), b.m_text, b.GetLength());
}

Chaine operator+(const Chaine& a, const char* s) {
    if (!s)
        return a;
    return Chaine::Concat(a.m_text, a.GetLength(), s, static_cast<int>(std::strlen(s)));
}

Chaine operator+(const char* s, const Chaine& b) {
    if (!s)
        return b;
    return Chaine::Concat(s, static_cast<int>(std::strlen(s)), b.m_text, b.GetLength());
}

Chaine operator+(const Chaine& a, char c) {
    if (c == 0)
        return a;
    return Chaine::Concat(a.m_text, a.GetLength(), &c, 1);
}

Chaine operator+(char c, const Chaine& b) {
    if (c == 0)
        return b;
    return Chaine::Concat(&c, 1, b.m_text, b.GetLength());
}

// ----- Direct access -----

char& Chaine::operator[](int i) {
    SetBlock(UnshareBlock(Header()));
    return m_text[i];
}

char& Chaine::LastChar() {
    SetBlock(UnshareBlock(Header()));
    const int len = GetLength();
    return m_text[len > 0 ? len - 1 : 0];
}

char* Chaine::GetBuffer(int n) {
    if (static_cast<uint32_t>(n) >= Header()->length) {
        SetBlock(ReallocBlock(Header(), n + 1));
        m_text[n] = 0;
    } else {
        SetBlock(UnshareBlock(Header()));
    }
    return m_text;
}

void Chaine::ReleaseBuffer(int n) {
    if (n < 0)
        n = static_cast<int>(std::strlen(m_text));
    if (n == 0) {
        Empty();
        return;
    }
    SetBlock(ReallocBlock(Header(), n + 1));
    m_text[n] = 0;
    SetBlock(FitBlock(Header()));
}

char* Chaine::SetLength(int n) {
    SetBlock(ReallocBlock(Header(), n + 1));
    m_text[n] = 0;
    return m_text;
}

// ----- Process-wide constants -----

__attribute__((init_priority(102))) const Chaine EmptyChaine;
__attribute__((init_priority(102))) const Chaine ChaineCrLf("\r\n");
