// The tokens of an RTF source: group braces, control words with their parameter, control
// symbols, hexadecimal bytes and plain text bytes. Both RTF readers (plain text and the edit
// control's document) stand on it, so they cut a source the same way. It never fails: a
// malformed escape becomes what can be made of it, and its work is bounded by the source's
// size (the data of "\bin" is stepped over, never read as text).
#pragma once

#include <cstddef>
#include <string_view>

namespace tx::core {

struct RtfToken {
    enum Kind { kText, kGroupStart, kGroupEnd, kWord, kSymbol, kHexByte };
    Kind kind = kText;
    std::string_view word;     // kWord: the letters of the control word
    int parameter = 0;         // kWord: its parameter (0 when it has none), clamped to int
    bool hasParameter = false; // kWord
    char character = 0;        // kText: the byte; kSymbol: the character after the backslash
    int byte = 0;              // kHexByte: the value of the hex digits read (0 when none)
};

class RtfTokenizer {
public:
    explicit RtfTokenizer(std::string_view source) : m_source(source) {}

    // The next token; false at the end of the source. Line ends are no tokens.
    bool Next(RtfToken& token);

private:
    void ReadControl(RtfToken& token);

    std::string_view m_source;
    size_t m_pos = 0;
};

} // namespace tx::core
