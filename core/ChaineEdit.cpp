// Chaine editing in place: inserting, deleting, padding, tabs, replacing, removing, trimming
// and quoting. Edits that change nothing allocate nothing.
#include "core/Chaine.h"
#include "core/ChaineCharSet.h"

#include <algorithm>
#include <cstring>
#include <vector>

using tx::core::Member;
using tx::core::Membership;
using tx::core::MembersOf;

namespace {

// Edits a text either by writing into its own block or by filling a fresh one from NewText and
// moving it in, which leaves the old bytes readable until the last step. Writers into the own
// block unshare or reallocate it first. Removing single characters goes through one filter with a
// predicate, and range edits lean on CutOut and Splice. Tab methods share one rule for stops.
// Positions outside the text are clamped, padded up to or ignored, depending on the method.
bool IsAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Tab stops need a positive width; a smaller one is taken as 1 rather than dividing by zero.
int TabWidth(int tabWidth) {
    return std::max(tabWidth, 1);
}

// A column already on a stop moves on to the next: with width 4, column 3 gives 4 and column 4
// gives 8. The width must be at least 1, which callers ensure through TabWidth.
int NextTabStop(int column, int tabWidth) {
    return (column / tabWidth + 1) * tabWidth;
}

} // namespace

// ----- Inserting, deleting, replacing ranges -----

void Chaine::CutOut(int pos, int n) {
    const int len = GetLength();
    Chaine result = NewText(len - n);
    std::memcpy(result.m_text, m_text, pos);
    std::memcpy(result.m_text + pos, m_text + pos + n, len - pos - n);
    *this = std::move(result);
}

Chaine& Chaine::Insert(int pos, const Chaine& s) {
    const int added = s.GetLength();
    // Nothing is inserted, so a pos beyond the end does not pad the text either.
    if (added == 0)
        return *this;
    const Chaine source(s); // keeps the inserted bytes alive if s is this very text
    pos = std::max(pos, 0);
    const int len = GetLength();
    // A position past the end is reached with blanks: inserting "x" at 5 into "abc" puts two
    // blanks between them. At pos == len the gap is zero bytes long and this is a plain append.
    if (pos >= len) {
        SetBlock(ReallocBlock(Header(), pos + added + 1));
        std::memset(m_text + len, ' ', pos - len);
        std::memcpy(m_text + pos, source.m_text, added);
        m_text[pos + added] = 0;
        return *this;
    }
    SetBlock(ReallocBlock(Header(), len + added + 1));
    // The tail moves before the new bytes go in, or they would overwrite it. Source and target can
    // overlap, hence memmove.
    std::memmove(m_text + pos + added, m_text + pos, len - pos);
    std::memcpy(m_text + pos, source.m_text, added);
    m_text[len + added] = 0;
    return *this;
}

Chaine& Chaine::InsertChar(int pos, char c) {
    return Insert(pos, Chaine(c, 1));
}

Chaine& Chaine::Delete(int pos, int n) {
    const int len = GetLength();
    if (pos < 0 || pos >= len || n <= 0)
        return *this;
    // Comparing n with the rest of the text, rather than pos + n with the length, cannot overflow
    // for a huge n. Such an n simply cuts the text at pos.
    if (n < len - pos)
        CutOut(pos, n);
    else
        SetLength(pos);
    return *this;
}

Chaine& Chaine::Splice(int pos, int count, const Chaine& s) {
    const int len = GetLength();
    // The order matters: count is limited by what remains after the clamped pos, which also keeps
    // the upper bound of the second clamp from being negative.
    pos = std::clamp(pos, 0, len);
    count = std::clamp(count, 0, len - pos);
    const int added = s.GetLength();
    // All three parts are copied before this text is replaced, so s may be this very text.
    // Splice(1, 2, "XYZ") on "abcd" needs 4 - 2 + 3 = 5 bytes and gives "aXYZd".
    Chaine result = NewText(len - count + added);
    std::memcpy(result.m_text, m_text, pos);
    std::memcpy(result.m_text + pos, s.m_text, added);
    std::memcpy(result.m_text + pos + added, m_text + pos + count, len - pos - count);
    *this = std::move(result);
    return *this;
}

char Chaine::RemoveAt(int pos) {
    const int len = GetLength();
    // The unsigned comparison rejects negative positions too, as they turn into very large values.
    // It also covers the empty text.
    if (static_cast<uint32_t>(pos) >= static_cast<uint32_t>(len))
        return 0;
    SetBlock(UnshareBlock(Header()));
    const char removed = m_text[pos];
    std::memmove(m_text + pos, m_text + pos + 1, len - pos); // the NUL moves down too
    Header()->length = len;
    return removed;
}

char Chaine::RemoveLast() {
    return IsEmpty() ? 0 : RemoveAt(GetLength() - 1);
}

