/*
 * Converts, computes and prints money amounts held as a count of ten-thousandths, so 12.5 is
 * stored as 125000. Sums, products and quotients are formed in the 128-bit types Wide and UWide,
 * then come back to 64 bits through Store or StoreSigned, which turn a result that does not fit
 * into 0. Multiplication, division and rounding work on magnitudes and put the sign back last, so
 * both signs round alike. Factors given as a double are first scaled up and turned into an
 * ECurrency, so that the rest of the work is done on integers.
 */
#include "core/Currency.h"

#include "core/AsciiChars.h"
#include "core/Decimal.h"
#include "core/FixedPointDetail.h"
#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

using tx::core::IsAsciiDigit;

using namespace tx::core::fixed;

namespace {

// Fourteen integer digits and four decimals make at most 18 digits, so Parse can accumulate in an
// int64_t without overflow, even after rounding up.
constexpr int kMaxIntegerDigits = 14;
// Below this bound the scaled value stays under 10^18, so the cast to int64_t in SetDouble is
// defined.
constexpr double kDoubleBound = 1e14;

// Stores the signed magnitude m into raw (0 and false when it does not fit).
bool StoreSigned(int64_t& raw, UWide m, bool negative) {
    // A magnitude of exactly 2^63 passes, because it is valid when negative; Store then decides
    // with the sign applied.
    if (m > static_cast<UWide>(INT64_MAX) + 1) {
        raw = 0;
        tx::core::ReportFixedPointOverflow();
        return false;
    }
    const Wide v = static_cast<Wide>(m);
    return Store(raw, negative ? -v : v);
}

// The scale at which a factor keeps its digits: 10^(5 - D) for D digits of its integer part,
// 1 from five digits on; a factor below 1 keeps its first significant digits the same way, up
// to 10^9.
unsigned FactorScaleExponent(double v) {
    // For example 12.5 gives 3 and is scaled to 12500, while 0.05 gives 6 and is scaled to 50000.
    // With the four decimals of ECurrency, that keeps about nine digits of the factor.
    const double a = std::fabs(v);
    unsigned e = 4;
    if (a >= 1) {
        for (double bound = 10; e > 0 && a >= bound; bound *= 10)
            --e;
    } else {
        for (double bound = 0.1; e < 9 && a < bound * 10; bound /= 10)
            ++e;
    }
    return e;
}

} // namespace

bool ECurrency::SetInt64(int64_t n) {
    // Widened before the product, so that an overflow reaches Store instead of happening in 64
    // bits.
    return Store(m_raw, static_cast<Wide>(n) * kScale);
}

void ECurrency::SetDecimal64(const EDecimal64& v) {
    // Goes from seven decimals to four by cutting toward zero: 1.2345678 is raw 12345678 and
    // becomes 12345. The result is smaller than its source, so it needs no range check.
    m_raw = v.Raw() / 1000;
}

EDecimal64 ECurrency::ToDecimal64() const {
    // The opposite direction multiplies the raw value by 1000, so an amount beyond the range of
    // EDecimal64 gives 0.
    return EDecimal64(*this);
}

bool ECurrency::SetDouble(double v) {
    // Written as a negated "less than" so that NaN, for which each comparison is false, is refused
    // as well.
    if (!(std::fabs(v) < kDoubleBound)) {
        m_raw = 0;
        tx::core::ReportFixedPointOverflow();
        return false;
    }
    const double m = std::fabs(v) * kScale;
    int64_t raw = static_cast<int64_t>(m);
    // Strictly more than half is needed to go up: 0.03125 scales to 312.5 and stays at 312.
    // Working on the magnitude makes -0.03125 give -312.
    if (m - static_cast<double>(raw) > 0.5)
        ++raw;
    m_raw = v < 0 ? -raw : raw;
    return true;
}

bool ECurrency::Parse(const char* text) {
    m_raw = 0;
    if (!text)
        return true;
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p++ == '-';
    } else if (!IsAsciiDigit(*p)) {
        // Empty or blank text is a valid 0, whereas text starting with anything else returns false
        // without reporting an overflow.
        return *p == 0;
    }
    int64_t raw = 0;
    int integerDigits = 0;
    int decimals = 0;
    bool inDecimals = false;
    for (; *p; ++p) {
        const char c = *p;
        if (!inDecimals) {
            if (IsAsciiDigit(c)) {
                // Leading zeros count toward the limit too. `m_raw` is still the 0 set at the
                // start when this returns.
                if (++integerDigits > kMaxIntegerDigits) {
                    tx::core::ReportFixedPointOverflow();
                    return false;
                }
                raw = raw * 10 + (c - '0');
            } else if (c == '.' || c == ',') {
                // Both marks are accepted whatever the locale, so a comma can't serve as a
                // thousands mark: "1,234" reads as 1.234.
                inDecimals = true;
            } else if (c == ' ' && !IsAsciiDigit(p[1])) {
                break;
            }
            continue;
        }
        if (!IsAsciiDigit(c))
            break;
        // The fifth decimal is only used to round, and what follows it is ignored: "1.23455" has
        // 12345 so far and ends as 12346.
        if (decimals == kDecimals) {
            if (c >= '5')
                ++raw;
            break;
        }
        raw = raw * 10 + (c - '0');
        ++decimals;
    }
    // Supplies the decimals that were not written: "12,5" leaves 125 with one decimal, and times
    // 1000 gives 125000.
    raw *= PowerOfTen(static_cast<unsigned>(kDecimals - decimals));
    m_raw = negative ? -raw : raw;
    return true;
}

