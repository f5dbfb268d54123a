// The grids of the cards' statistics pages: the turnover of a code over the twelve months of
// the period, with the figures carried forward before them and the total, and its stock
// movements in quantities or in values, from the inventory they start from, with the running
// stock and virtual stock of each row. Each grid reads the statistics record its page has
// computed; the running columns are worked out from the rows above, so repainting never changes
// them.
#pragma once

#include "platform/ui/grid/UGDataSource.h"
#include "tables/stats/PeriodeTiers.h"
#include "tables/stats/ZoneCalculee.h"

#include <array>
#include <vector>

namespace tx::cards::items {

enum class StatGridKind { Turnover, StockQuantity, StockValue };

class StatGridSource : public CUGDataSource {
public:
    // `record` is the statistics record laid out as `zone` says (kept by the caller).
    StatGridSource(StatGridKind kind, const unsigned char* record,
                   const tx::stats::ZoneCalculee& zone);

    // Turnover and margin in thousands, without decimals.
    void SetThousands(bool on) { m_thousands = on; }
    // Quantities shown as hours and minutes, under the heading "Heures".
    void SetHours(bool on) { m_hours = on; }

    int GetNumCols() const override;
    Chaine GetColName(int col) const override;
    void GetCell(int col, long row, CUGCell& cell) override;
    long OnHitBottom() override { return 0; }
    bool CanHitBottom() const override { return false; }
    long GetRowsLoaded() const override;

    // The figure of row `row` and column `col`, as shown before rounding.
    double Figure(long row, int col) const;
    // The heading of row `row` ("Report", a month, "Total"...).
    Chaine RowHeading(long row) const;

private:
    // Entries, exits, supplier and customer orders of a stock row (quantities or values).
    std::array<double, 4> Movements(long row) const;
    double Pair(int offset) const;

    StatGridKind m_kind;
    const unsigned char* m_record;
    const tx::stats::ZoneCalculee& m_zone;
    bool m_thousands = false;
    bool m_hours = false;
};

// The turnover grid of a party (a customer, a supplier, their families): turnover, and margin
// where the party keeps it, of the twelve months, with the figures carried forward before them
// and the total.
class PartyStatGridSource : public CUGDataSource {
public:
    // `record` is the party's statistics record laid out as `zone` says (kept by the caller).
    PartyStatGridSource(const unsigned char* record, const tx::stats::ZoneTiers& zone, bool margin);

    // Turnover and margin in thousands, without decimals.
    void SetThousands(bool on) { m_thousands = on; }

    int GetNumCols() const override { return m_margin ? 2 : 1; }
    Chaine GetColName(int col) const override;
    void GetCell(int col, long row, CUGCell& cell) override;
    long OnHitBottom() override { return 0; }
    bool CanHitBottom() const override { return false; }
    long GetRowsLoaded() const override;

    // The figure of row `row` and column `col` (0 turnover, 1 margin), as shown before rounding.
    double Figure(long row, int col) const;

private:
    const unsigned char* m_record;
    const tx::stats::ZoneTiers& m_zone;
    bool m_margin;
    bool m_thousands = false;
};

// The stock-state grid: one row per warehouse and a total row, eight figures each.
class StockStateSource : public CUGDataSource {
public:
    static constexpr int kFigures = 8;
    using Row = std::array<double, kFigures>;

    // The rows' headings (the warehouses' names, then the total's).
    void SetRows(std::vector<Chaine> headings) {
        m_headings = std::move(headings);
        m_rows.assign(m_headings.size(), Row{});
    }
    std::vector<Row>& Rows() { return m_rows; }
    // The average cost shown with the price decimals rather than the quantity decimals.
    void SetAverageCostInPrices(bool on) { m_averageCostInPrices = on; }

    int GetNumCols() const override { return kFigures; }
    Chaine GetColName(int col) const override;
    void GetCell(int col, long row, CUGCell& cell) override;
    long OnHitBottom() override { return 0; }
    bool CanHitBottom() const override { return false; }
    long GetRowsLoaded() const override { return long(m_rows.size()); }

private:
    std::vector<Chaine> m_headings;
    std::vector<Row> m_rows;
    bool m_averageCostInPrices = false;
};

} // namespace tx::cards::items
