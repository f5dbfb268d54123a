// The texts of the data dictionary the stock wizards show: a table's header or description,
// put in place of the "%s" of a text.
#pragma once

#include <cstdint>
#include <string>

namespace tx::stock {

std::string TexteTable(uint32_t table, bool description);
// `pattern` with its first "%s" replaced by `value`.
std::string Formate(const std::string& pattern, const std::string& value);

} // namespace tx::stock
