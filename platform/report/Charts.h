// The charts of a report model: each chart item of a model is one graph of the chart list named
// after the item; a report callback fills the list's graphs (series headers, the graphs' title,
// the points' values, category texts and annotations) before it plays the section that draws
// them. A graph draws its series 0 as bars with the points' texts beneath them and the value of
// each point above its bar.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tx::report {

struct ChartPoint {
    double value = 0;
    std::string text, annotation; // UTF-8
};

struct ChartSeries {
    std::string header;
    std::vector<ChartPoint> points;
};

class ChartGraph {
public:
    explicit ChartGraph(int displayKind) : m_displayKind(displayKind) {}
    // The kind of display the model gives the graph (4 and 13 show one series).
    int DisplayKind() const { return m_displayKind; }
    const std::string& Title() const { return m_title; }
    const std::vector<ChartSeries>& Series() const { return m_series; }

    void Clear();
    void SetTitle(const std::string& title) { m_title = title; }
    void SetHeader(int series, const std::string& header) { Series(series).header = header; }
    ChartPoint& Point(int point, int series);

private:
    ChartSeries& Series(int series);

    int m_displayKind;
    std::string m_title;
    std::vector<ChartSeries> m_series;
};

// A model's chart list of one name; copies share the graphs, so that what a copy sets reaches
// the charts of the next play.
class CChartList {
public:
    void Add(std::shared_ptr<ChartGraph> graph) { m_graphs.push_back(std::move(graph)); }
    // Every value, text and title cleared.
    void KillData();
    // Texts are Windows-1252, as the records hold them. The trailing arguments of the calls
    // are kept for their callers and have no effect.
    void SetHeader(int series, const char* text, int = 1);
    void SetGraphTitle(const char* text, int = 1);
    void SetValue(int point, int series, double value, int = 0);
    void SetText(int point, int series, const char* text);
    void SetAnnotation(int point, int series, const char* text, int = 0, int = 1);
    int Size() const { return int(m_graphs.size()); }
    ChartGraph& operator[](int index) { return *m_graphs[size_t(index)]; }

private:
    std::vector<std::shared_ptr<ChartGraph>> m_graphs;
};

} // namespace tx::report
