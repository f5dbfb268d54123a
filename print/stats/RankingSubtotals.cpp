/*
 * Keeps one running record per grouping level and hands it out for printing when the level's group
 * ends. PrintDue compares the last printed record with the coming one, plays the levels that ended
 * and clears them; Add then brings the new record into every level. Adding a record before its
 * PrintDue would put its figures in the group being closed.
 */
#include "print/stats/RankingSubtotals.h"

#include "platform/dictionary/DDicoBase.h"
#include "platform/engine/ESchema.h"
#include "windows/controls/CumulOptionsList.h"

#include <cstring>
#include <string>

namespace tx::print::stats {

using tx::rec::KRstat;

namespace {

// The dictionary header of a grouping field, else of the table naming its values.
Chaine GroupingHeader(const GroupingLevel& level) {
    // The field's own header wins; the table's serves when that one is absent or empty.
    const ESchema* schema = ESchema::Current();
    for (uint32_t number : {level.variable, level.table})
        if (const DDicoBase* item = schema != nullptr ? schema->GetItem(number) : nullptr)
            if (!item->GetHeader().IsEmpty())
                return item->GetHeader();
    return Chaine();
}

} // namespace

RankingSubtotals::RankingSubtotals(std::vector<GroupingLevel> levels, Summed summed)
    : m_levels(std::move(levels)), m_summed(std::move(summed)),
      m_records(m_levels.size(), std::vector<unsigned char>(KRstat::kBufferLength, 0)) {}

void RankingSubtotals::Add(const unsigned char* record) {
    const KRstat added(const_cast<unsigned char*>(record));
    for (std::vector<unsigned char>& level : m_records) {
        KRstat kept(level.data());
        std::vector<double> sums;
        // The sums are taken before the copy below overwrites the level's figures: 100 kept and 40
        // added give 140, where summing after the copy would give 80.
        for (const auto& [get, set] : m_summed)
            sums.push_back((kept.*get)() + (added.*get)());
        std::memcpy(level.data(), record, level.size());
        for (size_t i = 0; i < m_summed.size(); ++i)
            (kept.*m_summed[i].second)(sums[i]);
    }
}

Chaine RankingSubtotals::Caption(size_t level) const {
    const KRstat record(const_cast<unsigned char*>(m_records[level].data()));
    const GroupingLevel& grouping = m_levels[level];
    std::string caption;
    // Records with an empty first value form a group each, so the item code tells their captions
    // apart, at the deeper levels too.
    if (GroupingValue(record, m_levels.front().variable).empty())
        caption = std::string(record.CodeArticle());
    if (!caption.empty())
        caption += " / ";
    const std::string value(GroupingValue(record, grouping.variable));
    caption += std::string(GroupingHeader(grouping).c_str()) + " : " +
               COptionsCumulListBox::GetValueText(grouping.table, Chaine(value.c_str())).c_str();
    return Chaine(caption.c_str());
}

int RankingSubtotals::PrintDue(const unsigned char* previous, const unsigned char* current,
                               bool& firstChanged, const Play& play) {
    firstChanged = false;
    const std::vector<unsigned char> empty(KRstat::kBufferLength, 0);
    const KRstat before(const_cast<unsigned char*>(previous));
    const KRstat now(const_cast<unsigned char*>(current != nullptr ? current : empty.data()));
    // The first level whose value changed; an empty first value always closes its group.
    size_t changed = m_levels.size();
    for (size_t i = 0; i < m_levels.size() && changed == m_levels.size(); ++i) {
        const std::string_view was = GroupingValue(before, m_levels[i].variable);
        if (was != GroupingValue(now, m_levels[i].variable) || (i == 0 && was.empty()))
            changed = i;
    }
    if (changed == m_levels.size())
        return 1;
    firstChanged = changed == 0;
    int played = 1;
    // Deepest first: with 3 levels and a change at level 1, levels 2 and 1 are played while level
    // 0 goes on summing. The caption reads the level's record, so it is built before the record is
    // zeroed.
    for (size_t level = m_levels.size(); level-- > changed;) {
        played = play(level, Caption(level), m_records[level].data());
        std::fill(m_records[level].begin(), m_records[level].end(), 0);
        if (played == 0)
            break;
    }
    return played;
}

} // namespace tx::print::stats
