// Chaine delimited fields that change the text, quote-aware fields, lines and word wrapping.
#include "core/Chaine.h"

#include <cstring>

namespace {

// Position of the n-th (n >= 1) occurrence of sep among the characters, or -1.
int NthChar(const Chaine& text, char sep, int n, bool noCase) {
    int p = -1;
    for (int i = 0; i < n; ++i) {
        p = text.FindChar(sep, noCase, p + 1);
        if (p < 0 || p >= text.GetLength())
            return -1;
    }
    return p;
}

// Position of the n-th (n >= 1) occurrence of sep, each search resuming after the previous one.
int NthSub(const Chaine& text, const Chaine& sep, int n, bool noCase) {
    int p = 0;
    for (int i = 0; i < n; ++i) {
        const int from = i == 0 ? 0 : p + sep.GetLength();
        p = text.Find(sep, noCase, from);
        if (p < 0)
            return -1;
    }
    return p;
}

// In a quoted section, the character at i either closes it or, doubled, stands for one quote
// and keeps it open (i then steps over the pair). Whether the section goes on.
bool StaysQuoted(const char* text, int len, int& i, char quote, bool noCase) {
    if (!CharsEqual(text[i], quote, noCase))
        return true;
    if (i + 1 < len && CharsEqual(text[i + 1], quote, noCase)) {
        ++i;
        return true;
    }
    return false;
}

// Makes value the field n, the separator being found at sepPos (-1 when there are fewer than
// n separators) and being sepLen long.
void PutField(Chaine& text, const Chaine& sep, int n, const Chaine& value, int sepPos) {
    if (text.IsEmpty()) {
        text = value;
    } else if (n == 0) {
        text = value + sep + text;
    } else if (n < 0 || sepPos < 0) {
        text += sep;
        text += value;
    } else {
        text.Insert(sepPos + sep.GetLength(), value + sep);
    }
}

// Takes field n out of text, given where it starts and where its closing separator lies
// (-1 for none) and that separator's length.
Chaine TakeField(Chaine& text, int start, int sepPos, int sepLen) {
    if (sepPos < 0) {
        // The last field goes alone: the separator before it stays.
        Chaine field = text.Mid(start);
        text = text.Left(start);
        return field;
    }
    Chaine field = text.Mid(start, sepPos - start);
    text.Delete(start, sepPos + sepLen - start);
    return field;
}

} // namespace

// ----- Fields that change the text -----

Chaine& Chaine::InsertField(char sep, int n, const Chaine& value, bool noCase) {
    PutField(*this, Chaine(sep, 1), n, value, n > 0 ? NthChar(*this, sep, n, noCase) : -1);
    return *this;
}

Chaine& Chaine::InsertField(const Chaine& sep, int n, const Chaine& value, bool noCase) {
    const Chaine separator(sep); // sep may be this very text
    PutField(*this, separator, n, value, n > 0 ? NthSub(*this, separator, n, noCase) : -1);
    return *this;
}

Chaine& Chaine::AppendField(char sep, const Chaine& value) {
    return AppendField(Chaine(sep, 1), value);
}

Chaine& Chaine::AppendField(const Chaine& sep, const Chaine& value) {
    if (IsEmpty())
        return *this = value;
    const Chaine appended(value); // value may be this very text
    *this += sep;
    return *this += appended;
}

Chaine& Chaine::InsertLine(int n, const Chaine& line) {
    const int lf = n > 0 ? NthChar(*this, '\n', n, false) : -1;
    if (IsEmpty())
        return *this = line;
    if (n == 0)
        return *this = line + ChaineCrLf + *this;
    if (n < 0 || lf < 0) {
        const Chaine appended(line);
        *this += ChaineCrLf;
        return *this += appended;
    }
    return Insert(lf + 1, line + ChaineCrLf);
}

Chaine Chaine::CutField(char sep, int n, bool noCase) {
    if (n < 0)
        return EmptyChaine;
    int start = 0;
    if (n > 0) {
        const int p = NthChar(*this, sep, n, noCase);
        if (p < 0)
            return EmptyChaine;
        start = p + 1;
    }
    int next = FindChar(sep, noCase, start);
    if (next >= GetLength())
        next = -1;
    if (n == 0 && next < 0) {
        Chaine whole = *this;
        Empty();
        return whole;
    }
    return TakeField(*this, start, next, 1);
}

