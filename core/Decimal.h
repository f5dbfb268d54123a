// EDecimal32 and EDecimal64: decimal quantities held exactly as scaled integers, 3 decimals in a
// signed 32-bit integer (value x 1000) and 7 decimals in a signed 64-bit integer (value x 10^7).
//
// Records store them and outside libraries receive them by value and by address, so an object
// is its integer and nothing else. Products and quotients are computed exactly on 128-bit
// intermediates and rounded half away from zero. A result that does not fit the integer
// becomes 0 and is reported (see FixedPoint.h). Their texts write ',' as the decimal point.
#pragma once

#include "core/Chaine.h"
#include "core/FixedPoint.h"

#include <compare>
#include <cstdint>

class EDecimal64;
class ECurrency;

class EDecimal32 {
public:
    static constexpr int kDecimals = 3;
    static constexpr int32_t kScale = 1000;

    EDecimal32() = default;
    explicit EDecimal32(int n);
    explicit EDecimal32(const EDecimal64& v);
    explicit EDecimal32(const ECurrency& v);
    explicit EDecimal32(double v) { SetDouble(v); }
    explicit EDecimal32(const char* text, int length = 0) { Parse(text, length); }

    int32_t Raw() const { return m_raw; }
    void SetRaw(int32_t raw) { m_raw = raw; }

    // v rounded to 3 decimals; outside -2,000,000 to 2,000,000 (or NaN) the value is 0 and the
    // result false.
    bool SetDouble(double v);
    // Reads a number: blanks skipped anywhere, a sign anywhere, '.' or ',' as decimal point,
    // decimals beyond the third cut. length 0 or less reads up to the NUL; a length above 50,
    // or a number that does not fit, gives 0 and false.
    bool Parse(const char* text, int length);

    EDecimal32& operator+=(const EDecimal32& o);
    EDecimal32& operator-=(const EDecimal32& o);
    EDecimal32& operator*=(const EDecimal32& o);
    // Division by 0 gives 0 (and is reported).
    EDecimal32& operator/=(const EDecimal32& o);
    EDecimal32 operator+(const EDecimal32& o) const { return EDecimal32(*this) += o; }
    EDecimal32 operator-(const EDecimal32& o) const { return EDecimal32(*this) -= o; }
    EDecimal32 operator*(const EDecimal32& o) const { return EDecimal32(*this) *= o; }
    EDecimal32 operator/(const EDecimal32& o) const { return EDecimal32(*this) /= o; }
    EDecimal32 operator-() const;
    EDecimal32& Abs();

    // Half away from zero to 0, 1 or 2 decimals; any other count leaves the value.
    EDecimal32& Round(int decimals);
    int IntegerPart() const { return m_raw / kScale; }
    double FractionPart() const { return static_cast<double>(m_raw % kScale) / kScale; }
    double ToDouble() const { return static_cast<double>(m_raw) / kScale; }

    // Text in width characters (0: as long as needed) with decimals digits (-1: without
    // trailing zeros; digits beyond the third are cut); returns the width or the length.
    int ToText(char* buffer, unsigned width, int decimals) const;
    Chaine ToChaine(int decimals) const;

    bool operator==(const EDecimal32& o) const = default;
    auto operator<=>(const EDecimal32& o) const = default;

private:
    int32_t m_raw = 0;
};

class EDecimal64 {
public:
    static constexpr int kDecimals = 7;
    static constexpr int64_t kScale = 10000000;

    EDecimal64() = default;
    explicit EDecimal64(int n);
    explicit EDecimal64(const ECurrency& v);
    explicit EDecimal64(double v) { SetDouble(v); }
    explicit EDecimal64(const char* text, int length = 0) { Parse(text, length); }

    int64_t Raw() const { return m_raw; }
    void SetRaw(int64_t raw) { m_raw = raw; }

    // v rounded to 7 decimals; outside -10^12 to 10^12, beyond the stored integer (about
    // 922,337,203,685.4775807) or NaN the value is 0 and the result false.
    bool SetDouble(double v);
    // As EDecimal32::Parse with 7 decimals; at most 19 significant digits.
    bool Parse(const char* text, int length);

    EDecimal64& operator+=(const EDecimal64& o);
    EDecimal64& operator-=(const EDecimal64& o);
    EDecimal64& operator*=(const EDecimal64& o);
    EDecimal64& operator/=(const EDecimal64& o);
    EDecimal64 operator+(const EDecimal64& o) const { return EDecimal64(*this) += o; }
    EDecimal64 operator-(const EDecimal64& o) const { return EDecimal64(*this) -= o; }
    EDecimal64 operator*(const EDecimal64& o) const { return EDecimal64(*this) *= o; }
    EDecimal64 operator/(const EDecimal64& o) const { return EDecimal64(*this) /= o; }
    EDecimal64 operator-() const;
    EDecimal64& Abs();

    // Half away from zero to 0 to 6 decimals; any other count leaves the value.
    EDecimal64& Round(int decimals);
    int64_t IntegerPart() const { return m_raw / kScale; }
    double FractionPart() const { return static_cast<double>(m_raw % kScale) / kScale; }
    double ToDouble() const { return static_cast<double>(m_raw) / kScale; }

    int ToText(char* buffer, unsigned width, int decimals) const;
    Chaine ToChaine(int decimals) const;

    bool operator==(const EDecimal64& o) const = default;
    auto operator<=>(const EDecimal64& o) const = default;

private:
    int64_t m_raw = 0;
};

static_assert(sizeof(EDecimal32) == 4 && sizeof(EDecimal64) == 8);
