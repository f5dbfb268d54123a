// Cutting RTF into tokens (see RtfTokenizer.h).
#include "core/RtfTokenizer.h"

#include "core/AsciiChars.h"
#include "core/HexDigits.h"

#include <algorithm>
#include <climits>

using tx::core::IsAsciiDigit;

namespace tx::core {

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
} // namespace

bool RtfTokenizer::Next(RtfToken& token) {
    const size_t n = m_source.size();
    while (m_pos < n) {
        const char c = m_source[m_pos];
        token = RtfToken{};
        if (c == '\n' || c == '\r') {
            ++m_pos;
            continue;
        }
        if (c == '\\') {
            if (m_pos + 1 >= n) {
                m_pos = n; // a lone backslash at the end is nothing
                return false;
            }
            ReadControl(token);
            return true;
        }
        token.kind = c == '{'   ? RtfToken::kGroupStart
                     : c == '}' ? RtfToken::kGroupEnd
                                : RtfToken::kText;
        token.character = c;
        ++m_pos;
        return true;
    }
    return false;
}

// Reads the control word or symbol at m_pos (a backslash followed by at least one byte).
void RtfTokenizer::ReadControl(RtfToken& token) {
    const size_t n = m_source.size();
    size_t end = m_pos + 1;
    while (end < n && IsLetter(m_source[end]))
        ++end;
    if (end == m_pos + 1) {
        const char c = m_source[m_pos + 1];
        if (c == '\'') {
            // Two places, even when they hold no hex digits (a bad escape hides them), but never
            // a brace or a backslash, which belong to what follows.
            int value = 0;
            bool digits = true;
            size_t k = m_pos + 2;
            for (; k < m_pos + 4 && k < n; ++k) {
                const char place = m_source[k];
                if (place == '\\' || place == '{' || place == '}')
                    break;
                const int digit = HexDigitValue(place);
                digits = digits && digit >= 0;
                if (digits)
                    value = value * 16 + digit;
            }
            token.kind = RtfToken::kHexByte;
            token.byte = value;
            m_pos = k;
        } else {
            token.kind = RtfToken::kSymbol;
            token.character = c;
            m_pos += 2;
        }
        return;
    }
    token.kind = RtfToken::kWord;
    token.word = m_source.substr(m_pos + 1, end - m_pos - 1);
    if (end < n && m_source[end] == ' ') {
        ++end;
    } else {
        size_t digits = end;
        const bool negative =
            digits + 1 < n && m_source[digits] == '-' && IsAsciiDigit(m_source[digits + 1]);
        if (negative)
            ++digits;
        long long value = 0;
        while (digits < n && IsAsciiDigit(m_source[digits])) {
            value = std::min<long long>(value * 10 + (m_source[digits] - '0'), INT_MAX);
            ++digits;
            token.hasParameter = true;
        }
        if (token.hasParameter) {
            token.parameter = static_cast<int>(negative ? -value : value);
            end = digits;
            if (end < n && m_source[end] == ' ')
                ++end;
        }
    }
    m_pos = end;
    // Binary data is counted, not delimited: step over it whatever it holds.
    if (token.word == "bin" && token.hasParameter && token.parameter > 0)
        m_pos += std::min(static_cast<size_t>(token.parameter), n - m_pos);
}

} // namespace tx::core
