// What the fixed-point values EDecimal32, EDecimal64 and ECurrency share: the powers of ten of
// their scales and the report of results that do not fit their stored integer.
//
// Values keep no error state (0 is an ordinary value). A result that does not fit its stored
// integer is given as 0, as stored files expect, and is reported twice: the operation returns
// false where it has no other result, and a per-thread flag is raised for every case, operators
// included, so that a long computation can be checked once at its end.
#pragma once

#include <cstdint>

// 10^n for n from 0 to 9, built from the table 1, 10, 100, 1000, 10000 in steps of at most 4.
uint32_t PowerOfTen(unsigned n);

namespace tx::core {

// True when a fixed-point result did not fit since the flag was last taken; clears it.
bool TakeFixedPointOverflow();
// Raises the flag (used by the fixed-point operations).
void ReportFixedPointOverflow();

} // namespace tx::core
