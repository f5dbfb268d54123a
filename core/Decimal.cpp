/*
 * Implements two fixed-point decimal types, one with 3 decimals in 32 bits and one with 7 in 64
 * bits, over one shared template, DecimalOps. The template's functions take the raw integer and
 * replace it or print it, while the class methods mostly forward to them with their own limits.
 * Results are computed in the 128-bit type Wide and written back through Store, so a value that
 * does not fit becomes 0 instead of wrapping. Conversions from types with more decimals cut the
 * extra digits, while products, quotients and Round go half away from zero.
 */
#include "core/Decimal.h"

#include "core/Currency.h"
#include "core/FixedPointDetail.h"

#include <charconv>
#include <cmath>
#include <cstring>

using namespace tx::core::fixed;

namespace {

constexpr int kMaxTextLength = 50;
// Nineteen digits fit easily in Wide, and are as many as the largest int64_t has; Store makes the
// exact range check afterwards.
constexpr int kMaxDigits = 19;

// Shared work of the two decimal types; D is their number of decimals.
template <class Int, int D> struct DecimalOps {
    static Wide Scale() { return static_cast<Wide>(PowerOfTen(D)); }

    static bool SetDouble(Int& raw, double v, double bound) {
        // The negated form also refuses NaN, which fails both comparisons.
        if (!(v >= -bound && v <= bound)) {
            raw = 0;
            tx::core::ReportFixedPointOverflow();
            return false;
        }
        // Written with exactly D decimals, rounded from the exact binary value, then read back
        // as the integer of its digits.
        char text[64];
        // Within the bounds passed in, the text needs far fewer than 64 characters, so the result
        // of to_chars is used without an error check.
        const auto end =
            std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, D).ptr;
        // Skipping the point leaves the scaled integer: with three decimals, 1.5 is written
        // "1.500" and read back as 1500.
        Wide digits = 0;
        for (const char* p = text; p < end; ++p)
            if (*p >= '0' && *p <= '9')
                digits = digits * 10 + (*p - '0');
        return Store(raw, text[0] == '-' ? -digits : digits);
    }

    static bool Parse(Int& raw, const char* text, int length) {
        // Null text is accepted only with a length of 0 or less: it then counts as empty and gives
        // 0, because the loop below never runs.
        if (length <= 0)
            length = text ? static_cast<int>(std::strlen(text)) : 0;
        // Checked before any digit is copied, since `integer` has room for just this many.
        if (length > kMaxTextLength) {
            raw = 0;
            tx::core::ReportFixedPointOverflow();
            return false;
        }
        char integer[kMaxTextLength + 1];
        int integerCount = 0;
        char decimals[D];
        // Decimals that are not written stay '0', so "1.5" with three decimals supplies the digits
        // 1, 5, 0, 0 and the value 1500.
        std::memset(decimals, '0', D);
        int decimalPos = -1; // -1 while reading the integer digits
        bool negative = false;
        for (int remaining = length; remaining > 0 && *text;) {
            const char c = *text++;
            --remaining;
            if (c == ' ' || (c >= '\t' && c <= '\r')) {
                continue;
            } else if (c >= '0' && c <= '9') {
                if (decimalPos < 0)
                    integer[integerCount++] = c;
                else if (decimalPos < D)
                    decimals[decimalPos++] = c;
            } else if (c == '+' || c == '-') {
                // The last sign read wins, before or after the digits: "12-" is -12.
                negative = c == '-';
            } else if (c == '.' || c == ',') {
                decimalPos = 0;
                // Limits what is still read to D characters, whatever they are, so a blank after
                // the point uses up one of them.
                remaining = remaining < D ? remaining : D;
            } else {
                break;
            }
        }
        // Leading zeros are skipped before the digits are counted, so that they never push
        // significant digits out of the value.
        Wide value = 0;
        int significant = 0;
        // Zeros are skipped until the first other digit, even across the decimal point: "0.005"
        // with three decimals gives just 5, which is the right raw value.
        auto take = [&](char digit) {
            if (significant == 0 && digit == '0')
                return;
            ++significant;
            // Digits past the limit are counted but not added, so `value` can't overflow before
            // the number is refused below.
            if (significant <= kMaxDigits)
                value = value * 10 + (digit - '0');
        };
        for (int i = 0; i < integerCount; ++i)
            take(integer[i]);
        for (int i = 0; i < D; ++i)
            take(decimals[i]);
        if (significant > kMaxDigits) {
            raw = 0;
            tx::core::ReportFixedPointOverflow();
            return false;
        }
        return Store(raw, negative ? -value : value);
    }

