/*
 * Cleans and reshapes short field texts, mostly in place in buffers the caller owns. The two blank
 * normalisers share Normalized, which builds the clean text in a new string, and differ in how
 * they write it back. Address splitting instead copies into three separate line buffers through
 * CopyLine, and the remaining functions work on a single field. No state is kept between calls,
 * but the caller must give buffers of the sizes the functions count on.
 */
#include "core/FieldText.h"

#include "core/AsciiChars.h"
#include "core/CaseTables.h"
#include "core/Tableau.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

using tx::core::IsAsciiAlnum;
using tx::core::IsAsciiDigit;

namespace {

constexpr int kAddressLineWidth = 38;

bool StartsNoCase(const char* text, const char* prefix) {
    // Reading stops at the end of text, so a text shorter than the prefix is a mismatch.
    for (; *prefix; ++text, ++prefix)
        if (*text == 0 || !CharsEqual(*text, *prefix, true))
            return false;
    return true;
}

std::string Normalized(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\t')
            c = ' ';
        // A blank is dropped at the start or after another blank, so at most one can remain at the
        // end and one pop_back is enough.
        if (c == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += c;
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Copies a line of the address into its buffer, never more than one line's width.
void CopyLine(char* out, const Chaine& line) {
    const size_t n = std::min<size_t>(static_cast<size_t>(line.GetLength()), kAddressLineWidth);
    std::memcpy(out, line.c_str(), n);
    out[n] = 0;
}

} // namespace

bool IsInternetAddress(const char* text) {
    if (!text)
        return false;
    for (const char* prefix : {"http:", "www", "ftp:", "https:"})
        if (StartsNoCase(text, prefix))
            return true;
    return false;
}

bool NormalizeSpaces(Chaine& text) {
    const std::string_view old(text.c_str(), static_cast<size_t>(text.GetLength()));
    const std::string normalized = Normalized(old);
    if (normalized == old)
        return true;
    text = Chaine(normalized.data(), static_cast<int>(normalized.size()));
    return false;
}

bool NormalizeSpacesBuffer(char* text) {
    if (!text)
        return false;
    const size_t length = std::strlen(text);
    const std::string normalized = Normalized(std::string_view(text, length));
    if (normalized.size() == length && normalized == text)
        return true;
    // The clean text is no longer than the old, so strncpy writes exactly length bytes,
    // zero-filling the rest, and the old terminating zero stays in place.
    std::strncpy(text, normalized.c_str(), length);
    return false;
}

void SplitAddressLines(const char* text, char* line1, char* line2, char* line3) {
    Chaine address(text);
    PTableau<Chaine> lines = address.SplitLines();
    bool rewrap = lines.GetSize() > 3;
    for (int i = 0; i < lines.GetSize() && i < 3; ++i)
        rewrap = rewrap || lines[i].GetLength() > kAddressLineWidth;
    if (rewrap) {
        // Line breaks of either kind join the lines, so that no line of the address is lost.
        address.Replace(Chaine("\r\n"), Chaine(" "));
        // The pairs went first; replacing '\n' before them would leave a stray '\r' from each.
        address.Replace('\n', ' ');
        address.WordWrap(kAddressLineWidth);
        // Every wrapped line ends with a line break; the last one opens no further line.
        address.TrimRight(Chaine("\r\n"));
        lines = address.SplitLines();
    }
    char* const out[] = {line1, line2, line3};
    for (int i = 0; i < lines.GetSize() && i < 3; ++i)
        CopyLine(out[i], lines[i]);
}

void ZeroPadLeft(char* text, unsigned width) {
    if (!text)
        return;
    const size_t length = std::strlen(text);
    if (length >= width)
        return;
    const size_t pad = width - length;
    // The ranges overlap, hence memmove; length + 1 takes the terminating zero along. For "123"
    // and width 5, pad is 2.
    std::memmove(text + pad, text, length + 1);
    std::memset(text, '0', pad);
}

void ZeroFillSymbols(char* text, int length) {
    for (int i = 0; text && i < length && text[i] != 0; ++i)
        if (!IsAsciiAlnum(text[i]) && text[i] != ' ' && text[i] != '.')
            text[i] = '0';
}

int UpperCodeField(char* field, int length) {
    if (!field)
        return 0;
    // A length of -1 becomes the largest unsigned value, leaving the text's zero as the stop.
    const int count = UpperBuffer(field, static_cast<unsigned>(length));
    if (length > 0)
        field[length - 1] = 0;
    return count;
}

void SetPhonePrefix(char* text, size_t size, int a, int b) {
    if (!text || size == 0)
        return;
    std::string digits;
    for (const char* p = text; *p; ++p)
        if (IsAsciiDigit(*p))
            digits += *p;
    const size_t n = digits.size();
    if (a != 0 && (n == 0 || n == 2 || n == 8 || n == 10)) {
        char prefix[32];
        std::snprintf(prefix, sizeof prefix, "%d%d", static_cast<int>(static_cast<signed char>(b)),
                      a);
        // With b = 0 and a = 4 the prefix is "04", and "0123456789" becomes "0423456789".
        if (n == 0 || n == 2)
            digits = prefix;
        else if (n == 8)
            digits = prefix + digits;
        else
            digits = prefix + digits.substr(2);
    }
    const size_t copy = std::min(digits.size(), size - 1);
    std::memcpy(text, digits.data(), copy);
    text[copy] = 0;
}
