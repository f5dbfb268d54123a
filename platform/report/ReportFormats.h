// The file formats a report's pages are converted to, numbered by the conversion protocol that
// the send dialogs keep: PDF, RTF (the texts in reading order), page images (JPEG, TIFF) and an
// Excel workbook (the texts in rows and columns). In the image formats a document of several
// pages is one file per page, "<name>-<page><extension>": a JPEG holds one picture and the TIFF
// writer writes one image per file, and a one-page picture is what every mail reader shows
// (many show only the first page of a multi-page TIFF).
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace tx::report {

class ReportPages;

enum ConvertProtocol : int {
    kConvertPdf = 1,
    kConvertHtml = 2,
    kConvertRtf = 3,
    kConvertJpeg = 4,
    kConvertExcel = 5,
    kConvertTiff = 6,
};

// ".pdf", ".htm", ".rtf", ".jpg", ".xlsx" or ".tif"; ".pdf" for a protocol of no format.
const char* DefaultExtension(int protocol);

// Whether the engine writes the format of `protocol` (not HTML).
bool IsWrittenFormat(int protocol);

// Writes `pages` at `path` (UTF-8) in the format of `protocol`, each file through a temporary
// renamed at the end, replacing the files of an earlier output at that path; false with the
// reason when it could not be written, nothing of it left.
bool WriteConverted(const ReportPages& pages, int protocol, const std::string& path,
                    const QString& title, std::string& error);

// The files of the output written at `path`: the path itself, or its page files in order.
std::vector<std::string> OutputFiles(const std::string& path);

// Removes the files of an output at `path`.
void RemoveOutputFiles(const std::string& path);

} // namespace tx::report
