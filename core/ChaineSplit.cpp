// Chaine and arrays of texts: joining an array into one text and splitting a text into one.
#include "core/Chaine.h"
#include "core/ChaineCharSet.h"
#include "core/Tableau.h"

#include <cstring>

namespace {

// Joins the items with sep between two of them, each passed through prepare first.
template <class Prepare>
Chaine JoinItems(const Chaine& sep, const PTableau<Chaine>& items, Prepare prepare) {
    // The result is built apart and assigned by Join only once complete, so sep or an item may be
    // the very text that Join replaces. An empty array gives an empty text.
    Chaine out;
    for (int i = 0, n = items.GetSize(); i < n; ++i) {
        if (i > 0)
            out += sep;
        out += prepare(items[i]);
    }
    return out;
}

Chaine Quoted(const Chaine& item, char quote) {
    // Quote changes the text it is called on, so it gets a copy and the caller's item stays as it
    // was.
    Chaine copy(item);
    return copy.Quote(quote);
}

// The pieces of text between the positions next(from) returns (-1 when there is none), each
// separator being sepLen long.
template <class Next> PTableau<Chaine> SplitBy(const Chaine& text, int sepLen, Next next) {
    // With sepLen 1, "a,,b" is cut at 1 and 2 into "a", "" and "b": n separators give n + 1
    // pieces, empty ones included. A separator at the end leaves from equal to the text's length,
    // so next must accept that position. sepLen must be above 0, or from would stay on the same
    // separator forever.
    PTableau<Chaine> pieces;
    int from = 0;
    for (int p = next(0); p >= 0; p = next(from)) {
        pieces.Add(text.Mid(from, p - from));
        from = p + sepLen;
    }
    pieces.Add(text.Mid(from));
    return pieces;
}

} // namespace

// ----- Joining -----

Chaine& Chaine::Join(char sep, const PTableau<Chaine>& items) {
    return Join(Chaine(sep, 1), items);
}

Chaine& Chaine::Join(const Chaine& sep, const PTableau<Chaine>& items) {
    // The return type is spelled out because a deduced one would copy each item.
    return *this = JoinItems(sep, items, [](const Chaine& item) -> const Chaine& { return item; });
}

Chaine& Chaine::Join(char sep, const PTableau<Chaine>& items, char quote) {
    return Join(Chaine(sep, 1), items, quote);
}

Chaine& Chaine::Join(const Chaine& sep, const PTableau<Chaine>& items, char quote) {
    return *this =
               JoinItems(sep, items, [quote](const Chaine& item) { return Quoted(item, quote); });
}

// ----- Splitting -----

PTableau<Chaine> Chaine::Split(char sep, bool noCase) const {
    // Without this test SplitBy would return one empty piece; here an empty text gives an empty
    // array.
    if (IsEmpty())
        return {};
    const int len = GetLength();
    return SplitBy(*this, 1, [&](int from) {
        // A position at or past the length counts as not found and becomes the -1 that ends
        // SplitBy.
        const int p = FindChar(sep, noCase, from);
        return p < len ? p : -1;
    });
}

PTableau<Chaine> Chaine::Split(const Chaine& sep, bool noCase) const {
    if (sep.IsEmpty()) {
        // An empty separator never advances: the text stays whole.
        PTableau<Chaine> whole;
        whole.Add(*this);
        return whole;
    }
    return SplitBy(*this, sep.GetLength(), [&](int from) { return Find(sep, noCase, from); });
}

PTableau<Chaine> Chaine::SplitLines() const {
    PTableau<Chaine> lines = Split('\n');
    if (lines.IsEmpty()) {
        // Split returns nothing for an empty text, but callers here get at least one line.
        lines.Add(*this);
    } else if (lines.GetSize() > 1) {
        // "a\r\nb" is first cut into "a\r" and "b", then trimmed. A text without '\n' skips this
        // and keeps its '\r'.
        for (int i = 0; i < lines.GetSize(); ++i)
            lines[i].TrimLeft('\r').TrimRight('\r');
    }
    return lines;
}

PTableau<Chaine> Chaine::SplitOutsideQuotes(char sep, char quote, bool noCase, bool unquote) const {
    const int len = GetLength();
    // Unlike Split by a character, an empty text gives one empty piece here.
    PTableau<Chaine> pieces = SplitBy(*this, 1, [&](int from) {
        const int p = FindCharOutsideQuotes(sep, quote, noCase, from);
        return p < len ? p : -1;
    });
    // Quotes come off only after the cutting, since they decide which separators count.
    if (unquote)
        for (int i = 0; i < pieces.GetSize(); ++i)
            pieces[i].Unquote(quote);
    return pieces;
}

// The third argument is unquote here, not noCase; case always matters in this form.
PTableau<Chaine> Chaine::SplitOutsideQuotes(char sep, char quote, bool unquote) const {
    return SplitOutsideQuotes(sep, quote, false, unquote);
}

// Runs of separators count as one, so no token is empty: with "," the text ",a,,b," gives "a" and
// "b".
PTableau<Chaine> Chaine::Tokenize(const char* separators) const {
    const tx::core::Membership isSeparator = tx::core::MembersOf(separators);
    PTableau<Chaine> tokens;
    const int len = GetLength();
    for (int i = 0; i < len;) {
        while (i < len && tx::core::Member(isSeparator, m_text[i]))
            ++i;
        const int start = i;
        while (i < len && !tx::core::Member(isSeparator, m_text[i]))
            ++i;
        // Separators at the end of the text leave start at len, with no token to add.
        if (i > start)
            tokens.Add(Mid(start, i - start));
    }
    return tokens;
}

PTableau<Chaine> Chaine::SplitEvery(int n) const {
    PTableau<Chaine> pieces;
    if (n <= 0) {
        // A piece size that would never advance keeps the text whole.
        if (!IsEmpty())
            pieces.Add(*this);
        return pieces;
    }
    // Seven characters with n = 3 start pieces at 0, 3 and 6, the last one holding a single
    // character.
    for (int p = 0, len = GetLength(); p < len; p += n)
        pieces.Add(Mid(p, n));
    return pieces;
}

// Pieces are appended to out, which is not cleared first. A width of 0 takes all that is left and
// a negative one is skipped: "abcdefgh" with {3, -1, 0} adds "abc" and "defgh" and returns 8.
// Widths left once the text is used up add nothing, so out may gain fewer than count pieces.
int Chaine::SplitWidths(const int* widths, int count, PTableau<Chaine>& out) const {
    const int len = GetLength();
    int pos = 0;
    for (int i = 0; i < count && pos < len; ++i) {
        const int w = widths[i];
        if (w > 0) {
            out.Add(Mid(pos, w));
            pos += w;
        } else if (w == 0) {
            out.Add(Mid(pos));
            pos = len;
        }
    }
    // This can exceed the length: a single width of 10 on four characters returns 10.
    return pos;
}

PTableau<Chaine> Chaine::SplitWidths(const int* widths, int count) const {
    PTableau<Chaine> pieces;
    SplitWidths(widths, count, pieces);
    return pieces;
}

// The pieces are taken before the text is shortened: "abcdef" with {2, 1} returns "ab" and "c" and
// leaves "def".
PTableau<Chaine> Chaine::CutWidths(const int* widths, int count) {
    PTableau<Chaine> pieces;
    const int consumed = SplitWidths(widths, count, pieces);
    if (consumed > 0)
        Delete(0, consumed);
    return pieces;
}