Chaine Chaine::Extract(int pos, int count) {
    const int len = GetLength();
    if (pos < 0 || pos >= len || count <= 0)
        return EmptyChaine;
    // The tail is taken by Mid before the text is shortened; the other order would lose it. The
    // same holds for the piece and CutOut below.
    if (count >= len - pos) {
        Chaine tail = Mid(pos);
        SetLength(pos);
        return tail;
    }
    Chaine piece = Mid(pos, count);
    CutOut(pos, count);
    return piece;
}

// ----- Padding and tabs -----

Chaine& Chaine::PadLeft(int n, char fill) {
    const int len = GetLength();
    if (len < n) {
        Chaine result = NewText(n);
        std::memset(result.m_text, fill, n - len);
        std::memcpy(result.m_text + n - len, m_text, len);
        *this = std::move(result);
    }
    return *this;
}

Chaine& Chaine::PadRight(int n, char fill) {
    const int len = GetLength();
    if (len < n) {
        // SetLength may move the text, so the fill goes through m_text as it stands afterwards,
        // starting at the old length.
        SetLength(n);
        std::memset(m_text + len, fill, n - len);
    }
    return *this;
}

Chaine& Chaine::Center(int n, char fill) {
    const int len = GetLength();
    if (len < n) {
        // An odd remainder goes to the right: 3 characters in a width of 8 get (8 - 3) / 2 = 2
        // fills before and 3 after.
        const int before = (n - len) / 2;
        Chaine result = NewText(n);
        std::memset(result.m_text, fill, n);
        std::memcpy(result.m_text + before, m_text, len);
        *this = std::move(result);
    }
    return *this;
}

// Each byte other than a tab counts as one column, line ends included. With width 4, "a\tb" goes
// through columns 1 and 4 and ends at 5.
int Chaine::DisplayWidth(int tabWidth) const noexcept {
    const int width = TabWidth(tabWidth);
    int column = 0;
    for (int i = 0, len = GetLength(); i < len; ++i)
        column = m_text[i] == '\t' ? NextTabStop(column, width) : column + 1;
    return column;
}

Chaine& Chaine::ExpandTabs(int tabWidth) {
    if (!ContainsChar('\t'))
        return *this;
    const int width = TabWidth(tabWidth);
    // DisplayWidth applies the same stop rule as the loop below, so the new text has exactly the
    // room the loop fills. Changing one of them requires changing the other.
    Chaine result = NewText(DisplayWidth(width));
    int column = 0;
    for (int i = 0, len = GetLength(); i < len; ++i) {
        if (m_text[i] == '\t') {
            const int stop = NextTabStop(column, width);
            std::memset(result.m_text + column, ' ', stop - column);
            column = stop;
        } else {
            result.m_text[column++] = m_text[i];
        }
    }
    *this = std::move(result);
    return *this;
}

Chaine& Chaine::CompressTabs(int tabWidth) {
    const int width = TabWidth(tabWidth);
    // From the last stop down, so that a replacement never moves a stop still to be seen.
    for (int stop = GetLength() / width * width; stop > 0; stop -= width) {
        if (m_text[stop - 1] != ' ')
            continue;
        int run = 1;
        // A run ends at the previous stop at the latest, since one tab cannot stand for more than
        // width columns. Even a single blank before a stop is replaced.
        while (run < width && stop - run - 1 >= 0 && m_text[stop - run - 1] == ' ')
            ++run;
        Splice(stop - run, run, Chaine('\t', 1));
    }
    return *this;
}

Chaine& Chaine::PadToColumn(int column, int tabWidth) {
    const int width = TabWidth(tabWidth);
    for (int current = DisplayWidth(width); current < column; current = DisplayWidth(width)) {
        // Tabs are used as long as they do not overshoot, then blanks. From width 3 to column 10
        // with stops every 4, two tabs reach 8; the next stop would be 12, so two blanks follow.
        if (NextTabStop(current, width) > column) {
            // PadRight expects a character count, not a column, so only the missing columns are
            // added to the length.
            PadRight(GetLength() + column - current, ' ');
            break;
        }
        *this += '\t';
    }
    return *this;
}

// ----- Replacing characters -----

Chaine& Chaine::Replace(char from, char to, int start) {
    // The bound on p keeps writes within the stored characters. With equal characters the search
    // is skipped altogether.
    if (from != to)
        for (int p = FindChar(from, false, start); p >= 0 && p < GetLength();
             p = FindChar(from, false, p + 1))
            (*this)[p] = to;
    return *this;
}

// There is no early exit for from == to, because the other case still has to change: replacing 'a'
// by 'a' turns 'A' into 'a'. Characters that already equal to are not written.
Chaine& Chaine::ReplaceNoCase(char from, char to, int start) {
    for (int p = FindChar(from, true, start); p >= 0 && p < GetLength();
         p = FindChar(from, true, p + 1)) {
        if (m_text[p] != to)
            (*this)[p] = to;
    }
    return *this;
}

