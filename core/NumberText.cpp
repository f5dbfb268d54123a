// Number text: rounding, formatting and parsing of doubles without the C library's locale.
#include "core/NumberText.h"

#include "core/Chaine.h"
#include "core/LanguageInfos.h"
#include "core/Loc.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr int kMaxDecimals = 340;

// The exact decimal expansion of |value| (finite): integer digits without leading zeros (empty
// for values below 1) and every fraction digit the binary value has.
struct Expansion {
    char buf[1600];
    std::string_view integer;
    std::string_view fraction;
};

void Expand(double value, Expansion& x) {
    double a = std::fabs(value);
    int e = 0;
    std::frexp(a, &e);
    // a = M * 2^(e-53) with an integer M: 53 - e fraction digits make the expansion exact.
    int precision = std::clamp(53 - e, 0, 1074);
    auto res = std::to_chars(x.buf, x.buf + sizeof x.buf, a, std::chars_format::fixed, precision);
    std::string_view all(x.buf, static_cast<size_t>(res.ptr - x.buf));
    size_t dot = all.find('.');
    std::string_view integer = all.substr(0, dot);
    while (!integer.empty() && integer.front() == '0')
        integer.remove_prefix(1);
    x.integer = integer;
    x.fraction = dot == std::string_view::npos ? std::string_view() : all.substr(dot + 1);
}

// Digits as the C runtime's fixed conversion gives them: the value times 10^decimals, rounded
// half away from zero, without leading zeros; point is where the decimal point falls in them.
struct Digits {
    char d[kMaxDecimals + 330];
    int len = 0;
    int point = 0;
    bool negative = false;
    std::string_view View() const { return {d, static_cast<size_t>(len)}; }
};

// Adds one unit at the last digit; returns true when a new leading digit appeared.
bool IncrementDigits(char* d, int len) {
    for (int i = len - 1; i >= 0; --i) {
        if (d[i] != '9') {
            ++d[i];
            return false;
        }
        d[i] = '0';
    }
    std::memmove(d + 1, d, static_cast<size_t>(len));
    d[0] = '1';
    return true;
}

// The integer digits and the first decimals + 1 fraction digits of |value| (below 2^63 and
// not below 2^-67), exact, with 128-bit integers; false for other values.
bool QuickDigits(double value, int decimals, char* d, int& n, char& next) {
    double a = std::fabs(value);
    int e = 0;
    double f = std::frexp(a, &e);
    int k = 53 - e; // a = M / 2^k
    if (a == 0 || e > 63 || k > 120)
        return false;
    auto m = static_cast<uint64_t>(std::ldexp(f, 53));
    unsigned __int128 fraction = 0;
    uint64_t integer = 0;
    if (k <= 0) {
        integer = m << -k;
    } else {
        integer = k >= 64 ? 0 : m >> k;
        fraction =
            static_cast<unsigned __int128>(m) & ((static_cast<unsigned __int128>(1) << k) - 1);
    }
    n = 0;
    if (integer != 0) {
        auto res = std::to_chars(d, d + 24, integer);
        n = static_cast<int>(res.ptr - d);
    }
    unsigned __int128 mask = k > 0 ? (static_cast<unsigned __int128>(1) << k) - 1 : 0;
    for (int i = 0; i <= decimals; ++i) {
        char digit = '0';
        if (k > 0) {
            fraction *= 10;
            digit = static_cast<char>('0' + static_cast<int>(fraction >> k));
            fraction &= mask;
        }
        if (i == decimals)
            next = digit;
        else
            d[n++] = digit;
    }
    return true;
}

void FixedDigits(double value, int decimals, Digits& out) {
    out.negative = std::signbit(value) && value != 0;
    int n = 0;
    char next = '0';
    if (!QuickDigits(value, decimals, out.d, n, next)) {
        Expansion x;
        Expand(value, x);
        for (char c : x.integer)
            out.d[n++] = c;
        for (int i = 0; i < decimals; ++i)
            out.d[n++] = i < static_cast<int>(x.fraction.size()) ? x.fraction[i] : '0';
        next = static_cast<int>(x.fraction.size()) > decimals ? x.fraction[decimals] : '0';
    }
    bool up = next >= '5';
    int lead = 0;
    while (lead < n && out.d[lead] == '0')
        ++lead;
    std::memmove(out.d, out.d + lead, static_cast<size_t>(n - lead));
    n -= lead;
    if (up && IncrementDigits(out.d, n))
        ++n;
    if (n == 0 && value == 0) {
        // Zero shows as zeros at the decimal point, not as a value too small to show.
        std::memset(out.d, '0', static_cast<size_t>(decimals));
        out.len = decimals;
        out.point = 0;
        return;
    }
    out.len = n;
    out.point = n - decimals;
}

