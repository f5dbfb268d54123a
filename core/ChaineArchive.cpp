// Writing and reading the archive form of a Chaine.
#include "core/ChaineArchive.h"

#include <cstdint>
#include <cstring>

namespace tx::core {
namespace {

// Turns a Chaine into a length prefix plus bytes appended to a string, and reads it back from a
// position in an archive view. The writer takes the shortest prefix the length fits, and the
// reader follows the markers 0xFF and 0xFFFF through the same steps. Both share the little-endian
// helpers, so the bytes do not depend on the byte order of the host.
void AppendLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint32_t TakeLittleEndian(std::string_view archive, size_t& pos, int bytes) {
    if (archive.size() - pos < static_cast<size_t>(bytes))
        throw ArchiveEndOfFile();
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(archive[pos + i])) << (8 * i);
    pos += static_cast<size_t>(bytes);
    return value;
}

} // namespace

void WriteArchiveString(std::string& archive, const Chaine& text) {
    const auto len = static_cast<uint32_t>(text.GetLength());
    if (len < 0xFF) {
        AppendLittleEndian(archive, len, 1);
    } else if (len < 0xFFFE) {
        AppendLittleEndian(archive, 0xFF, 1);
        // A length of 300 (0x012C) gives the bytes FF 2C 01.
        AppendLittleEndian(archive, len, 2);
    } else {
        AppendLittleEndian(archive, 0xFF, 1);
        AppendLittleEndian(archive, 0xFFFF, 2);
        AppendLittleEndian(archive, len, 4);
    }
    archive.append(text.c_str(), len);
}

void ReadArchiveString(std::string_view archive, size_t& pos, Chaine& text) {
    // Reading advances this local cursor; pos is written only at the end, so an exception on the
    // way leaves the caller's position as it was.
    size_t at = pos;
    uint32_t len = TakeLittleEndian(archive, at, 1);
    if (len == 0xFF) {
        len = TakeLittleEndian(archive, at, 2);
        if (len == 0xFFFF)
            len = TakeLittleEndian(archive, at, 4);
    }
    if (archive.size() - at < len || len > 0x7FFFFFFE)
        throw ArchiveEndOfFile();
    if (len == 0)
        text.Empty();
    else
        std::memcpy(text.SetLength(static_cast<int>(len)), archive.data() + at, len);
    pos = at + len;
}

} // namespace tx::core
