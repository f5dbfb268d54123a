/*
 * Draws the twelve monthly figures of one record as bars, lines, areas, points or a pie, and
 * passes the drawn picture to a JPEG file, the printer or the clipboard. CreateWidget has to run
 * before a chart can appear; OnInitialUpdate then sets names and title, restores the frame's
 * placement and calls FillChart. FillChart builds a new chart from the document's figures, the
 * kind code and the colours, through AddPie or AddSeries. Accepting the properties dialog runs
 * FillChart again, which replaces the chart instead of editing it. Tips are worked out by DataTip
 * at the moment of hovering.
 */
#include "print/stats/charts/GraphView.h"

#include "core/ResourceText.h"
#include "platform/report/Printers.h"
#include "platform/report/ReportPages.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Frame.h"
#include "platform/ui/TaskDialog.h"
#include "platform/ui/Text.h"
#include "print/framework/PrintServices.h"
#include "print/stats/charts/GraphDoc.h"
#include "print/stats/charts/GraphProp.h"
#include "resources/StringIds.h"
#include "tables/stats/ZoneCalculee.h"
#include "windows/frames/CardPlacement.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPieSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using namespace tx::print::charts;

IMPLEMENT_DYNCREATE(CGraphView, CView)

BEGIN_MESSAGE_MAP(CGraphView, CView)
ON_COMMAND(CGraphView::kSaveJpeg, CGraphView::OnSaveJpeg)
ON_COMMAND(CGraphView::kPrint, CGraphView::OnPrint)
ON_COMMAND(CGraphView::kProperties, CGraphView::OnProperties)
ON_COMMAND(CGraphView::kCopy, CGraphView::OnCopy)
ON_UPDATE_COMMAND_UI(2305, CGraphView::OnUpdateChecked)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// The colour pairs of the series, first to fourth.
constexpr COLORREF kGraphSeriesColours[4][2] = {
    {RGB(128, 128, 255), RGB(0, 0, 255)},
    {RGB(56, 255, 4), RGB(28, 119, 2)},
    {RGB(255, 255, 0), RGB(255, 128, 64)},
    {RGB(255, 0, 0), RGB(128, 0, 0)},
};

// A COLORREF keeps red in its low byte while QColor's integer form keeps blue there, so the three
// parts are passed separately.
QColor GraphColour(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// Two colours shaded along a 45-degree line.
QBrush GraphShade(COLORREF first, COLORREF second) {
    // In ObjectBoundingMode the coordinates 0 to 1 are fractions of the filled shape, so the
    // shading runs from the top left to the bottom right corner whatever the size of the bar or
    // background.
    QLinearGradient shade(0, 0, 1, 1);
    shade.setCoordinateMode(QGradient::ObjectBoundingMode);
    shade.setColorAt(0, GraphColour(first));
    shade.setColorAt(1, GraphColour(second));
    return QBrush(shade);
}

// There is no bounds check: `series` must be 0 to 3. AddSeries stays within that because
// SeriesCount returns 3 at most.
QBrush SeriesShade(int series) {
    return GraphShade(kGraphSeriesColours[series][0], kGraphSeriesColours[series][1]);
}

QString GraphMonthLabel(const EDate& month) {
    return tx::ui::FromCp1252(tx::stats::LibelleMois(month.month, month.year));
}

// What each series of a record's chart is, for its tip.
enum class GraphMeaning { Quantity, Turnover, Margin };

// The same series number has a different meaning by record: series 1 is the turnover for
// kGraphArticle but the margin for kGraphClient. The order here has to agree with the names in
// SetSeriesNames and with PieSeries.
GraphMeaning MeaningOf(uint32_t source, int series) {
    const bool items = source == kGraphArticle || source == kGraphFamilleArticle;
    if (items)
        return series == 0   ? GraphMeaning::Quantity
               : series == 1 ? GraphMeaning::Turnover
                             : GraphMeaning::Margin;
    return series == 0 ? GraphMeaning::Turnover : GraphMeaning::Margin;
}

// The chart's own widget: a right click shows the window's menu.
class GraphChartView final : public QChartView {
public:
    // Keeps a plain reference to the view, so the widget must not receive events after the view is
    // gone.
    GraphChartView(CGraphView& owner, QWidget* parent) : QChartView(parent), m_owner(owner) {}

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        m_owner.ShowContextMenu(event->globalPos().x(), event->globalPos().y());
    }

private:
    CGraphView& m_owner;
};

} // namespace

