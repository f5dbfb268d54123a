// The texts of a played page as a reader takes them, for the formats that keep the words and
// not the drawing: in rows from the top of the page down, each row from left to right. A text
// joins the row whose first text's top it reaches within half of that text's line.
#pragma once

#include "platform/report/ReportModel.h"

#include <QString>

#include <vector>

namespace tx::report {

struct Page;

struct PlacedText {
    QString text;
    FontSpec font;
    Align align = Align::Left;
    double left = 0, right = 0, top = 0; // millimetres from the page's top-left corner

    // Where the text holds on to its place: its left edge, its centre or its right edge.
    double Anchor() const;
};

using TextRow = std::vector<PlacedText>;

// The rows of `page`, a report of `pageCount` pages (page counts show it); blank texts are left
// out.
std::vector<TextRow> TextRows(const Page& page, int pageCount);

} // namespace tx::report
