// Order-preserving key encoding.
#include "platform/engine/KeyCodec.h"

#include "core/CaseTables.h"

#include <cstring>

namespace tx::engine {

using dico::FieldType;

uint32_t KeySpec::Length() const {
    uint32_t n = 0;
    for (const KeySegment& s : segments)
        n += s.width;
    return n;
}

namespace {

bool IsSigned(FieldType t) {
    return t == FieldType::Short || t == FieldType::Long || t == FieldType::Int64;
}

// Maps IEEE bits to bytes whose unsigned order is the numeric order. As floats, 1.0 (3F800000)
// becomes BF800000, -1.0 (BF800000) becomes 407FFFFF and -2.0 (C0000000) becomes 3FFFFFFF.
// Negatives need every bit inverted because their magnitude grows as the value falls.
void EncodeFloatBits(uint64_t bits, uint32_t width, std::string& out) {
    uint64_t sign = uint64_t(1) << (8 * width - 1);
    bits = (bits & sign) != 0 ? ~bits : (bits ^ sign);
    for (uint32_t i = width; i-- > 0;)
        out += char((bits >> (8 * i)) & 0xFF);
}

// Appends the encoding of one whole segment read at `p`.
void EncodeSegment(const KeySegment& s, const unsigned char* p, std::string& out) {
    size_t start = out.size();
    switch (s.type) {
    case FieldType::Text: {
        // Bytes after the terminator are replaced by zeros, so leftovers in the field cannot make
        // equal texts differ.
        size_t n = strnlen(reinterpret_cast<const char*>(p), s.width);
        for (size_t i = 0; i < n; ++i)
            out += char((s.flags & dico::kSegNoCase) != 0 ? core::kUpperCase[p[i]] : p[i]);
        out.append(s.width - n, '\0');
        break;
    }
    case FieldType::Float: {
        float f;
        std::memcpy(&f, p, 4);
        // Negative zero compares equal to zero but has its sign bit set: unchanged, it would
        // encode as 7FFFFFFF instead of 80000000 and equal values would get different keys.
        if (f == 0.0f)
            f = 0.0f; // one zero
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        EncodeFloatBits(bits, 4, out);
        break;
    }
    case FieldType::Double: {
        double d;
        std::memcpy(&d, p, 8);
        if (d == 0.0)
            d = 0.0;
        uint64_t bits;
        std::memcpy(&bits, &d, 8);
        EncodeFloatBits(bits, 8, out);
        break;
    }
    case FieldType::Date: // day, month, year lo, year hi
        out += char(p[3]);
        out += char(p[2]);
        out += char(p[1]);
        out += char(p[0]);
        break;
    case FieldType::Time: // hundredths, seconds, minutes, hours
        for (int i = 3; i >= 0; --i)
            out += char(p[i]);
        break;
    case FieldType::Byte:
    case FieldType::Flag:
    case FieldType::Short:
    case FieldType::UShort:
    case FieldType::Long:
    case FieldType::ULong:
    case FieldType::Int64:
        // Record integers are little-endian, so the bytes are taken from the last to the first. A
        // Short of -1 gives FF FF, then 7F FF after the sign flip, which sorts before 1 as 80 01.
        for (uint32_t i = s.width; i-- > 0;)
            out += char(p[i]);
        if (IsSigned(s.type))
            out[start] = char(out[start] ^ 0x80);
        break;
    default:
        out.append(reinterpret_cast<const char*>(p), s.width);
        break;
    }
    // Starts at this segment's first byte, leaving the segments already in `out` as they are; text
    // padding is inverted as well.
    if ((s.flags & dico::kSegDescending) != 0)
        for (size_t i = start; i < out.size(); ++i)
            out[i] = char(~out[i]);
}

} // namespace

std::string EncodeRecordKey(const KeySpec& key, const unsigned char* record) {
    std::string out;
    out.reserve(key.Length());
    for (const KeySegment& s : key.segments)
        EncodeSegment(s, record + s.offset, out);
    return out;
}

// Compares raw bytes, not encodings, so it may report a difference where the keys are equal, such
// as texts differing only in case under a no-case segment. A false result means the encoded keys
// are the same.
bool KeyBytesDiffer(const KeySpec& key, const unsigned char* a, const unsigned char* b,
                    uint32_t length) {
    for (const KeySegment& s : key.segments)
        if (s.offset > length || s.width > length - s.offset ||
            std::memcmp(a + s.offset, b + s.offset, s.width) != 0)
            return true;
    return false;
}

std::string EncodeKeyImage(const KeySpec& key, const unsigned char* image, uint32_t length) {
    std::string out;
    uint32_t at = 0;
    for (const KeySegment& s : key.segments) {
        if (at >= length)
            break;
        // With segments of 4 and 10 bytes and a length of 7, the first is encoded whole and the
        // second has 3 covered bytes. A partly covered integer gives nothing, because its most
        // significant bytes come last in the image.
        uint32_t covered = std::min(s.width, length - at);
        if (covered == s.width) {
            EncodeSegment(s, image + at, out);
        } else if (s.type == FieldType::Text || s.type == FieldType::Bytes) {
            // Both encode byte by byte, so the prefix of the encoding is the encoding of the
            // prefix; a terminator inside the covered bytes ends the text there.
            std::vector<unsigned char> whole(s.width, 0);
            std::memcpy(whole.data(), image + at, covered);
            std::string full;
            EncodeSegment(s, whole.data(), full);
            out.append(full, 0, covered);
        }
        at += s.width;
    }
    return out;
}

// Used as an exclusive upper bound, the result closes the range of a prefix. Trailing FF bytes
// cannot be raised and are dropped first: 61 FF gives 62.
std::string PrefixSuccessor(const std::string& prefix) {
    std::string next = prefix;
    while (!next.empty()) {
        unsigned char last = static_cast<unsigned char>(next.back());
        if (last != 0xFF) {
            next.back() = char(last + 1);
            return next;
        }
        next.pop_back();
    }
    return next;
}

} // namespace tx::engine