Chaine Chaine::CutField(const Chaine& sep, int n, bool noCase) {
    if (n < 0)
        return EmptyChaine;
    const Chaine separator(sep);
    const int sepLen = separator.GetLength();
    int start = 0;
    if (n > 0) {
        const int p = NthSub(*this, separator, n, noCase);
        if (p < 0)
            return EmptyChaine;
        start = p + sepLen;
    }
    const int next = Find(separator, noCase, start);
    if (n == 0 && next < 0) {
        Chaine whole = *this;
        Empty();
        return whole;
    }
    return TakeField(*this, start, next, sepLen);
}

Chaine Chaine::CutAfterLastChar(char c, bool noCase) {
    const int p = ReverseFindChar(c, noCase);
    if (p < 0 || p >= GetLength()) {
        Chaine whole = *this;
        Empty();
        return whole;
    }
    Chaine tail = Mid(p + 1);
    *this = Left(p);
    return tail;
}

Chaine Chaine::CutAfterLast(const Chaine& sep, bool noCase) {
    const Chaine separator(sep);
    const int p = ReverseFind(separator, noCase);
    if (p < 0) {
        Chaine whole = *this;
        Empty();
        return whole;
    }
    Chaine tail = Mid(p + separator.GetLength());
    *this = Left(p);
    return tail;
}

Chaine Chaine::CutBeforeFirst(int p) {
    if (p < 0 || p >= GetLength()) {
        Chaine whole = *this;
        Empty();
        return whole;
    }
    Chaine head = Left(p);
    Delete(0, p); // the opening stays first
    return head;
}

Chaine Chaine::CutNestedField(char open, char close, int n, bool noCase) {
    if (n == 0)
        return CutBeforeFirst(FindChar(open, noCase, 0));
    int start = 0, end = 0;
    if (n < 0 || !LocateNested(open, close, n, noCase, start, end))
        return EmptyChaine;
    Chaine section = Mid(start, end - start);
    Delete(start - 1, end - start + 2);
    return section;
}

Chaine Chaine::CutNestedField(const Chaine& open, const Chaine& close, int n, bool noCase) {
    const Chaine opening(open);
    const Chaine closing(close);
    if (n == 0)
        return CutBeforeFirst(Find(opening, noCase, 0));
    int start = 0, end = 0;
    if (n < 0 || !LocateNested(opening, closing, n, noCase, start, end))
        return EmptyChaine;
    Chaine section = Mid(start, end - start);
    const int from = start - opening.GetLength();
    Delete(from, end + closing.GetLength() - from);
    return section;
}

Chaine Chaine::CutLine(int n) {
    Chaine line = CutField('\n', n);
    line.TrimRight('\r');
    line.TrimLeft('\r');
    return line;
}

// ----- Quote-aware fields -----

// The scan goes through the terminating NUL as well.
int Chaine::FindCharOutsideQuotes(char c, char quote, bool noCase, int start) const noexcept {
    if (start < 0)
        return -1;
    const int end = static_cast<int>(Header()->length);
    bool quoted = false;
    for (int i = start; i < end; ++i) {
        const char ch = m_text[i];
        if (quoted) {
            quoted = StaysQuoted(m_text, end, i, quote, noCase);
        } else if (CharsEqual(ch, c, noCase)) {
            return i;
        } else if (CharsEqual(ch, quote, noCase)) {
            quoted = true;
        }
    }
    return -1;
}

Chaine Chaine::FieldOutsideQuotes(char sep, char quote, int n, bool noCase, bool toEnd) const {
    if (n < 0)
        return EmptyChaine;
    const int len = GetLength();
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const int p = FindCharOutsideQuotes(sep, quote, noCase, start);
        if (p < 0 || p >= len)
            return EmptyChaine;
        start = p + 1;
    }
    if (n > 0 && toEnd)
        return Mid(start);
    int next = FindCharOutsideQuotes(sep, quote, noCase, start);
    if (next < 0 || next > len)
        next = len;
    return Mid(start, next - start);
}

