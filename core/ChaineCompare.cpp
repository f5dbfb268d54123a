// Chaine comparison (with and without case) and the case conversions.
#include "core/Chaine.h"

#include <algorithm>
#include <cstring>

using tx::core::kLowerCase;
using tx::core::kUpperCase;

namespace {

// Compares texts in two families and changes their case in place. The member comparisons work on
// stored lengths, so they see past embedded NULs; the relational operators go through strcmp and
// stop at the first NUL. The comparisons without case skip equal stretches with a word-wise scan
// and consult a case table only where raw bytes differ. The case changes first give the text a
// block of its own, then write through m_text.
int LengthOrder(uint32_t a, uint32_t b) {
    return a == b ? 0 : (a < b ? -1 : 1);
}

// Position of the first byte at or after from where a and b differ, or n; eight bytes at a
// time where the data allow (so that equal stretches cost no table lookups).
uint32_t Mismatch(const char* a, const char* b, uint32_t from, uint32_t n) {
    uint32_t i = from;
    // The sum i + 8 <= n keeps each 8-byte load inside the first n bytes; the tail of up to 7
    // bytes is left to the loop below. Loading with memcpy avoids any alignment demand on the
    // texts.
    for (; i + 8 <= n; i += 8) {
        uint64_t wa, wb;
        std::memcpy(&wa, a + i, 8);
        std::memcpy(&wb, b + i, 8);
        // The lowest set bit of the XOR lies in the first differing byte. If that is byte 2, the
        // count of trailing zeros is between 16 and 23, and dividing by 8 gives 2.
        if (wa != wb)
            return i + static_cast<uint32_t>(__builtin_ctzll(wa ^ wb) / 8); // little-endian
    }
    for (; i < n; ++i)
        if (a[i] != b[i])
            return i;
    return n;
}

// Bytes mapped through a table; the first difference decides, as signed or unsigned bytes.
template <bool Signed>
int CompareMapped(const char* a, const char* b, uint32_t n, const tx::core::CaseTable& table) {
    // A raw difference may vanish once both bytes are mapped, so the scan resumes just after it
    // until a mapped difference or n is reached.
    for (uint32_t i = Mismatch(a, b, 0, n); i < n; i = Mismatch(a, b, i + 1, n)) {
        const unsigned char ma = table[static_cast<unsigned char>(a[i])];
        const unsigned char mb = table[static_cast<unsigned char>(b[i])];
        if (ma == mb)
            continue;
        // The signedness changes the order of bytes from 0x80 up. For mapped bytes 0xC9 and 0x5A,
        // signed comparison sees -55 and 90 and returns -1; unsigned comparison sees 201 and 90
        // and returns 1.
        if constexpr (Signed)
            return static_cast<signed char>(ma) < static_cast<signed char>(mb) ? -1 : 1;
        else
            return ma < mb ? -1 : 1;
    }
    return 0;
}

// Reads n bytes from both texts, so n must not exceed either length. Embedded NULs are compared
// like other bytes.
bool EqualNoCase(const char* a, const char* b, uint32_t n) {
    for (uint32_t i = Mismatch(a, b, 0, n); i < n; i = Mismatch(a, b, i + 1, n))
        if (kUpperCase[static_cast<unsigned char>(a[i])] !=
            kUpperCase[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

void MapBytes(char* text, int n, const tx::core::CaseTable& table) {
    for (int i = 0; i < n; ++i)
        text[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
}

// A null s counts as the empty text, so the operators on const char* below accept null.
int StrCmp(const Chaine& a, const char* s) {
    return std::strcmp(a.c_str(), s ? s : "");
}

} // namespace

// ----- Comparison -----

int Chaine::Compare(const Chaine& other) const noexcept {
    // Texts on the same block are equal without looking at a byte.
    if (m_text == other.m_text)
        return 0;
    const uint32_t la = Header()->length;
    const uint32_t lb = other.Header()->length;
    // The library's memcmp beats a word loop here on texts that are not in the cache.
    const int r = std::memcmp(m_text, other.m_text, std::min(la, lb));
    // The result is reduced to -1, 0 or 1, as memcmp promises only a sign. When one text is a
    // prefix of the other, the shorter comes first.
    return r != 0 ? (r < 0 ? -1 : 1) : LengthOrder(la, lb);
}

int Chaine::CompareNoCase(const Chaine& other) const noexcept {
    if (m_text == other.m_text)
        return 0;
    const uint32_t la = Header()->length;
    const uint32_t lb = other.Header()->length;
    const int r = CompareMapped<true>(m_text, other.m_text, std::min(la, lb), kUpperCase);
    return r ? r : LengthOrder(la, lb);
}

// Differs from CompareNoCase in both table and signedness, so the two orders are not
// interchangeable for sorted data. With ASCII letters folded as usual, 'a' against '_' is 65
// against 95 in upper case, but 97 against 95 in lower case.
int Chaine::CompareNoCaseLower(const Chaine& other) const noexcept {
    if (m_text == other.m_text)
        return 0;
    const uint32_t la = Header()->length;
    const uint32_t lb = other.Header()->length;
    const int r = CompareMapped<false>(m_text, other.m_text, std::min(la, lb), kLowerCase);
    return r ? r : LengthOrder(la, lb);
}

bool Chaine::IsEqualNoCase(const Chaine& other) const noexcept {
    return m_text == other.m_text || (Header()->length == other.Header()->length &&
                                      EqualNoCase(m_text, other.m_text, Header()->length));
}

bool Chaine::EqualsNoCase(const char* s) const {
    // Values up to 0xFFFF, null included, are not read as addresses here but left to the Chaine
    // constructor.
    if (reinterpret_cast<uintptr_t>(s) <= 0xFFFF)
        return IsEqualNoCase(Chaine(s));
    // Same result as comparing with Chaine(s), without building it.
    const size_t n = std::strlen(s) + 1;
    return Header()->length == n && EqualNoCase(m_text, s, Header()->length);
}

bool Chaine::IsCharNoCase(char c) const noexcept {
    return GetLength() == 1 && ToUpperChar(m_text[0]) == ToUpperChar(c);
}

// The assignment happens only after the bytes have been found equal, so the characters of this
// text stay the same. If they differ, nothing is touched.
bool Chaine::IsEqualAndShare(Chaine& other) noexcept {
    if (!(*this == other))
        return false;
    *this = other;
    return true;
}

bool Chaine::operator==(const Chaine& other) const noexcept {
    return m_text == other.m_text || (Header()->length == other.Header()->length &&
                                      std::memcmp(m_text, other.m_text, Header()->length) == 0);
}

bool Chaine::StartsWith(const Chaine& prefix) const noexcept {
    const int n = prefix.GetLength();
    // The length test comes first to keep memcmp inside this text. An empty prefix matches any
    // text.
    return n <= GetLength() && std::memcmp(m_text, prefix.m_text, n) == 0;
}

bool Chaine::StartsWithNoCase(const Chaine& prefix) const noexcept {
    const int n = prefix.GetLength();
    return n <= GetLength() && EqualNoCase(m_text, prefix.m_text, n);
}

// These four see the texts only up to their first NUL. Two texts that differ only after one
// satisfy both <= and >=, although the member operator== tells them apart.
bool operator<(const Chaine& a, const Chaine& b) noexcept {
    return std::strcmp(a.c_str(), b.c_str()) < 0;
}
bool operator<=(const Chaine& a, const Chaine& b) noexcept {
    return std::strcmp(a.c_str(), b.c_str()) <= 0;
}
bool operator>(const Chaine& a, const Chaine& b) noexcept {
    return std::strcmp(a.c_str(), b.c_str()) > 0;
}
bool operator>=(const Chaine& a, const Chaine& b) noexcept {
    return std::strcmp(a.c_str(), b.c_str()) >= 0;
}

bool operator==(const Chaine& a, const char* s) noexcept {
    return StrCmp(a, s) == 0;
}
bool operator<(const Chaine& a, const char* s) noexcept {
    return StrCmp(a, s) < 0;
}
bool operator<=(const Chaine& a, const char* s) noexcept {
    return StrCmp(a, s) <= 0;
}
bool operator>(const Chaine& a, const char* s) noexcept {
    return StrCmp(a, s) > 0;
}
bool operator>=(const Chaine& a, const char* s) noexcept {
    return StrCmp(a, s) >= 0;
}
// StrCmp takes the Chaine first, so the relation is turned round: s < b holds when b compares
// greater than s.
bool operator<(const char* s, const Chaine& b) noexcept {
    return StrCmp(b, s) > 0;
}
bool operator<=(const char* s, const Chaine& b) noexcept {
    return StrCmp(b, s) >= 0;
}
bool operator>(const char* s, const Chaine& b) noexcept {
    return StrCmp(b, s) < 0;
}
bool operator>=(const char* s, const Chaine& b) noexcept {
    return StrCmp(b, s) <= 0;
}

// ----- Case -----

Chaine& Chaine::MakeUpper() {
    // The block may be shared with other texts, so it is separated before the first write. m_text
    // has to be read after SetBlock, because the characters may then lie elsewhere.
    SetBlock(UnshareBlock(Header()));
    MapBytes(m_text, GetLength(), kUpperCase);
    return *this;
}

Chaine& Chaine::MakeLower() {
    SetBlock(UnshareBlock(Header()));
    MapBytes(m_text, GetLength(), kLowerCase);
    return *this;
}

Chaine& Chaine::MakeReverse() {
    SetBlock(UnshareBlock(Header()));
    std::reverse(m_text, m_text + std::strlen(m_text));
    return *this;
}

Chaine& Chaine::Capitalize(const Chaine& separators) {
    SetBlock(UnshareBlock(Header()));
    const int n = GetLength();
    bool wordStart = true;
    for (int i = 0; i < n; ++i) {
        char& c = m_text[i];
        // With "-" as the only separator, "jean-PAUL" becomes "Jean-Paul", but "jean paul" becomes
        // "Jean paul", since a blank outside the set does not start a word.
        if (separators.ContainsChar(c)) {
            wordStart = true;
        } else if (wordStart && c != ' ') {
            c = ToUpperChar(c);
            wordStart = false;
        } else {
            // Blanks that are not separators keep a word start pending.
            c = ToLowerChar(c);
        }
    }
    return *this;
}
