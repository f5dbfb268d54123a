/*
 * Prints a ranking record by record in the table's order, playing the group subtotals that fall
 * due before each line. Derived classes supply the plays, and a play that returns 0 stops the
 * walk. Each printed record joins the subtotals and becomes the one the next record is compared
 * with.
 */
#include "print/stats/RankedWalk.h"

#include "dictionary/rec/KRstat.h"
#include "print/framework/NothingToPrint.h"

#include <cstring>

namespace tx::print::stats {

using tx::rec::KRstat;

RankedWalk::RankedWalk(tx::report::SReport* context, std::vector<GroupingLevel> levels,
                       int32_t topCount, RankingSubtotals::Summed summed)
    : m_report(context), m_record(KRstat::kBufferLength, 0), m_grouped(!levels.empty()),
      m_topCount(topCount), m_subtotals(std::move(levels), std::move(summed)),
      m_previous(KRstat::kBufferLength, 0) {}

// A subtotal borrows the report's record buffer: the level's record is copied in for the play,
// then the saved one is put back.
int RankedWalk::Subtotals(const unsigned char* current, bool& firstChanged) {
    return m_subtotals.PrintDue(
        m_previous.data(), current, firstChanged,
        [this](size_t level, const Chaine& caption, const unsigned char* levelRecord) {
            const std::vector<unsigned char> kept = m_record;
            std::memcpy(m_record.data(), levelRecord, m_record.size());
            const int played = PlaySubtotal(level, caption);
            m_record = kept;
            return played;
        });
}

uint32_t RankedWalk::Walk(const RankingTable& ranking) {
    const int32_t top = m_topCount;
    int32_t counted = 0;
    for (const std::vector<unsigned char>* record : ranking.Ordered()) {
        if (m_played == 0 || (top != 0 && counted >= top))
            break;
        if (!Before(record->data()))
            break;
        // Nothing is due before the first printed line. With a top of 2 and records of groups A,
        // A, B, C, `counted` is 1 before B and 2 before C, where the walk stops.
        if (m_grouped && m_printed) {
            bool firstChanged = false;
            m_played = Subtotals(record->data(), firstChanged);
            counted += firstChanged ? 1 : 0;
            if (m_played == 0 || (top != 0 && counted >= top))
                break;
        }
        if (!Read(record->data()))
            continue;
        std::memcpy(m_record.data(), record->data(), m_record.size());
        m_played = PlayLine();
        m_printed = true;
        if (m_grouped)
            m_subtotals.Add(record->data());
        m_previous = *record;
        counted += m_grouped ? 0 : 1;
    }
    // No later record closes the last group. When the top was reached, the loop has already played
    // its subtotals.
    if (m_grouped && m_played != 0 && m_printed && (top == 0 || counted < top)) {
        bool firstChanged = false;
        m_played = Subtotals(nullptr, firstChanged);
    }
    if (m_played != 0)
        m_played = PlayEnd();
    if (m_printed)
        m_report.End();
    else if (m_played != 0)
        TellNothingToPrint();
    return uint32_t(m_played);
}

} // namespace tx::print::stats