    static void Multiply(Int& raw, Int other) {
        if (raw == 0 || other == 0) {
            raw = 0;
            return;
        }
        // The product carries the scale twice and is divided by it once: 1.5 x 1.5 with three
        // decimals is 2250000 / 1000 = 2250.
        Store(raw, DivideHalfAway(static_cast<Wide>(raw) * other, Scale()));
    }

    static void Divide(Int& raw, Int other) {
        if (other == 0) {
            raw = 0;
            tx::core::ReportFixedPointOverflow();
            return;
        }
        // Scaled up before dividing, so that the quotient keeps its D decimals.
        const Wide n = static_cast<Wide>(raw) * Scale();
        // The sign of the divisor is moved to the dividend, so the divisor passed on is positive.
        // `other` is widened before it is negated because the smallest Int has no positive
        // counterpart.
        const Wide q = DivideHalfAway(other < 0 ? -n : n, other < 0 ? -Wide(other) : Wide(other));
        Store(raw, q);
    }

    static void Round(Int& raw, int decimals, int maxDecimals) {
        if (decimals < 0 || decimals > maxDecimals)
            return;
        const Wide step = Scale() / PowerOfTen(static_cast<unsigned>(decimals));
        const Wide r = raw;
        // Half a step is added away from zero, then the division truncates: 1.250 to one decimal
        // is (1250 + 50) / 100 = 13, stored as 1300, and -1.250 gives -1300 in the same way.
        Store(raw, step * (r > 0 ? (r + step / 2) / step : (r - step / 2) / step));
    }

    // The text of ToText, at most 98 characters (absurd decimal counts lose their fraction).
    static int Text(Int raw, int n, char* text) {
        // No NUL is written; callers use the returned length. The fraction comes from the
        // magnitude, so its digits are right for negative values too.
        int len = 0;
        const UWide magnitude = Magnitude(raw);
        const UWide scale = static_cast<UWide>(Scale());
        const Int quotient = static_cast<Int>(raw / static_cast<Int>(Scale()));
        char digits[D];
        UWide f = magnitude % scale;
        for (int i = D - 1; i >= 0; --i, f /= 10)
            digits[i] = static_cast<char>('0' + f % 10);
        int fractionDigits = n > 0 ? n : 0;
        if (n < 0)
            for (fractionDigits = D; fractionDigits > 0 && digits[fractionDigits - 1] == '0';)
                --fractionDigits;
        if (raw == 0)
            fractionDigits = n > 0 ? n : 0;

        // A nonzero quotient brings its own sign. Between -1 and 0 the quotient is 0 and the sign
        // is lost, so "-0" is written by hand. A value from 0 up to 1 shown without decimals gives
        // the empty text.
        if (quotient != 0)
            len = static_cast<int>(std::to_chars(text, text + 32, quotient).ptr - text);
        else if (raw < 0)
            len = (text[0] = '-', text[1] = '0', 2);
        else if (fractionDigits > 0)
            len = (text[0] = '0', 1);
        if (fractionDigits > 0 && len + 1 + fractionDigits <= 98) {
            text[len++] = ',';
            // The decimals are cut, not rounded, so 1.999 with two gives "1,99". Positions past D
            // are filled with zeros.
            for (int i = 0; i < fractionDigits; ++i)
                text[len++] = i < D && raw != 0 ? digits[i] : '0';
        }
        return len;
    }

    // `buffer` must hold width + 1 characters, or up to 99 when `width` is 0.
    static int ToText(Int raw, char* buffer, unsigned width, int n) {
        char text[128];
        const int len = Text(raw, n, text);
        if (width == 0) {
            std::memcpy(buffer, text, static_cast<size_t>(len));
            buffer[len] = 0;
            return len;
        }
        const int w = static_cast<int>(width);
        // Shorter text is aligned to the right with blanks. Longer text keeps its left part
        // without any sign of the cut: "1234,5" in four characters becomes "1234".
        if (w > len) {
            std::memset(buffer, ' ', static_cast<size_t>(w - len));
            std::memcpy(buffer + (w - len), text, static_cast<size_t>(len));
        } else {
            std::memcpy(buffer, text, static_cast<size_t>(w));
        }
        buffer[w] = 0;
        return w;
    }

    static Chaine ToChaine(Int raw, int decimals) {
        char text[128];
        return Chaine(text, Text(raw, decimals, text));
    }
};

using Ops32 = DecimalOps<int32_t, EDecimal32::kDecimals>;
using Ops64 = DecimalOps<int64_t, EDecimal64::kDecimals>;

// At this bound the raw value is 2 x 10^9, still below the 32-bit maximum of 2147483647.
constexpr double kBound32 = 2000000.0;
// At this bound the raw value would be 10^19, more than an int64_t holds, so the last part of the
// range is refused by Store and not by the bound.
constexpr double kBound64 = 1e12;

} // namespace