Chaine Chaine::NthGroup(char open, char close, int n, char quote, bool noCase) const {
    if (n == 0) {
        const int p = FindCharOutsideQuotes(open, quote, noCase, 0);
        return p < 0 ? *this : Left(p);
    }
    if (n < 0)
        return EmptyChaine;
    const int len = GetLength();
    bool quoted = false;
    int depth = 0;
    int start = 0;
    for (int i = 0; i < len; ++i) {
        const char c = m_text[i];
        if (quoted) {
            quoted = StaysQuoted(m_text, len, i, quote, noCase);
        } else if (CharsEqual(c, open, noCase)) {
            if (depth++ == 0)
                start = i + 1;
        } else if (depth > 0 && CharsEqual(c, close, noCase)) {
            if (--depth == 0 && --n == 0)
                return Mid(start, i - start);
        } else if (CharsEqual(c, quote, noCase)) {
            quoted = true;
        }
    }
    return EmptyChaine;
}

int Chaine::CountCharOutsideQuotes(char c, char quote, bool noCase) const noexcept {
    const int len = GetLength();
    int count = 0;
    for (int p = FindCharOutsideQuotes(c, quote, noCase, 0); p >= 0 && p < len;
         p = FindCharOutsideQuotes(c, quote, noCase, p + 1))
        ++count;
    return count;
}

int Chaine::CountGroups(char open, char quote, bool noCase) const noexcept {
    return IsEmpty() ? 0 : CountCharOutsideQuotes(open, quote, noCase) + 1;
}

int Chaine::CountOutsideQuotes(const Chaine& sub, char quote, bool noCase) const noexcept {
    const int len = GetLength();
    const int subLen = sub.GetLength();
    if (subLen == 0)
        return 0;
    bool quoted = false;
    int count = 0;
    for (int i = 0; i < len; ++i) {
        const char c = m_text[i];
        if (quoted) {
            quoted = StaysQuoted(m_text, len, i, quote, noCase);
            continue;
        }
        count += MatchAt(sub, subLen, noCase, i);
        quoted = CharsEqual(c, quote, noCase);
    }
    return count;
}

// ----- Lines and wrapping -----

Chaine& Chaine::WordWrap(int width) {
    if (width <= 0)
        return *this;
    Chaine rest(*this);
    Chaine out;
    while (!rest.IsEmpty()) {
        const Chaine line = rest.CutLine(0);
        const int len = line.GetLength();
        int a = 0;
        while (len - a > width) {
            const int blank = line.Mid(a, width).ReverseFindChar(' ');
            if (blank >= 0) {
                out += line.Mid(a, blank);
                a += blank + 1; // the blank is dropped
            } else {
                out += line.Mid(a, width);
                a += width;
            }
            out += ChaineCrLf;
        }
        out += line.Mid(a);
        out += ChaineCrLf;
    }
    return *this = out;
}

Chaine Chaine::ApplyMask(const Chaine& mask, char fill, bool rightAlign) const {
    const int len = GetLength();
    const int maskLen = mask.GetLength();
    int places = 0;
    for (int i = 0; i < maskLen; ++i) {
        if (mask.m_text[i] == '\\')
            ++i;
        else if (mask.m_text[i] == '_')
            ++places;
    }
    // Place k (0-based) receives the character at k - offset when that lies inside the text.
    const int offset = rightAlign ? places - len : 0;
    Chaine out;
    int place = 0;
    for (int i = 0; i < maskLen; ++i) {
        // Without a fill, left alignment ends the output with the last character placed.
        if (fill == 0 && !rightAlign && place >= len)
            break;
        char c = mask.m_text[i];
        if (c == '\\') {
            if (++i >= maskLen)
                break;
            c = mask.m_text[i];
        } else if (c == '_') {
            const int k = place++ - offset;
            if (k >= 0 && k < len) {
                out += m_text[k];
                continue;
            }
            if (fill != 0)
                out += fill;
            continue;
        }
        // Without a fill, right alignment starts at the first place that gets a character.
        if (fill == 0 && rightAlign && place <= offset)
            continue;
        out += c;
    }
    return out;
}
