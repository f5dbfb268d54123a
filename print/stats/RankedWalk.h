// The walk of a ranking's report: its records in the ranking's order, the top count (printed
// lines without grouping, finished first-level groups with grouping), the group subtotals before
// each record and after the last, each record's line when what it ranks still qualifies.
#pragma once

#include "print/framework/PrintJob.h"
#include "print/stats/RankingSubtotals.h"
#include "print/stats/RankingTable.h"

#include <cstdint>
#include <vector>

namespace tx::print::stats {

class RankedWalk {
public:
    // `topCount`: 0 prints every line; `summed`: the ranking figures the group subtotals sum.
    RankedWalk(tx::report::SReport* context, std::vector<GroupingLevel> levels, int32_t topCount,
               RankingSubtotals::Summed summed);
    virtual ~RankedWalk() = default;
    // Plays `ranking`; the result of the last play.
    uint32_t Walk(const RankingTable& ranking);

protected:
    // What a print does before a record (a change of currency): false when a play failed.
    virtual bool Before(const unsigned char*) { return true; }
    // Reads what the record's line shows; false skips the record.
    virtual bool Read(const unsigned char* record) = 0;
    virtual int PlayLine() = 0;
    // The subtotal of `level`, whose record is loaded, under `caption`.
    virtual int PlaySubtotal(size_t level, const Chaine& caption) = 0;
    // After the walk, when the last play succeeded.
    virtual int PlayEnd() { return 1; }

    TReportTarlen m_report;
    std::vector<unsigned char> m_record; // the ranking record the report shows
    int m_played = 1;
    bool m_printed = false;

private:
    int Subtotals(const unsigned char* current, bool& firstChanged);

    const bool m_grouped;
    const int32_t m_topCount;
    RankingSubtotals m_subtotals;
    std::vector<unsigned char> m_previous;
};

} // namespace tx::print::stats
