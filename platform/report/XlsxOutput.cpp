// The pages of a report written as an Excel workbook: the texts of each page in rows and
// columns of a sheet, amounts and dates as numbers and dates.
#include "platform/report/CellValues.h"
#include "platform/report/PageTexts.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportWriters.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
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

// The cell formats of the texts: bold or not, by alignment, with a number format for the
// numbers and dates.
class CellFormats {
public:
    explicit CellFormats(lxw_workbook* book) : m_book(book) {}
    lxw_format* Of(const PlacedText& text, const std::string& numberFormat) {
        const Key key{text.font.bold, int(text.align), numberFormat};
        if (const auto found = m_formats.find(key); found != m_formats.end())
            return found->second;
        lxw_format* format = workbook_add_format(m_book);
        if (text.font.bold)
            format_set_bold(format);
        format_set_align(format, text.align == Align::Right    ? LXW_ALIGN_RIGHT
                                 : text.align == Align::Center ? LXW_ALIGN_CENTER
                                                               : LXW_ALIGN_LEFT);
        if (!numberFormat.empty())
            format_set_num_format(format, numberFormat.c_str());
        return m_formats[key] = format;
    }

private:
    using Key = std::tuple<bool, int, std::string>;
    lxw_workbook* m_book;
    std::map<Key, lxw_format*> m_formats;
};

// The cell of `text` (whose first text is `first`), a number or a date where the text is one,
// so that the sheet sums.
void WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const std::string& text,
               const PlacedText& first, CellFormats& formats) {
    const CellValue value = ReadCellValue(QString::fromStdString(text));
    lxw_format* format = formats.Of(first, value.format);
    switch (value.kind) {
    case CellValue::Kind::Number:
        worksheet_write_number(sheet, row, column, value.number, format);
        break;
    case CellValue::Kind::Date: {
        lxw_datetime day{value.year, value.month, value.day, 0, 0, 0};
        worksheet_write_datetime(sheet, row, column, &day, format);
        break;
    }
    case CellValue::Kind::Text:
        worksheet_write_string(sheet, row, column, text.c_str(), format);
        break;
    }
}

// The rows of one page into `sheet`, texts of one row and column joined by a space.
void WriteSheet(lxw_worksheet* sheet, const std::vector<TextRow>& rows, CellFormats& formats) {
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
            WriteCell(sheet, lxw_row_t(r), lxw_col_t(c), cells[c].first, *cells[c].second, formats);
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
    CellFormats formats(book);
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
