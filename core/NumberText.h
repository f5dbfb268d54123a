// Conversions between double values and text that never depend on the C library's locale:
// rounding to a step or to n decimals (halves away from zero), writing a value in a given width
// with a given decimal separator, reading a number that may use '.' or ',' and the current
// language's thousands separator, and continued-fraction approximation.
//
// Decimal rounding is done on the exact decimal expansion of the double, so that an exact binary
// half (0.125, 2.5) goes away from zero where the C library would round it to even. This
// rounding serves number text and time arithmetic; commercial amounts, prices and quantities go
// through RoundDecimals of Rounding.h, which decides on the decimal text of the value.
#pragma once

#include <cstddef>
#include <string_view>

class Chaine;

// 10^-n from a table of eight steps, 1e-8 applied once per 8 in n; n is taken as unsigned, so a
// negative n underflows to a step of 0 (which leaves values unrounded).
double DecimalStep(int n);

// The value brought to a multiple of step (halves away from zero), or cut toward zero when
// truncate is set. The value is first moved one unit in the last place away from zero, which
// absorbs a decimal that the binary value holds just below its boundary (2.675 -> 2.68).
double RoundToStep(double step, double value, bool truncate);
double RoundToMultiple(double value, double step);
double RoundToDecimals(double value, int n);
double TruncateToDecimals(double value, int n);
int RoundToInteger(double value);

// Writes the text of FormatNumber into out (at most capacity bytes, no terminator) and returns
// its length; nothing is allocated. A capacity of 64 + width + decimals always suffices; a
// smaller buffer receives the first capacity bytes.
size_t FormatNumberTo(char* out, size_t capacity, double value, int decimals, int width,
                      std::string_view separator, bool blankIfZero);

// decimals -1 writes up to 6 decimals without trailing zeros. A text longer than width falls
// back to a scientific form cut to the width ("+++" when nothing fits).
Chaine FormatNumber(double value, int decimals, int width, std::string_view separator,
                    bool blankIfZero);

// The digits before the decimal point of a number's text grouped by three with `separator`:
// "-1234567,5" gives "-1 234 567,5". Anything after the leading digits is kept as it is.
Chaine GroupThousands(const Chaine& number, std::string_view separator);

// Reads a number from the front of a NUL-terminated text: blanks, a sign, digits with the
// characters of decimalSeparators as decimal point, blanks or the thousands separator between
// digits, an exponent after 'E'. end (when given) receives where reading stopped. The result is
// the decimal number read, correctly rounded to a double.
double ParseNumber(const char* text, const char* decimalSeparators, const char** end);

// The same with an explicit thousands separator character (0 for none) instead of the one of
// the current language.
double ParseNumberWith(const char* text, const char* decimalSeparators, char thousands,
                       const char** end);

// ParseNumber with both '.' and ',' as decimal point.
double ParseDecimal(const char* text, const char** end);

// Continued-fraction approximation of value: result[0] numerator, result[1] denominator.
void ApproximateFraction(double value, double tolerance, double result[2]);

// Replaces text with the fraction nearest value within tolerance: «3», «1/3», «-7/2».
Chaine& SetFraction(Chaine& text, double value, double tolerance);
