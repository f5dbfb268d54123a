// Wildcard patterns: '?' any character, '#' a digit, '*' any run, "[set]" and "[!set]" one
// character of (or not of) a set, and a backquote that makes the next character literal.
//
// Each '*' tries the positions of the text from the nearest on, so that it takes the shortest
// run that lets the rest of the pattern match, and the texts its stars took are the captures.
// Failed attempts are remembered per star (see FailedFrom), so a pattern of many stars against
// a long text costs about (pattern length x text length) steps instead of exponentially many.
#include "core/Wildcard.h"

#include "core/Tableau.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

char Fold(char c, bool noCase) {
    return noCase ? ToUpperChar(c) : c;
}

// Whether c belongs to the set that starts just after '[' (and '!'), and where the set ends
// (past its ']', or at the end of the pattern when it is not closed).
bool MatchSet(const char* set, char c, bool noCase, const char** end) {
    const auto tested = static_cast<signed char>(Fold(c, noCase));
    bool any = true;
    bool found = false;
    const char* p = set;
    while (*p != '\0' && *p != ']') {
        any = false;
        char low = *p;
        if (low == '`' && p[1] != '\0' && p[1] != ']')
            low = *++p;
        else if (low == '`')
            break;
        ++p;
        if (*p == '-' && p[1] != ']' && p[1] != '\0') {
            ++p;
            char high = *p;
            if (high == '`' && p[1] != '\0' && p[1] != ']')
                high = *++p;
            ++p;
            const auto lo = static_cast<signed char>(Fold(low, noCase));
            const auto hi = static_cast<signed char>(Fold(high, noCase));
            if (tested >= lo && tested <= hi)
                found = true;
        } else if (static_cast<signed char>(Fold(low, noCase)) == tested) {
            found = true;
        }
    }
    while (*p != '\0' && *p != ']')
        ++p;
    *end = *p == ']' ? p + 1 : p;
    return any || found;
}

class Matcher {
public:
    Matcher(const char* text, const char* pattern, bool noCase, bool wholeText)
        : m_text(text), m_pattern(pattern), m_noCase(noCase), m_wholeText(wholeText) {}

    int Match(const char* text, const char* pattern, PTableau<Chaine>* captures) {
        int count = 0;
        while (*text != '\0' && *pattern != '\0') {
            const char element = *pattern;
            if (element == '*')
                return MatchStar(text, pattern, count, captures);
            const char* next = pattern + 1;
            bool accepted;
            switch (element) {
            case '#':
                accepted = *text >= '0' && *text <= '9';
                break;
            case '?':
                accepted = true;
                break;
            case '[': {
                bool negate = *next == '!';
                if (negate)
                    ++next;
                const char* setStart = next;
                accepted = MatchSet(setStart, *text, m_noCase, &next);
                const bool empty = *setStart == ']' || *setStart == '\0';
                if (negate && !empty)
                    accepted = !accepted;
                break;
            }
            case '`':
                if (*next == '\0') {
                    accepted = true;
                } else {
                    accepted = CharsEqual(*text, *next, m_noCase);
                    ++next;
                }
                break;
            default:
                accepted = CharsEqual(*text, element, m_noCase);
                break;
            }
            if (!accepted)
                return 0;
            ++text;
            pattern = next;
            ++count;
        }
        if (*pattern == '\0')
            return !m_wholeText || *text == '\0' ? count : 0;
        return pattern[0] == '*' && pattern[1] == '\0' ? count : 0;
    }

private:
    int MatchStar(const char* text, const char* pattern, int count, PTableau<Chaine>* captures) {
        if (pattern[1] == '\0') {
            const int rest = static_cast<int>(std::strlen(text));
            if (captures)
                captures->InsertAt(0, Chaine(text, rest));
            return count + rest;
        }
        while (*pattern == '*')
            ++pattern;
        if (*text == '\0')
            return 0;
        size_t& failedFrom = FailedFrom(pattern);
        const auto start = static_cast<size_t>(text - m_text);
        for (const char* q = text; *q != '\0'; ++q) {
            if (static_cast<size_t>(q - m_text) >= failedFrom)
                break;
            const int r = Match(q, pattern, captures);
            if (r != 0) {
                if (captures)
                    captures->InsertAt(0, Chaine(text, static_cast<int>(q - text)));
                return count + static_cast<int>(q - text) + r;
            }
        }
        failedFrom = std::min(failedFrom, start);
        return 0;
    }

