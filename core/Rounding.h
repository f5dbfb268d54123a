// The rounding through which every commercial amount held as a double passes, and the amount
// helpers built on it.
//
// RoundDecimals decides on the decimal text of the value, written with six extra decimals: so
// an amount that the binary double holds just below a half (2.675, 1.005) still rounds up, and
// halves go away from zero. Values beyond +-1e14 are left as they are. Nothing here allocates
// except the functions returning a text.
//
// Which rounding to call: amounts, prices, quantities, rates and every value that is stored in a
// record or shown as money go through RoundDecimals (and the helpers here). The rounding of
// NumberText.h (RoundToStep, RoundToDecimals) belongs to number text: formatting a value for
// display and the date/time arithmetic; it rounds the exact binary value plus one unit in the
// last place, and is not the commercial rounding.
#pragma once

#include "core/Chaine.h"

// Amount operation codes of ComputeAmount.
enum AmountOperation {
    kAmountAdd = 0,
    kAmountSubtract = 1,
    kAmountMultiply = 2,
    kAmountDivide = 3
};

// Rounds value in place to n decimals, half away from zero; a zero result is +0. Values beyond
// +-1e14, NaN and a negative n leave the value as it is.
void RoundDecimals(double& value, int n);

// The rounded value (RoundDecimals applied to the caller's value) with n decimals and '.';
// with starFill in 15 characters led by asterisks (cheque amounts). Empty beyond +-1e14.
Chaine FormatDecimal(double& value, int n, bool starFill);

// Every one of the first length characters that is neither a digit nor a punctuation mark
// becomes '*'; stops at the terminating zero.
void StarFill(char* text, int length);

// out = a x b, or out = a / b, rounded to n decimals; a factor or divisor of 0 keeps out's
// previous value (still rounded), which callers rely on when a rate is 0.
void MultiplyRound(double a, double& out, double b, int n);
void DivideRound(double a, double& out, double b, int n);

// a op b (AmountOperation; any other code gives 0). With roundOperands, a, b and the result are
// each rounded to n decimals as printed (a zero result is +0). A division by 0 gives 0. The
// result is stored in *out when out is not null and returned.
double ComputeAmount(double a, int op, double b, double* out, int n, bool roundOperands);
void ApplyAmount(double& value, int op, double b, int n, bool roundOperands);

// Replaces the first '.' of text (the caller's buffer too) by ','; mode -1 then drops trailing
// zeros and a comma left without decimals ("12.500" -> "12,5", "12.000" -> "12").
Chaine ToDecimalComma(char* text, int mode);

// Ratio between two units of the scale table (0 thousands, 1 millions, 2 billions, 3 units);
// 0 for an index outside 0 to 3.
double UnitRatio(int from, int to);
