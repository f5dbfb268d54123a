// ChaineW storage and conversions.
#include "core/ChaineW.h"

#include "core/Cp1252.h"

#include <algorithm>
#include <atomic>
#include <cstring>

using tx::core::BlockHeader;

// Five characters need (5 + 1) * 2 = 12 bytes. Only the final zero is written; the caller must
// fill the n characters before it.
BlockHeader* ChaineW::NewBlock(int n) {
    const auto bytes = static_cast<uint32_t>(n + 1) * 2;
    BlockHeader* block = BlockStorage::Instance()->Alloc(bytes);
    block->refCount = 1;
    block->length = bytes;
    reinterpret_cast<char16_t*>(block->Text())[n] = 0;
    return block;
}

void ChaineW::Release(BlockHeader* block) noexcept {
    // fetch_sub returns the count before the decrement, so 1 means this was the last holder. The
    // acquire-release order makes the other holders' accesses complete before the block is freed.
    if (std::atomic_ref(block->refCount).fetch_sub(1, std::memory_order_acq_rel) == 1)
        BlockStorage::FreeBlock(block);
}

ChaineW::ChaineW() {
    SetBlock(NewBlock(0));
}

ChaineW::ChaineW(const char16_t* s) {
    int n = 0;
    while (s && s[n])
        ++n;
    SetBlock(NewBlock(n));
    std::copy(s, s + n, m_text);
}

ChaineW::ChaineW(char16_t c, int n) {
    n = std::max(n, 0);
    SetBlock(NewBlock(n));
    std::fill(m_text, m_text + n, c);
}

ChaineW::ChaineW(const Chaine& s) {
    // The assignment below goes through GetBuffer, which reads the current header, so a valid
    // block must exist first.
    SetBlock(NewBlock(0));
    *this = s;
}

ChaineW::ChaineW(const ChaineW& other) noexcept : m_text(other.m_text) {
    std::atomic_ref(Header()->refCount).fetch_add(1, std::memory_order_relaxed);
}

ChaineW::ChaineW(ChaineW&& other) noexcept : m_text(other.m_text) {
    // The moved-from text keeps a block of its own so that it stays a valid empty text.
    other.SetBlock(NewBlock(0));
}

ChaineW::~ChaineW() {
    Release(Header());
}

ChaineW& ChaineW::operator=(const ChaineW& other) noexcept {
    // Equal pointers mean both already share one block, which covers self-assignment and needs no
    // change of count.
    if (m_text != other.m_text) {
        std::atomic_ref(other.Header()->refCount).fetch_add(1, std::memory_order_relaxed);
        Release(Header());
        m_text = other.m_text;
    }
    return *this;
}

ChaineW& ChaineW::operator=(ChaineW&& other) noexcept {
    // The old block passes to other, whose destructor or next assignment releases it.
    std::swap(m_text, other.m_text);
    return *this;
}

ChaineW& ChaineW::operator=(const Chaine& s) {
    const int n = s.GetLength();
    // If the old text is longer, GetBuffer leaves its length alone; ReleaseBuffer(n) then cuts it.
    // Passing n rather than -1 also keeps zero bytes inside s.
    char16_t* out = GetBuffer(n);
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<char16_t>(tx::core::Cp1252ToUnicode(static_cast<unsigned char>(s[i])));
    ReleaseBuffer(n);
    return *this;
}

ChaineW& ChaineW::Empty() {
    // A new block is taken instead of shortening this one, which other texts may share.
    Release(Header());
    SetBlock(NewBlock(0));
    return *this;
}

int ChaineW::BufferLength() const noexcept {
    int n = 0;
    while (m_text[n])
        ++n;
    return n;
}

// Every write to the text must come after this call, or it would show in all the copies sharing
// the block.
void ChaineW::Reserve(int n) {
    BlockHeader* block = Header();
    const auto bytes = static_cast<uint32_t>(n + 1) * 2;
    if (block->refCount == 1 && bytes <= block->capacity)
        return;
    const int keep = std::min(GetLength(), n);
    BlockHeader* fresh = NewBlock(n);
    std::copy(m_text, m_text + keep, reinterpret_cast<char16_t*>(fresh->Text()));
    fresh->length = static_cast<uint32_t>(keep + 1) * 2;
    reinterpret_cast<char16_t*>(fresh->Text())[keep] = 0;
    // The old block is released only after its characters have been copied.
    Release(block);
    SetBlock(fresh);
}

char16_t* ChaineW::GetBuffer(int n) {
    n = std::max(n, 0);
    Reserve(std::max(n, GetLength()));
    if (n > GetLength()) {
        // Characters between the old length and n are not initialised; the caller has to write
        // them.
        Header()->length = static_cast<uint32_t>(n + 1) * 2;
        m_text[n] = 0;
    }
    return m_text;
}

void ChaineW::ReleaseBuffer(int n) {
    // Asking for the current length adds no room but unshares the block before the writes below.
    Reserve(GetLength());
    if (n < 0)
        n = BufferLength();
    // The length can't pass what the block holds: a capacity of 16 bytes allows 7 characters and
    // the zero.
    n = std::min<int>(n, static_cast<int>(Header()->capacity / 2) - 1);
    Header()->length = static_cast<uint32_t>(n + 1) * 2;
    m_text[n] = 0;
}

ChaineW& ChaineW::operator+=(char16_t c) {
    const int n = GetLength();
    GetBuffer(n + 1)[n] = c;
    return *this;
}

ChaineW& ChaineW::operator+=(const ChaineW& other) {
    // The extra reference also makes GetBuffer move to a new block when both are one text, so the
    // source stays intact during the copy.
    const ChaineW keep(other); // other may be this text
    const int n = GetLength();
    const int add = keep.GetLength();
    std::copy(keep.m_text, keep.m_text + add, GetBuffer(n + add) + n);
    return *this;
}

ChaineW operator+(const ChaineW& a, const ChaineW& b) {
    // result shares a's block until += gives it one of its own, so a is unchanged.
    ChaineW result(a);
    return result += b;
}

ChaineW operator+(const ChaineW& a, char16_t c) {
    ChaineW result(a);
    return result += c;
}

Chaine ChaineW::ToChaine() const {
    const int n = GetLength();
    Chaine result;
    char* out = result.SetLength(n);
    for (int i = 0; i < n; ++i) {
        // Each 16-bit unit gives exactly one byte, so the length stays n.
        const int byte = tx::core::UnicodeToCp1252(m_text[i]);
        out[i] = static_cast<char>(byte < 0 ? '?' : byte);
    }
    return result;
}
