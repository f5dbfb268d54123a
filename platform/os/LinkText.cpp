/*
 * Percent-encodes text byte by byte, so each byte of a multi-byte UTF-8 character gets its own
 * escape.
 */
#include "platform/os/LinkText.h"

#include <cstdio>

namespace tx::os {

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::string PercentEncode(std::string_view utf8, std::string_view keep, bool keepEscapes) {
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // Two hex digits must follow: "%41" passes as it is, while "%4" at the end becomes "%254"
        // unless `keep` lists '%'.
        const bool escape = c == '%' && keepEscapes && i + 2 < utf8.size() &&
                            IsHexDigit(utf8[i + 1]) && IsHexDigit(utf8[i + 2]);
        if (IsAsciiAlnum(c) || (c < 0x80 && keep.find(char(c)) != std::string_view::npos) ||
            escape) {
            out += char(c);
            continue;
        }
        char hex[4];
        // Three characters and the terminating zero fill `hex` exactly.
        std::snprintf(hex, sizeof hex, "%%%02X", c);
        out += hex;
    }
    return out;
}

} // namespace tx::os
