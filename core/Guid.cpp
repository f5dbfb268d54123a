// EGuid creation, text forms and parsing.
#include "core/Guid.h"
#include "core/HexDigits.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace {

// Reads n hexadecimal digits at text; false when one is not a digit.
bool ReadHex(const char* text, int n, uint32_t& value) {
    value = 0;
    for (int i = 0; i < n; ++i) {
        const int digit = tx::core::HexDigitValue(text[i]);
        if (digit < 0)
            return false;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return true;
}

// The registry form exactly: braces, dashes at their places, hexadecimal digits elsewhere.
bool ParseRegistryForm(const char* text, EGuid& guid) {
    if (std::strlen(text) != 38 || text[0] != '{' || text[37] != '}' || text[9] != '-' ||
        text[14] != '-' || text[19] != '-' || text[24] != '-')
        return false;
    uint32_t value;
    if (!ReadHex(text + 1, 8, guid.Data1))
        return false;
    if (!ReadHex(text + 10, 4, value))
        return false;
    guid.Data2 = static_cast<uint16_t>(value);
    if (!ReadHex(text + 15, 4, value))
        return false;
    guid.Data3 = static_cast<uint16_t>(value);
    static const int kByteOffsets[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i) {
        if (!ReadHex(text + kByteOffsets[i], 2, value))
            return false;
        guid.Data4[i] = static_cast<uint8_t>(value);
    }
    return true;
}

EGuid Parse(const char* text) {
    EGuid guid;
    if (text == nullptr || *text == '\0')
        return guid;
    const Chaine braced = *text == '{' ? Chaine(text) : "{" + Chaine(text) + "}";
    if (!ParseRegistryForm(braced, guid))
        return EGuid();
    return guid;
}

} // namespace

EGuid::EGuid(const Chaine& text) : EGuid(Parse(text)) {}

EGuid::EGuid(const char* text) : EGuid(Parse(text)) {}

bool EGuid::IsNull() const {
    return *this == EGuid();
}

EGuid EGuid::NewGuid() {
    uint8_t bytes[16];
    size_t done = 0;
    while (done < sizeof bytes) {
        const ssize_t got = ::getrandom(bytes + done, sizeof bytes - done, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            throw std::system_error(errno, std::generic_category(), "getrandom");
        done += static_cast<size_t>(got);
    }
    EGuid guid;
    std::memcpy(&guid.Data1, bytes, 4);
    std::memcpy(&guid.Data2, bytes + 4, 2);
    std::memcpy(&guid.Data3, bytes + 6, 2);
    std::memcpy(guid.Data4, bytes + 8, 8);
    guid.Data3 = static_cast<uint16_t>((guid.Data3 & 0x0FFF) | 0x4000);
    guid.Data4[0] = static_cast<uint8_t>((guid.Data4[0] & 0x3F) | 0x80);
    return guid;
}

Chaine EGuid::ToString() const {
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(Data1), static_cast<unsigned>(Data2),
                  static_cast<unsigned>(Data3), Data4[0], Data4[1], Data4[2], Data4[3], Data4[4],
                  Data4[5], Data4[6], Data4[7]);
    return Chaine(text);
}

Chaine EGuid::ToCompactString() const {
    return ToString().RemoveChars(Chaine("{-}"));
}
