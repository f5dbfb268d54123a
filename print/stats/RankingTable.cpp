/*
 * Stores a ranking's work records in first-written order and reaches them by index through two
 * maps, one by record key and one by group key. A caller finds a record, changes the copy, writes
 * it back and, once the item is complete, calls AddToGroup to spread the group's new total over
 * its records. Ordered then sorts on those totals, or on each record's own figure without
 * grouping.
 */
#include "print/stats/RankingTable.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace tx::print::stats {

using tx::rec::KRstat;

std::string_view GroupingValue(const KRstat& record, uint32_t variable) {
    switch (variable) {
    case 21597:
        return record.CodeArtMaster();
    case 22427:
        return record.Gamme1();
    case 22428:
        return record.Gamme2();
    case 22429:
        return record.Gamme3();
    case 9126:
        return record.Rupture();
    default:
        return {};
    }
}

RankingTable::RankingTable(std::vector<GroupingLevel> levels, bool perWarehouse, bool perCurrency)
    : m_levels(std::move(levels)), m_perWarehouse(perWarehouse), m_perCurrency(perCurrency) {}

// Each part ends with a zero byte, even one left out, so "AB" then "C" cannot collide with "A"
// then "BC".
std::string RankingTable::Key(std::string_view warehouse, std::string_view currency,
                              std::string_view item) const {
    std::string key;
    for (std::string_view part : {m_perWarehouse ? warehouse : std::string_view(),
                                  m_perCurrency ? currency : std::string_view(), item}) {
        key.append(part);
        key.push_back('\0');
    }
    return key;
}

// The zeroed record given for a missing key carries no codes: they must be filled in before Write,
// which takes the key from the record itself.
std::vector<unsigned char> RankingTable::Find(std::string_view warehouse, std::string_view currency,
                                              std::string_view item, bool& found) const {
    const auto at = m_byKey.find(Key(warehouse, currency, item));
    found = at != m_byKey.end();
    return found ? m_records[at->second] : std::vector<unsigned char>(KRstat::kBufferLength, 0);
}

void RankingTable::Write(const std::vector<unsigned char>& record) {
    const KRstat r(const_cast<unsigned char*>(record.data()));
    const std::string key = Key(r.CodeDepot(), r.CodeDevise(), r.CodeArticle());
    // The size before insertion is the index the new record will take.
    const auto [at, inserted] = m_byKey.emplace(key, m_records.size());
    if (inserted) {
        m_records.push_back(record);
        // Only the first write files a record in its group, so a rewrite does not list it twice.
        if (!m_levels.empty()) {
            const std::string_view value = GroupingValue(r, m_levels.front().variable);
            if (!value.empty())
                m_groups[Key(r.CodeDepot(), r.CodeDevise(), value)].push_back(at->second);
        }
    } else {
        m_records[at->second] = record;
    }
    m_lastWritten = at->second;
}

void RankingTable::AddToGroup(double itemTotal, std::string_view lastWarehouse,
                              std::string_view lastCurrency) {
    if (m_levels.empty() || m_records.empty())
        return;
    KRstat last(m_records[m_lastWritten].data());
    const std::string_view value = GroupingValue(last, m_levels.front().variable);
    if (value.empty()) {
        last.SetTotalGroupe(itemTotal);
        return;
    }
    const auto group = m_groups.find(Key(lastWarehouse, lastCurrency, value));
    if (group == m_groups.end())
        return;
    // The group's total so far is that of any other record of the group.
    const std::vector<size_t>& members = group->second;
    // The last written record is passed over because it may not hold the group's total yet. With
    // 100 in the group and an item of 40, each member gets 140.
    const auto other = std::find_if(members.begin(), members.end(),
                                    [this](size_t i) { return i != m_lastWritten; });
    double total = itemTotal;
    if (other != members.end())
        total += KRstat(m_records[*other].data()).TotalGroupe();
    for (size_t i : members)
        KRstat(m_records[i].data()).SetTotalGroupe(total);
}

std::vector<const std::vector<unsigned char>*> RankingTable::Ordered() const {
    std::vector<size_t> order(m_records.size());
    std::iota(order.begin(), order.end(), size_t(0));
    const bool grouped = !m_levels.empty();
    std::stable_sort(order.begin(), order.end(), [&](size_t ia, size_t ib) {
        const KRstat a(const_cast<unsigned char*>(m_records[ia].data()));
        const KRstat b(const_cast<unsigned char*>(m_records[ib].data()));
        if (m_perWarehouse && a.CodeDepot() != b.CodeDepot())
            return a.CodeDepot() < b.CodeDepot();
        // Once AddToGroup has run, the records of a group share one total, so a group at 140 comes
        // whole before one at 90, whatever figures its records have.
        const double fa = grouped ? a.TotalGroupe() : a.Classement();
        const double fb = grouped ? b.TotalGroupe() : b.Classement();
        if (fa != fb)
            return fa > fb;
        if (a.CodeDevise() != b.CodeDevise())
            return a.CodeDevise() > b.CodeDevise();
        if (!grouped)
            return a.CodeArticle() < b.CodeArticle();
        // Separates groups with equal totals. PrintDue compares only neighbouring records, so
        // equal values have to be adjacent.
        for (const GroupingLevel& level : m_levels) {
            const std::string_view va = GroupingValue(a, level.variable);
            const std::string_view vb = GroupingValue(b, level.variable);
            if (va != vb)
                return va < vb;
        }
        return false;
    });
    std::vector<const std::vector<unsigned char>*> ordered;
    ordered.reserve(order.size());
    // These point into the table: a Write that inserts a record can invalidate them.
    for (size_t i : order)
        ordered.push_back(&m_records[i]);
    return ordered;
}

} // namespace tx::print::stats
