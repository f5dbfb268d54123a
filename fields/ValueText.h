// Small conversions shared by the buffer classes: reading integers and numbers from field text
// the way the stored program did (blanks ignored, the first other character ends the number,
// out-of-range values held at the type's bound), writing amounts with grouped digits, the
// locale's monetary separator, and reading the leading bytes of a stored value.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <cstring>

struct sTime;

namespace tx::fields {

Chaine WithoutSpaces(const Chaine& text);
// Leading white space, an optional sign, digits: the value held within [low, high]; 0 without
// digits. The text is read as it is (callers remove blanks first when they must).
int64_t ParseSigned(const char* text, int64_t low, int64_t high);
// The same for an unsigned value up to high; a leading '-' negates the value read modulo 2^64,
// as the standard unsigned conversion does.
uint64_t ParseUnsigned(const char* text, uint64_t high);
// A decimal number with '.' or ',' as decimal point (0 when none).
double ParseDouble(const char* text);
// The value cut toward zero, held within the 64-bit range (0 for a NaN).
int64_t TruncateToInt64(double value);
// Seconds to a time of day: hours modulo 24, hundredths 0.
sTime TimeFromSeconds(uint64_t seconds);
// The value with two decimals and '.' ("%.2f").
Chaine TwoDecimals(double value);
// First character of the format locale's monetary decimal separator ('.' when it has none).
char MonetarySeparator();
// The first width characters of text when width is positive; width 0 keeps it whole, a negative
// width gives an empty text.
Chaine CutToWidth(const Chaine& text, int width);
// The first width characters when width is not 0.
Chaine CutUnlessZero(const Chaine& text, int width);
// A T read from or written to the storage of a buffer, which need not be aligned for T.
template <class T> T Load(const void* data) {
    T value;
    std::memcpy(&value, data, sizeof(T));
    return value;
}
template <class T> void Put(void* data, const T& value) {
    std::memcpy(data, &value, sizeof(T));
}

// The first sizeof(T) bytes of a value of size bytes at data, as a T; a zero T when there is no
// value or it is shorter.
template <class T> T LeadingValue(const void* data, int64_t size) {
    T value{};
    if (data != nullptr && size >= static_cast<int64_t>(sizeof(T)))
        std::memcpy(&value, data, sizeof(T));
    return value;
}

} // namespace tx::fields
