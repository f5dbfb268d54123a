// Reading a period into the computed area of an item-side statistics table, for one warehouse
// or summed over the dossier's warehouses. Shared by the item table and the tables that sum
// their items (families, collections, generic items), which differ only in their field
// layout and their period rules.
#pragma once

#include "tables/stats/CStatAnnee.h"
#include "tables/stats/StatPeriode.h"
#include "tables/stats/ZoneCalculee.h"

#include <functional>
#include <string_view>

namespace tx::stats {

// The period of one code and warehouse written into the table's computed area: 1 when the code
// has year records there, 0 otherwise (the area is then left as it was). The year records are
// read through the table's buffer; what the caller had in it is kept.
int LitPeriode(CStatAnnee& table, const ZoneCalculee& z, std::string_view code,
               std::string_view depot, const EDate& debut, const EDate& fin,
               const CoutsArticle& couts, const ReglesPeriode& regles);

// The same summed over the warehouses: in a dossier of one warehouse the default warehouse is
// read into `table` itself; otherwise each warehouse is read by `lit` into the table `autre`
// gives (a reader of the same kind), started clean, and added into `table` by `ajoute`.
// 1 when some warehouse had records; `table` is cleared when none had.
int LitPeriodeDepots(CStatAnnee& table, const std::function<CStatAnnee&()>& autre,
                     const std::function<int(CStatAnnee&, std::string_view)>& lit,
                     const std::function<void(unsigned char*)>& ajoute);

} // namespace tx::stats