// Returns the position of the match, or -1 if there is none. The position is returned even when
// from equals to and nothing is written.
int Chaine::ReplaceFirst(char from, char to, int start) {
    const int p = FindChar(from, false, start);
    if (p < 0 || p >= GetLength())
        return -1;
    if (from != to)
        (*this)[p] = to;
    return p;
}

// ----- Replacing and removing substrings -----

Chaine& Chaine::Replace(const Chaine& sub, const Chaine& repl, bool noCase, int start) {
    // An empty replacement is a removal, which can be done without building a second text.
    if (repl.IsEmpty())
        return RemoveAll(sub, noCase, start);
    if (sub == repl || sub.IsEmpty())
        return *this;
    const int len = GetLength();
    const int subLen = sub.GetLength();
    std::vector<int> hits;
    // As an unsigned value, a negative start lies beyond any length, so the loop does not run and
    // the text stays as it is.
    for (auto p = static_cast<uint32_t>(start); p < static_cast<uint32_t>(len);) {
        if (MatchAt(sub, subLen, noCase, static_cast<int>(p))) {
            hits.push_back(static_cast<int>(p));
            p += subLen; // replaced text is never scanned again
        } else {
            ++p;
        }
    }
    if (hits.empty())
        return *this;
    const Chaine replacement(repl); // stays valid if repl is this very text
    const int replLen = replacement.GetLength();
    // With equal lengths no later hit shifts, so the collected positions stay valid while the
    // bytes are overwritten in place.
    if (replLen == subLen) {
        SetBlock(UnshareBlock(Header()));
        for (int p : hits)
            std::memcpy(m_text + p, replacement.m_text, replLen);
        return *this;
    }
    // Each hit changes the length by replLen - subLen, which may be negative. Replacing "," by ";
    // " in "a,b,c" needs 5 + 2 * (2 - 1) = 7 bytes.
    Chaine result = NewText(len + static_cast<int>(hits.size()) * (replLen - subLen));
    char* out = result.m_text;
    int from = 0;
    for (int p : hits) {
        std::memcpy(out, m_text + from, p - from);
        out += p - from;
        std::memcpy(out, replacement.m_text, replLen);
        out += replLen;
        from = p + subLen;
    }
    // What follows the last hit is copied here; the loop copies only the stretch before each hit.
    std::memcpy(out, m_text + from, len - from);
    *this = std::move(result);
    return *this;
}

// Returns where the match was found, or -1 for no match or an empty sub. An empty repl deletes the
// match.
int Chaine::ReplaceFirst(const Chaine& sub, const Chaine& repl, bool noCase, int start) {
    if (sub.IsEmpty())
        return -1;
    const int p = Find(sub, noCase, start);
    if (p >= 0)
        Splice(p, sub.GetLength(), repl);
    return p;
}

Chaine& Chaine::RemoveAll(const Chaine& sub, bool noCase, int start) {
    const int len = GetLength();
    const int subLen = sub.GetLength();
    if (subLen == 0)
        return *this;
    // Searching first lets a text without a match return before its block is unshared.
    const int first = Find(sub, noCase, start);
    if (first < 0)
        return *this;
    const Chaine removed(sub); // stays valid if sub is this very text
    SetBlock(UnshareBlock(Header()));
    int w = first;
    for (int r = first; r <= len;) {
        if (r < len && MatchAt(removed, subLen, noCase, r)) {
            r += subLen;
        } else {
            m_text[w++] = m_text[r++]; // the NUL is copied last
        }
    }
    Header()->length = w;
    return *this;
}

Chaine& Chaine::RemoveAll(const Chaine& sub) {
    return RemoveAll(sub, false, 0);
}

// Keeps, in place, the characters for which keep(previous character, character) holds; the
// first character's previous one is NUL. Nothing is unshared when everything is kept.
template <class Keep> static void FilterChars(Chaine& text, Keep keep) {
    const int len = text.GetLength();
    char* buf = nullptr; // set at the first character dropped
    int w = 0;
    char previous = 0;
    for (int r = 0; r < len; ++r) {
        // Before the first drop, characters come from the untouched text; afterwards they come
        // from the buffer. The write position w never passes r, so a character is read before
        // anything can overwrite it.
        const char c = buf ? buf[r] : text.GetAt(r);
        const bool kept = keep(previous, c);
        // The predecessor is the one in the original text, even if it was dropped. That is what
        // lets CollapseRuns reduce "---" to "-".
        previous = c;
        if (buf && kept) {
            buf[w++] = c;
        } else if (!buf && !kept) {
            buf = text.GetBuffer(0);
            w = r;
        }
    }
    if (buf)
        text.SetLength(w);
}

