// The reference tables whose lists open the cards of this folder, with each table's card.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

struct CRuntimeClass;

namespace tx::reference {

using TableCard = std::pair<uint32_t, const CRuntimeClass*>;
std::span<const TableCard> ReferenceTableCards();

} // namespace tx::reference
