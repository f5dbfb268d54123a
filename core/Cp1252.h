// The one converter between the program's Windows-1252 text and UTF-8, used wherever text
// crosses an edge of the program (file names, the terminal, the window toolkit, XML, the
// resource sources compiled at build time).
#pragma once

#include <string>
#include <string_view>

namespace tx::core {

// Unicode code point of one Windows-1252 byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, as Windows does.
char32_t Cp1252ToUnicode(unsigned char byte);

// Windows-1252 byte of a code point, or -1 when the code page has no such character.
int UnicodeToCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(std::string_view text);

// Converts UTF-8 to Windows-1252. Returns false, leaving `out` with what was converted so far,
// on malformed UTF-8 or on a character the code page cannot hold; `badOffset` then tells where.
bool Utf8ToCp1252(std::string_view text, std::string& out, size_t* badOffset = nullptr);

// How many bytes at the start of `text` are whole, well-formed UTF-8 characters: the reading
// stops before a malformed byte or a character that the end of `text` cuts.
size_t Utf8WellFormedPrefix(std::string_view text);

// Converts UTF-8 from the system (file names, environment) that may hold anything: each
// character without a Windows-1252 form, and each malformed byte, becomes `replacement`.
std::string Utf8ToCp1252Lossy(std::string_view text, char replacement = '?');

} // namespace tx::core
