// Chaine extraction: pieces of a text returned as new texts (left, right, middle, before or
// after a separator, numbered fields, bracketed sections, lines).
#include "core/Chaine.h"

#include <cstring>

namespace {

// The word delimiters of WordAt.
constexpr char kWordDelimiters[] = " ,.;-:!?()";

// The text before and after the separator found at p (sepLen long); without one (p < 0), before
// is the whole text and after stays as it is.
bool SplitAround(const Chaine& text, int p, int sepLen, Chaine& before, Chaine& after) {
    if (p < 0) {
        before = text;
        return false;
    }
    // Both pieces are taken before either output is written: one may be the text itself.
    Chaine head = text.Left(p);
    Chaine tail = text.Mid(p + sepLen);
    before = std::move(head);
    after = std::move(tail);
    return true;
}

} // namespace

Chaine Chaine::Left(int n) const {
    if (n <= 0)
        return EmptyChaine;
    if (n >= GetLength())
        return *this;
    return FromBytes(m_text, n);
}

Chaine Chaine::Right(int n) const {
    const int len = GetLength();
    if (n <= 0)
        return Chaine();
    if (n >= len)
        return *this;
    return FromBytes(m_text + len - n, n);
}

Chaine Chaine::Mid(int start) const {
    const int len = GetLength();
    if (start < 0 || start >= len)
        return EmptyChaine;
    return start == 0 ? *this : FromBytes(m_text + start, len - start);
}

Chaine Chaine::Mid(int start, int count) const {
    const int len = GetLength();
    if (start < 0 || start > len || count <= 0)
        return EmptyChaine;
    if (count > len - start)
        count = len - start;
    return start == 0 && count == len ? *this : FromBytes(m_text + start, count);
}

Chaine Chaine::SpanIncluding(const Chaine& set) const {
    return Left(static_cast<int>(std::strspn(m_text, set.m_text)));
}

Chaine Chaine::SpanExcluding(const Chaine& set) const {
    return Left(static_cast<int>(std::strcspn(m_text, set.m_text)));
}

Chaine Chaine::WordAt(int start) const {
    const int len = GetLength();
    if (start < 0 || start > len)
        return EmptyChaine;
    int end = start;
    while (end < len && !std::memchr(kWordDelimiters, m_text[end], sizeof kWordDelimiters - 1))
        ++end;
    return Mid(start, end - start);
}

// ----- Numbered fields -----

Chaine Chaine::Field(char sep, int index, bool noCase, bool toEnd) const {
    if (index < 0)
        return EmptyChaine;
    int from = 0;
    for (int i = 0; i < index; ++i) {
        const int p = FindChar(sep, noCase, from);
        if (p < 0 || p >= GetLength())
            return EmptyChaine;
        from = p + 1;
    }
    if (index > 0 && toEnd)
        return Mid(from);
    const int next = FindChar(sep, noCase, from);
    return Mid(from, (next < 0 || next > GetLength() ? GetLength() : next) - from);
}

Chaine Chaine::Field(const Chaine& sep, int index, bool noCase, bool toEnd) const {
    if (index < 0)
        return EmptyChaine;
    int from = 0;
    for (int i = 0; i < index; ++i) {
        const int p = Find(sep, noCase, from);
        if (p < 0)
            return EmptyChaine;
        from = p + sep.GetLength();
    }
    if (index > 0 && toEnd)
        return Mid(from);
    const int next = Find(sep, noCase, from);
    return Mid(from, (next < 0 ? GetLength() : next) - from);
}

// ----- Bracketed sections -----

bool Chaine::LocateNested(char open, char close, int n, bool noCase, int& start, int& end) const {
    const int len = GetLength();
    int depth = 0;
    for (int i = 0; i < len; ++i) {
        if (CharsEqual(m_text[i], open, noCase)) {
            if (depth++ == 0)
                start = i + 1;
        } else if (depth > 0 && CharsEqual(m_text[i], close, noCase) && --depth == 0) {
            if (n == 1) {
                end = i;
                return true;
            }
            --n;
        }
    }
    return false;
}

bool Chaine::LocateNested(const Chaine& open, const Chaine& close, int n, bool noCase, int& start,
                          int& end) const {
    const int len = GetLength();
    const int openLen = open.GetLength();
    const int closeLen = close.GetLength();
    int depth = 0;
    for (int i = 0; i < len; ++i) {
        if (MatchAt(open, openLen, noCase, i)) {
            if (depth++ == 0)
                start = i + openLen;
        } else if (depth > 0 && MatchAt(close, closeLen, noCase, i) && --depth == 0) {
            if (n == 1) {
                end = i;
                return true;
            }
            --n;
        }
    }
    return false;
}

Chaine Chaine::NestedField(char open, char close, int n, bool noCase) const {
    if (n == 0)
        return BeforeChar(open, noCase);
    int start = 0, end = 0;
    if (n < 0 || !LocateNested(open, close, n, noCase, start, end))
        return EmptyChaine;
    return Mid(start, end - start);
}

Chaine Chaine::NestedField(const Chaine& open, const Chaine& close, int n, bool noCase) const {
    if (n == 0)
        return Before(open, noCase);
    int start = 0, end = 0;
    if (n < 0 || !LocateNested(open, close, n, noCase, start, end))
        return EmptyChaine;
    return Mid(start, end - start);
}

// ----- Before and after a separator -----

bool Chaine::SplitAtChar(char c, Chaine& before, Chaine& after, bool noCase) const {
    return SplitAround(*this, FindChar(c, noCase, 0), 1, before, after);
}

bool Chaine::SplitAt(const Chaine& sep, Chaine& before, Chaine& after, bool noCase) const {
    return SplitAround(*this, Find(sep, noCase, 0), sep.GetLength(), before, after);
}

Chaine Chaine::BeforeChar(char c, bool noCase) const {
    Chaine before, after;
    SplitAtChar(c, before, after, noCase);
    return before;
}

Chaine Chaine::Before(const Chaine& sep, bool noCase) const {
    Chaine before, after;
    SplitAt(sep, before, after, noCase);
    return before;
}

Chaine Chaine::AfterChar(char c, bool noCase) const {
    Chaine before, after;
    SplitAtChar(c, before, after, noCase);
    return after;
}

Chaine Chaine::After(const Chaine& sep, bool noCase) const {
    Chaine before, after;
    SplitAt(sep, before, after, noCase);
    return after;
}

Chaine Chaine::BeforeLastChar(char c) const {
    const int p = ReverseFindChar(c);
    return p < 0 ? *this : Left(p);
}

Chaine Chaine::BeforeLast(const Chaine& sep) const {
    const int p = ReverseFind(sep);
    return p < 0 ? EmptyChaine : Left(p);
}

Chaine Chaine::AfterLastChar(char c, bool noCase) const {
    const int p = ReverseFindChar(c, noCase);
    return p < 0 ? EmptyChaine : Mid(p + 1);
}

Chaine Chaine::AfterLast(const Chaine& sep, bool noCase) const {
    const int p = ReverseFind(sep, noCase);
    return p < 0 ? EmptyChaine : Mid(p + sep.GetLength());
}

Chaine Chaine::GetLine(int n) const {
    Chaine line = Field('\n', n);
    if (!line.IsEmpty() && line.m_text[line.GetLength() - 1] == '\r')
        line = line.Left(line.GetLength() - 1);
    return line;
}
