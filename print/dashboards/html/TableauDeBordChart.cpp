/*
 * Turns a model's text and the dashboard table into a bar chart picture and saves it.
 * ReadTableauDeBordChartLayout takes colours and size from the model, BuildTableauDeBordChart
 * reads the amounts, DrawTableauDeBordChart combines the two results into an image and
 * WriteTableauDeBordBitmap stores an image on disk. The steps share no state beyond the structures
 * passed between them. Colours keep red in the low byte until ChartColour converts them for Qt,
 * and texts stay in Windows-1252 until the drawing step.
 */
#include "print/dashboards/html/TableauDeBordChart.h"

#include "core/Cp1252.h"
#include "core/LanguageInfos.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/TableauBord.h"
#include "dossier/AppContext.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "tables/reference/CTableauBord.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace tx::print::dashboards {

namespace {

// First and second colour of a series, red in the low byte: 0xFF8080 to 0xFF0000 runs from light
// blue to blue, not from pink to red. kChartLastPair serves the pairs from index 6 on.
constexpr uint32_t kChartDefaultPairs[][2] = {
    {0xFF8080, 0xFF0000}, {0x00FFFF, 0x4080FF}, {0x04FF38, 0x02771C},
    {0xFF40FF, 0x851A98}, {0x00FFFF, 0x0000FF}, {0xFFFF00, 0xFF0000},
};
constexpr uint32_t kChartLastPair[2] = {0x00FF00, 0x00FFFF};
constexpr int kChartDefaultPairCount = 12;
// Dates in the series' names: day, month and year in figures, short enough for the legend.
constexpr int kChartDateInFigures = 229;

int ChartHexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Any other character counts as 0, so a mistyped colour still yields a value instead of
    // failing.
    return 0;
}

// RRGGBB at `at` of `text` as red in the low byte; black past the end of the text.
uint32_t ChartColourAt(const std::string& text, size_t at) {
    uint32_t colour = 0;
    for (int part = 0; part < 3; ++part) {
        const size_t i = at + size_t(2 * part);
        if (i + 1 >= text.size())
            break;
        const int value = ChartHexDigit(text[i]) * 16 + ChartHexDigit(text[i + 1]);
        // The first two digits land in the low byte: 1F3F6F becomes 0x6F3F1F.
        colour |= uint32_t(value) << (8 * part);
    }
    return colour;
}

// The colour written after `attribute` ("bgcolor=\"#") in `tag`, or white.
uint32_t ChartBodyColour(const std::string& tag, const char* attribute) {
    const size_t at = tag.find(attribute);
    return at == std::string::npos ? 0xFFFFFF : ChartColourAt(tag, at + std::strlen(attribute));
}

// The number in three characters of `text` from `at`, blanks left out.
int ChartSizeAt(const std::string& text, size_t at) {
    // The three characters are a fixed width, so a number under 100 is filled up with a blank:
    // "taille= 80x 60" gives 80 and 60.
    std::string digits;
    for (size_t i = at; i < at + 3 && i < text.size(); ++i)
        if (text[i] != ' ')
            digits += text[i];
    return Chaine(digits.c_str()).ToInt();
}

QColor ChartColour(uint32_t colour) {
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

void ChartPutLE(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(char((value >> (8 * i)) & 0xFF));
}

} // namespace

