// The purge a validated count makes in the statistics, line by counted line: the line's item
// loses its entries and exits up to the count's month (the count becomes the base of its
// stock) in the line's warehouse, or in every warehouse for a count made for all of them, and
// so does the item's generic item, once per count and warehouse however many of its items
// were counted (a second purge would take its earlier bases off its counters again).
#pragma once

#include "dictionary/rec/Ligne.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/stats/CStatArt.h"

#include <set>
#include <string>

namespace tx::stats {

class PurgeInventaire {
public:
    // `date`: the count's date (the base that applied then leaves the counters).
    explicit PurgeInventaire(const EDate& date) : m_date(date) {}

    // False when the line's item does not exist or a write fails.
    bool PurgeLigne(const tx::rec::Ligne& ligne, bool tousDepots);

private:
    bool PurgeMaster(const tx::rec::Ligne& ligne, std::string_view code, bool tousDepots);

    EDate m_date;
    CArticle m_articles;
    CStatArt m_stats;
    CArtMaster m_masters;
    std::set<std::string> m_mastersPurges; // generic code, then the warehouse ("" for all)
};

} // namespace tx::stats
