/*
 * Computes powers of ten and keeps each thread's overflow flag, which stays raised until taken.
 */
#include "core/FixedPoint.h"

namespace {
thread_local bool t_overflow = false;
constexpr uint32_t kSmallPowers[] = {1, 10, 100, 1000, 10000};
} // namespace

uint32_t PowerOfTen(unsigned n) {
    uint32_t result = 1;
    // For n = 9: 10000 * 10000 * 10.
    for (; n > 4; n -= 4)
        result *= kSmallPowers[4];
    return result * kSmallPowers[n];
}

namespace tx::core {

bool TakeFixedPointOverflow() {
    const bool was = t_overflow;
    t_overflow = false;
    return was;
}

void ReportFixedPointOverflow() {
    t_overflow = true;
}

} // namespace tx::core