TableauDeBordChartLayout ReadTableauDeBordChartLayout(const Chaine& model) {
    TableauDeBordChartLayout layout;
    const std::string text(model.c_str(), size_t(model.GetLength()));
    const size_t body = text.find("<body");
    if (body != std::string::npos) {
        const size_t end = text.find('>', body);
        const std::string tag = text.substr(body, end == std::string::npos ? end : end - body);
        layout.background = ChartBodyColour(tag, "bgcolor=\"#");
        layout.text = ChartBodyColour(tag, "text=\"#");
    }
    const size_t graph = text.find("<!--graph:");
    if (graph != std::string::npos) {
        const size_t end = text.find("-->", graph);
        const std::string comment =
            text.substr(graph, end == std::string::npos ? end : end - graph);
        for (const char* name : {"Couleur1=#", "Couleur2=#", "Couleur3=#"}) {
            const size_t at = comment.find(name);
            // A missing name adds no entry, so the next one found moves up: with Couleur1 and
            // Couleur3 alone, Couleur3 colours the second series.
            if (at == std::string::npos)
                continue;
            const size_t hash = at + std::strlen(name);
            layout.colours1.push_back(ChartColourAt(comment, hash));
            // Eight characters on from the first colour skip its six digits, the comma and the
            // second #.
            layout.colours2.push_back(ChartColourAt(comment, hash + 8));
        }
        if (const size_t size = comment.find("taille="); size != std::string::npos) {
            layout.width = ChartSizeAt(comment, size + 7);
            // The height starts 11 characters in: seven for "taille=", three for the width and one
            // for the x.
            layout.height = ChartSizeAt(comment, size + 11);
        }
    }
    // The defaults are appended even after the model's own pairs, so both lists hold at least
    // twelve entries and the modulo in DrawTableauDeBordChart never divides by zero.
    for (int pair = 0; pair < kChartDefaultPairCount; ++pair) {
        const uint32_t* colours = pair < 6 ? kChartDefaultPairs[pair] : kChartLastPair;
        layout.colours1.push_back(colours[0]);
        layout.colours2.push_back(colours[1]);
    }
    return layout;
}

TableauDeBordChartData BuildTableauDeBordChart(int variant, const EDate& today) {
    TableauDeBordChartData data;
    if (variant != 0 && variant != 4)
        return data;
    CTableauBord dashboard;
    const PTableau<Chaine>& names = ELanguageInfos().MonthNames(false);
    // Oldest year first, so its series takes the first colours; a year left out passes them on to
    // the next one.
    for (int y = 2; y >= 0; --y) {
        TableauDeBordChartSeries series;
        EDate first;
        bool any = false;
        for (int i = 0; i < 4; ++i) {
            // Starting from the first of the month keeps the shift clear of month lengths. The
            // record is looked up by the year of the shifted date: for February 2024 and y = 0 the
            // months run from November 2023 to February 2024 and need two records.
            EDate month(1, today.month, today.year - y);
            month.Add(0, i - 3, 0);
            if (i == 0)
                first = month;
            data.months[i] = names[size_t(month.month - 1)].c_str();
            const int16_t key[2] = {CTableauBord::kTypeClients, int16_t(month.year)};
            // An absent record leaves the value at 0 and present false; the month is then drawn as
            // a bar of no height.
            if (dashboard.GetEqual(0, key, 4) < 0)
                continue;
            const tx::rec::TableauBord record = dashboard.Rec();
            double value = variant == 0 ? record.MontantHT(month.month - 1)
                                        : record.MontantTTC(month.month - 1);
            if (variant == 0)
                RoundDecimals(value, AppContext::Get().precisions.montant);
            series.values[i] = value;
            series.present[i] = any = true;
        }
        if (!any)
            continue;
        EDate last = first;
        last.Add(0, 3, 0);
        series.label =
            std::string(tx::core::ResourceText(variant == 0 ? tx::res::ids::kBaseChiffreAffaires
                                                            : tx::res::ids::kBaseChiffreAffairesTTC)
                            .c_str()) +
            " " + first.DateToString(kChartDateInFigures).c_str() + "/" +
            last.DateToString(kChartDateInFigures).c_str();
        data.series.push_back(series);
    }
    return data;
}

