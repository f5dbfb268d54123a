// The play of the price grids list: each grid, then the items it prices (in item-code order,
// or under their item families when grouped), then the item families it prices.
#pragma once

namespace tx::report {
class TReport;
}
class EDataTable;

namespace tx::print {

class SPrintOption;

// The model's sections, per grid: 0 the grid; 1 before its first item, 2 before the items of
// each family when grouped, 3 each item, 4 after the last item; 5 before its first family, 6
// each family, 7 after the last. Binds the entries' and families' records, then walks `grids`
// (the job's selection, or the table within its range). 0 when a play failed or was cancelled.
int PlayPriceGrids(tx::report::TReport& report, EDataTable& grids, SPrintOption& job,
                   bool byFamily);

} // namespace tx::print
