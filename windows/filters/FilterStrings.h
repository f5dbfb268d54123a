// The ids of the saved filters' texts (resources/strings/filters.txt).
#pragma once

#include <cstdint>

namespace tx::filters::ids {
// This id and the next lie outside the block that starts at 31530.
inline constexpr uint32_t kFilterListTitle = 4738;
inline constexpr uint32_t kFilterMissingVariables = 7168;
// From here the ids run without a gap to 31546, above the template and control ids of the filter
// dialogs (31500 to 31520).
inline constexpr uint32_t kFilterNewName = 31530;
inline constexpr uint32_t kFilterCopyName = 31531;
inline constexpr uint32_t kFilterNameTaken = 31532;
inline constexpr uint32_t kFilterDeleteConfirm = 31533;
// The eight kFilterOp ids are consecutive, 31534 to 31541.
inline constexpr uint32_t kFilterOpEqual = 31534;
inline constexpr uint32_t kFilterOpDifferent = 31535;
inline constexpr uint32_t kFilterOpLess = 31536;
inline constexpr uint32_t kFilterOpGreater = 31537;
inline constexpr uint32_t kFilterOpBetween = 31538;
inline constexpr uint32_t kFilterOpContains = 31539;
inline constexpr uint32_t kFilterOpStartsWith = 31540;
inline constexpr uint32_t kFilterOpEmpty = 31541;
inline constexpr uint32_t kFilterAnd = 31542;
inline constexpr uint32_t kFilterOr = 31543;
inline constexpr uint32_t kFilterBadValue = 31544;
// The name dialog shows its message through the constant of the same name in tx::res::ids.
inline constexpr uint32_t kFilterNoName = 31545;
inline constexpr uint32_t kFilterCaseSensitive = 31546;
} // namespace tx::filters::ids
