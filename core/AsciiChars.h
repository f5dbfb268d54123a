// ASCII character classes of the program's byte text. Unlike std::isdigit and its kin they
// ignore the C locale and take any char, so a Windows-1252 accented letter is never a digit.
#pragma once

namespace tx::core {

constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool IsAsciiAlnum(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c);
}

} // namespace tx::core