// Seven significant digits, rounded half away from zero, with the position of the point.
void ScientificDigits(double value, Digits& out) {
    constexpr int kSignificant = 7;
    Expansion x;
    Expand(value, x);
    out.negative = std::signbit(value) && value != 0;
    std::string_view source;
    int point = 0;
    if (!x.integer.empty()) {
        point = static_cast<int>(x.integer.size());
        // The integer digits come first in the buffer, the fraction right after its '.'.
        source = std::string_view(x.integer.data(), x.integer.size() + 1 + x.fraction.size());
    } else {
        size_t first = x.fraction.find_first_not_of('0');
        if (first == std::string_view::npos)
            first = x.fraction.size();
        point = -static_cast<int>(first);
        source = x.fraction.substr(first);
    }
    int n = 0;
    char next = '0';
    for (char c : source) {
        if (c == '.')
            continue;
        if (n == kSignificant) {
            next = c;
            break;
        }
        out.d[n++] = c;
    }
    while (n < kSignificant)
        out.d[n++] = '0';
    if (next >= '5' && IncrementDigits(out.d, n))
        ++point; // the extra digit is a trailing zero of 1000000
    out.len = kSignificant;
    out.point = point;
}

// Bounded output buffer that counts what would have been written.
class Sink {
public:
    Sink(char* out, size_t capacity) : m_out(out), m_capacity(capacity) {}
    void Put(std::string_view s) {
        for (char c : s)
            Put(c);
    }
    void Put(char c) {
        if (m_length < m_capacity)
            m_out[m_length] = c;
        ++m_length;
    }
    size_t Length() const { return std::min(m_length, m_capacity); }

private:
    char* m_out;
    size_t m_capacity;
    size_t m_length = 0;
};

size_t FormatNumberImpl(char* out, size_t capacity, double value, int decimals, int width,
                        std::string_view separator, bool blankIfZero) {
    Sink sink(out, capacity);
    if (!std::isfinite(value)) {
        sink.Put(std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan")
                                   : (value < 0 ? "-inf" : "inf"));
        return sink.Length();
    }
    bool trim = decimals == -1;
    if (trim) {
        decimals = 6;
    } else {
        value = RoundToDecimals(value, decimals);
        decimals = std::min(std::abs(decimals), kMaxDecimals);
    }
    Digits dg;
    FixedDigits(value, decimals, dg);
    std::string_view digits = dg.View();
    int p = dg.point;

    // Integer part I and fraction F; the scientific fallback of trim mode writes its exponent
    // into F, which then keeps its trailing zeros.
    char intBuf[2] = {'0', 0};
    std::string_view integer;
    char fracBuf[kMaxDecimals + 40];
    size_t fracLen = 0;
    auto appendFrac = [&](std::string_view s) {
        for (char c : s)
            if (fracLen < sizeof fracBuf)
                fracBuf[fracLen++] = c;
    };
    bool scientific = false;
    if (p > 0) {
        integer = digits.substr(0, static_cast<size_t>(p));
        appendFrac(digits.substr(std::min<size_t>(digits.size(), static_cast<size_t>(p))));
    } else if (p == 0) {
        integer = std::string_view(intBuf, 1);
        appendFrac(digits);
    } else if (-p < decimals) {
        integer = std::string_view(intBuf, 1);
        for (int i = 0; i < -p; ++i)
            appendFrac("0");
        appendFrac(digits);
    } else if (trim) {
        scientific = true;
        ScientificDigits(value, dg);
        digits = dg.View();
        p = dg.point;
        integer = digits.substr(0, 1);
        appendFrac(digits.substr(1));
        char exp[16] = {'E'};
        auto res = std::to_chars(exp + 1, exp + sizeof exp, p - 1);
        appendFrac(std::string_view(exp, static_cast<size_t>(res.ptr - exp)));
    } else {
        integer = std::string_view(intBuf, 1);
        for (int i = 0; i < decimals; ++i)
            appendFrac("0");
    }
    if (trim && !scientific)
        while (fracLen > 0 && fracBuf[fracLen - 1] == '0')
            --fracLen;

    int textLen = static_cast<int>(integer.size()) + (dg.negative ? 1 : 0);
    if (textLen > width) {
        char exp[16] = {'E'};
        auto res = std::to_chars(exp + 1, exp + sizeof exp, p - 1);
        std::string_view x(exp, static_cast<size_t>(res.ptr - exp));
        auto room = static_cast<uint16_t>(width - static_cast<int>(x.size()));
        if (room == 0) {
            sink.Put("+++");
            return sink.Length();
        }
        // M = [-] first digit, separator, other digits; trailing then leading zeros removed.
        char m[kMaxDecimals + 400];
        size_t mLen = 0;
        auto append = [&](std::string_view s) {
            for (char c : s)
                if (mLen < sizeof m)
                    m[mLen++] = c;
        };
        if (dg.negative)
            append("-");
        append(digits.substr(0, 1));
        append(separator);
        if (!digits.empty())
            append(digits.substr(1));
        std::string_view mv(m, mLen);
        while (!mv.empty() && mv.back() == '0')
            mv.remove_suffix(1);
        while (!mv.empty() && mv.front() == '0')
            mv.remove_prefix(1);
        sink.Put(mv.substr(0, room));
        sink.Put(x);
        return sink.Length();
    }
    if (dg.negative)
        sink.Put('-');
    sink.Put(integer);
    size_t keep = std::min(fracLen, static_cast<size_t>(std::max(0, width - textLen - 1)));
    if (keep > 0) {
        sink.Put(separator);
        sink.Put(std::string_view(fracBuf, keep));
    }
    size_t len = sink.Length();
    if (blankIfZero &&
        std::string_view(out, len).find_first_of("123456789") == std::string_view::npos)
        return 0;
    return len;
}

