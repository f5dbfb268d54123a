// The dashboard's turnover chart: the current month and the three before it, for this year and
// the two before, as bars shaded from one colour to another drawn by the chart library, saved
// as "graph.bmp" beside the generated page so that a model can show it with an image tag. The
// model's body colours and its comment "<!--graph: Couleur1=#RRGGBB,#RRGGBB ... taille=650x300-->"
// set the picture's colours and size.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"

#include <cstdint>
#include <string>
#include <vector>

class QImage;

namespace tx::print::dashboards {

// Colours are 0x00BBGGRR (red in the low byte).
struct TableauDeBordChartLayout {
    uint32_t background = 0xFFFFFF, text = 0xFFFFFF;
    std::vector<uint32_t> colours1, colours2; // series i takes entry i of each
    int width = 650, height = 300;
};

struct TableauDeBordChartSeries {
    std::string label;     // Windows-1252
    double values[4] = {}; // the four months, oldest first
    bool present[4] = {};  // the month has a record
};

struct TableauDeBordChartData {
    std::string months[4]; // the months' names, oldest first (Windows-1252)
    std::vector<TableauDeBordChartSeries> series;
};

// Reads the colours and size from the model's text; the default pairs follow its own colours.
TableauDeBordChartLayout ReadTableauDeBordChartLayout(const Chaine& model);
// Variant 0: the amounts excluding tax, rounded to the amounts' decimals; 4: those including
// tax as stored. A year without any of the four months has no series.
TableauDeBordChartData BuildTableauDeBordChart(int variant, const EDate& today);
QImage DrawTableauDeBordChart(const TableauDeBordChartLayout& layout,
                              const TableauDeBordChartData& data);
// Writes the picture as a 24-bit bitmap file (through a temporary name); false on failure.
bool WriteTableauDeBordBitmap(const QImage& picture, const std::string& path);

} // namespace tx::print::dashboards
