// The pages of a report written as an Excel workbook: the texts of each page in rows and
// columns of a sheet.
#include "platform/report/PageTexts.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportWriters.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tx::report {

namespace {

// Texts whose places lie this close (millimetres) share a column.
constexpr double kColumnTolerance = 4;
constexpr double kNarrowestColumn = 6, kWidestColumn = 60; // characters

// The columns of a page: the places its texts hold on to, close places taken as one.
class PageColumns {
public:
    explicit PageColumns(const std::vector<TextRow>& rows) {
        std::vector<double> anchors;
        for (const TextRow& row : rows)
            for (const PlacedText& text : row)
                anchors.push_back(text.Anchor());
        std::sort(anchors.begin(), anchors.end());
        for (const double anchor : anchors)
            if (m_starts.empty() || anchor - m_starts.back() > kColumnTolerance)
                m_starts.push_back(anchor);
    }
    lxw_col_t Of(const PlacedText& text) const {
        const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), text.Anchor());
        return lxw_col_t(std::max<std::ptrdiff_t>(0, after - m_starts.begin() - 1));
    }

private:
    std::vector<double> m_starts;
};

// The cell formats of the texts: bold or not, by alignment.
class CellFormats {
public:
    explicit CellFormats(lxw_workbook* book) {
        for (int bold = 0; bold < 2; ++bold)
            for (int align = 0; align < 3; ++align) {
                lxw_format* format = workbook_add_format(book);
                if (bold != 0)
                    format_set_bold(format);
                format_set_align(format, align == int(Align::Right)    ? LXW_ALIGN_RIGHT
                                         : align == int(Align::Center) ? LXW_ALIGN_CENTER
                                                                       : LXW_ALIGN_LEFT);
                m_formats[bold][align] = format;
            }
    }
    lxw_format* Of(const PlacedText& text) const {
        return m_formats[text.font.bold ? 1 : 0][int(text.align)];
    }

private:
    lxw_format* m_formats[2][3] = {};
};

// The rows of one page into `sheet`, texts of one row and column joined by a space.
void WriteSheet(lxw_worksheet* sheet, const std::vector<TextRow>& rows,
                const CellFormats& formats) {
    const PageColumns columns(rows);
    std::vector<double> widths;
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::pair<std::string, const PlacedText*>> cells;
        for (const PlacedText& text : rows[r]) {
            const lxw_col_t column = columns.Of(text);
            if (cells.size() <= column)
                cells.resize(column + 1);
            auto& cell = cells[column];
            cell.first += (cell.first.empty() ? "" : " ") + text.text.toStdString();
            if (cell.second == nullptr)
                cell.second = &text;
        }
        for (size_t c = 0; c < cells.size(); ++c) {
            if (cells[c].second == nullptr)
                continue;
            worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), cells[c].first.c_str(),
                                   formats.Of(*cells[c].second));
            if (widths.size() <= c)
                widths.resize(c + 1, kNarrowestColumn);
            widths[c] = std::max(widths[c], double(QString::fromStdString(cells[c].first).size()));
        }
    }
    for (size_t c = 0; c < widths.size(); ++c)
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c),
                             std::min(widths[c] + 1, kWidestColumn), nullptr);
}

} // namespace

bool WriteXlsx(const ReportPages& pages, const std::string& path, std::string& error) {
    lxw_workbook* book = workbook_new(path.c_str());
    if (book == nullptr)
        return false;
    const CellFormats formats(book);
    for (int i = 0; i < pages.Count(); ++i) {
        const std::string name = "Page " + std::to_string(i + 1);
        lxw_worksheet* sheet = workbook_add_worksheet(book, name.c_str());
        if (sheet != nullptr)
            WriteSheet(sheet, TextRows(pages.Pages()[size_t(i)], pages.Count()), formats);
    }
    // A workbook needs a sheet, even for a report of no page.
    if (pages.Count() == 0)
        workbook_add_worksheet(book, "Page 1");
    const lxw_error status = workbook_close(book);
    if (status != LXW_NO_ERROR)
        error = lxw_strerror(status);
    return status == LXW_NO_ERROR;
}

} // namespace tx::report