    // The rest of the pattern after a star either matches the text from some position on or
    // not, so once every position from p on has failed, every later start fails too: each star
    // keeps the lowest such p, and no position is tried twice for the same star.
    size_t& FailedFrom(const char* afterStar) {
        if (m_afterStars.empty()) {
            for (size_t i = 1; m_pattern[i - 1] != '\0'; ++i)
                if (m_pattern[i - 1] == '*' && m_pattern[i] != '*')
                    m_afterStars.push_back(i);
            m_failedFrom.assign(m_afterStars.size(), SIZE_MAX);
        }
        const auto offset = static_cast<size_t>(afterStar - m_pattern);
        const auto it = std::lower_bound(m_afterStars.begin(), m_afterStars.end(), offset);
        return m_failedFrom[static_cast<size_t>(it - m_afterStars.begin())];
    }

    const char* m_text;
    const char* m_pattern;
    bool m_noCase;
    bool m_wholeText;
    std::vector<size_t> m_afterStars;
    std::vector<size_t> m_failedFrom;
};

} // namespace

int MatchWildcard(const char* text, const char* pattern, bool noCase, bool wholeText,
                  PTableau<Chaine>* captures) {
    if (text == nullptr || pattern == nullptr)
        return 0;
    Matcher matcher(text, pattern, noCase, wholeText);
    return matcher.Match(text, pattern, captures);
}

bool Chaine::MatchesWildcardAt(const Chaine& pattern, int pos) const {
    return pos >= 0 && pos <= GetLength() &&
           MatchWildcard(c_str() + pos, pattern, false, true, nullptr) != 0;
}

bool Chaine::MatchesWildcardAtNoCase(const Chaine& pattern, int pos) const {
    return pos >= 0 && pos <= GetLength() &&
           MatchWildcard(c_str() + pos, pattern, true, true, nullptr) != 0;
}

namespace {

// The first position from start (up to the text's NUL) where pattern matches a beginning of
// the text, or -1; count receives the matched length. One matcher serves every position, so
// what failed from one start is not tried again from the next.
int FindFirst(const Chaine& text, const Chaine& pattern, int start, bool noCase, int& count,
              PTableau<Chaine>* captures) {
    const char* data = text.c_str();
    const int end = static_cast<int>(std::strlen(data));
    Matcher matcher(data, pattern, noCase, false);
    for (int p = start < 0 ? 0 : start; p <= end; ++p) {
        if (captures)
            captures->RemoveAll();
        count = matcher.Match(data + p, pattern, captures);
        if (count != 0)
            return p;
    }
    if (captures)
        captures->RemoveAll();
    return -1;
}

} // namespace

Chaine Chaine::FindWildcard(const Chaine& pattern, int& pos, int start, bool noCase) const {
    int count = 0;
    pos = FindFirst(*this, pattern, start, noCase, count, nullptr);
    return pos < 0 ? Chaine() : Mid(pos, count);
}

Chaine Chaine::FindWildcard(const Chaine& pattern, int& pos, int start, bool noCase,
                            PTableau<Chaine>& captures) const {
    int count = 0;
    pos = FindFirst(*this, pattern, start, noCase, count, &captures);
    return pos < 0 ? Chaine() : Mid(pos, count);
}

int Chaine::FindWildcardPos(const Chaine& pattern, int start, bool noCase) const {
    int pos = -1;
    FindWildcard(pattern, pos, start, noCase);
    return pos;
}

PTableau<Chaine> Chaine::WildcardCaptures(const Chaine& pattern, int start, bool noCase) const {
    PTableau<Chaine> captures;
    int pos = -1;
    FindWildcard(pattern, pos, start, noCase, captures);
    return captures;
}

int Chaine::FindWildcardCapture(const Chaine& pattern, Chaine& firstCapture, int start,
                                bool noCase) const {
    PTableau<Chaine> captures;
    int pos = -1;
    FindWildcard(pattern, pos, start, noCase, captures);
    firstCapture = captures.IsEmpty() ? Chaine() : captures[0];
    return pos;
}

Chaine& Chaine::EscapeWildcards() {
    Replace(Chaine("`"), Chaine("``"));
    Replace(Chaine("#"), Chaine("`#"));
    Replace(Chaine("*"), Chaine("`*"));
    Replace(Chaine("?"), Chaine("`?"));
    return Replace(Chaine("["), Chaine("`["));
}
