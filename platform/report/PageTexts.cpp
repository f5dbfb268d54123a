/*
 * Sorts a page's texts by height, cuts them into rows where the drop is large enough, then orders
 * each row by its left edges.
 */
#include "platform/report/PageTexts.h"

#include "platform/report/ReportPages.h"

#include <algorithm>

namespace tx::report {

double PlacedText::Anchor() const {
    switch (align) {
    case Align::Right:
        return right;
    case Align::Center:
        return (left + right) / 2;
    case Align::Left:
        break;
    }
    return left;
}

std::vector<TextRow> TextRows(const Page& page, int pageCount) {
    std::vector<PlacedText> texts;
    for (const DrawOp& op : page.ops) {
        if (op.kind != DrawOp::Text && op.kind != DrawOp::PageCount)
            continue;
        // A PageCount operation gets its number here, between its own text and suffix.
        const QString text =
            op.kind == DrawOp::Text ? op.text : op.text + QString::number(pageCount) + op.suffix;
        if (text.trimmed().isEmpty())
            continue;
        texts.push_back({text, op.font, op.align, op.rect.left(), op.rect.right(), op.rect.top()});
    }
    std::stable_sort(texts.begin(), texts.end(), [](const PlacedText& a, const PlacedText& b) {
        return a.top < b.top || (a.top == b.top && a.left < b.left);
    });
    std::vector<TextRow> rows;
    for (PlacedText& text : texts) {
        // Measured from the row's first text, so small drops cannot add up: with a line height of
        // 4, a text 1.9 lower joins and one 2.1 lower starts a row.
        if (rows.empty() ||
            text.top - rows.back().front().top > LineHeight(rows.back().front().font) / 2)
            rows.emplace_back();
        rows.back().push_back(std::move(text));
    }
    for (TextRow& row : rows)
        std::stable_sort(row.begin(), row.end(),
                         [](const PlacedText& a, const PlacedText& b) { return a.left < b.left; });
    return rows;
}

} // namespace tx::report
