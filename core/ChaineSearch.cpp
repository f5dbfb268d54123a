// Chaine searches: characters, substrings, character sets and quoted text.
#include "core/Chaine.h"
#include "core/ChaineCharSet.h"

#include <cstring>

using tx::core::Member;
using tx::core::Membership;
using tx::core::MembersOf;

int Chaine::FindChar(char c, bool noCase, int start) const noexcept {
    const auto from = static_cast<uint32_t>(start);
    const uint32_t end = Header()->length; // the NUL position is scanned too
    if (from >= end)
        return -1;
    if (!noCase) {
        const void* p = std::memchr(m_text + from, c, end - from);
        return p ? static_cast<int>(static_cast<const char*>(p) - m_text) : -1;
    }
    const char target = ToUpperChar(c);
    for (uint32_t i = from; i < end; ++i)
        if (ToUpperChar(m_text[i]) == target)
            return static_cast<int>(i);
    return -1;
}

int Chaine::ReverseFindChar(char c, bool noCase, int start) const noexcept {
    const auto len = static_cast<uint32_t>(GetLength());
    uint32_t i = static_cast<uint32_t>(start) >= len ? len : static_cast<uint32_t>(start);
    for (;; --i) {
        if (CharsEqual(m_text[i], c, noCase))
            return static_cast<int>(i);
        if (i == 0)
            return -1;
    }
}

int Chaine::ReverseFindChar(char c, int start) const noexcept {
    return ReverseFindChar(c, false, start);
}

bool Chaine::MatchAt(const Chaine& sub, int n, bool noCase, int pos) const noexcept {
    if (n <= 0)
        return true;
    if (static_cast<uint64_t>(static_cast<uint32_t>(pos)) + static_cast<uint32_t>(n) >
        static_cast<uint32_t>(GetLength()))
        return false;
    const char* a = m_text + pos;
    if (!noCase)
        return std::memcmp(a, sub.m_text, n) == 0;
    for (int i = 0; i < n; ++i)
        if (!CharsEqual(a[i], sub.m_text[i], true))
            return false;
    return true;
}

int Chaine::Find(const Chaine& sub, bool noCase, int start) const noexcept {
    const auto from = static_cast<uint64_t>(static_cast<uint32_t>(start));
    const int len = GetLength();
    const int subLen = sub.GetLength();
    if (from + subLen > static_cast<uint64_t>(len))
        return -1;
    const int last = len - subLen;
    if (subLen == 0)
        return start;
    if (!noCase) {
        // Candidates by their first byte, then the rest compared at once.
        const char first = sub.m_text[0];
        for (int p = static_cast<int>(from); p <= last;) {
            const void* hit = std::memchr(m_text + p, first, last - p + 1);
            if (!hit)
                return -1;
            p = static_cast<int>(static_cast<const char*>(hit) - m_text);
            if (std::memcmp(m_text + p + 1, sub.m_text + 1, subLen - 1) == 0)
                return p;
            ++p;
        }
        return -1;
    }
    for (int p = static_cast<int>(from); p <= last; ++p)
        if (MatchAt(sub, subLen, true, p))
            return p;
    return -1;
}

int Chaine::ReverseFind(const Chaine& sub, bool noCase, int start) const noexcept {
    const int len = GetLength();
    const int subLen = sub.GetLength();
    if (subLen > len)
        return -1;
    int p = start;
    if (start == -1 ||
        static_cast<uint64_t>(static_cast<uint32_t>(start)) + subLen > static_cast<uint64_t>(len))
        p = len - subLen;
    for (; p >= 0; --p)
        if (MatchAt(sub, subLen, noCase, p))
            return p;
    return -1;
}

int Chaine::ReverseFind(const Chaine& sub, int start) const noexcept {
    return ReverseFind(sub, false, start);
}

int Chaine::FindOneOf(const Chaine& set, int start) const noexcept {
    const Membership members = MembersOf(set);
    const int len = GetLength();
    for (auto i = static_cast<uint32_t>(start); i < static_cast<uint32_t>(len); ++i)
        if (Member(members, m_text[i]))
            return static_cast<int>(i);
    return -1;
}

int Chaine::FindNotOneOf(const Chaine& set, int start) const noexcept {
    const Membership members = MembersOf(set);
    const int len = GetLength();
    for (auto i = static_cast<uint32_t>(start); i < static_cast<uint32_t>(len); ++i)
        if (!Member(members, m_text[i]))
            return static_cast<int>(i);
    return -1;
}

int Chaine::ReverseFindOneOf(const Chaine& set, int start) const noexcept {
    const int len = GetLength();
    if (len == 0)
        return -1;
    Membership members = MembersOf(set);
    members[0] = true; // the set's own NUL counts as a member
    int i = static_cast<uint32_t>(start) >= static_cast<uint32_t>(len) ? len - 1 : start;
    for (; i >= 0; --i)
        if (Member(members, m_text[i]))
            return i;
    return -1;
}

bool Chaine::ContainsOnly(const Chaine& set) const noexcept {
    return FindNotOneOf(set, 0) == -1;
}

bool Chaine::ContainsChar(char c) const noexcept {
    return std::memchr(m_text, c, GetLength()) != nullptr;
}

int Chaine::CountChar(char c, bool noCase) const noexcept {
    if (IsEmpty())
        return 0;
    int count = 0;
    for (int p = FindChar(c, noCase, 0); p >= 0; p = FindChar(c, noCase, p + 1))
        ++count;
    return count;
}

int Chaine::CountSub(const Chaine& sub, bool noCase) const noexcept {
    if (IsEmpty() || sub.IsEmpty())
        return 0;
    int count = 0;
    for (int p = Find(sub, noCase, 0); p >= 0; p = Find(sub, noCase, p + sub.GetLength()))
        ++count;
    return count;
}

int Chaine::FieldCount(char sep, bool noCase) const noexcept {
    return IsEmpty() ? 0 : CountChar(sep, noCase) + 1;
}

int Chaine::FieldCount(const Chaine& sep, bool noCase) const noexcept {
    return IsEmpty() ? 0 : CountSub(sep, noCase) + 1;
}