// ----- EDecimal32 -----

EDecimal32::EDecimal32(int n) {
    // Beyond 2,147,483 in size the scaled value no longer fits 32 bits and the result is 0.
    Store(m_raw, static_cast<Wide>(n) * kScale);
}
EDecimal32::EDecimal32(const EDecimal64& v) {
    // Drops four decimals toward zero: 1.2399999 becomes 1.239. The quotient may still be too
    // large for 32 bits, hence Store.
    Store(m_raw, v.Raw() / 10000);
}
EDecimal32::EDecimal32(const ECurrency& v) {
    Store(m_raw, v.Raw() / 10);
}

bool EDecimal32::SetDouble(double v) {
    return Ops32::SetDouble(m_raw, v, kBound32);
}
bool EDecimal32::Parse(const char* text, int length) {
    return Ops32::Parse(m_raw, text, length);
}

EDecimal32& EDecimal32::operator+=(const EDecimal32& o) {
    Store(m_raw, static_cast<Wide>(m_raw) + o.m_raw);
    return *this;
}
EDecimal32& EDecimal32::operator-=(const EDecimal32& o) {
    Store(m_raw, static_cast<Wide>(m_raw) - o.m_raw);
    return *this;
}
EDecimal32& EDecimal32::operator*=(const EDecimal32& o) {
    Ops32::Multiply(m_raw, o.m_raw);
    return *this;
}
EDecimal32& EDecimal32::operator/=(const EDecimal32& o) {
    Ops32::Divide(m_raw, o.m_raw);
    return *this;
}
EDecimal32 EDecimal32::operator-() const {
    EDecimal32 r;
    // Negated in Wide, because the smallest 32-bit value has no positive counterpart; for that
    // value Store gives 0.
    Store(r.m_raw, -static_cast<Wide>(m_raw));
    return r;
}
EDecimal32& EDecimal32::Abs() {
    Store(m_raw, static_cast<Wide>(Magnitude(m_raw)));
    return *this;
}
EDecimal32& EDecimal32::Round(int decimals) {
    Ops32::Round(m_raw, decimals, 2);
    return *this;
}
int EDecimal32::ToText(char* buffer, unsigned width, int decimals) const {
    return Ops32::ToText(m_raw, buffer, width, decimals);
}
Chaine EDecimal32::ToChaine(int decimals) const {
    return Ops32::ToChaine(m_raw, decimals);
}

// ----- EDecimal64 -----

EDecimal64::EDecimal64(int n) {
    // Any 32-bit int times 10^7 fits in 64 bits, so this conversion does not overflow.
    Store(m_raw, static_cast<Wide>(n) * kScale);
}
EDecimal64::EDecimal64(const ECurrency& v) {
    // Three decimals are gained, so the value stays exact, but the range shrinks: amounts beyond
    // about 922,337,203,685 become 0.
    Store(m_raw, static_cast<Wide>(v.Raw()) * 1000);
}

bool EDecimal64::SetDouble(double v) {
    return Ops64::SetDouble(m_raw, v, kBound64);
}
bool EDecimal64::Parse(const char* text, int length) {
    return Ops64::Parse(m_raw, text, length);
}

EDecimal64& EDecimal64::operator+=(const EDecimal64& o) {
    Store(m_raw, static_cast<Wide>(m_raw) + o.m_raw);
    return *this;
}
EDecimal64& EDecimal64::operator-=(const EDecimal64& o) {
    Store(m_raw, static_cast<Wide>(m_raw) - o.m_raw);
    return *this;
}
EDecimal64& EDecimal64::operator*=(const EDecimal64& o) {
    Ops64::Multiply(m_raw, o.m_raw);
    return *this;
}
EDecimal64& EDecimal64::operator/=(const EDecimal64& o) {
    Ops64::Divide(m_raw, o.m_raw);
    return *this;
}
EDecimal64 EDecimal64::operator-() const {
    EDecimal64 r;
    Store(r.m_raw, -static_cast<Wide>(m_raw));
    return r;
}
EDecimal64& EDecimal64::Abs() {
    // The magnitude of the smallest raw value is 2^63, one more than fits, so its absolute value
    // becomes 0.
    Store(m_raw, static_cast<Wide>(Magnitude(m_raw)));
    return *this;
}
EDecimal64& EDecimal64::Round(int decimals) {
    // Six is the highest count that still removes a digit from seven decimals.
    Ops64::Round(m_raw, decimals, 6);
    return *this;
}
int EDecimal64::ToText(char* buffer, unsigned width, int decimals) const {
    return Ops64::ToText(m_raw, buffer, width, decimals);
}
Chaine EDecimal64::ToChaine(int decimals) const {
    return Ops64::ToChaine(m_raw, decimals);
}