// Pairs each kind's label with its code. AddPie and AddSeries compare m_kindCode with these same
// numbers as literals, so a code changed here must be changed there too.
const std::array<CGraphView::Kind, 14>& CGraphView::Kinds() {
    static const std::array<Kind, 14> kinds{{
        {ids::kGrapheHistogramme, 3},
        {ids::kGrapheHistogrammeEmpile, 11},
        {ids::kGrapheHistogramme3D, 15},
        {ids::kGrapheHistogrammeManhattan, 9},
        {ids::kGrapheBarres, 2},
        {ids::kGrapheBarresEmpilees, 12},
        {ids::kGrapheBarresGroupees3D, 16},
        {ids::kGrapheAires, 6},
        {ids::kGrapheAires3D, 10},
        {ids::kGrapheCourbes, 24},
        {ids::kGrapheNuages, 7},
        {ids::kGrapheNuagesRelies, 1},
        {ids::kGrapheSecteurs, 4},
        {ids::kGrapheSecteurs3D, 13},
    }};
    return kinds;
}

CGraphView::CGraphView() = default;
CGraphView::~CGraphView() = default;

// Until this has run m_view is null, which Chart, FillChart and Picture each test for. The widget
// is given to `parent`, which deletes it under Qt's ownership rules.
QWidget* CGraphView::CreateWidget(QWidget* parent) {
    m_view = new GraphChartView(*this, parent);
    m_view->setRenderHint(QPainter::Antialiasing);
    return m_view;
}

QChart* CGraphView::Chart() const {
    return m_view != nullptr ? m_view->chart() : nullptr;
}

// Null when there is no document or it is of another class. AddPie and AddSeries use the result
// untested and rely on FillChart having checked it.
CTarlenGraphDoc* CGraphView::Document() const {
    return dynamic_cast<CTarlenGraphDoc*>(GetDocument());
}

// SetSeriesNames comes first because it fills m_windowTitle, used below as the document's title
// and as part of the placement key, and the series names that FillChart puts in the legend.
void CGraphView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    SetSeriesNames();
    if (CDocument* doc = GetDocument())
        doc->SetTitle(m_windowTitle.c_str());
    ICardPlacementStore* store = tx::windows::GetCardPlacementStore();
    const std::string value = std::to_string(int(kPlacementValue));
    if (CFrameWnd* frame = GetParentFrame(); store != nullptr && frame != nullptr)
        store->RestorePlacement(*frame, m_windowTitle, value.c_str());
    FillChart();
}

// Saves under the same title and value that OnInitialUpdate restores from, so both must change
// together. This is done before the base class handles the destruction.
void CGraphView::OnDestroy() {
    ICardPlacementStore* store = tx::windows::GetCardPlacementStore();
    const std::string value = std::to_string(int(kPlacementValue));
    if (CFrameWnd* frame = GetParentFrame(); store != nullptr && frame != nullptr)
        store->SavePlacement(*frame, m_windowTitle, value.c_str());
    CView::OnDestroy();
}

// With no document or an unknown kind the answer is 0; AddSeries then adds no points, and its
// value range stays at zero, which hides the axes.
int CGraphView::SeriesCount() const {
    switch (Document() != nullptr ? Document()->GetKind() : kGraphNone) {
    case kGraphArticle:
    case kGraphFamilleArticle:
        return 3;
    case kGraphClient:
    case kGraphFamilleClient:
    case kGraphFamilleFournisseur:
        return 2;
    case kGraphFournisseur:
        return 1;
    default:
        return 0;
    }
}

// A pie can show just one series, and the turnover is chosen: series 1 for articles and their
// families, whose series 0 is the quantity, and series 0 for the other records.
int CGraphView::PieSeries() const {
    const uint32_t source = Document() != nullptr ? Document()->GetKind() : kGraphNone;
    return source == kGraphArticle || source == kGraphFamilleArticle ? 1 : 0;
}

