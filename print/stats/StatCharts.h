// The charts of the statistics models, fed before the play of the line they belong to: series 0
// "Chiffre d'affaires" and, on graphs that show more than one series, "Marge" and "Quantité";
// twelve points, one per month, labelled with the months of the statistics record. Negative
// figures are drawn as 0.
#pragma once

#include "core/Chaine.h"
#include "platform/report/TReport.h"

#include <array>
#include <cstdint>
#include <string>

namespace tx::print::stats {

struct MonthFigures {
    std::array<double, 12> turnover{}, margin{}, quantity{};
    std::array<std::string, 12> labels; // Windows-1252
    int series = 1;                     // 1 turnover, 2 and margin, 3 and quantity
};

// The sales of an item-side statistics record (items, item families, collections) month by
// month: turnover, margin and quantity.
template <class Record> MonthFigures SalesMonths(const Record stat) {
    MonthFigures months;
    months.series = 3;
    for (size_t i = 0; i < 12; ++i) {
        months.turnover[i] = stat.ColVentesNetHT(int(i));
        months.margin[i] = stat.ColVentesMarge(int(i));
        months.quantity[i] = stat.ColVentes(int(2 * i));
        months.labels[i] = std::string(stat.ColLibelles(int(i)));
    }
    return months;
}

// The line chart `name` (a string id) titled `title`: each month's label as its points' text.
void FeedLineChart(tx::report::TReport& report, uint32_t name, const Chaine& title,
                   const MonthFigures& months);
// The total chart ("Graphique Total") titled `title` (a string id): turnover and margin, each
// month's label as the annotation of its turnover point.
void FeedTotalChart(tx::report::TReport& report, uint32_t title, const MonthFigures& months);

// The amounts of four periods, one series each, headed by the period's label.
struct PeriodFigures {
    std::array<double, 4> amounts{};
    std::array<Chaine, 4> labels; // Windows-1252
};
// The chart `name` (a string id) titled `title`: point 0 of series k is the amount of period
// k+1; a total chart (`labelPoints`) also writes each period's label as its point's text.
void FeedPeriodsChart(tx::report::TReport& report, uint32_t name, const Chaine& title,
                      const PeriodFigures& periods, bool labelPoints);

} // namespace tx::print::stats
