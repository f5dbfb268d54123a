// Windows-1252 <-> Unicode. Bytes below 0x80 and from 0xA0 are Latin-1; 0x80-0x9F hold the
// typographic characters of the code page.
#include "core/Cp1252.h"

namespace tx::core {
namespace {

// Indexed by byte - 0x80, so slot 0 serves byte 0x80 and gives 0x20AC. The five undefined bytes
// hold their own value, which lets them survive a round trip, since UnicodeToCp1252 searches this
// same table.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Three bytes are the longest form needed: the largest code point Cp1252ToUnicode returns
        // is 0x2122. For example 0x20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `pos`; returns false on a malformed or overlong sequence.
bool DecodeUtf8(std::string_view text, size_t& pos, char32_t& cp) {
    // The caller must make sure that `pos` is inside `text`, because the lead byte is read without
    // a check. `pos` moves only on success; Utf8WellFormedPrefix relies on that to return the
    // start of the bad character.
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra;
    char32_t min;
    if (lead < 0x80) {
        cp = lead;
        ++pos;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return false;
    }
    // A character cut by the end of `text` fails here, before its continuation bytes are read.
    if (text.size() - pos <= static_cast<size_t>(extra))
        return false;
    for (int i = 1; i <= extra; ++i) {
        const auto cont = static_cast<unsigned char>(text[pos + i]);
        if ((cont & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (cont & 0x3F);
    }
    // `min` is the smallest code point that needs this length: C1 81 decodes to 0x41, below 0x80,
    // and is refused as overlong. Surrogates and values past 0x10FFFF are refused too.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    pos += extra + 1;
    return true;
}

// The Windows-1252 byte of the UTF-8 character at `pos`, or -1 when it is malformed (then
// `pos` moves past its first byte only) or has no place in the code page.
int NextCp1252(std::string_view text, size_t& pos) {
    const size_t start = pos;
    char32_t cp;
    if (DecodeUtf8(text, pos, cp))
        return UnicodeToCp1252(cp);
    // Only the first byte is given up, so a valid character right after it is still read. A
    // well-formed character outside the code page has already been passed whole.
    pos = start + 1;
    return -1;
}

} // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

int UnicodeToCp1252(char32_t codePoint) {
    // U+0080 is in neither range and in no slot of the table, so it gives -1, while U+0081 is
    // found there and gives 0x81.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == codePoint)
            return 0x80 + i;
    return -1;
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

bool Utf8ToCp1252(std::string_view text, std::string& out, size_t* badOffset) {
    out.clear();
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        // Kept because NextCp1252 moves `pos` even when it fails.
        const size_t start = pos;
        const int byte = NextCp1252(text, pos);
        if (byte < 0) {
            if (badOffset)
                *badOffset = start;
            return false;
        }
        out += static_cast<char>(byte);
    }
    return true;
}

size_t Utf8WellFormedPrefix(std::string_view text) {
    size_t pos = 0;
    char32_t cp;
    // The body is empty because DecodeUtf8 itself advances `pos`.
    while (pos < text.size() && DecodeUtf8(text, pos, cp)) {
    }
    return pos;
}

std::string Utf8ToCp1252Lossy(std::string_view text, char replacement) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const int byte = NextCp1252(text, pos);
        out += byte < 0 ? replacement : static_cast<char>(byte);
    }
    return out;
}

} // namespace tx::core
