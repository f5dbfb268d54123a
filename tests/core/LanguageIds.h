// Windows language identifiers the core tests write their cases in.
#pragma once

#include <cstdint>

namespace tx::test {

inline constexpr uint16_t kFrench = 0x040C;      // France
inline constexpr uint16_t kBelgian = 0x080C;     // French (Belgium)
inline constexpr uint16_t kEnglish = 0x0409;     // United States
inline constexpr uint16_t kBritish = 0x0809;     // United Kingdom: long scale
inline constexpr uint16_t kGerman = 0x0407;      // Germany
inline constexpr uint16_t kGermanSwiss = 0x0807; // German (Switzerland)
inline constexpr uint16_t kItalian = 0x0410;     // Italy

} // namespace tx::test
