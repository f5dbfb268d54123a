#include "crm/letters/RtfJoiner.h"

#include <string_view>

namespace tx::crm {

namespace {

// The end of the group opening at `open` (just after its closing brace); escaped braces and
// backslashes do not count.
int EndOfGroup(const Chaine& text, int open) {
    int depth = 0;
    for (int i = open; i < text.GetLength(); ++i) {
        const char c = text.GetAt(i);
        if (c == '\\') {
            ++i;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return text.GetLength();
}

// A group of the header: font, colour and style tables, document information and the
// destinations marked "\*".
bool IsHeaderGroup(const Chaine& text, int open) {
    const std::string_view rest(text.c_str() + open + 1, size_t(text.GetLength() - open - 1));
    for (const std::string_view word : {"\\fonttbl", "\\colortbl", "\\stylesheet", "\\info", "\\*",
                                        "\\listtable", "\\listoverridetable"})
        if (rest.substr(0, word.size()) == word)
            return true;
    return false;
}

// The position after the control word at `at` and its delimiting blank.
int AfterControlWord(const Chaine& text, int at) {
    int i = at + 1;
    while (i < text.GetLength() &&
           ((text.GetAt(i) >= 'a' && text.GetAt(i) <= 'z') || text.GetAt(i) == '-' ||
            (text.GetAt(i) >= '0' && text.GetAt(i) <= '9')))
        ++i;
    return i < text.GetLength() && text.GetAt(i) == ' ' ? i + 1 : i;
}

} // namespace

Chaine RtfBody(const Chaine& document) {
    if (!document.IsRtf())
        return document;
    int at = document.Find("{\\rtf") + 1;
    at = AfterControlWord(document, at);
    for (;;) {
        while (at < document.GetLength() &&
               (document.GetAt(at) == '\r' || document.GetAt(at) == '\n'))
            ++at;
        if (at >= document.GetLength())
            break;
        if (document.GetAt(at) == '{' && IsHeaderGroup(document, at)) {
            at = EndOfGroup(document, at);
        } else if (document.GetAt(at) == '\\' && at + 1 < document.GetLength() &&
                   document.GetAt(at + 1) >= 'a' && document.GetAt(at + 1) <= 'z') {
            at = AfterControlWord(document, at);
        } else {
            break;
        }
    }
    const int close = document.ReverseFindChar('}');
    return close > at ? document.Mid(at, close - at) : Chaine();
}

void RtfJoiner::Append(const Chaine& document) {
    if (m_open.IsEmpty()) {
        const int close = document.IsRtf() ? document.ReverseFindChar('}') : -1;
        m_open = close > 0 ? document.Left(close) : Chaine("{\\rtf1\\ansi ") + document;
        return;
    }
    m_open += Chaine("\\page\r\n") + RtfBody(document);
}

Chaine RtfJoiner::Document() const {
    return m_open.IsEmpty() ? m_open : m_open + "}";
}

} // namespace tx::crm
