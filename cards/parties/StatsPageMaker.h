// The statistics page of a customer's, a supplier's or a family's card. The page draws its grid
// with the other cards' statistics grids, which this folder cannot reach: the program gives the
// cards the maker, and a card built without it has no statistics page.
#pragma once

#include "cards/parties/ClientPage.h"

#include <functional>
#include <memory>

class CFichiersView;

namespace tx::parties {

enum class PartyStats { Customer, Supplier, CustomerFamily, SupplierFamily };

using StatsPageMaker = std::function<std::unique_ptr<RecordPage>(CFichiersView&, PartyStats)>;
void SetStatsPageMaker(StatsPageMaker maker);
// The statistics page of `card` showing `kind`; nullptr when the program gave no maker.
std::unique_ptr<RecordPage> MakeStatsPage(CFichiersView& card, PartyStats kind);

} // namespace tx::parties
