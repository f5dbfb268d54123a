// ECurrency: an amount of money held exactly as a signed 64-bit count of ten-thousandths.
//
// Records store it and outside libraries receive it by value and by address, so an object is
// its integer and nothing else. Products and quotients of two amounts are computed exactly on
// 128-bit intermediates. A result that does not fit the integer becomes 0 and is reported (see
// FixedPoint.h). Its plain text (ToText) writes '.' as the decimal point.
#pragma once

#include "core/Chaine.h"
#include "core/FixedPoint.h"

#include <compare>
#include <cstdint>

class EDecimal64;

class ECurrency {
public:
    static constexpr int kDecimals = 4;
    static constexpr int64_t kScale = 10000;

    ECurrency() = default;
    explicit ECurrency(int n) { SetInt(n); }
    explicit ECurrency(int64_t n) { SetInt64(n); }
    explicit ECurrency(const EDecimal64& v) { SetDecimal64(v); }
    explicit ECurrency(double v) { SetDouble(v); }
    explicit ECurrency(const char* text) { Parse(text); }

    static ECurrency FromRaw(int64_t raw) {
        ECurrency c;
        c.m_raw = raw;
        return c;
    }
    int64_t Raw() const { return m_raw; }
    void SetRaw(int64_t raw) { m_raw = raw; }

    void SetInt(int n) { m_raw = static_cast<int64_t>(n) * kScale; }
    // Whole units; beyond +-922,337,203,685,477 the value is 0 and the result false.
    bool SetInt64(int64_t n);
    void SetDecimal64(const EDecimal64& v);
    // |v| of 10^14 or more (or NaN) gives 0 and false. Otherwise v to 4 decimals; an exact
    // half of the last unit stays down, as amounts always came in.
    bool SetDouble(double v);
    // Reads an amount: blanks and tabs, then a sign or a digit; at most 14 integer digits
    // (more give 0 and false); inside the integer part a blank followed by a digit and any
    // other character (a thousands mark, a sign) is skipped; '.' or ',' starts the decimals; a
    // fifth decimal rounds the fourth. Anything else before the number gives 0.
    bool Parse(const char* text);

    // Exact sums and differences; a result that does not fit gives 0 and is reported.
    ECurrency& operator+=(const ECurrency& other);
    ECurrency& operator-=(const ECurrency& other);
    friend ECurrency operator+(ECurrency a, const ECurrency& b) { return a += b; }
    friend ECurrency operator-(ECurrency a, const ECurrency& b) { return a -= b; }
    ECurrency operator-() const { return ECurrency() - *this; }

    // raw x n; raw / n truncated toward zero (n = 0 gives 0 and is reported).
    ECurrency& operator*=(uint32_t n);
    ECurrency& operator/=(uint32_t n);

    // this x other rounded half away from zero to min(decimals, 4) decimals; false (value 0)
    // when the product does not fit.
    bool Multiply(const ECurrency& other, unsigned decimals = 4);
    // this / other to 4 decimals; an exact half of the last unit goes toward zero. Division by 0
    // gives 0 and false, as does a quotient that does not fit.
    bool Divide(const ECurrency& other);
    // this x v and this / v, v kept to about 9 significant digits.
    bool MultiplyByDouble(double v);
    bool DivideByDouble(double v);
    // Half away from zero to 0 to 3 decimals; 4 or more leave the value.
    bool Round(int decimals);

    double ToDouble() const { return static_cast<double>(m_raw) / kScale; }
    int64_t IntegerPart() const { return m_raw / kScale; }
    EDecimal64 ToDecimal64() const;

    // "-1234.5000": always four decimals and '.'; a null buffer only measures. At most size - 1
    // characters are stored with their NUL; returns the length stored (or measured).
    unsigned ToText(char* buffer, unsigned size) const;
    // The empty text for 0. decimals -1 drops trailing zeros, 0 to 3 round half up, 4 or more
    // pad; the fraction is cut to the width, and an integer part wider than width falls back
    // to the number formatting.
    Chaine ToChaine(int decimals, int width, char separator) const;
    Chaine ToChaine() const { return ToChaine(4, 32, '.'); }

    static ECurrency Max() { return FromRaw(INT64_MAX); }
    static ECurrency Min() { return FromRaw(INT64_MIN); }

    bool operator==(const ECurrency& o) const = default;
    auto operator<=>(const ECurrency& o) const = default;

private:
    int64_t m_raw = 0;
};

static_assert(sizeof(ECurrency) == 8);
