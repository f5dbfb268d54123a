// The ranking of the order and stock-rotation rankings: work records of the ranking layout
// (KRstat), one per item (and warehouse and currency when the print keeps them apart), with the
// group totals that "Regrouper par :" ranks the groups by, read back in the order the report
// prints them: the largest figure first inside a warehouse.
#pragma once

#include "dictionary/rec/KRstat.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tx::print::stats {

// A grouping level: the ranking field that forms the groups and the table naming its values.
struct GroupingLevel {
    uint32_t variable;
    uint32_t table;
};

// The text of a grouping field of a ranking record (generic item, range 1 to 3, supplier).
std::string_view GroupingValue(const tx::rec::KRstat& record, uint32_t variable);

class RankingTable {
public:
    // `perWarehouse` and `perCurrency`: the warehouse and currency codes are part of the key.
    RankingTable(std::vector<GroupingLevel> levels, bool perWarehouse, bool perCurrency);

    // The record of the key, a copy: a new one (every figure 0, `found` false) when missing.
    std::vector<unsigned char> Find(std::string_view warehouse, std::string_view currency,
                                    std::string_view item, bool& found) const;
    // Inserts or rewrites the record under its key; it becomes the item's last written record.
    void Write(const std::vector<unsigned char>& record);

    // With grouping, once an item's records are written: adds `itemTotal` to the total of the
    // group of its last written record (the records of the same warehouse and currency as
    // `lastWarehouse` and `lastCurrency` with the same first grouping value), and writes the
    // sum into every record of the group. An empty first grouping value makes a group of its
    // own, whose total is the item's.
    void AddToGroup(double itemTotal, std::string_view lastWarehouse,
                    std::string_view lastCurrency);

    // The records in the report's order: by warehouse; then without grouping by ranking
    // figure, largest first, then currency (descending) and item code; with grouping by group
    // total, largest first, then currency (descending), then the grouping values in the
    // levels' order, then in the order the records were first written.
    std::vector<const std::vector<unsigned char>*> Ordered() const;

    bool Empty() const { return m_records.empty(); }
    const std::vector<GroupingLevel>& Levels() const { return m_levels; }

private:
    // The key of a record (its item code last) or of a group (its first grouping value last).
    std::string Key(std::string_view warehouse, std::string_view currency,
                    std::string_view last) const;

    std::vector<GroupingLevel> m_levels;
    bool m_perWarehouse, m_perCurrency;
    std::vector<std::vector<unsigned char>> m_records; // in the order first written
    std::map<std::string, size_t> m_byKey;
    std::map<std::string, std::vector<size_t>> m_groups; // by first grouping value
    size_t m_lastWritten = 0;
};

} // namespace tx::print::stats