// fmod(x, y) for a quotient below 2^54, an order of magnitude faster than the C library's
// bit-by-bit loop: the remainder of an integer quotient is exact in one fused multiply-add, and
// a quotient rounded across an integer is put back by one step, also exactly.
double Remainder(double x, double y) {
    y = std::fabs(y);
    double q = std::trunc(x / y);
    if (!(std::fabs(q) < 18014398509481984.0)) // 2^54
        return std::fmod(x, y);
    double r = std::fma(-q, y, x);
    if (x >= 0) {
        if (r < 0)
            r += y;
        else if (r >= y)
            r -= y;
    } else {
        if (r > 0)
            r -= y;
        else if (r <= -y)
            r += y;
    }
    return r == 0 ? std::copysign(0.0, x) : r;
}

} // namespace

double DecimalStep(int n) {
    static const double kSteps[8] = {1, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001, 0.0000001};
    auto u = static_cast<unsigned>(n);
    double step = kSteps[u % 8];
    // A negative n is a huge unsigned count: the step underflows to 0 long before it ends.
    for (unsigned i = u / 8; i > 0 && step != 0; --i)
        step *= 0.00000001;
    return step;
}

double RoundToStep(double step, double value, bool truncate) {
    if (step == 0)
        return value;
    double v = value == 0 ? 0 : std::nextafter(value, 2 * value);
    if (std::fabs(v - value) > step)
        return value;
    double r = Remainder(v, step);
    if (truncate)
        return v - r;
    if (r > 0)
        return 2 * r >= step ? v - r + step : v - r;
    return -2 * r >= step ? v - (r + step) : v - r;
}

double RoundToMultiple(double value, double step) {
    return RoundToStep(step, value, false);
}

double RoundToDecimals(double value, int n) {
    return RoundToStep(DecimalStep(n), value, false);
}

double TruncateToDecimals(double value, int n) {
    double step = DecimalStep(n);
    if (step == 0)
        return value;
    double v = value == 0 ? 0 : std::nextafter(value, 2 * value);
    if (std::fabs(v - value) > step)
        return value;
    return v - Remainder(v, step);
}

int RoundToInteger(double value) {
    double r = RoundToStep(1, value, false);
    // Out-of-range values saturate instead of converting with undefined behaviour.
    if (!(r >= -2147483648.0))
        return r != r ? 0 : INT32_MIN;
    if (r > 2147483647.0)
        return INT32_MAX;
    return static_cast<int>(r);
}

size_t FormatNumberTo(char* out, size_t capacity, double value, int decimals, int width,
                      std::string_view separator, bool blankIfZero) {
    return FormatNumberImpl(out, capacity, value, decimals, width, separator, blankIfZero);
}

Chaine FormatNumber(double value, int decimals, int width, std::string_view separator,
                    bool blankIfZero) {
    size_t capacity = 64 + static_cast<size_t>(std::max(width, 0)) +
                      static_cast<size_t>(std::min(std::abs(decimals), kMaxDecimals)) +
                      separator.size();
    char small[256];
    if (capacity <= sizeof small) {
        size_t n =
            FormatNumberImpl(small, sizeof small, value, decimals, width, separator, blankIfZero);
        return Chaine(small, static_cast<int>(n));
    }
    std::string big(capacity, '\0');
    size_t n =
        FormatNumberImpl(big.data(), big.size(), value, decimals, width, separator, blankIfZero);
    return Chaine(big.data(), static_cast<int>(n));
}

