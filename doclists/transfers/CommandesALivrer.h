// After goods were received: the open customer orders that the received items now allow to
// deliver, in date order, each item's stock in the line's warehouse shared out among them, then
// the global delivery window on those orders (all checked when every one can go in full; one
// order alone opens its partial delivery with what it was allotted).
#pragma once

#include "tables/company/PieceKey.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tx::doclists {

// What the search found: the orders that received something, whether they can all go in full,
// and each received item's quantity allotted.
struct CommandesALivrer {
    std::vector<sPieceKey> orders;
    bool allFull = true;
    std::map<std::string, double> allotted;
};

// The distinct item codes (sorted) of the item lines and component lines of the documents at
// `positions`: what a reception brought in.
std::vector<std::string> ArticlesRecus(const std::vector<int32_t>& positions);
// The search over the sorted item codes received; stops early when `cancelled` says so.
CommandesALivrer ChercheCommandesALivrer(const std::vector<std::string>& received,
                                         const std::function<bool()>& cancelled);
// Asks whether to search (nothing when nothing was received), searches, and opens the global
// delivery window on what it found, or says that nothing was.
void RechercheCommandesALivrer(const std::vector<std::string>& received);

} // namespace tx::doclists
