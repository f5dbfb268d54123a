/*
 * Fills a report's charts from figures gathered beforehand: a line chart and a total chart by
 * month, and a chart of four periods. Each feeder returns at once when the report has no charts,
 * and otherwise empties the named chart list before writing, so that figures of the line played
 * before do not linger. Turnover is written through the list as series 0, while margin and
 * quantity are written graph by graph, because some graphs take a single series.
 */
#include "print/stats/StatCharts.h"

#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"

#include <algorithm>

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// Graphs of these display kinds show series 0 alone.
bool ShowsOneSeries(int displayKind) {
    return displayKind == 4 || displayKind == 13;
}

double Drawn(double figure) {
    return std::max(figure, 0.0);
}

// Clears the list and sets what every graph shows: the title and the turnover.
tx::report::CChartList StartChart(tx::report::TReport& report, uint32_t name, const Chaine& title,
                                  const MonthFigures& months, bool labelsAsText) {
    tx::report::CChartList list = report.Charts(ResourceText(name).c_str());
    list.KillData();
    list.SetHeader(0, ResourceText(ids::kSerieChiffreAffaires).c_str());
    list.SetGraphTitle(title.c_str());
    for (int i = 0; i < 12; ++i) {
        list.SetValue(i, 0, Drawn(months.turnover[size_t(i)]));
        if (labelsAsText)
            list.SetText(i, 0, months.labels[size_t(i)].c_str());
        else
            list.SetAnnotation(i, 0, months.labels[size_t(i)].c_str());
    }
    return list;
}

} // namespace

void FeedLineChart(tx::report::TReport& report, uint32_t name, const Chaine& title,
                   const MonthFigures& months) {
    if (!report.HasCharts())
        return;
    tx::report::CChartList list = StartChart(report, name, title, months, true);
    // Series s takes entry s - 1, so this order must follow MonthFigures::series: at 3 both margin
    // and quantity are written, at 2 margin alone, at 1 neither.
    const std::array<std::pair<uint32_t, const std::array<double, 12>*>, 2> further{
        {{ids::kColonneMarge, &months.margin}, {ids::kBaseQuantite, &months.quantity}}};
    for (int g = 0; g < list.Size(); ++g) {
        tx::report::ChartGraph& graph = list[g];
        if (ShowsOneSeries(graph.DisplayKind()))
            continue;
        for (int s = 1; s < months.series && s <= int(further.size()); ++s) {
            const auto& [header, figures] = further[size_t(s - 1)];
            // Text set on a graph is converted to UTF-8 first, whereas the list's own setters in
            // StartChart are handed the Windows-1252 text as it is.
            graph.SetHeader(s, tx::core::Cp1252ToUtf8(ResourceText(header).c_str()));
            for (int i = 0; i < 12; ++i) {
                tx::report::ChartPoint& point = graph.Point(i, s);
                point.value = Drawn((*figures)[size_t(i)]);
                point.text = tx::core::Cp1252ToUtf8(months.labels[size_t(i)]);
            }
        }
    }
}

void FeedTotalChart(tx::report::TReport& report, uint32_t title, const MonthFigures& months) {
    if (!report.HasCharts())
        return;
    tx::report::CChartList list =
        StartChart(report, ids::kGraphiqueTotal, ResourceText(title), months, false);
    // StartChart has already written the turnover, so a record without margin is complete here.
    if (months.series < 2)
        return;
    for (int g = 0; g < list.Size(); ++g) {
        tx::report::ChartGraph& graph = list[g];
        if (ShowsOneSeries(graph.DisplayKind()))
            continue;
        graph.SetHeader(1, tx::core::Cp1252ToUtf8(ResourceText(ids::kColonneMarge).c_str()));
        for (int i = 0; i < 12; ++i)
            graph.Point(i, 1).value = Drawn(months.margin[size_t(i)]);
    }
}

void FeedPeriodsChart(tx::report::TReport& report, uint32_t name, const Chaine& title,
                      const PeriodFigures& periods, bool labelPoints) {
    if (!report.HasCharts())
        return;
    tx::report::CChartList list = report.Charts(ResourceText(name).c_str());
    list.KillData();
    list.SetGraphTitle(title.c_str());
    // Each period is a series of its own with one point: amounts of 100, 80, -20 and 50 give four
    // series drawn at 100, 80, 0 and 50.
    for (int k = 0; k < int(periods.amounts.size()); ++k) {
        list.SetHeader(k, periods.labels[size_t(k)].c_str());
        list.SetValue(0, k, Drawn(periods.amounts[size_t(k)]));
        if (labelPoints)
            list.SetText(0, k, periods.labels[size_t(k)].c_str());
    }
}

} // namespace tx::print::stats
