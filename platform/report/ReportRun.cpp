/*
 * Composes played sections into pages: a section's items become drawing operations relative to its
 * top, which are then moved to the next free position of the open page. Play opens a page when
 * none is open, composes the section, moves to a new page when it does not fit, places it, and
 * only then adds to the totals. m_pageOpen and m_pageUsed steer the page breaks; a page that holds
 * only headings is open but not used. End comes last, since it alone composes with the last-page
 * rules on.
 */
#include "platform/report/ReportRun.h"

#include "core/Cp1252.h"
#include "core/NativePath.h"

#include "platform/report/Barcode.h"
#include "platform/report/ReportTextCodes.h"

#include <QDate>

#include <algorithm>
#include <filesystem>
#include <set>

namespace tx::report {

namespace {

ReportRun::Progress theProgress;

// The special sources every model may use.
constexpr std::string_view kTotalPrefix = "Total.";

// The bars a graph draws: the points of its series 0; a graph that holds one figure in each of
// its series (the periods or the years compared side by side) draws one bar per series, named by
// its point's text, else by the series' header.
std::vector<ChartPoint> DrawnPoints(const ChartGraph& graph) {
    const std::vector<ChartSeries>& series = graph.Series();
    if (series.empty())
        return {};
    // Three series holding [5], [] and [7] give three bars' worth of columns, the empty one
    // keeping its place under its header. One series with two points turns this off, and then only
    // series 0 is drawn.
    const bool figurePerSeries =
        series.size() > 1 && std::all_of(series.begin(), series.end(),
                                         [](const ChartSeries& s) { return s.points.size() <= 1; });
    if (!figurePerSeries)
        return series[0].points;
    std::vector<ChartPoint> points;
    for (const ChartSeries& one : series) {
        ChartPoint point = one.points.empty() ? ChartPoint{} : one.points[0];
        if (point.text.empty() && point.annotation.empty())
            point.text = one.header;
        points.push_back(std::move(point));
    }
    return points;
}

} // namespace

ReportRun::ReportRun(std::unique_ptr<ReportModel> model, const DDico* dico,
                     const std::string& title)
    : m_model(std::move(model)), m_reader(dico), m_pagesHolder(std::make_shared<ReportPages>()),
      m_pages(*m_pagesHolder), m_title(title) {
    for (const TotalDef& total : m_model->totals)
        m_totals[total.name] = 0;
    // The same graph goes to the list that Charts looks up by name and to m_graphOf, where
    // ComposeChart finds it by the item's address, so the model's items must not move while the
    // run lives. Only items directly in a section are entered: a chart in a rows block finds no
    // graph and draws nothing.
    for (const Section& section : m_model->sections)
        for (const Item& item : section.items)
            if (item.kind == ItemKind::Chart) {
                auto graph = std::make_shared<ChartGraph>(item.display);
                m_charts[item.text].Add(graph);
                m_graphOf[&item] = std::move(graph);
            }
}

CChartList ReportRun::Charts(const std::string& name) const {
    const auto it = m_charts.find(name);
    return it != m_charts.end() ? it->second : CChartList();
}

void ReportRun::ComposeChart(const Item& item, const DrawOp& frame, Placed& out) const {
    const auto found = m_graphOf.find(&item);
    if (found == m_graphOf.end())
        return;
    const ChartGraph& graph = *found->second;
    constexpr double kTitle = 4, kLabel = 3;
    const QRectF area = frame.rect;
    const auto text = [&](const std::string& what, QRectF where, double size, bool bold) {
        DrawOp op = frame;
        op.kind = DrawOp::Text;
        op.rect = where;
        op.text = Q(what);
        op.font.size = size;
        op.font.bold = bold;
        op.align = Align::Center;
        out.ops.push_back(std::move(op));
    };
    if (!graph.Title().empty())
        text(graph.Title(), QRectF(area.left(), area.top(), area.width(), kTitle), 7, true);
    const std::vector<ChartPoint> points = DrawnPoints(graph);
    if (points.empty())
        return;
    double highest = 0;
    for (const ChartPoint& point : points)
        highest = std::max(highest, point.value);
    const double n = double(points.size()), step = area.width() / n;
    // From top to bottom: 4 mm of title, 3 mm for the figure above the highest bar, the bars, 3 mm
    // of point texts. An item 40 mm high leaves 30 mm for the bars.
    const double top = area.top() + kTitle + kLabel, bottom = area.bottom() - kLabel;
    auto bars = std::make_shared<std::vector<QRectF>>();
    for (size_t i = 0; i < points.size(); ++i) {
        const ChartPoint& point = points[i];
        // With values 20 and 50 over 30 mm, the first gets a share of 0.4: a 12 mm bar whose top
        // lies 18 mm below `top`. Zero and negative values get no bar, just their figure at the
        // base line, and the test on `highest` avoids a division by zero.
        const double share = highest > 0 && point.value > 0 ? point.value / highest : 0;
        const double barTop = top + (bottom - top) * (1 - share);
        if (share > 0)
            bars->push_back(
                QRectF((i + 0.15) / n, (barTop - top) / (bottom - top), 0.7 / n, share));
        const QRectF column(area.left() + step * double(i), 0, step, kLabel);
        text(FormatNumber(point.value, 2, false), column.translated(0, barTop - kLabel), 4.5,
             false);
        text(point.text.empty() ? point.annotation : point.text, column.translated(0, bottom), 4.5,
             false);
    }
    DrawOp op = frame;
    op.kind = DrawOp::Bars;
    op.rect = QRectF(area.left(), top, area.width(), bottom - top);
    op.bars = std::move(bars);
    out.ops.push_back(std::move(op));
}

// The run keeps its own hold on the same pages: sections played afterwards still show up in what
// the caller received.
std::shared_ptr<ReportPages> ReportRun::TakePages() {
    return m_pagesHolder;
}

void ReportRun::SetProgress(Progress progress) {
    theProgress = std::move(progress);
}

void ReportRun::SetProgressText(const std::string& text) {
    // A false answer only raises the flag; the next Play sees it and returns false.
    if (theProgress && !theProgress(text))
        m_canceled = true;
}

// Only End passes lastPage as true, for the report footer and the final page footer. In headers
// and detail sections Last items therefore never show, and NotLast ones do.
bool ReportRun::Shows(PageRule rule, bool lastPage) const {
    const bool first = m_pages.Count() == 1;
    switch (rule) {
    case PageRule::Always:
        return true;
    case PageRule::First:
        return first;
    case PageRule::NotFirst:
        return !first;
    case PageRule::Last:
        return lastPage;
    case PageRule::NotLast:
        return !lastPage;
    }
    return true;
}

std::string ReportRun::ItemText(const Item& item, int row) {
    const int index = item.index == kRowIndex ? row : item.index;
    if (item.kind == ItemKind::Text)
        return item.text;
    const std::string& source = item.source;
    std::string text;
    if (source.compare(0, kTotalPrefix.size(), kTotalPrefix) == 0) {
        const auto total = m_totals.find(source.substr(kTotalPrefix.size()));
        Value value;
        if (total != m_totals.end()) {
            value.kind = Value::Number;
            value.number = total->second;
        }
        text = FormatValue(value, item);
    } else if (source == "Page.Number") {
        text = std::to_string(m_pages.Count());
    } else if (source == "Report.Title") {
        text = m_title;
    } else if (source == "Report.Date") {
        text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    } else {
        text = FormatValue(m_reader.Read(source, index, m_rubrics), item);
    }
    // An empty value shows neither prefix nor suffix, so that no lone label or unit stays on the
    // page.
    if (text.empty())
        return text;
    return item.prefix + text + item.suffix;
}

// An item that is hidden, has no text, or has no usable picture or barcode returns before it
// touches `out`. ComposeStack counts on that to recognise a line that shows nothing.
void ReportRun::ComposeItem(const Item& item, int row, double dy, bool lastPage, Placed& out) {
    if (!Shows(item.on, lastPage))
        return;
    const int index = item.index == kRowIndex ? row : item.index;
    if (!item.hideIfZero.empty() && m_reader.Read(item.hideIfZero, index, m_rubrics).IsZero())
        return;
    if (!item.hideIfNotZero.empty() &&
        !m_reader.Read(item.hideIfNotZero, index, m_rubrics).IsZero())
        return;
    DrawOp op;
    op.rect = QRectF(item.x, item.y + dy, item.w, item.h);
    op.font = item.font;
    op.align = item.align;
    op.color = item.color;
    op.lineWidth = item.lineWidth;
    op.fill = item.fill;
    op.fillColor = item.fillColor;
    double bottom = item.y + dy + item.h;
    switch (item.kind) {
    case ItemKind::Text:
    case ItemKind::Field: {
        // The number of pages is not known while they are being composed, so prefix and suffix are
        // kept apart and Draw or Append puts the total between them. This text stays out of the
        // exported row.
        if (item.source == "Page.Count") {
            op.kind = DrawOp::PageCount;
            op.text = Q(item.prefix);
            op.suffix = Q(item.suffix);
            break;
        }
        const std::string text = ItemText(item, row);
        if (text.empty())
            return;
        op.kind = DrawOp::Text;
        op.text = Q(text);
        op.wrap = item.wrap;
        // Wrapped text may outgrow its item: at y 10 with h 5, text 12.7 mm high moves the bottom
        // from 15 to 22.7, and the section grows with it.
        if (item.wrap && item.w > 0) {
            const double height = WrappedHeight(op.text, item.font, item.w);
            op.rect.setHeight(std::max(item.h, height));
            bottom = std::max(bottom, item.y + dy + height);
        }
        // Play adds the row before it turns m_recording on, so back() exists here.
        if (m_recording)
            m_rows.back().push_back(text);
        break;
    }
    case ItemKind::Line:
        op.kind = DrawOp::Line;
        break;
    case ItemKind::Box:
        op.kind = DrawOp::Box;
        break;
    case ItemKind::Barcode: {
        // Data read from a source goes through ItemText, so the item's prefix and suffix are
        // encoded too.
        const std::string data = item.source.empty() ? item.text : ItemText(item, row);
        op.bars = BarcodeBars(item.symbology, data);
        if (!op.bars)
            return;
        op.kind = DrawOp::Bars;
        break;
    }
    case ItemKind::Chart:
        ComposeChart(item, op, out);
        out.height = std::max(out.height, bottom);
        return;
    case ItemKind::Picture: {
        std::string file = item.file;
        if (!item.source.empty()) {
            // A record holds the picture's path in the program's form ("Z:\tmp\...").
            const std::string value = ItemText(item, row);
            // When the source gives an empty value no picture shows; item.file is not used in its
            // place.
            file = value.empty()
                       ? value
                       : tx::core::NativePath(Chaine(tx::core::Utf8ToCp1252Lossy(value).c_str()));
        }
        if (file.empty())
            return;
        namespace fs = std::filesystem;
        fs::path path = fs::path(file);
        if (path.is_relative() && !m_model->folder.empty())
            path = fs::path(m_model->folder) / path;
        // A picture is loaded once per path and shared by the operations that show it. A failed
        // load leaves the entry null, so the next item with that path tries the file again.
        auto& picture = m_pictures[path.string()];
        if (!picture) {
            auto image = std::make_shared<QImage>(Q(path.string()));
            if (image->isNull())
                return;
            picture = std::move(image);
        }
        op.kind = DrawOp::Image;
        op.image = picture;
        break;
    }
    }
    out.height = std::max(out.height, bottom);
    out.ops.push_back(std::move(op));
}

void ReportRun::ComposeStack(const Section& section, const std::string& stack, bool lastPage,
                             Placed& out) {
    std::vector<const Item*> items;
    for (const Item& item : section.items)
        if (item.stack == stack)
            items.push_back(&item);
    std::stable_sort(items.begin(), items.end(),
                     [](const Item* a, const Item* b) { return a->y < b->y; });
    double shift = 0;
    for (size_t first = 0; first < items.size();) {
        size_t next = first;
        const size_t drawn = out.ops.size();
        for (; next < items.size() && items[next]->y == items[first]->y; ++next)
            ComposeItem(*items[next], -1, -shift, lastPage, out);
        // Take lines at y 0, 5 and 10 with nothing to show on the second: shift becomes 10 - 5 = 5
        // and the third is drawn at 5. The section itself keeps its height.
        if (out.ops.size() == drawn && next < items.size())
            shift += items[next]->y - items[first]->y;
        first = next;
    }
}

ReportRun::Placed ReportRun::Compose(const Section& section, bool lastPage) {
    Placed placed;
    placed.height = section.height;
    // A stack is composed whole when its first item comes up; the set keeps its other items from
    // composing it again.
    std::set<std::string> stacked;
    for (const Item& item : section.items) {
        if (item.stack.empty())
            ComposeItem(item, -1, 0, lastPage, placed);
        else if (stacked.insert(item.stack).second)
            ComposeStack(section, item.stack, lastPage, placed);
    }
    for (const RowsBlock& rows : section.rows) {
        // `shown` gives the position, `r` the data: with y 20, step 5 and row 1 of three at zero,
        // row 2 is drawn at 25, right below row 0, yet still reads index 2.
        int shown = 0;
        for (int r = 0; r < rows.count; ++r) {
            if (m_reader.Read(rows.driver, r, m_rubrics).IsZero())
                continue;
            const double dy = rows.y + shown * rows.step;
            for (const Item& item : rows.items)
                ComposeItem(item, r, dy, lastPage, placed);
            placed.height = std::max(placed.height, dy + rows.step);
            ++shown;
        }
    }
    return placed;
}

void ReportRun::Place(const Placed& placed, double x, double y) {
    Page& page = m_pages.Pages().back();
    for (DrawOp op : placed.ops) {
        op.rect.translate(x, y);
        page.ops.push_back(std::move(op));
    }
}

// The keys 5 and 6 are those ReplaceSection stores. The replacement is looked up on each call, so
// it also applies to the page already open, its free height included.
const Section* ReportRun::PageFooter() const {
    const auto it = m_replaced.find(5);
    return it != m_replaced.end() ? m_model->FindDetail(it->second)
                                  : m_model->FindSpecial(SectionKind::PageFooter);
}

const Section* ReportRun::ReportFooter() const {
    const auto it = m_replaced.find(6);
    return it != m_replaced.end() ? m_model->FindDetail(it->second)
                                  : m_model->FindSpecial(SectionKind::ReportFooter);
}

// The footer's PageRule is not asked here: its room stays reserved on pages where it does not
// show.
double ReportRun::FooterHeight() const {
    const Section* footer = PageFooter();
    return footer != nullptr ? footer->height : 0;
}

double ReportRun::Bottom() const {
    const PageSetup& p = m_model->page;
    return p.height - p.bottom - FooterHeight();
}

void ReportRun::OpenPage() {
    const PageSetup& p = m_model->page;
    Page page;
    page.width = p.width;
    page.height = p.height;
    // The page goes in before its headers are composed, since Page.Number and the First and
    // NotFirst rules look at the count of pages.
    m_pages.Pages().push_back(std::move(page));
    m_pageOpen = true;
    // Headings do not count as use. Play and End break a page for lack of room only when this is
    // true, so a section taller than a whole page is placed under the headings instead of leaving
    // a page without content behind.
    m_pageUsed = false;
    m_label = 0;
    m_y = p.top;
    if (const Section* header = m_model->FindSpecial(SectionKind::PageHeader);
        header != nullptr && Shows(header->on, false)) {
        const Placed placed = Compose(*header, false);
        Place(placed, p.left, m_y);
        m_y += placed.height;
    }
    if (m_pages.Count() == 1)
        if (const Section* header = m_model->FindSpecial(SectionKind::ReportHeader)) {
            const Placed placed = Compose(*header, false);
            Place(placed, p.left, m_y);
            m_y += placed.height;
        }
}

void ReportRun::ClosePage(bool last) {
    if (!m_pageOpen)
        return;
    const PageSetup& p = m_model->page;
    if (const Section* footer = PageFooter(); footer != nullptr && Shows(footer->on, last)) {
        const Placed placed = Compose(*footer, last);
        // Placed by its declared height: a 15 mm footer on a 297 mm page with a 10 mm margin
        // starts at 272, which is where Bottom() ends the room for sections.
        Place(placed, p.left, p.height - p.bottom - footer->height);
    }
    m_pageOpen = false;
}

void ReportRun::AddTotals(int number) {
    for (const TotalDef& total : m_model->totals) {
        // The reset comes before the addition, so a section that does both starts the total anew
        // with its own amount: 30 becomes 8 when the field holds 8.
        if (total.reset == number)
            m_totals[total.name] = 0;
        if (total.sections.count(number) != 0)
            m_totals[total.name] += m_reader.Read(total.field, -1, m_rubrics).number;
    }
}

void ReportRun::PlaceLabel(const Placed& placed) {
    const PageSetup& p = m_model->page;
    if (!m_pageOpen || m_label >= p.labelColumns * p.labelRows) {
        ClosePage(false);
        OpenPage();
    }
    // Labels fill a row from left to right, then go down: with 3 columns, m_label 7 lands in
    // column 1 of row 2, both counted from 0. The position follows the fixed pitch, not the
    // composed height.
    const int column = m_label % p.labelColumns, row = m_label / p.labelColumns;
    Place(placed, p.left + column * (p.labelWidth + p.labelGapX),
          p.top + row * (p.labelHeight + p.labelGapY));
    ++m_label;
    m_pageUsed = true;
}

bool ReportRun::Play(int number) {
    if (m_canceled)
        return false;
    m_played = true;
    const Section* section = m_model->FindDetail(number);
    if (section == nullptr)
        return true;
    // The export keeps the texts of the detail section itself, not those of the headers.
    bool recorded = false;
    // Recording is on for this composition alone; OpenPage runs outside it, which keeps the
    // headers out of the rows. A section without texts leaves no empty row.
    auto compose = [&] {
        if (m_keepRows)
            m_rows.emplace_back();
        m_recording = m_keepRows;
        Placed placed = Compose(*section, false);
        m_recording = false;
        recorded = m_keepRows && !m_rows.back().empty();
        if (m_keepRows && !recorded)
            m_rows.pop_back();
        return placed;
    };
    if (m_model->page.IsLabels()) {
        PlaceLabel(compose());
    } else {
        if (m_pageOpen && section->newPage && m_pageUsed)
            ClosePage(false);
        if (!m_pageOpen)
            OpenPage();
        Placed placed = compose();
        // With Bottom() at 272, a 15 mm section at 260 would end at 275 and goes to a new page.
        // The 1e-6 absorbs rounding, so that a section that fits exactly stays.
        if (m_y + placed.height > Bottom() + 1e-6 && m_pageUsed) {
            ClosePage(false);
            OpenPage();
            // The page's rules may change what shows: compose again on the new page.
            if (recorded)
                m_rows.pop_back();
            // The row of the first composition has been dropped by now, else the export would hold
            // the section twice.
            placed = compose();
        }
        Place(placed, m_model->page.left, m_y);
        m_y += placed.height;
        m_pageUsed = true;
    }
    // Added after placing: a total shown in this section does not yet hold its amount, and a
    // footer drawn by the page break above carries forward what came before.
    AddTotals(number);
    return !m_canceled;
}

void ReportRun::EndPage() {
    ClosePage(false);
}

void ReportRun::StartPage() {
    // An open page with headings alone is taken as it is; closing it would leave a page without
    // content.
    if (m_pageOpen && m_pageUsed)
        ClosePage(false);
    if (!m_pageOpen)
        OpenPage();
}

void ReportRun::End() {
    if (m_ended)
        return;
    // A run that played nothing still gets a page with its headings and footers.
    if (!m_pageOpen)
        OpenPage();
    if (const Section* footer = ReportFooter()) {
        const Placed placed = Compose(*footer, true);
        if (m_y + placed.height > Bottom() + 1e-6 && m_pageUsed) {
            ClosePage(false);
            OpenPage();
        }
        Place(placed, m_model->page.left, m_y);
        m_y += placed.height;
    }
    // The one place where a page footer is composed as the last; m_ended then keeps a second call
    // from adding pages.
    ClosePage(true);
    m_ended = true;
}

void ReportRun::ReplaceSection(int which, int number) {
    // Giving 5 for 5 or 6 for 6 drops the replacement, and the model's own footer is found again.
    if (number == which)
        m_replaced.erase(which);
    else
        m_replaced[which] = number;
}

bool ReportRun::IsSectionEmpty(int number) const {
    const Section* section = m_model->FindDetail(number);
    // Looks at what the model describes, not at whether the items would show with the present
    // data; an unknown number counts as empty.
    return section == nullptr || (section->items.empty() && section->rows.empty());
}

bool ReportRun::IsUsingField(const std::string& rubric, const std::string& field) const {
    return m_model->UsesField(rubric + "." + field);
}

} // namespace tx::report
