// The pages of a report written as an RTF document: the texts of each page in rows, placed by
// their positions in twips, with the fonts they use.
#include "core/Chaine.h"
#include "core/Cp1252.h"
#include "platform/report/PageTexts.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportWriters.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace tx::report {

namespace {

constexpr double kTwipsPerMm = 1440 / 25.4;
constexpr double kDefaultMargin = 10; // mm
constexpr double kNoText = 1e9;

long Twips(double mm) {
    return std::lround(mm * kTwipsPerMm);
}

// A text of the program's own, escaped for RTF by core's writer.
std::string RtfText(const QString& text) {
    Chaine escaped(tx::core::Utf8ToCp1252Lossy(text.toStdString()).c_str());
    return escaped.EscapeRtf().c_str();
}

// The fonts of the document's texts, in the order of their first use.
class RtfFonts {
public:
    int IndexOf(const std::string& family) {
        const auto at = std::find(m_families.begin(), m_families.end(), family);
        if (at != m_families.end())
            return int(at - m_families.begin());
        m_families.push_back(family);
        return int(m_families.size()) - 1;
    }
    std::string Table() const {
        std::string table = "{\\fonttbl";
        for (size_t i = 0; i < m_families.size(); ++i)
            table += "{\\f" + std::to_string(i) + "\\fnil " +
                     RtfText(QString::fromStdString(m_families[i])) + ";}";
        return table + "}";
    }

private:
    std::vector<std::string> m_families;
};

// A text in its font, its lines kept apart within the row.
std::string RtfRun(const PlacedText& text, RtfFonts& fonts) {
    std::string run = "{\\f" + std::to_string(fonts.IndexOf(text.font.family)) + "\\fs" +
                      std::to_string(std::lround(text.font.size * 2));
    run += text.font.bold ? "\\b" : "";
    run += text.font.italic ? "\\i" : "";
    run += " ";
    const QStringList lines = text.text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i)
        run += (i > 0 ? "\\line " : "") + RtfText(lines[i]);
    return run + "}";
}

// One row as a paragraph: each text after a tab, at a stop of its place from `margin`; the
// stops rise, so that each tab reaches its own.
std::string RtfRow(const TextRow& row, double margin, RtfFonts& fonts) {
    std::string stops, runs;
    long last = 0;
    for (const PlacedText& text : row) {
        const long stop = std::max(last + 1, Twips(text.Anchor() - margin));
        stops += text.align == Align::Right ? "\\tqr" : text.align == Align::Center ? "\\tqc" : "";
        stops += "\\tx" + std::to_string(stop);
        runs += "\\tab " + RtfRun(text, fonts);
        last = stop;
    }
    return "\\pard\\plain" + stops + " " + runs + "\\par\r\n";
}

} // namespace

bool WriteRtf(const ReportPages& pages, const std::string& path, std::string&) {
    double margin = kNoText;
    std::vector<std::vector<TextRow>> rows;
    for (const Page& page : pages.Pages()) {
        rows.push_back(TextRows(page, pages.Count()));
        for (const TextRow& row : rows.back())
            for (const PlacedText& text : row)
                margin = std::min(margin, text.left);
    }
    // The paper's left margin is where the leftmost text begins.
    margin = margin == kNoText ? kDefaultMargin : std::max(0.0, margin);
    RtfFonts fonts;
    std::string body;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            body += "\\page\r\n";
        for (const TextRow& row : rows[i])
            body += RtfRow(row, margin, fonts);
    }
    const Page first = pages.Pages().empty() ? Page() : pages.Pages().front();
    std::ofstream out(path, std::ios::binary);
    out << "{\\rtf1\\ansi\\ansicpg1252\\deff0" << fonts.Table() << "\r\n\\paperw"
        << Twips(first.width) << "\\paperh" << Twips(first.height) << "\\margl" << Twips(margin)
        << "\\margr" << Twips(kDefaultMargin) << "\\margt" << Twips(kDefaultMargin) << "\\margb"
        << Twips(kDefaultMargin) << "\r\n"
        << body << "}";
    out.close();
    return bool(out);
}

} // namespace tx::report
