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

// The line chart `name` (a string id) titled `title`: each month's label as its points' text.
void FeedLineChart(tx::report::TReport& report, uint32_t name, const Chaine& title,
                   const MonthFigures& months);
// The total chart ("Graphique Total") titled `title` (a string id): turnover and margin, each
// month's label as the annotation of its turnover point.
void FeedTotalChart(tx::report::TReport& report, uint32_t title, const MonthFigures& months);

} // namespace tx::print::stats
