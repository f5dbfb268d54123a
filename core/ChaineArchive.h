// The archive form of a Chaine, as serialized documents and exchange files store texts: a
// length prefix, then the bytes without a terminating NUL. A length below 255 is one byte;
// up to 65533 it is 0xFF and a 16-bit little-endian word; from 65534 on it is 0xFF, the word
// 0xFFFF and a 32-bit little-endian word. There is no wide-text marker: a word of 0xFFFE is
// read as that length.
#pragma once

#include "core/Chaine.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tx::core {

// Raised when the archive ends before a whole text could be read.
class ArchiveEndOfFile : public std::runtime_error {
public:
    ArchiveEndOfFile() : std::runtime_error("archive: unexpected end of file") {}
};

void WriteArchiveString(std::string& archive, const Chaine& text);

// Reads the text at pos and moves pos past it. On a short archive ArchiveEndOfFile is thrown
// before anything is allocated, text and pos unchanged.
void ReadArchiveString(std::string_view archive, size_t& pos, Chaine& text);

} // namespace tx::core
