// The group subtotals of the rankings printed with "Regrouper par :": for each grouping level a
// copy of the last record printed in its current group, with the figures the print sums since
// the level's last subtotal; a change of a level's value (or of a shallower one) prints the
// subtotals of the levels from the deepest up to it, each under its caption.
#pragma once

#include "core/Chaine.h"
#include "dictionary/rec/KRstat.h"
#include "print/stats/RankingTable.h"

#include <functional>
#include <utility>
#include <vector>

namespace tx::print::stats {

class RankingSubtotals {
public:
    // The figures of the record a level sums.
    using Summed = std::vector<
        std::pair<double (tx::rec::KRstat::*)() const, void (tx::rec::KRstat::*)(double)>>;
    // Plays the subtotal of level `level` whose record is `record`, under `caption`.
    using Play =
        std::function<int(size_t level, const Chaine& caption, const unsigned char* record)>;

    RankingSubtotals(std::vector<GroupingLevel> levels, Summed summed);

    // The printed `record` joins every level's group: its fields replace the level's, its
    // summed figures are added to the level's.
    void Add(const unsigned char* record);
    // The subtotals due before `current` (null: the end, every level), `previous` being the
    // last printed record; `firstChanged` tells whether the first level's group ended. The
    // result of the last play, 1 when nothing was due.
    int PrintDue(const unsigned char* previous, const unsigned char* current, bool& firstChanged,
                 const Play& play);

    // "<header> : <value name>" of the level's field and value, after the item code when the
    // record's first grouping value is empty.
    Chaine Caption(size_t level) const;

private:
    std::vector<GroupingLevel> m_levels;
    Summed m_summed;
    std::vector<std::vector<unsigned char>> m_records;
};

} // namespace tx::print::stats
