// Text conversions of the buffer classes (see ValueText.h).
#include "fields/ValueText.h"

#include "core/Loc.h"
#include "core/NumberText.h"
#include "env/Time.h"

#include <cmath>
#include <limits>

namespace tx::fields {

namespace {

// Turns field text into numbers, and values into times and text, for the buffer classes. The two
// integer parsers share one path: ReadSign moves the caller's pointer past blanks and the sign,
// then ReadDigits goes on from there, so they must run in that order. Both parsers pass ReadDigits
// the largest magnitude allowed and put the sign back afterwards.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Skips white space and a sign; returns true for '-'.
bool ReadSign(const char*& p) {
    while (IsBlank(*p))
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    return negative;
}

// Digits into a magnitude held at limit; true when any digit was read.
bool ReadDigits(const char*& p, uint64_t limit, uint64_t& out) {
    out = 0;
    bool any = false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        any = true;
        const uint64_t digit = static_cast<uint64_t>(*p - '0');
        // The test comes before the multiplication, so the product cannot wrap. With limit 127,
        // out 12 and digit 8, (127 - 8) / 10 is 11, so out becomes 127 and further digits leave it
        // there.
        out = out > (limit - digit) / 10 ? limit : out * 10 + digit;
    }
    return any;
}

} // namespace

Chaine WithoutSpaces(const Chaine& text) {
    Chaine copy(text);
    copy.Remove(' ');
    return copy;
}

int64_t ParseSigned(const char* text, int64_t low, int64_t high) {
    const char* p = text;
    const bool negative = ReadSign(p);
    uint64_t magnitude = 0;
    // For low -128 the limit is 128, one more than for high 127. The subtraction is unsigned
    // because negating the lowest int64_t would overflow.
    const uint64_t limit = negative ? 0 - static_cast<uint64_t>(low) : static_cast<uint64_t>(high);
    if (!ReadDigits(p, limit, magnitude))
        return 0;
    return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

uint64_t ParseUnsigned(const char* text, uint64_t high) {
    const char* p = text;
    const bool negative = ReadSign(p);
    uint64_t magnitude = 0;
    if (!ReadDigits(p, high, magnitude))
        return 0;
    // The mask cuts the negated value to the type's width, so high must be of the form 2^n - 1:
    // "-1" with high 255 gives 255.
    return negative ? (0 - magnitude) & high : magnitude;
}

double ParseDouble(const char* text) {
    return ParseDecimal(text, nullptr);
}

int64_t TruncateToInt64(double value) {
    if (std::isnan(value))
        return 0;
    // As a double this literal is 2^63, the first value too large for the cast below, which is
    // undefined outside the range.
    if (value >= 9223372036854775807.0)
        return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

sTime TimeFromSeconds(uint64_t seconds) {
    sTime t;
    // 90061 seconds are 25 h 1 min 1 s and give 1:01:01.
    t.Set(static_cast<int>(seconds / 3600 % 24), static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60), 0);
    return t;
}

Chaine TwoDecimals(double value) {
    Chaine text;
    text.SetDouble(value, 2);
    return text;
}

char MonetarySeparator() {
    const Chaine& sep = ELoc::Instance().Language().NumberTexts().m_monDecimal;
    return sep.IsEmpty() ? '.' : sep.GetAt(0);
}

Chaine CutToWidth(const Chaine& text, int width) {
    if (width < 0)
        return Chaine();
    return width > 0 && width < text.GetLength() ? text.Left(width) : text;
}

Chaine CutUnlessZero(const Chaine& text, int width) {
    return width != 0 ? CutToWidth(text, width) : text;
}

} // namespace tx::fields
