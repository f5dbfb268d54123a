/*
 * Turns pages of millimetre-based drawing operations into marks on a painter or an image, and
 * measures text for the code that lays them out. Measuring uses one fixed 1200 dpi device while
 * drawing scales by the target's dpi; both take their fonts from the same FontOf cache, so line
 * heights agree. Page totals stay open in PageCount operations until Draw fills them in or Append
 * settles them as text. ToImage is a layer over Draw, and WritePdf hands the pages to a converter.
 */
#include "platform/report/ReportPages.h"

#include "platform/report/ReportFormats.h"

#include <QFontMetricsF>
#include <QPainter>

#include <map>
#include <string>
#include <tuple>

namespace tx::report {

namespace {

constexpr double kMmPerInch = 25.4;
// Text is measured at this resolution, so that layout does not depend on the device.
constexpr double kMeasureDpi = 1200;

QFont MakeFont(const FontSpec& spec) {
    QFont font(QString::fromStdString(spec.family));
    font.setPointSizeF(spec.size);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    // Kerning and hinting would move glyphs between the measuring and the drawing device.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

const QImage& MeasureDevice();

// A font of the reports with its line height (mm), made once per font and thread: making a QFont
// and its metrics costs more than drawing the few words each text item holds.
struct ReportFont {
    QFont font;
    double lineHeight;
};

// std::map keeps its nodes in place as others are added, so the returned reference lasts as long
// as the thread, and equal specs give the same address. Draw needs both when it compares pointers
// to skip setFont.
const ReportFont& FontOf(const FontSpec& spec) {
    using Key = std::tuple<std::string, double, bool, bool>;
    thread_local std::map<Key, ReportFont> fonts;
    const Key key(spec.family, spec.size, spec.bold, spec.italic);
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        QFont font = MakeFont(spec);
        const QFontMetricsF metrics(font, &MeasureDevice());
        found =
            fonts.emplace(key, ReportFont{font, metrics.lineSpacing() * kMmPerInch / kMeasureDpi})
                .first;
    }
    return found->second;
}

const QImage& MeasureDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        // QImage keeps its resolution in dots per metre: 1200 / 25.4 * 1000 rounds to 47244.
        // Without it, point sizes would be measured at another resolution than the 1200 the
        // callers divide by.
        const int dotsPerMeter = int(kMeasureDpi / kMmPerInch * 1000 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

// Takes 0xRRGGBB: 0xFF8000 becomes 255, 128, 0. Bits above the low 24 are ignored.
QColor ToColor(uint32_t rgb) {
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

int AlignFlags(Align align, bool wrap) {
    int flags = Qt::AlignTop;
    flags |= align == Align::Right    ? Qt::AlignRight
             : align == Align::Center ? Qt::AlignHCenter
                                      : Qt::AlignLeft;
    if (wrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

} // namespace

double LineHeight(const FontSpec& font) {
    return FontOf(font).lineHeight;
}

double WrappedHeight(const QString& text, const FontSpec& font, double width) {
    const QFontMetricsF metrics(FontOf(font).font, &MeasureDevice());
    const double px = width * kMeasureDpi / kMmPerInch;
    // The box is 1e6 px high so that only the width limits the text: 50 mm give 2362 px to wrap
    // in. Empty text still counts as one line below.
    const QRectF box = metrics.boundingRect(QRectF(0, 0, px, 1e6),
                                            Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, text);
    return std::max(box.height(), metrics.lineSpacing()) * kMmPerInch / kMeasureDpi;
}

void ReportPages::Append(const ReportPages& other) {
    // A report numbers its own pages: once joined to others (the invoices of a batch, each sent
    // to its customer), its pages go on counting its own, not the whole output's.
    auto settle = [](auto first, auto last, int count) {
        for (auto page = first; page != last; ++page)
            for (DrawOp& op : page->ops)
                if (op.kind == DrawOp::PageCount) {
                    op.kind = DrawOp::Text;
                    op.text += QString::number(count) + op.suffix;
                    op.suffix.clear();
                }
    };
    // Own pages are settled before the insertion, while Count() still gives their number alone.
    // Joining 3 pages to 2 fixes the totals at 2 for the first ones and at 3 for the copies. A
    // settled operation is plain Text, so a later Append leaves it as it is.
    settle(m_pages.begin(), m_pages.end(), Count());
    const size_t joined = m_pages.size();
    m_pages.insert(m_pages.end(), other.m_pages.begin(), other.m_pages.end());
    settle(m_pages.begin() + long(joined), m_pages.end(), other.Count());
}

void ReportPages::Draw(int index, QPainter& painter, double dpi) const {
    if (index < 0 || index >= Count())
        return;
    const double k = dpi / kMmPerInch;
    auto px = [k](const QRectF& r) {
        return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
    };
    // The total is taken at drawing time: a page drawn before the others are composed shows too
    // low a count.
    const QString total = QString::number(Count());
    const ReportFont* current = nullptr; // the painter's font when a text set it
    for (const DrawOp& op : m_pages[size_t(index)].ops) {
        switch (op.kind) {
        case DrawOp::Text:
        case DrawOp::PageCount: {
            const ReportFont& font = FontOf(op.font);
            if (&font != current) {
                painter.setFont(font.font);
                current = &font;
            }
            painter.setPen(ToColor(op.color));
            const QString text = op.kind == DrawOp::Text ? op.text : op.text + total + op.suffix;
            QRectF r = px(op.rect);
            // drawText clips to its rectangle, so an item lower than its font's line would lose
            // the foot of its letters.
            if (!op.wrap)
                r.setHeight(std::max(r.height(), font.lineHeight * k));
            painter.drawText(r, AlignFlags(op.align, op.wrap), text);
            break;
        }
        case DrawOp::Line:
            // At least one pixel wide: 0.2 mm at 96 dpi would be 0.76 px.
            painter.setPen(QPen(ToColor(op.color), std::max(op.lineWidth * k, 1.0)));
            painter.drawLine(px(op.rect).topLeft(), px(op.rect).bottomRight());
            break;
        case DrawOp::Box:
            painter.setPen(op.lineWidth > 0
                               ? QPen(ToColor(op.color), std::max(op.lineWidth * k, 1.0))
                               : QPen(Qt::NoPen));
            painter.setBrush(op.fill ? QBrush(ToColor(op.fillColor)) : QBrush(Qt::NoBrush));
            painter.drawRect(px(op.rect));
            painter.setBrush(Qt::NoBrush);
            break;
        case DrawOp::Image:
            if (op.image)
                painter.drawImage(px(op.rect), *op.image);
            break;
        case DrawOp::Bars:
            if (op.bars) {
                // Bars are fractions of the rectangle: x 0.25 in one that starts at 100 px and is
                // 40 px wide lands at 110. The pen is off, since an outline would widen the bars
                // and narrow the gaps between them.
                const QRectF r = px(op.rect);
                painter.setPen(Qt::NoPen);
                painter.setBrush(ToColor(op.color));
                for (const QRectF& bar : *op.bars)
                    painter.drawRect(QRectF(r.x() + bar.x() * r.width(),
                                            r.y() + bar.y() * r.height(), bar.width() * r.width(),
                                            bar.height() * r.height()));
                painter.setBrush(Qt::NoBrush);
            }
            break;
        }
    }
}

QImage ReportPages::ToImage(int index, double dpi) const {
    if (index < 0 || index >= Count())
        return QImage();
    const Page& page = m_pages[size_t(index)];
    const double k = dpi / kMmPerInch;
    QImage image(int(page.width * k + 0.5), int(page.height * k + 0.5), QImage::Format_RGB32);
    // Fonts are set in points, which QPainter turns into pixels through the image's own
    // resolution. It has to match the `dpi` that scales the rectangles, or text and boxes would
    // differ in scale.
    const int dotsPerMeter = int(dpi / kMmPerInch * 1000 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Draw(index, painter, dpi);
    return image;
}

bool ReportPages::WritePdf(const std::string& path, const QString& title,
                           std::string& error) const {
    return WriteConverted(*this, kConvertPdf, path, title, error);
}

// A total still open in a PageCount is left out, prefix and suffix included, until Append has
// settled it.
std::string ReportPages::AllText() const {
    std::string text;
    for (const Page& page : m_pages)
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Text)
                text += op.text.toStdString() + "\n";
    return text;
}

} // namespace tx::report