// Looks the record's kind up in a table of resource ids. An id of 0 marks a place without a name,
// and that entry stays empty.
void CGraphView::SetSeriesNames() {
    const uint32_t source = Document() != nullptr ? Document()->GetKind() : kGraphNone;
    struct Names {
        uint32_t source, title;
        std::array<uint32_t, 3> series;
    };
    static constexpr Names kNames[] = {
        {kGraphArticle,
         ids::kGraphiqueArticle,
         {ids::kSerieQuantiteVendue, ids::kSerieChiffreAffaires, ids::kColonneMarge}},
        {kGraphFamilleArticle,
         ids::kGraphiqueFamilleArticles,
         {ids::kSerieQuantiteVendue, ids::kSerieChiffreAffaires, ids::kColonneMarge}},
        {kGraphClient, ids::kGraphiqueClient, {ids::kSerieChiffreAffaires, ids::kColonneMarge, 0}},
        {kGraphFamilleClient,
         ids::kGraphiqueFamilleClients,
         {ids::kSerieChiffreAffaires, ids::kColonneMarge, 0}},
        {kGraphFournisseur, ids::kGraphiqueFournisseur, {ids::kSerieChiffreAffaires, 0, 0}},
        {kGraphFamilleFournisseur,
         ids::kGraphiqueFamilleFournisseurs,
         {ids::kSerieChiffreAffaires, 0, 0}},
    };
    // Names are cleared first, so a kind missing from the table ends with empty names;
    // m_windowTitle in that case keeps its former value.
    m_seriesNames = {};
    for (const Names& names : kNames)
        if (names.source == source) {
            m_windowTitle = ResourceText(names.title);
            for (size_t s = 0; s < names.series.size(); ++s)
                if (names.series[s] != 0)
                    m_seriesNames[s] = ResourceText(names.series[s]);
        }
}

// Returns early without a widget or document, leaving whatever chart is on show. Otherwise the
// chart is built completely before the view receives it.
void CGraphView::FillChart() {
    CTarlenGraphDoc* doc = Document();
    if (m_view == nullptr || doc == nullptr)
        return;
    auto* chart = new QChart;
    const GraphFigures& figures = doc->Figures();
    if (doc->GetKind() != kGraphNone)
        chart->setTitle(tx::ui::FromCp1252(figures.code) + " - " +
                        tx::ui::FromCp1252(figures.name));
    QFont titleFont = chart->titleFont();
    titleFont.setPointSize(16);
    chart->setTitleFont(titleFont);
    chart->setTitleBrush(GraphColour(m_titleColour));
    chart->setBackgroundBrush(GraphShade(m_background1, m_background2));
    chart->legend()->setAlignment(Qt::AlignBottom);
    if (IsPieKind(m_kindCode))
        AddPie(*chart);
    else
        AddSeries(*chart);
    // The view lets go of the chart it showed before without deleting it.
    const std::unique_ptr<QChart> previous(m_view->chart());
    // From here the view owns the new chart. `previous` deletes the old one when the function
    // ends, thus after the exchange, and its series and their hover connections go with it.
    m_view->setChart(chart);
}

void CGraphView::AddPie(QChart& chart) {
    const GraphFigures& figures = Document()->Figures();
    auto* pie = new QPieSeries;
    pie->setName(tx::ui::FromCp1252(m_seriesNames[size_t(PieSeries())].c_str()));
    for (size_t i = 0; i < 12; ++i)
        pie->append(GraphMonthLabel(figures.months[i]), figures.series[size_t(PieSeries())][i]);
    if (m_kindCode == 13)
        pie->setHoleSize(0); // no depth in this chart library: a plain pie
    chart.addSeries(pie);
    // The lambda may hold the bare slice pointer because the slice is also the sender: once it is
    // deleted the connection no longer exists.
    for (QPieSlice* slice : pie->slices())
        QObject::connect(slice, &QPieSlice::hovered, m_view, [this, slice](bool on) {
            // The slices were appended in month order, so a slice's position in the series is the
            // month index that DataTip expects.
            const int point = int(slice->series()->slices().indexOf(slice));
            m_view->setToolTip(on ? tx::ui::FromCp1252(DataTip(point, PieSeries()).c_str())
                                  : QString());
        });
}