QImage DrawTableauDeBordChart(const TableauDeBordChartLayout& layout,
                              const TableauDeBordChartData& data) {
    // A size of zero or less would give a null image that cannot be painted on.
    const int width = std::max(layout.width, 1), height = std::max(layout.height, 1);
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(ChartColour(layout.background));
    if (data.series.empty())
        return picture;
    const QColor text = ChartColour(layout.text);
    // The scene owns the chart, which owns its series and axes.
    QGraphicsScene scene;
    auto* chart = new QChart;
    scene.addItem(chart);
    chart->setBackgroundBrush(ChartColour(layout.background));
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setLabelColor(text);
    auto* bars = new QBarSeries;
    double top = 0;
    for (size_t s = 0; s < data.series.size(); ++s) {
        auto* set = new QBarSet(tx::ui::FromCp1252(data.series[s].label));
        for (double value : data.series[s].values) {
            // The amount axis starts at 0, so a negative month is drawn as empty.
            set->append(std::max(0.0, value));
            top = std::max(top, value);
        }
        // Shaded along 45 degrees from the series' first colour to its second.
        QLinearGradient shade(0, 0, 1, 1);
        // In this mode the coordinates 0 to 1 span each bar, so a short bar shows the whole
        // gradient too.
        shade.setCoordinateMode(QGradient::ObjectBoundingMode);
        shade.setColorAt(0, ChartColour(layout.colours1[s % layout.colours1.size()]));
        shade.setColorAt(1, ChartColour(layout.colours2[s % layout.colours2.size()]));
        set->setBrush(shade);
        set->setPen(QPen(ChartColour(layout.colours2[s % layout.colours2.size()]).darker(130)));
        bars->append(set);
    }
    chart->addSeries(bars);
    auto* months = new QBarCategoryAxis;
    for (const std::string& month : data.months)
        months->append(tx::ui::FromCp1252(month));
    auto* amounts = new QValueAxis;
    amounts->setLabelFormat("%.0f");
    // A small range is graduated unit by unit.
    if (top < 7) {
        // A highest value of 4.2 gives an axis up to 5 with a tick at each unit. Without any
        // positive value the axis still runs to 1, which keeps the range from being empty.
        amounts->setRange(0, std::max(1.0, std::ceil(top)));
        amounts->setTickType(QValueAxis::TicksDynamic);
        amounts->setTickAnchor(0);
        amounts->setTickInterval(1);
    } else {
        amounts->setRange(0, top);
        amounts->applyNiceNumbers();
    }
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(months), static_cast<QAbstractAxis*>(amounts)}) {
        axis->setLabelsColor(text);
        axis->setLinePenColor(text);
    }
    chart->addAxis(months, Qt::AlignBottom);
    chart->addAxis(amounts, Qt::AlignLeft);
    // A series can only be attached to axes its chart already holds, so addSeries and both addAxis
    // calls come first.
    bars->attachAxis(months);
    bars->attachAxis(amounts);
    chart->setGeometry(QRectF(0, 0, width, height));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
    return picture;
}

bool WriteTableauDeBordBitmap(const QImage& picture, const std::string& path) {
    const uint32_t width = uint32_t(picture.width()), height = uint32_t(picture.height());
    // Rows are rounded up to a multiple of four bytes: 650 pixels take 1950 bytes, stored as 1952.
    const uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const uint32_t pixels = rowBytes * height;
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.put('B');
        out.put('M');
        // The pixels start after 54 bytes, the 14 of the file header and the 40 of the picture
        // header. A picture of 650 by 300 has 585600 bytes of pixels and a file of 585654.
        ChartPutLE(out, 54 + pixels, 4);
        ChartPutLE(out, 0, 4);
        ChartPutLE(out, 54, 4);
        ChartPutLE(out, 40, 4);
        ChartPutLE(out, width, 4);
        ChartPutLE(out, height, 4);
        ChartPutLE(out, 1, 2);
        ChartPutLE(out, 24, 2);
        ChartPutLE(out, 0, 4);
        ChartPutLE(out, pixels, 4);
        ChartPutLE(out, 2835, 4);
        ChartPutLE(out, 2835, 4);
        ChartPutLE(out, 0, 4);
        ChartPutLE(out, 0, 4);
        // Rows from the bottom up, blue green red, each padded to four bytes.
        std::string line(rowBytes, '\0');
        for (int y = int(height) - 1; y >= 0; --y) {
            // The cast needs a picture with 32 bits per pixel, as DrawTableauDeBordChart makes it.
            const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (uint32_t x = 0; x < width; ++x) {
                line[3 * x] = char(qBlue(source[x]));
                line[3 * x + 1] = char(qGreen(source[x]));
                line[3 * x + 2] = char(qRed(source[x]));
            }
            out.write(line.data(), std::streamsize(line.size()));
        }
        // Flushing here lets late write errors show before the rename. The end of the block then
        // closes the file, which Windows needs before renaming it.
        if (!out.flush())
            return false;
    }
    std::error_code error;
    // The finished file takes its name only now, so a failure further up leaves the previous
    // picture in place.
    std::filesystem::rename(temporary, path, error);
    return !error;
}

} // namespace tx::print::dashboards
