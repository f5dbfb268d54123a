// The item statistics work table: one record per item and warehouse plus one all-warehouses
// record per item, refilled from the items before an export; every record read from it
// carries its item's statistics computed for today.
#pragma once

#include "dictionary/rec/StatArt2.h"
#include "tables/items/CArticle.h"
#include "tables/stats/CStatArt.h"

namespace tx::stats {

class CStatArt2 : public CStatArt {
public:
    // The work table's records, which the item statistics' views do not read.
    using Record = tx::rec::StatArt2;

    CStatArt2();
    ~CStatArt2() override;

    // Empties the table and writes the records of every item again; false when a write
    // fails (the table is then as it was).
    bool Remplir();
    void CalcExtensions() override;

private:
    CArticle m_articles;
    CStatArt m_stats{0, false};
};

} // namespace tx::stats