// Builds the two axes first, then either one bar series holding a set per series, or a separate
// line, area or scatter series for each. FillChart must have checked the document and m_view.
void CGraphView::AddSeries(QChart& chart) {
    const GraphFigures& figures = Document()->Figures();
    const int count = SeriesCount();
    QStringList months;
    for (const EDate& month : figures.months)
        months << GraphMonthLabel(month);
    // Starting both at 0 keeps zero on the value axis: figures from 200 to 900 give the range 0 to
    // 900, and figures from -50 to 900 give -50 to 900.
    double low = 0, high = 0;
    for (int s = 0; s < count; ++s)
        for (double value : figures.series[size_t(s)]) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    auto* categories = new QBarCategoryAxis;
    categories->append(months);
    categories->setLabelsAngle(-45);
    auto* values = new QValueAxis;
    values->setRange(low, high);
    values->setLabelFormat("%6.0f");
    // Kinds 2, 12 and 16 lie on their side, so the months go to the left axis and the values to
    // the bottom one.
    const bool horizontal = m_kindCode == 2 || m_kindCode == 12 || m_kindCode == 16;
    chart.addAxis(categories, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    chart.addAxis(values, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    // A record without any figure draws no axes.
    categories->setVisible(low != 0 || high != 0);
    values->setVisible(low != 0 || high != 0);

    // Copied into the hover connections, which outlive this function, so it captures `this` and no
    // local variable.
    const auto tipOn = [this](int point, int series) {
        m_view->setToolTip(tx::ui::FromCp1252(DataTip(point, series).c_str()));
    };
    // The series has to be in the chart before an axis can be attached to it, and the axes were
    // added above for the same reason. The captures are references to locals, so this lambda must
    // not be kept for later.
    const auto attach = [&](QAbstractSeries* series) {
        chart.addSeries(series);
        series->attachAxis(categories);
        series->attachAxis(values);
    };
    // Stays null for the kinds drawn from points (1, 6, 7, 10 and 24); the loop below uses that to
    // choose between bar sets and lines.
    QAbstractBarSeries* bars = nullptr;
    switch (m_kindCode) {
    case 11:
        bars = new QStackedBarSeries;
        break;
    case 2:
    case 16:
        bars = new QHorizontalBarSeries;
        break;
    case 12:
        bars = new QHorizontalStackedBarSeries;
        break;
    // Kinds 9 and 15 share the flat grouped bars of kind 3, just as 16 shares those of kind 2.
    case 3:
    case 9:
    case 15:
        bars = new QBarSeries;
        break;
    default:
        break;
    }
    for (int s = 0; s < count; ++s) {
        const QString name = tx::ui::FromCp1252(m_seriesNames[size_t(s)].c_str());
        const auto& points = figures.series[size_t(s)];
        if (bars != nullptr) {
            auto* set = new QBarSet(name);
            for (double value : points)
                set->append(value);
            set->setBrush(SeriesShade(s));
            // The bar's index within its set is the month index, since the values were appended in
            // month order. `s` is captured by value because the loop goes on changing it.
            QObject::connect(set, &QBarSet::hovered, m_view, [tipOn, s, this](bool on, int i) {
                if (on)
                    tipOn(i, s);
                else
                    m_view->setToolTip(QString());
            });
            bars->append(set);
            continue;
        }
        QXYSeries* line = m_kindCode == 7 ? static_cast<QXYSeries*>(new QScatterSeries)
                                          : static_cast<QXYSeries*>(new QLineSeries);
        // The x value is the month's index, which is where a bar category axis centres its
        // categories: the fourth month sits at x = 3.
        for (size_t i = 0; i < points.size(); ++i)
            line->append(double(i), points[i]);
        line->setName(name);
        line->setColor(GraphColour(kGraphSeriesColours[s][1]));
        line->setPointsVisible(m_kindCode == 1 || m_kindCode == 7);
        QObject::connect(line, &QXYSeries::hovered, m_view,
                         [tipOn, s, this](const QPointF& at, bool on) {
                             if (on)
                                 tipOn(int(std::lround(at.x())), s);
                             else
                                 m_view->setToolTip(QString());
                         });
        if (m_kindCode == 6 || m_kindCode == 10) {
            // The cast holds because a scatter series is created for kind 7 alone, so here `line`
            // is a QLineSeries. It serves as the area's upper edge, and the area is what gets
            // attached.
            auto* area = new QAreaSeries(static_cast<QLineSeries*>(line));
            area->setName(name);
            area->setBrush(SeriesShade(s));
            attach(area);
        } else {
            attach(line);
        }
    }
    // The bar series is attached once, after the loop, when it holds all its sets.
    if (bars != nullptr)
        attach(bars);
}

// Gives a label with the figure, followed by the month, or an empty text when the document is
// missing or an index is out of range. MeaningOf picks the label, since a series number alone does
// not tell what it measures.
Chaine CGraphView::DataTip(int point, int series) const {
    const CTarlenGraphDoc* doc = Document();
    if (doc == nullptr || point < 0 || point >= 12 || series < 0 || series >= 3)
        return Chaine();
    const GraphFigures& figures = doc->Figures();
    uint32_t prefix = 0;
    switch (MeaningOf(doc->GetKind(), series)) {
    case GraphMeaning::Quantity:
        prefix = ids::kBulleQuantite;
        break;
    case GraphMeaning::Turnover:
        prefix = ids::kBulleChiffreAffaires;
        break;
    case GraphMeaning::Margin:
        prefix = ids::kBulleMarge;
        break;
    }
    Chaine text;
    // The resource text itself is the format string, so its placeholder has to suit the type of
    // the figure.
    text.Format(ResourceText(prefix).c_str(), figures.series[size_t(series)][size_t(point)]);
    const EDate& month = figures.months[size_t(point)];
    return text + Chaine(tx::stats::LibelleMois(month.month, month.year).c_str());
}

// Stores the colours and redraws nothing; they show after the next FillChart.
void CGraphView::SetColours(COLORREF background1, COLORREF background2, COLORREF title) {
    m_background1 = background1;
    m_background2 = background2;
    m_titleColour = title;
}

// Grabs the widget as it currently stands, so the size of the saved, printed or copied picture
// follows the size of the window. Without a widget the image is null.
QImage CGraphView::Picture() const {
    return m_view != nullptr ? m_view->grab().toImage() : QImage();
}

void CGraphView::ShowContextMenu(int x, int y) {
    tx::print::ShowContextMenu(kMenu, x, y, *this);
}

void CGraphView::OnSaveJpeg() {
    CFileDialog chooser(FALSE, "jpg", "", OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                        ResourceText(ids::kFiltreJpeg).c_str(), this);
    if (chooser.DoModal() != IDOK)
        return;
    // The picture is taken after the file dialog has closed. Saving a null image fails as an
    // unwritable file does, so both end in the same message.
    if (!Picture().save(QString::fromStdString(chooser.GetPathName()), "JPG"))
        TaskMessageBox(this, ResourceText(ids::kGraphiqueNonEnregistre).c_str(), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
}

void CGraphView::OnPrint() {
    // One page holding the chart across its width, as tall as the window's proportions allow.
    const auto picture = std::make_shared<const QImage>(Picture());
    if (picture->isNull())
        return;
    tx::report::ReportPages pages;
    tx::report::Page page;
    tx::report::DrawOp op;
    op.kind = tx::report::DrawOp::Image;
    // Leaves 10 units free on each side. On a page 210 wide, a picture of 800 by 600 pixels
    // becomes 190 wide and 190 * 600 / 800 = 142.5 high.
    const double width = page.width - 20;
    op.rect = QRectF(10, 10, width, width * picture->height() / std::max(1, picture->width()));
    // The image is held by shared pointer, so copying the operation into the page, and the page
    // into the list, does not copy the pixels.
    op.image = picture;
    page.ops.push_back(op);
    pages.Pages().push_back(page);
    std::string error;
    if (!tx::report::PrintPages(pages, 0, 1, tx::ui::FromCp1252(m_windowTitle.c_str()), error))
        TaskMessageBox(this, error.c_str(), kTaskOk, nullptr, TaskIcon::Error, 0);
}

void CGraphView::OnCopy() {
    QGuiApplication::clipboard()->setImage(Picture());
}

// The dialog works on this view directly. Cancelling skips the rebuild, so the chart on show
// stays.
void CGraphView::OnProperties() {
    CGraphProp properties(*this, this);
    if (properties.DoModal() == IDOK)
        FillChart();
}

void CGraphView::OnUpdateChecked(CCmdUI* ui) {
    ui->SetCheck(1);
}
