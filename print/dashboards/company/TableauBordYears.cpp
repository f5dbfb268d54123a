/*
 * Adds up the monthly sales of one or more dashboard tables in four year slots and derives the
 * grid's rows from them. Load accumulates, so a caller starts with Clear and then calls Load for
 * each table to be added up. RowValues and Count read what those calls left in the slots, while
 * Columns works from a number of years alone and gives the slot numbers that index a row's
 * figures.
 */
#include "print/dashboards/company/TableauBordYears.h"

#include "core/Rounding.h"
#include "dictionary/rec/TableauBord.h"
#include "tables/reference/CTableauBord.h"

#include <deque>
#include <vector>

namespace tx::print::dashboards {

void TableauBordYears::Clear() {
    m_slots = {};
}

int TableauBordYears::CalendarMonth(int index, int currentMonth) {
    // Shifts the calendar so that the current month lands at index 11. With currentMonth 5, index
    // 11 gives 4 (May) and index 0 gives -7, wrapped to 5 (June).
    const int month = currentMonth + index - 12;
    return month < 0 ? month + 12 : month;
}

int TableauBordYears::Load(CTableauBord& table, bool thousands, int currentMonth) {
    table.SetRangeType(CTableauBord::kTypeClients);
    // The latest four years in key order: the oldest taken goes to the highest slot.
    std::deque<std::vector<unsigned char>> latest;
    const size_t length = size_t(tx::rec::TableauBord::kStoredLength);
    for (int32_t at = table.GetFirst(); at >= 0; at = table.GetNext()) {
        latest.emplace_back(table.GetBuffer(), table.GetBuffer() + length);
        if (latest.size() > size_t(kSlots))
            latest.pop_front();
    }
    table.SetKeyRange(0, nullptr, 0, nullptr, 0);
    const int years = int(latest.size());
    for (int k = 0; k < years; ++k) {
        const tx::rec::TableauBord record(latest[size_t(k)].data());
        // With three years read, k = 0 (the oldest) fills slot 2 and k = 2 fills slot 0.
        TableauBordSlot& slot = m_slots[size_t(years - 1 - k)];
        slot.year = record.Annee();
        for (int i = 0; i < 12; ++i) {
            const int m = CalendarMonth(i, currentMonth);
            double turnover = record.MontantHT(m), margin = record.Marge(m),
                   inclTax = record.MontantTTC(m);
            if (thousands) {
                turnover /= 1000;
                margin /= 1000;
                inclTax /= 1000;
                RoundDecimals(turnover, 0);
                RoundDecimals(margin, 0);
            }
            slot.turnover[size_t(i)] += turnover;
            slot.margin[size_t(i)] += margin;
            slot.turnoverInclTax[size_t(i)] += inclTax;
            // The totals add the months as already rounded, so the last row equals the sum of the
            // cells above it: 1400 and 1400 in thousands total 2, not 3.
            slot.totalTurnover += turnover;
            slot.totalMargin += margin;
            slot.totalInclTax += inclTax;
        }
    }
    return years;
}

int TableauBordYears::Count() const {
    int count = 0;
    for (const TableauBordSlot& slot : m_slots)
        count += slot.year != 0 ? 1 : 0;
    return count;
}

TableauBordYears::Row TableauBordYears::RowValues(int row, bool marginShown) const {
    Row values{};
    if (row < 0 || row >= kRows)
        return values;
    const bool total = row == kRows - 1;
    for (int k = 0; k < kSlots; ++k) {
        const TableauBordSlot& slot = m_slots[size_t(k)];
        values[size_t(kTurnoverAt + k)] = total ? slot.totalTurnover : slot.turnover[size_t(row)];
        values[size_t(kInclTaxAt + k)] =
            total ? slot.totalInclTax : slot.turnoverInclTax[size_t(row)];
        values[size_t(kMarginAt + k)] = total ? slot.totalMargin : slot.margin[size_t(row)];
    }
    const int base = marginShown ? kMarginAt : kTurnoverAt;
    for (int k = 0; k < kSlots - 1; ++k) {
        const double newer = values[size_t(base + k)], older = values[size_t(base + k + 1)];
        // A year of 120 after one of 100 gives 20. Zero on either side, as in an unused slot,
        // gives 0 and avoids a division by zero.
        values[size_t(kEvolutionAt + k)] = newer != 0 && older != 0 ? (newer / older - 1) * 100 : 0;
    }
    return values;
}

std::vector<TableauBordColumn> TableauBordYears::Columns(int years) {
    std::vector<TableauBordColumn> columns;
    // Three years give slot 2, slot 1, evolution 1, slot 0, evolution 0. The oldest year has
    // nothing to be compared with, hence no evolution.
    for (int slot = years - 1; slot >= 0; --slot) {
        columns.push_back({slot, false});
        if (slot < years - 1)
            columns.push_back({slot, true});
    }
    return columns;
}

} // namespace tx::print::dashboards