Chaine GroupThousands(const Chaine& number, std::string_view separator) {
    const std::string_view text(number.c_str(), static_cast<size_t>(number.GetLength()));
    const size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    size_t digits = 0;
    while (sign + digits < text.size() && text[sign + digits] >= '0' && text[sign + digits] <= '9')
        ++digits;
    std::string out(text.substr(0, sign));
    for (size_t i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0)
            out += separator;
        out += text[sign + i];
    }
    out += text.substr(sign + digits);
    return Chaine(out.c_str(), static_cast<int>(out.size()));
}

double ParseNumberWith(const char* text, const char* decimalSeparators, char thousands,
                       const char** end) {
    constexpr int kMaxSignificant = 780;
    const char* s = text;
    while (*s == ' ')
        ++s;
    bool negative = false;
    if (*s == '+' || *s == '-')
        negative = *s++ == '-';

    // Significant digits are collected as text and converted once, so the result is the
    // correctly rounded double of the decimal number read.
    char mantissa[kMaxSignificant + 2];
    int count = 0;
    bool sticky = false; // a non-zero digit beyond the kept ones
    long exponent10 = 0; // power of ten applied to the kept digits
    bool point = false;
    long exponentRead = 0;
    const char* seps = decimalSeparators ? decimalSeparators : "";
    for (;;) {
        char c = *s;
        if (c >= '0' && c <= '9') {
            if (count == 0 && c == '0') {
                if (point)
                    --exponent10;
            } else if (count < kMaxSignificant) {
                mantissa[count++] = c;
                if (point)
                    --exponent10;
            } else {
                sticky = sticky || c != '0';
                if (!point)
                    ++exponent10;
            }
            ++s;
        } else if (!point && c != 0 && std::strchr(seps, c)) {
            point = true;
            ++s;
        } else if (!point && (c == ' ' || (thousands != 0 && c == thousands))) {
            if (s[1] < '0' || s[1] > '9')
                break;
            ++s;
        } else if (c == 'E' || c == 'e') {
            ++s;
            bool negExp = false;
            if (*s == '-') {
                negExp = true;
                ++s;
            }
            while (*s >= '0' && *s <= '9') {
                if (exponentRead < 100000)
                    exponentRead = exponentRead * 10 + (*s - '0');
                ++s;
            }
            if (negExp)
                exponentRead = -exponentRead;
            break;
        } else {
            break;
        }
    }
    if (end)
        *end = s;
    double result = 0;
    if (count > 0) {
        if (sticky)
            mantissa[count++] = '1';
        long e = exponent10 + exponentRead - (sticky ? 1 : 0);
        char buf[kMaxSignificant + 32];
        std::memcpy(buf, mantissa, static_cast<size_t>(count));
        int len = count;
        buf[len++] = 'e';
        auto res = std::to_chars(buf + len, buf + sizeof buf, e);
        len = static_cast<int>(res.ptr - buf);
        auto parsed = std::from_chars(buf, buf + len, result);
        if (parsed.ec == std::errc::result_out_of_range)
            result = e > 0 ? HUGE_VAL : 0.0;
    }
    return negative ? -result : result;
}

double ParseNumber(const char* text, const char* decimalSeparators, const char** end) {
    // The format language is fixed once the process's locale state exists.
    static const char thousands = [] {
        const Chaine& sep = ELoc::Instance().Language().ThousandsSeparator();
        return sep.IsEmpty() ? '\0' : sep.GetAt(0);
    }();
    return ParseNumberWith(text, decimalSeparators, thousands, end);
}

double ParseDecimal(const char* text, const char** end) {
    return ParseNumber(text, ".,", end);
}

void ApproximateFraction(double value, double tolerance, double result[2]) {
    // Iterative form of the continued fraction: each level works on 1/f of the previous one.
    // Levels are bounded so that a tolerance of 0 cannot recurse forever.
    constexpr int kMaxLevels = 64;
    double a = std::fabs(value);
    double parts[kMaxLevels];
    int levels = 0;
    double num = 0, den = 1;
    for (;;) {
        double i = std::floor(a);
        double f = a - i;
        if (i != 0)
            tolerance = i * tolerance * 1.5;
        if (f < tolerance || levels == kMaxLevels || f == 0) {
            num = std::floor(a + 0.05);
            den = 1;
            break;
        }
        parts[levels++] = i;
        a = 1 / f;
    }
    while (levels > 0) {
        double i = parts[--levels];
        double n = num * i + den;
        den = num;
        num = n;
    }
    result[0] = value < 0 ? -num : num;
    result[1] = den;
}

Chaine& SetFraction(Chaine& text, double value, double tolerance) {
    double f[2];
    ApproximateFraction(value, tolerance, f);
    text = FormatNumber(f[0], 0, 32, ".", false);
    if (f[1] != 1)
        text += "/" + FormatNumber(f[1], 0, 32, ".", false);
    return text;
}
