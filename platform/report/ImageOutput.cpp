// The pages of a report written as pictures (JPEG or TIFF), one file a page.
#include "platform/report/ReportPages.h"
#include "platform/report/ReportWriters.h"

#include <QImageWriter>

namespace tx::report {

namespace {

// Sharp enough for small print read on a screen, light enough for a mail.
constexpr double kPageImageDpi = 150;
constexpr int kJpegQuality = 90;
constexpr int kTiffLzw = 1;

} // namespace

bool WritePageImage(const ReportPages& pages, int index, const char* format,
                    const std::string& path, std::string& error) {
    if (!QImageWriter::supportedImageFormats().contains(format)) {
        error = std::string("le format ") + format + " n'est pas installé";
        return false;
    }
    QImageWriter writer(QString::fromStdString(path), format);
    if (qstrcmp(format, "jpeg") == 0)
        writer.setQuality(kJpegQuality);
    else
        writer.setCompression(kTiffLzw);
    if (!writer.write(pages.ToImage(index, kPageImageDpi))) {
        error = writer.errorString().toStdString();
        return false;
    }
    return true;
}

} // namespace tx::report
