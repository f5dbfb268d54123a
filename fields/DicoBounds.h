// Bounds of decimal, date and time fields that SetMax and SetMin store. The data dictionary
// publishes no bounds of its own, so they are fixed here: the widest values whose integer part
// still prints within the display widths of the decimal fields, and the calendar's range.
#pragma once

#include <cstdint>

namespace tx::fields {

inline constexpr int32_t kMaxDecimal32Raw = 999999999; // 999 999.999
inline constexpr int32_t kMinDecimal32Raw = -999999999;
inline constexpr int64_t kMaxDecimal64Raw = 999999999999999999; // 99 999 999 999.9999999
inline constexpr int64_t kMinDecimal64Raw = -999999999999999999;
// DICO_MAX_DATE 31/12/9999; DICO_MIN_DATE is the null date (the empty value).
inline constexpr int kMaxDateDay = 31, kMaxDateMonth = 12, kMaxDateYear = 9999;
// DICO_MAX_TIME 23:59:59.99; DICO_MIN_TIME 00:00:00.00.
inline constexpr int kMaxTimeHours = 23, kMaxTimeMinutes = 59, kMaxTimeSeconds = 59,
                     kMaxTimeHundredths = 99;

} // namespace tx::fields
