// Internal helpers of the fixed-point values: exact 128-bit intermediates, the checked store of a
// result into the stored integer, and quotients rounded on the exact remainder.
#pragma once

#include "core/FixedPoint.h"

#include <cstdint>
#include <limits>

namespace tx::core::fixed {

using Wide = __int128;
using UWide = unsigned __int128;

// Stores v into raw when it fits; otherwise stores 0, reports the overflow and returns false.
template <class Int> bool Store(Int& raw, Wide v) {
    if (v < static_cast<Wide>(std::numeric_limits<Int>::min()) ||
        v > static_cast<Wide>(std::numeric_limits<Int>::max())) {
        raw = 0;
        ReportFixedPointOverflow();
        return false;
    }
    raw = static_cast<Int>(v);
    return true;
}

inline UWide Magnitude(Wide v) {
    return v < 0 ? static_cast<UWide>(-v) : static_cast<UWide>(v);
}

// n / d (d > 0) with the half rounded away from zero.
inline Wide DivideHalfAway(Wide n, Wide d) {
    const UWide m = Magnitude(n), ud = static_cast<UWide>(d);
    UWide q = m / ud;
    if ((m % ud) * 2 >= ud)
        ++q;
    return n < 0 ? -static_cast<Wide>(q) : static_cast<Wide>(q);
}

} // namespace tx::core::fixed
