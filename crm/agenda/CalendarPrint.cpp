// The agenda's page: the title line, then the view drawn across the page.
#include "crm/agenda/CalendarPrint.h"

#include "core/ResourceText.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace tx::crm {

namespace {

// A4, in millimetres.
constexpr double kPageLong = 297, kPageShort = 210, kMargin = 10, kTitleHeight = 8;
// The view is drawn at this size in pixels, then laid across the page: large enough to be
// sharp, small enough that the view's texts stay readable once reduced.
constexpr int kPictureWidth = 1400;

} // namespace

QString CalendarPrintTitle(const tx::ui::calendar::CalendarControl& control) {
    QString title = tx::ui::FromCp1252(tx::core::ResourceText(tx::res::ids::kAgendaTitle).c_str());
    const std::vector<QDate>& days = control.GetShownDays();
    if (days.empty())
        return title;
    title += " - " + days.front().toString("dd/MM/yyyy");
    if (days.back() != days.front())
        title += " - " + days.back().toString("dd/MM/yyyy");
    return title;
}

tx::report::ReportPages CalendarPages(const tx::ui::calendar::CalendarControl& control,
                                      const CalendarPrintOptions& options) {
    const double pageWidth = options.landscape ? kPageLong : kPageShort;
    const double pageHeight = options.landscape ? kPageShort : kPageLong;
    tx::report::Page page;
    page.width = pageWidth;
    page.height = pageHeight;
    tx::report::DrawOp title;
    title.kind = tx::report::DrawOp::Text;
    title.rect = QRectF(kMargin, kMargin, pageWidth - 2 * kMargin, kTitleHeight);
    title.text = CalendarPrintTitle(control);
    title.font.size = 12;
    title.font.bold = true;
    page.ops.push_back(title);

    const QRectF area(kMargin, kMargin + kTitleHeight, pageWidth - 2 * kMargin,
                      pageHeight - 2 * kMargin - kTitleHeight);
    const QSize size(kPictureWidth, int(kPictureWidth * area.height() / area.width()));
    auto picture = std::make_shared<QImage>(size, QImage::Format_RGB32);
    {
        QPainter painter(picture.get());
        control.Render(painter, size, options.from, options.to);
    }
    tx::report::DrawOp view;
    view.kind = tx::report::DrawOp::Image;
    view.rect = area;
    view.image = std::move(picture);
    page.ops.push_back(view);

    tx::report::ReportPages pages;
    pages.Pages().push_back(std::move(page));
    return pages;
}

} // namespace tx::crm
