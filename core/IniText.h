// Reading INI-form text: "[section]" lines and "key = value" lines, ';' comments. Sections and
// keys match without regard to case, blanks around names and values are ignored, and a value
// in double quotes loses its quotes. Pure text: reading and writing the files is the
// operating-system layer's INI component.
#pragma once

#include "core/Chaine.h"

#include <string>
#include <string_view>

namespace tx::core {

// The value of key in section of the INI text; empty when the section or key is missing.
Chaine FindIniValue(std::string_view text, std::string_view section, std::string_view key);

// The text without the blanks, tabs and carriage return around it.
std::string_view TrimIniBlanks(std::string_view text);

// INI files are written in UTF-8, so that a section such as "[Contrôle DEEE]" reads the same in
// any editor; files written before were in the program's Windows-1252. DecodeIniFile gives the
// program's text of either: a leading byte-order mark is dropped, and text that is well-formed
// UTF-8 with at least one non-ASCII character is converted (Windows-1252 French text is never
// well-formed UTF-8). EncodeIniFile gives the UTF-8 bytes to write.
std::string DecodeIniFile(std::string_view bytes);
std::string EncodeIniFile(std::string_view text);

} // namespace tx::core
