// Numbers and hexadecimal digits in Chaine texts: reading and writing integers and decimals,
// testing whether a text is a number, and bytes as hexadecimal text. Nothing here depends on
// the C library's locale; decimals are written and read by NumberText.
#include "core/Chaine.h"

#include "core/AsciiChars.h"
#include "core/HexDigits.h"
#include "core/NumberText.h"

#include <cstring>
#include <limits>
#include <string>

using tx::core::IsAsciiDigit;

namespace {

std::string WithoutBlanks(const Chaine& text) {
    std::string out;
    for (int i = 0; i < text.GetLength() && text.GetAt(i) != '\0'; ++i)
        if (text.GetAt(i) != ' ')
            out += text.GetAt(i);
    return out;
}

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
// Reads like the C library's strtoull in base 10: leading white space, an optional sign, the
// digits; overflow gives the largest value. negative tells whether a '-' was read.
uint64_t ReadDigits(const std::string& text, bool& negative, bool& overflow) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    uint64_t value = 0;
    overflow = false;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i) {
        const auto digit = static_cast<uint64_t>(text[i] - '0');
        if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10)
            overflow = true;
        else
            value = value * 10 + digit;
    }
    return overflow ? std::numeric_limits<uint64_t>::max() : value;
}

template <class T> T ReadSigned(const Chaine& text) {
    bool negative, overflow;
    const uint64_t magnitude = ReadDigits(WithoutBlanks(text), negative, overflow);
    const auto max = static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (negative)
        return magnitude > max ? std::numeric_limits<T>::min()
                               : static_cast<T>(-static_cast<T>(magnitude));
    return magnitude > max ? std::numeric_limits<T>::max() : static_cast<T>(magnitude);
}

template <class T> T ReadUnsigned(const Chaine& text) {
    bool negative, overflow;
    const uint64_t magnitude = ReadDigits(WithoutBlanks(text), negative, overflow);
    if (magnitude > std::numeric_limits<T>::max())
        return std::numeric_limits<T>::max();
    const auto value = static_cast<T>(magnitude);
    return negative ? static_cast<T>(0 - value) : value;
}

Chaine DecimalText(bool negative, uint64_t magnitude) {
    char buffer[24];
    char* p = buffer + sizeof buffer;
    *--p = '\0';
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        *--p = '-';
    return Chaine(p);
}

Chaine SignedText(int64_t value) {
    const bool negative = value < 0;
    const uint64_t magnitude =
        negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return DecimalText(negative, magnitude);
}

bool IsIntegerText(const Chaine& text, int maxChars, bool allowSign) {
    const int len = text.GetLength();
    int i = 0;
    while (i < len && text.GetAt(i) == ' ')
        ++i;
    if (i == len)
        return false;
    const char first = text.GetAt(i);
    if (!IsAsciiDigit(first) && !(allowSign && (first == '+' || first == '-')))
        return false;
    const int start = i++;
    while (i < len && IsAsciiDigit(text.GetAt(i)))
        ++i;
    if (i - start > maxChars)
        return false;
    while (i < len && text.GetAt(i) == ' ')
        ++i;
    return i == len;
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

} // namespace

int Chaine::ToInt() const {
    return ReadSigned<int32_t>(*this);
}
int64_t Chaine::ToInt64() const {
    return ReadSigned<int64_t>(*this);
}
uint32_t Chaine::ToULong() const {
    return ReadUnsigned<uint32_t>(*this);
}
uint64_t Chaine::ToUInt64() const {
    return ReadUnsigned<uint64_t>(*this);
}

double Chaine::ToDouble() const {
    return ParseDecimal(WithoutBlanks(*this).c_str(), nullptr);
}

Chaine& Chaine::SetLong(int32_t value) {
    return *this = SignedText(value);
}
Chaine& Chaine::SetInt64(int64_t value) {
    return *this = SignedText(value);
}
Chaine& Chaine::SetULong(uint32_t value) {
    return *this = DecimalText(false, value);
}
Chaine& Chaine::SetUInt64(uint64_t value) {
    return *this = DecimalText(false, value);
}

Chaine& Chaine::SetDouble(double value, int decimals) {
    return *this = FormatNumber(value, decimals, 32, ".", false);
}

bool Chaine::IsInteger(int maxChars) const {
    return IsIntegerText(*this, maxChars, true);
}
bool Chaine::IsUnsigned(int maxChars) const {
    return IsIntegerText(*this, maxChars, false);
}

bool Chaine::IsNumber() const {
    const int len = GetLength();
    auto at = [this, len](int i) { return i < len ? GetAt(i) : '\0'; };
    auto isSeparator = [](char c) { return c == '.' || c == ','; };
    int i = 0;
    while (at(i) == ' ')
        ++i;
    if (i >= len)
        return true;
    const char first = at(i);
    if (!IsAsciiDigit(first) && first != '+' && first != '-' && !isSeparator(first))
        return false;
    const bool startedWithSeparator = isSeparator(first);
    ++i;
    // Integer part: a blank starts a new group, which must hold three digits.
    int lastBlank = -1;
    while (i < len && (IsAsciiDigit(at(i)) || at(i) == ' ')) {
        if (at(i) == ' ') {
            if (at(i + 1) == ' ')
                break;
            if (lastBlank >= 0 && i - lastBlank != 4)
                return false;
            lastBlank = i;
        }
        ++i;
    }
    if (isSeparator(at(i))) {
        if (startedWithSeparator || (lastBlank >= 0 && i - lastBlank != 4))
            return false;
        ++i;
        while (IsAsciiDigit(at(i)))
            ++i;
        if (isSeparator(at(i)))
            return false;
    }
    if (at(i) == 'E' || at(i) == 'e') {
        ++i;
        if (at(i) == '+' || at(i) == '-')
            ++i;
        if (!IsAsciiDigit(at(i)))
            return false;
        while (IsAsciiDigit(at(i)))
            ++i;
    }
    while (at(i) == ' ')
        ++i;
    return i >= len;
}

Chaine& Chaine::SetHex(const void* bytes, int length) {
    const auto* data = static_cast<const unsigned char*>(bytes);
    std::string out;
    for (int i = 0; i < length; ++i) {
        out += kHexDigits[data[i] >> 4];
        out += kHexDigits[data[i] & 15];
    }
    return Assign(out.data(), static_cast<int>(out.size()));
}

int Chaine::HexToBytes(char* buf, unsigned length) const {
    const unsigned pairs = static_cast<unsigned>(GetLength()) / 2;
    const unsigned count = pairs < length ? pairs : length;
    if (buf == nullptr)
        return static_cast<int>(count);
    if (pairs < length)
        std::memset(buf, 0, length);
    for (unsigned i = 0; i < count; ++i) {
        const int high = tx::core::HexDigitValue(GetAt(static_cast<int>(2 * i)));
        const int low = tx::core::HexDigitValue(GetAt(static_cast<int>(2 * i + 1)));
        buf[i] = static_cast<char>(((high < 0 ? 0 : high) << 4) | (low < 0 ? 0 : low));
    }
    return static_cast<int>(count);
}

uint32_t Chaine::HexToULong() const {
    uint32_t value = 0;
    for (int i = 0; i < 8 && i < GetLength(); ++i) {
        const int digit = tx::core::HexDigitValue(GetAt(i));
        if (digit < 0)
            break;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return value;
}

Chaine& Chaine::SetHexULong(uint32_t value) {
    char text[9];
    for (int i = 7; i >= 0; --i, value >>= 4)
        text[i] = kHexDigits[value & 15];
    text[8] = '\0';
    return *this = text;
}
