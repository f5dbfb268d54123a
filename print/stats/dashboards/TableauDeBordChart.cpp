/*
 * Turns a dashboard's HTML model and its stored monthly amounts into a small bar chart and writes
 * it as a bitmap file. ReadTableauDeBordChartLayout takes colours and size from the model,
 * BuildTableauDeBordChart collects up to three yearly series of four months,
 * DrawTableauDeBordChart paints both into an image, and WriteTableauDeBordBitmap stores that
 * image. Colours travel between these steps as integers with red in the low byte. The drawing step
 * needs at least one colour in each of the layout's lists, which the reading step ensures by
 * adding defaults.
 */
#include "print/stats/dashboards/TableauDeBordChart.h"

#include "core/Cp1252.h"
#include "core/LanguageInfos.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/TableauBord.h"
#include "dossier/AppContext.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "tables/reference/CTableauBord.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace tx::print::dashboards {

namespace {

// Red is in the low byte here as well: 0xFF8080 is red 128, green 128, blue 255, a light blue.
// Each pair gives the start and end of a bar's shading.
constexpr uint32_t kChartDefaultPairs[][2] = {
    {0xFF8080, 0xFF0000}, {0x00FFFF, 0x4080FF}, {0x04FF38, 0x02771C},
    {0xFF40FF, 0x851A98}, {0x00FFFF, 0x0000FF}, {0xFFFF00, 0xFF0000},
};
constexpr uint32_t kChartLastPair[2] = {0x00FF00, 0x00FFFF};
constexpr int kChartDefaultPairCount = 12;

// A character that is no hexadecimal digit counts as 0, so a malformed colour still gives a value.
int ChartHexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

// RRGGBB at `at` of `text` as red in the low byte; black past the end of the text.
uint32_t ChartColourAt(const std::string& text, size_t at) {
    // The text lists red first, and each part moves eight bits higher: "FF8000" becomes 0x0080FF.
    // If the text ends early, the parts already read are kept and the others stay 0.
    uint32_t colour = 0;
    for (int part = 0; part < 3; ++part) {
        const size_t i = at + size_t(2 * part);
        if (i + 1 >= text.size())
            break;
        const int value = ChartHexDigit(text[i]) * 16 + ChartHexDigit(text[i + 1]);
        colour |= uint32_t(value) << (8 * part);
    }
    return colour;
}

// The colour written after `attribute` ("bgcolor=\"#") in `tag`, or white.
uint32_t ChartBodyColour(const std::string& tag, const char* attribute) {
    // The search is exact, including case, quote and hash sign, so an attribute written in another
    // way counts as absent.
    const size_t at = tag.find(attribute);
    return at == std::string::npos ? 0xFFFFFF : ChartColourAt(tag, at + std::strlen(attribute));
}

// The number in three characters of `text` from `at`, blanks left out.
int ChartSizeAt(const std::string& text, size_t at) {
    std::string digits;
    for (size_t i = at; i < at + 3 && i < text.size(); ++i)
        if (text[i] != ' ')
            digits += text[i];
    return Chaine(digits.c_str()).ToInt();
}

QColor ChartColour(uint32_t colour) {
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// Picks a spacing of 1, 2 or 5 times a power of ten, aiming at about five marks. A range of 1200
// gives rough 240 and power 100; 100 and 200 are too small, so the step is 500.
double ChartStep(double range) {
    if (range < 7)
        return 1;
    const double rough = range / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (rough <= factor * power)
            return factor * power;
    // Reached when `rough` is above five times the power: a range of 3500 gives 700, more than
    // 500, so the step is 1000.
    return 10 * power;
}

// Writes the lowest byte first by shifting, which gives the file's byte order whatever that of the
// machine.
void ChartPutLE(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(char((value >> (8 * i)) & 0xFF));
}

} // namespace

// Reads the <body> tag for background and text colour and the "<!--graph:" comment for bar colours
// and size. What is missing keeps the layout's initial value, and default colours are added in any
// case.
TableauDeBordChartLayout ReadTableauDeBordChartLayout(const Chaine& model) {
    TableauDeBordChartLayout layout;
    const std::string text(model.c_str(), size_t(model.GetLength()));
    const size_t body = text.find("<body");
    if (body != std::string::npos) {
        const size_t end = text.find('>', body);
        // If the closing '>' is missing, npos is passed as the length and the tag runs to the end
        // of the text.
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
            if (at == std::string::npos)
                continue;
            const size_t hash = at + std::strlen(name);
            layout.colours1.push_back(ChartColourAt(comment, hash));
            // The second colour starts 8 characters after the first: six digits, then two more
            // such as ",#". In "Couleur1=#FF8080,#0000FF" this lands on 0000FF.
            layout.colours2.push_back(ChartColourAt(comment, hash + 8));
        }
        if (const size_t size = comment.find("taille="); size != std::string::npos) {
            // "taille=" is 7 characters long; three characters of width, one separator and three
            // of height follow, so the height starts at 11. "taille=600x400" gives 600 and 400.
            layout.width = ChartSizeAt(comment, size + 7);
            layout.height = ChartSizeAt(comment, size + 11);
        }
    }
    // The defaults go behind the model's own colours: if the model names two pairs, the third
    // series takes the first default. Both lists thus have equal length and are never empty.
    for (int pair = 0; pair < kChartDefaultPairCount; ++pair) {
        const uint32_t* colours = pair < 6 ? kChartDefaultPairs[pair] : kChartLastPair;
        layout.colours1.push_back(colours[0]);
        layout.colours2.push_back(colours[1]);
    }
    return layout;
}

