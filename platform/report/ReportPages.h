// The pages a report played, as lists of drawing operations in millimetres, ready to be drawn
// on any device: a PDF file (QPdfWriter), a printer (QPrinter) or an image (the preview, the
// tests and the gallery). Layout happens once; each device only draws.
#pragma once

#include "platform/report/ReportModel.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QPainter;

namespace tx::report {

struct DrawOp {
    enum Kind { Text, PageCount, Line, Box, Image, Bars };
    Kind kind = Text;
    QRectF rect;  // mm from the page's top-left corner; a line goes from topLeft to bottomRight
    QString text; // Text; PageCount: the prefix, with the suffix in `suffix`
    QString suffix;
    FontSpec font;
    Align align = Align::Left;
    bool wrap = false;
    uint32_t color = 0;
    double lineWidth = 0.2;
    bool fill = false;
    uint32_t fillColor = 0xFFFFFF;
    std::shared_ptr<const QImage> image;
    // Bars: filled rectangles in the unit square, scaled into `rect`.
    std::shared_ptr<const std::vector<QRectF>> bars;
};

struct Page {
    double width = 210, height = 297;
    std::vector<DrawOp> ops;
};

class ReportPages {
public:
    std::vector<Page>& Pages() { return m_pages; }
    const std::vector<Page>& Pages() const { return m_pages; }
    int Count() const { return int(m_pages.size()); }
    // Joins the pages of another report after these (a composite output).
    void Append(const ReportPages& other);

    // Draws page `index` with `painter` on a device of `dpi` dots per inch.
    void Draw(int index, QPainter& painter, double dpi) const;
    // Page `index` as an image of `dpi` dots per inch on a white ground.
    QImage ToImage(int index, double dpi) const;
    // Writes every page to a PDF file at `path` (UTF-8) through a temporary file renamed at the
    // end; false with the reason when it could not be written.
    bool WritePdf(const std::string& path, const QString& title, std::string& error) const;
    // The whole text of the pages, in drawing order, one line per text (tests, exports).
    std::string AllText() const;

private:
    std::vector<Page> m_pages;
};

// The height, in millimetres, that `text` takes in `font` wrapped within `width` mm.
double WrappedHeight(const QString& text, const FontSpec& font, double width);
// The height of one line of `font`, in millimetres.
double LineHeight(const FontSpec& font);

} // namespace tx::report
