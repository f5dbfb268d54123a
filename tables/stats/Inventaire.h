// Whether a movement counts in the stock after the last inventory of its item and warehouse:
// a validated inventory becomes the new base, movements dated before it no longer move stock.
#pragma once

#include "platform/engine/EDate.h"

#include <string_view>

class CArtInventaire;

namespace tx::stats {

// True when the movement date (the line date when it has none) falls on or after the date of
// the item's last validated inventory in the warehouse, or when there is no such inventory.
bool IsDateApresInventaire(CArtInventaire& inventaires, std::string_view article,
                           std::string_view depot, const EDate& dateLigne,
                           const EDate& dateMouvement);

} // namespace tx::stats