// Variant 0 charts MontantHT, rounded to the configured precision, and variant 4 charts MontantTTC
// as stored. Other variants give empty data, for which the drawing shows the background alone.
TableauDeBordChartData BuildTableauDeBordChart(int variant, const EDate& today) {
    TableauDeBordChartData data;
    if (variant != 0 && variant != 4)
        return data;
    CTableauBord dashboard;
    const PTableau<Chaine>& names = ELanguageInfos().MonthNames(false);
    // Runs from two years ago to this year, so the oldest series comes first in the bars and in
    // the legend.
    for (int y = 2; y >= 0; --y) {
        TableauDeBordChartSeries series;
        EDate first;
        bool any = false;
        for (int i = 0; i < 4; ++i) {
            // Each series covers the four months ending with the current one. In February 2024 the
            // last pass visits November and December 2023, then January and February 2024.
            // Starting from day 1 avoids a day that the shifted month lacks.
            EDate month(1, today.month, today.year - y);
            month.Add(0, i - 3, 0);
            if (i == 0)
                first = month;
            data.months[i] = names[size_t(month.month - 1)].c_str();
            // The year comes from the shifted month, not from `today`, because the four months can
            // cross a new year and then need two records.
            const int16_t key[2] = {CTableauBord::kTypeClients, int16_t(month.year)};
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
        // A year without a single record is dropped, so there may be fewer than three series.
        if (!any)
            continue;
        EDate last = first;
        last.Add(0, 3, 0);
        series.label =
            std::string(tx::core::ResourceText(variant == 0 ? tx::res::ids::kBaseChiffreAffaires
                                                            : tx::res::ids::kBaseChiffreAffairesTTC)
                            .c_str()) +
            " " + first.ToText(false).c_str() + "/" + last.ToText(false).c_str();
        data.series.push_back(series);
    }
    return data;
}

QImage DrawTableauDeBordChart(const TableauDeBordChartLayout& layout,
                              const TableauDeBordChartData& data) {
    // A size of zero or less is raised to 1, because an empty QImage cannot be painted on.
    const int width = std::max(layout.width, 1), height = std::max(layout.height, 1);
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(ChartColour(layout.background));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ChartColour(layout.text));
    // The plot in the upper three quarters, the legend beneath.
    const double plotBottom = height * 0.75;
    double top = 0;
    for (const auto& series : data.series)
        for (double value : series.values)
            top = std::max(top, value);
    const double step = ChartStep(top);
    // Rounds the top up to a whole step, 1200 with step 500 becoming 1500. With all values at zero
    // it is still one step, which keeps the divisions by `top` below valid.
    top = std::max(step, std::ceil(top / step) * step);
    const QFontMetrics metrics(painter.font());
    // The left margin is measured on the top value, the longest of the axis labels.
    const double left = metrics.horizontalAdvance(QString::number(top, 'f', 0)) + 8;
    const double depth = std::min(8.0, width / 60.0);
    const QRectF plot(left, depth + 4, width * 0.99 - left - depth,
                      plotBottom - metrics.height() - depth - 8);
    // Leaves before the divisions by the number of series, and when the picture is too small for a
    // plot.
    if (data.series.empty() || plot.width() <= 0 || plot.height() <= 0)
        return picture;
    // The added half step keeps rounding errors in the running sum from losing the topmost mark.
    for (double value = 0; value <= top + step / 2; value += step) {
        const double y = plot.bottom() - value / top * plot.height();
        painter.drawLine(QPointF(plot.left() - 3, y), QPointF(plot.left(), y));
        painter.drawText(QRectF(0, y - metrics.height() / 2.0, left - 5, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(value, 'f', 0));
    }
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    const double group = plot.width() / 4;
    // The bars share 70% of a month's width, with 15% free on either side: a group 90 wide with
    // three series gives bars of 21.
    const double bar = group * 0.7 / double(data.series.size());
    for (int i = 0; i < 4; ++i) {
        const double x0 = plot.left() + group * i + group * 0.15;
        painter.drawText(
            QRectF(plot.left() + group * i, plot.bottom() + 2, group, metrics.height()),
            Qt::AlignCenter, tx::ui::FromCp1252(data.months[i]));
        for (size_t s = 0; s < data.series.size(); ++s) {
            // Negative amounts are drawn with no height, as the axis starts at zero.
            const double value = std::max(0.0, data.series[s].values[i]);
            const QRectF front(x0 + bar * double(s), plot.bottom() - value / top * plot.height(),
                               bar - 1, value / top * plot.height());
            // The modulo repeats the colours when there are more series than pairs.
            const QColor first = ChartColour(layout.colours1[s % layout.colours1.size()]);
            const QColor second = ChartColour(layout.colours2[s % layout.colours2.size()]);
            // Shaded along 45 degrees from the first colour to the second.
            QLinearGradient shade(front.topLeft(),
                                  front.topLeft() + QPointF(front.height(), front.height()));
            shade.setColorAt(0, first);
            shade.setColorAt(1, second);
            painter.setPen(Qt::NoPen);
            // The lighter top and darker right face give the bar its depth. They are painted
            // before the front, and the next bar to the right is then painted over whatever it
            // overlaps.
            painter.setBrush(first.lighter(115));
            painter.drawPolygon(QPolygonF({front.topLeft(), front.topRight(),
                                           front.topRight() + QPointF(depth, -depth),
                                           front.topLeft() + QPointF(depth, -depth)}));
            painter.setBrush(second.darker(130));
            painter.drawPolygon(QPolygonF({front.topRight(), front.bottomRight(),
                                           front.bottomRight() + QPointF(depth, -depth),
                                           front.topRight() + QPointF(depth, -depth)}));
            painter.setBrush(shade);
            painter.drawRect(front);
            // The outline was switched off for the faces; the month names and the legend need the
            // text colour again.
            painter.setPen(ChartColour(layout.text));
        }
    }
    // The legend: each series' key and label, one row each.
    const double legendTop = plotBottom + 2;
    const double row = (height * 0.99 - legendTop) / double(data.series.size());
    // The key is a square of 6% of the picture's longer side, limited by the row height so that
    // neighbouring keys do not touch.
    const double key = std::min(std::max(width, height) * 0.06, row - 2);
    for (size_t s = 0; s < data.series.size(); ++s) {
        const double y = legendTop + row * double(s);
        painter.setBrush(ChartColour(layout.colours1[s % layout.colours1.size()]));
        painter.drawRect(QRectF(width * 0.3, y + (row - key) / 2, key, key));
        painter.drawText(QRectF(width * 0.3 + key + 6, y, width * 0.6, row), Qt::AlignVCenter,
                         tx::ui::FromCp1252(data.series[s].label));
    }
    return picture;
}

// Writes to a temporary file and renames it at the end, so `path` does not show a half-written
// bitmap. The picture must have 32-bit pixels, as DrawTableauDeBordChart makes them, because its
// rows are read as QRgb.
bool WriteTableauDeBordBitmap(const QImage& picture, const std::string& path) {
    const uint32_t width = uint32_t(picture.width()), height = uint32_t(picture.height());
    // Rounds each row up to a multiple of four bytes: 5 pixels take 15 bytes and are stored in 16.
    const uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const uint32_t pixels = rowBytes * height;
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.put('B');
        out.put('M');
        // The pixels start at byte 54, after a file header of 14 bytes and an information header
        // of 40. The fields must be written in exactly this order and width.
        ChartPutLE(out, 54 + pixels, 4);
        ChartPutLE(out, 0, 4);
        ChartPutLE(out, 54, 4);
        ChartPutLE(out, 40, 4);
        ChartPutLE(out, width, 4);
        // A positive height declares the rows as stored from the bottom up, which the loop below
        // has to match.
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
            const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (uint32_t x = 0; x < width; ++x) {
                line[3 * x] = char(qBlue(source[x]));
                line[3 * x + 1] = char(qGreen(source[x]));
                line[3 * x + 2] = char(qRed(source[x]));
            }
            out.write(line.data(), std::streamsize(line.size()));
        }
        // Flushing brings out write errors still hidden in the buffer before the rename. The
        // stream is closed at the end of this block, since Windows may refuse to rename an open
        // file.
        if (!out.flush())
            return false;
    }
    std::error_code error;
    // The overload with an error code reports failure through the return value instead of
    // throwing.
    std::filesystem::rename(temporary, path, error);
    return !error;
}

} // namespace tx::print::dashboards