ECurrency& ECurrency::operator+=(const ECurrency& other) {
    Store(m_raw, static_cast<Wide>(m_raw) + other.m_raw);
    return *this;
}

ECurrency& ECurrency::operator-=(const ECurrency& other) {
    Store(m_raw, static_cast<Wide>(m_raw) - other.m_raw);
    return *this;
}

ECurrency& ECurrency::operator*=(uint32_t n) {
    Store(m_raw, static_cast<Wide>(m_raw) * n);
    return *this;
}

ECurrency& ECurrency::operator/=(uint32_t n) {
    if (n == 0) {
        m_raw = 0;
        tx::core::ReportFixedPointOverflow();
    } else {
        // Division by a positive integer can't leave the 64-bit range, so the quotient is stored
        // directly.
        m_raw /= static_cast<int64_t>(n);
    }
    return *this;
}

bool ECurrency::Multiply(const ECurrency& other, unsigned decimals) {
    if (m_raw == 0 || other.m_raw == 0) {
        m_raw = 0;
        return true;
    }
    const bool negative = (m_raw < 0) != (other.m_raw < 0);
    // `unit` is the raw value of one step of the requested precision. For 1.2345 x 2 at two
    // decimals it is 100, the divisor is 10^6 and the product 246900000; the quotient 246 rounds
    // to 247, and times 100 gives 24700, or 2.4700.
    const UWide unit = PowerOfTen(kDecimals - (decimals < 4 ? decimals : 4));
    const UWide divisor = kScale * unit;
    const UWide product = Magnitude(m_raw) * Magnitude(other.m_raw);
    UWide q = product / divisor;
    if (product % divisor >= divisor / 2)
        ++q;
    return StoreSigned(m_raw, q * unit, negative);
}

bool ECurrency::Divide(const ECurrency& other) {
    if (m_raw == 0)
        return true;
    if (other.m_raw == 0) {
        m_raw = 0;
        tx::core::ReportFixedPointOverflow();
        return false;
    }
    const bool negative = (m_raw < 0) != (other.m_raw < 0);
    const UWide dividend = Magnitude(m_raw) * kScale;
    const UWide divisor = Magnitude(other.m_raw);
    UWide q = dividend / divisor;
    // Here an exact half stays down, unlike in Multiply: 1.0001 / 2 leaves a remainder of 10000
    // for a divisor of 20000 and gives 0.5000.
    if (dividend % divisor > divisor / 2)
        ++q;
    return StoreSigned(m_raw, q, negative);
}

bool ECurrency::MultiplyByDouble(double v) {
    const unsigned e = FactorScaleExponent(v);
    ECurrency factor;
    if (!factor.SetDouble(v * PowerOfTen(e))) {
        m_raw = 0;
        return false;
    }
    if (m_raw == 0 || factor.m_raw == 0) {
        m_raw = 0;
        return true;
    }
    // this x factor to 4 decimals, then divided by the scale, all in one exact intermediate.
    const bool negative = (m_raw < 0) != (factor.m_raw < 0);
    const UWide product = Magnitude(m_raw) * Magnitude(factor.m_raw);
    UWide q = product / kScale;
    if (product % kScale >= kScale / 2)
        ++q;
    // The last division cuts toward zero, since rounding took place before the scale was removed:
    // raw 3 times 0.5 gives 150000, then 1 after dividing by 10^5.
    return StoreSigned(m_raw, q / PowerOfTen(e), negative);
}

