// Byte tables between Windows-1252 and the other character sets text still arrives in or
// leaves for: bare letters without accents, the DOS code page 850 of old exchange files, and
// the Macintosh character set of Mac text files. Each table is indexed by the unsigned byte.
#pragma once

#include <array>

namespace tx::core {

using ByteTable = std::array<unsigned char, 256>;

// Every Windows-1252 letter with a diacritic maps to its bare ASCII letter, anything else to
// itself.
extern const ByteTable kAccentTable;

// Mac OS Roman (with the euro sign at 0xDB) to Windows-1252 and back, with the program's own
// choices for the characters the other set lacks.
const ByteTable& MacToWindowsTable();
const ByteTable& WindowsToMacTable();

// Unicode code point of a byte of code page 850, and of Mac OS Roman.
char32_t Oem850ToUnicode(unsigned char byte);
char32_t MacRomanToUnicode(unsigned char byte);

// Code page 850 to Windows-1252 and back; a character the target lacks becomes its nearest
// look-alike ("Š" -> 'S', a box-drawing line -> '-', '|' or '+') or '?'.
const ByteTable& OemToAnsiTable();
const ByteTable& AnsiToOemTable();

// The byte of code point c in a single-byte code page, or -1 when the page lacks it or is not
// known here (known: 1252, 850, 10000 Mac Roman, 28591 ISO 8859-1, 20127 US-ASCII).
int UnicodeToCodePage(unsigned codePage, char32_t c);
bool IsKnownCodePage(unsigned codePage);

} // namespace tx::core

// One accent-table lookup.
char MapAccentChar(char c);
// Removes accents in place up to a NUL byte or len bytes (a null buf does nothing).
void RemoveAccentsBuffer(char* buf, unsigned len);