Chaine& Chaine::Remove(char c) {
    FilterChars(*this, [c](char, char ch) { return ch != c; });
    return *this;
}

Chaine& Chaine::RemoveChars(const Chaine& set) {
    // The flags are taken from set before the text changes, so set may be this very text.
    const Membership members = MembersOf(set);
    FilterChars(*this, [&](char, char ch) { return !Member(members, ch); });
    return *this;
}

Chaine& Chaine::KeepChars(const Chaine& set) {
    const Membership members = MembersOf(set);
    FilterChars(*this, [&](char, char ch) { return Member(members, ch); });
    return *this;
}

Chaine& Chaine::KeepAlphanumeric() {
    FilterChars(*this, [](char, char ch) { return IsAlphanumeric(ch); });
    return *this;
}

Chaine& Chaine::CollapseRuns(char c) {
    // Only a c that follows a c goes; the first character never does, even when c is NUL.
    bool first = true;
    FilterChars(*this, [c, &first](char previous, char ch) {
        const bool kept = first || ch != c || previous != c;
        first = false;
        return kept;
    });
    return *this;
}

Chaine Chaine::RemoveCR() const {
    Chaine copy(*this);
    return copy.Remove('\r');
}

Chaine Chaine::ToCrLf() const {
    const int len = GetLength();
    int added = 0;
    // Only a line feed without a carriage return before it needs one, so repeating the conversion
    // adds nothing. "a\nb\r\nc" grows by one byte, and a lone carriage return stays as it is.
    for (int i = 0; i < len; ++i)
        added += m_text[i] == '\n' && (i == 0 || m_text[i - 1] != '\r');
    if (added == 0)
        return *this;
    Chaine result = NewText(len + added);
    char* out = result.m_text;
    // This must use the same condition as the count above, as the result has room for exactly that
    // many extra bytes.
    for (int i = 0; i < len; ++i) {
        if (m_text[i] == '\n' && (i == 0 || m_text[i - 1] != '\r'))
            *out++ = '\r';
        *out++ = m_text[i];
    }
    return result;
}

// ----- Trimming -----

Chaine& Chaine::TrimLeft(char c) {
    int n = 0;
    while (n < GetLength() && m_text[n] == c)
        ++n;
    if (n > 0)
        *this = Mid(n);
    return *this;
}

Chaine& Chaine::TrimRight(char c) {
    int n = GetLength();
    while (n > 0 && m_text[n - 1] == c)
        --n;
    if (n < GetLength())
        *this = Left(n);
    return *this;
}

Chaine& Chaine::TrimLeft(const Chaine& set) {
    const Membership members = MembersOf(set);
    int n = 0;
    // A NUL ends the trimming even if set contains one; TrimRight with a set follows the same
    // rule. The versions for a single character have no such stop.
    while (n < GetLength() && m_text[n] != 0 && Member(members, m_text[n]))
        ++n;
    if (n > 0)
        *this = Mid(n);
    return *this;
}

Chaine& Chaine::TrimRight(const Chaine& set) {
    const Membership members = MembersOf(set);
    int n = GetLength();
    while (n > 0 && m_text[n - 1] != 0 && Member(members, m_text[n - 1]))
        --n;
    if (n < GetLength())
        *this = Left(n);
    return *this;
}

// ----- Quoting -----

Chaine& Chaine::Quote(char q) {
    const int len = GetLength();
    int doubled = 0;
    for (int i = 0; i < len; ++i)
        doubled += m_text[i] == q;
    // Room for the text, one extra byte per inner quote and the two outer ones: a"b needs 3 + 1 +
    // 2 = 6 bytes and becomes "a""b".
    Chaine result = NewText(len + doubled + 2);
    char* out = result.m_text;
    *out++ = q;
    for (int i = 0; i < len; ++i) {
        if (m_text[i] == q)
            *out++ = q;
        *out++ = m_text[i];
    }
    *out = q;
    *this = std::move(result);
    return *this;
}

Chaine& Chaine::Unquote(char q) {
    const int len = GetLength();
    // A quoted empty text needs its own case, because the loop below would read the two quotes as
    // a doubled one and leave a single quote.
    if (len == 2 && m_text[0] == q && m_text[1] == q)
        return Empty();
    if (!ContainsChar(q))
        return *this;
    SetBlock(UnshareBlock(Header()));
    int w = 0;
    // A quote without another one right after it is dropped wherever it stands, not just at the
    // ends. In "a""b" the outer two go and the inner pair leaves one, giving a"b. On a pair, r
    // moves twice, so the second quote is not looked at again.
    for (int r = 0; r < len; ++r) {
        if (m_text[r] != q)
            m_text[w++] = m_text[r];
        else if (r + 1 < len && m_text[r + 1] == q)
            m_text[w++] = m_text[r++]; // a doubled quote stands for one
    }
    SetLength(w);
    return *this;
}