bool ECurrency::DivideByDouble(double v) {
    const unsigned e = FactorScaleExponent(v);
    ECurrency factor;
    // A divisor so small that it scales to raw 0 is refused like 0 itself, which also keeps the
    // integer division below from dividing by zero.
    if (!factor.SetDouble(v * PowerOfTen(e)) || factor.m_raw == 0) {
        m_raw = 0;
        tx::core::ReportFixedPointOverflow();
        return false;
    }
    if (m_raw == 0)
        return true;
    const bool negative = (m_raw < 0) != (factor.m_raw < 0);
    // The factor carries both 10^e and kScale, so the dividend must carry them too for the
    // quotient to be a raw amount. At most this is about 9.2 x 10^31, well inside 128 bits.
    const UWide dividend = Magnitude(m_raw) * PowerOfTen(e) * kScale;
    const UWide divisor = Magnitude(factor.m_raw);
    UWide q = dividend / divisor;
    if (dividend % divisor > divisor / 2)
        ++q;
    return StoreSigned(m_raw, q, negative);
}

bool ECurrency::Round(int decimals) {
    if (decimals < 0 || decimals >= kDecimals)
        return true;
    const UWide unit = PowerOfTen(static_cast<unsigned>(kDecimals - decimals));
    UWide m = Magnitude(m_raw);
    const UWide rest = m % unit;
    m -= rest;
    // Rounding 1.2350 to two decimals has a unit of 100 and a rest of 50, so it goes up to 1.2400.
    // Close to the limits the step up may no longer fit, and StoreSigned then gives 0 and false.
    if (rest * 2 >= unit)
        m += unit;
    return StoreSigned(m_raw, m, m_raw < 0);
}

unsigned ECurrency::ToText(char* buffer, unsigned size) const {
    char text[32];
    char digits[24];
    const uint64_t m = static_cast<uint64_t>(Magnitude(m_raw));
    int n = static_cast<int>(std::to_chars(digits, digits + sizeof digits, m).ptr - digits);
    unsigned len = 0;
    if (m_raw < 0)
        text[len++] = '-';
    // With four digits or fewer there is no integer part, so the zeros are written out: raw -5
    // gives "-0.0005".
    if (n <= kDecimals) {
        text[len++] = '0';
        text[len++] = '.';
        for (int i = n; i < kDecimals; ++i)
            text[len++] = '0';
        std::memcpy(text + len, digits, static_cast<size_t>(n));
        len += static_cast<unsigned>(n);
    } else {
        std::memcpy(text + len, digits, static_cast<size_t>(n - kDecimals));
        len += static_cast<unsigned>(n - kDecimals);
        text[len++] = '.';
        std::memcpy(text + len, digits + n - kDecimals, kDecimals);
        len += kDecimals;
    }
    if (!buffer)
        return len;
    if (size == 0)
        return 0;
    if (len >= size)
        len = size - 1;
    std::memcpy(buffer, text, len);
    buffer[len] = 0;
    return len;
}

Chaine ECurrency::ToChaine(int decimals, int width, char separator) const {
    if (m_raw == 0)
        return Chaine();
    uint64_t integer = static_cast<uint64_t>(Magnitude(m_raw) / kScale);
    uint32_t fraction = static_cast<uint32_t>(Magnitude(m_raw) % kScale);
    if (decimals >= 1 && decimals <= 3) {
        const uint32_t g = PowerOfTen(static_cast<unsigned>(kDecimals - decimals));
        const uint32_t rest = fraction % g;
        fraction = rest * 2 >= g ? fraction + g - rest : fraction - rest;
        // Rounding can fill the fraction: 1.9996 at three decimals gives 10000, which must be
        // carried to make 2.000.
        if (fraction == kScale) {
            ++integer;
            fraction = 0;
        }
    }
    char fractionText[128];
    int fractionLen = 0;
    if (decimals != 0) {
        char digits[kDecimals];
        for (int i = kDecimals - 1; i >= 0; --i, fraction /= 10)
            digits[i] = static_cast<char>('0' + fraction % 10);
        int count = decimals < 0 ? kDecimals : decimals;
        // A whole amount loses all four digits here, and then the separator is left out as well.
        if (decimals < 0)
            while (count > 0 && digits[count - 1] == '0')
                --count;
        // Keeps the separator and the padding zeros inside fractionText.
        if (count > 120)
            count = 120;
        if (count > 0) {
            fractionText[fractionLen++] = separator;
            for (int i = 0; i < count; ++i)
                fractionText[fractionLen++] = i < kDecimals ? digits[i] : '0';
        }
    }
    char text[160];
    int len = 0;
    if (m_raw < 0)
        text[len++] = '-';
    len = static_cast<int>(std::to_chars(text + len, text + 40, integer).ptr - text);
    if (len > width)
        return FormatNumber(ToDouble(), decimals, width, std::string_view(&separator, 1), false);
    const int room = width - len;
    const int take = fractionLen < room ? fractionLen : room;
    // The fraction is cut at the width, not rounded: 12.3456 in five characters gives "12.34".
    std::memcpy(text + len, fractionText, static_cast<size_t>(take));
    return Chaine(text, len + take);
}
