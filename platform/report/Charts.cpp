/*
 * Each call on a chart list is passed to all its graphs, with texts turned from Windows-1252 into
 * UTF-8 on the way. A graph makes its series and points when they are first addressed, so a
 * callback may fill them in any order without giving sizes beforehand.
 */
#include "platform/report/Charts.h"

#include "core/Cp1252.h"

namespace tx::report {

void ChartGraph::Clear() {
    m_title.clear();
    m_series.clear();
}

ChartSeries& ChartGraph::Series(int series) {
    // Addressing series 2 of an empty graph makes series 0 to 2, the first two blank. Indexes
    // start at 0.
    if (m_series.size() <= size_t(series))
        m_series.resize(size_t(series) + 1);
    return m_series[size_t(series)];
}

// The reference holds only until the series or its points grow again, so use it at once.
ChartPoint& ChartGraph::Point(int point, int series) {
    std::vector<ChartPoint>& points = Series(series).points;
    if (points.size() <= size_t(point))
        points.resize(size_t(point) + 1);
    return points[size_t(point)];
}

// The graphs themselves stay in the list with their display kind; only their contents go.
void CChartList::KillData() {
    for (auto& graph : m_graphs)
        graph->Clear();
}

void CChartList::SetHeader(int series, const char* text, int) {
    for (auto& graph : m_graphs)
        graph->SetHeader(series, tx::core::Cp1252ToUtf8(text));
}

void CChartList::SetGraphTitle(const char* text, int) {
    for (auto& graph : m_graphs)
        graph->SetTitle(tx::core::Cp1252ToUtf8(text));
}

void CChartList::SetValue(int point, int series, double value, int) {
    for (auto& graph : m_graphs)
        graph->Point(point, series).value = value;
}

void CChartList::SetText(int point, int series, const char* text) {
    for (auto& graph : m_graphs)
        graph->Point(point, series).text = tx::core::Cp1252ToUtf8(text);
}

void CChartList::SetAnnotation(int point, int series, const char* text, int, int) {
    for (auto& graph : m_graphs)
        graph->Point(point, series).annotation = tx::core::Cp1252ToUtf8(text);
}

} // namespace tx::report
