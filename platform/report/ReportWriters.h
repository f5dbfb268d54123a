// The writers of the formats, each writing one file at a temporary path that
// the caller renames (ReportFormats.cpp): false, with the reason when one is known, when the
// file could not be made.
#pragma once

#include <QString>

#include <string>

namespace tx::report {

class ReportPages;

// Every page drawn into a PDF document titled `title`.
bool WritePdfFile(const ReportPages& pages, const QString& title, const std::string& path,
                  std::string& error);

// The texts of every page as RTF paragraphs, one per row, each text at a tab stop of its place
// in its font, a page break between pages (core's writer escapes the texts).
bool WriteRtf(const ReportPages& pages, const std::string& path, std::string& error);

// An Excel workbook of one sheet per page ("Page 1", ...): each row of texts in a row of cells,
// the texts of the page that hold on to one place in one column.
bool WriteXlsx(const ReportPages& pages, const std::string& path, std::string& error);

// Page `index` as a picture in `format` ("jpeg" or "tiff", as Qt's image writers name them).
bool WritePageImage(const ReportPages& pages, int index, const char* format,
                    const std::string& path, std::string& error);

} // namespace tx::report
