// The pages of a report written as one PDF file.
#include "platform/report/ReportPages.h"
#include "platform/report/ReportWriters.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace tx::report {

bool WritePdfFile(const ReportPages& pages, const QString& title, const std::string& path,
                  std::string&) {
    QPdfWriter writer(QString::fromStdString(path));
    constexpr int kDpi = 600;
    writer.setResolution(kDpi);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tarlenix"));
    // No margins, so drawing starts at the corner of the sheet.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // ExactMatch keeps the given millimetres instead of snapping to a near standard size.
    const auto size = [](const Page& p) {
        return QPageSize(QSizeF(p.width, p.height), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    };
    // The painter opens the first page in begin, so its size must be set before.
    if (!pages.Pages().empty())
        writer.setPageSize(size(pages.Pages().front()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int i = 0; i < pages.Count(); ++i) {
        if (i > 0) {
            // The size applies to the page that newPage starts, hence this order; page 0 is
            // already open.
            writer.setPageSize(size(pages.Pages()[size_t(i)]));
            writer.newPage();
        }
        pages.Draw(i, painter, kDpi);
    }
    return painter.end();
}

} // namespace tx::report
