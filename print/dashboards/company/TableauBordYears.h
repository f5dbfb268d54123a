// The company dashboard's figures: up to four years of sales (the latest ones of a dashboard
// table), each month in display order (the current month last), and what a row of its grid
// shows: the three figures of each year and the evolution of each year over the one before.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CTableauBord;

namespace tx::print::dashboards {

// One year of the dashboard; index 0 of the months is eleven months before the current one.
struct TableauBordSlot {
    int32_t year = 0; // 0: the slot is unused
    std::array<double, 12> turnover{}, margin{}, turnoverInclTax{};
    double totalTurnover = 0, totalMargin = 0, totalInclTax = 0;
};

// A grid column: a year (slot 0 the newest) or the evolution of that year over the next older.
struct TableauBordColumn {
    int slot = 0;
    bool evolution = false;
};

class TableauBordYears {
public:
    static constexpr int kSlots = 4;
    static constexpr int kRows = 13; // the twelve months, then the totals
    // The row's values: turnover of years 1 to 4, turnover including tax of years 1 to 4, the
    // evolutions 1/2, 2/3, 3/4 in percent, the margin of years 1 to 4.
    using Row = std::array<double, 15>;
    enum : int { kTurnoverAt = 0, kInclTaxAt = 4, kEvolutionAt = 8, kMarginAt = 11 };

    // Every slot emptied.
    void Clear();
    // Adds the latest four customer years of `table` into the slots (the newest into slot 0),
    // `currentMonth` (1 to 12) coming last; in thousands, the turnover and the margin are
    // rounded to whole numbers, the turnover including tax is not. Answers how many customer
    // years the table holds, at most four.
    int Load(CTableauBord& table, bool thousands, int currentMonth);

    const TableauBordSlot& Slot(int slot) const { return m_slots[size_t(slot)]; }
    // The slots in use.
    int Count() const;
    // Row `row` (0 to 11 the months, 12 the totals); evolutions over the margin when it is
    // shown, else over the turnover excluding tax; 0 beside a zero.
    Row RowValues(int row, bool marginShown) const;

    // The columns for `years` years: oldest year first, each later year followed by its
    // evolution over the year before.
    static std::vector<TableauBordColumn> Columns(int years);
    // The calendar month (0 = January) shown at display index `index`.
    static int CalendarMonth(int index, int currentMonth);

private:
    std::array<TableauBordSlot, kSlots> m_slots;
};

} // namespace tx::print::dashboards
