// An item's stock in one warehouse as of today, from its statistics (none: 0).
#pragma once

#include <string_view>

namespace tx::doclists {
// The stock of the item `code` in `depot`; false when the item does not exist.
bool StockDepot(std::string_view code, std::string_view depot, double& stock);
} // namespace tx::doclists
