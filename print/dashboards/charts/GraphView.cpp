/*
 * Draws the document's figures as a Qt chart and serves the window's menu. FillChart builds a
 * complete new QChart from the figures, the kind code and the colours, has AddPie or AddSeries
 * fill it, and then puts it in the widget. A series index is the common key: it selects the
 * figures, the name, the colour pair and the meaning shown in the tip. Saving, copying and
 * printing all start from Picture(), a grab of the widget as it stands on screen. A change of kind
 * or colours shows only after another FillChart.
 */
#include "print/dashboards/charts/GraphView.h"

#include "core/AppServices.h"
#include "core/LanguageInfos.h"
#include "core/ResourceText.h"
#include "platform/report/Printers.h"
#include "platform/report/ReportPages.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Frame.h"
#include "platform/ui/TaskDialog.h"
#include "platform/ui/Text.h"
#include "print/dashboards/charts/GraphDoc.h"
#include "print/dashboards/charts/GraphProp.h"
#include "print/framework/PrintServices.h"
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

// The document template creates the view through its runtime class, which requires a constructor
// without arguments.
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

// COLORREF keeps red in its lowest byte while Qt's packed colours keep blue there, so the channels
// are passed one by one.
QColor GraphColour(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// Two colours shaded along a 45-degree line.
QBrush GraphShade(COLORREF first, COLORREF second) {
    QLinearGradient shade(0, 0, 1, 1);
    // The gradient's 0 to 1 coordinates are relative to the shape being filled, so a short bar and
    // a tall one both run through the full shade from top left to bottom right.
    shade.setCoordinateMode(QGradient::ObjectBoundingMode);
    shade.setColorAt(0, GraphColour(first));
    shade.setColorAt(1, GraphColour(second));
    return QBrush(shade);
}

// Bars and areas use both colours of the pair; lines and points take only the second. `series`
// must be 0 to 3.
QBrush SeriesShade(int series) {
    return GraphShade(kGraphSeriesColours[series][0], kGraphSeriesColours[series][1]);
}

// The label of a month: the month's name alone on the dashboard, else with its year.
Chaine GraphMonthText(uint32_t source, const EDate& month) {
    // The range test protects the lookup, which counts from 0: month 1 reads entry 0 and month 12
    // entry 11. A month outside the range falls through to the general label.
    if (source == kGraphTableauBord && month.month >= 1 && month.month <= 12)
        return ELanguageInfos().MonthNames(false)[size_t(month.month - 1)];
    return Chaine(tx::stats::LibelleMois(month.month, month.year).c_str());
}

QString GraphMonthLabel(uint32_t source, const EDate& month) {
    return tx::ui::FromCp1252(GraphMonthText(source, month).c_str());
}

// The dashboard's years are named after the figure they show: "Marge", "C.A. TTC" or "C.A.".
Chaine DashboardHeading(const GraphFigures& figures, bool inclTaxNamed) {
    // Margin is tested first, so the tax flag matters only when turnover is shown. The pie title
    // passes false for `inclTaxNamed` and gets the plain turnover heading.
    return ResourceText(figures.marginShown                    ? ids::kColonneMarge
                        : inclTaxNamed && figures.inclTaxShown ? ids::kBaseChiffreAffairesTTC
                                                               : ids::kBaseChiffreAffaires);
}

Chaine DashboardYearName(const Chaine& heading, int32_t year) {
    Chaine name;
    // A heading of "Marge" and the year 2024 give "Marge 2024".
    name.Format("%s %04ld", heading.c_str(), long(year));
    return name;
}

// What each series of a record's chart is, for its tip.
enum class GraphMeaning { Quantity, Turnover, Margin };

GraphMeaning MeaningOf(const GraphFigures& figures, int series) {
    const uint32_t source = figures.source;
    // On the dashboard a series is a year, so the index says nothing about the meaning and the
    // whole chart shares one.
    if (source == kGraphTableauBord)
        return figures.marginShown ? GraphMeaning::Margin : GraphMeaning::Turnover;
    const bool items = source == kGraphArticle || source == kGraphFamilleArticle;
    if (items)
        return series == 0   ? GraphMeaning::Quantity
               : series == 1 ? GraphMeaning::Turnover
                             : GraphMeaning::Margin;
    // Customers and suppliers have no quantity, so their turnover is already at index 0.
    return series == 0 ? GraphMeaning::Turnover : GraphMeaning::Margin;
}

// The chart's own widget: a right click shows the window's menu.
class GraphChartView final : public QChartView {
public:
    GraphChartView(CGraphView& owner, QWidget* parent) : QChartView(parent), m_owner(owner) {}

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        // The menu is placed in screen coordinates, hence globalPos rather than the position
        // inside the widget.
        m_owner.ShowContextMenu(event->globalPos().x(), event->globalPos().y());
    }

private:
    CGraphView& m_owner;
};

} // namespace

// The codes are neither consecutive nor in list order; AddSeries and AddPie test them by number. A
// code added here without a branch in AddSeries is drawn as plain lines, as 24 is. Some kinds
// share one drawing: 3, 9 and 15 all become upright grouped bars.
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

QWidget* CGraphView::CreateWidget(QWidget* parent) {
    // The widget belongs to its Qt parent. Chart, FillChart and Picture test `m_view` for null, so
    // they can be called before it exists.
    m_view = new GraphChartView(*this, parent);
    m_view->setRenderHint(QPainter::Antialiasing);
    return m_view;
}

QChart* CGraphView::Chart() const {
    return m_view != nullptr ? m_view->chart() : nullptr;
}

CTarlenGraphDoc* CGraphView::Document() const {
    // Null when there is no document or it is of another class; documents derived from
    // CTarlenGraphDoc pass.
    return dynamic_cast<CTarlenGraphDoc*>(GetDocument());
}

void CGraphView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    // This comes first because it sets `m_windowTitle`, which serves below both as the document's
    // title and as the key of the saved window placement.
    SetSeriesNames();
    if (CDocument* doc = GetDocument())
        doc->SetTitle(m_windowTitle.c_str());
    ICardPlacementStore* store = tx::windows::GetCardPlacementStore();
    const std::string value = std::to_string(int(kPlacementValue));
    if (CFrameWnd* frame = GetParentFrame(); store != nullptr && frame != nullptr)
        store->RestorePlacement(*frame, m_windowTitle, value.c_str());
    FillChart();
}

void CGraphView::OnDestroy() {
    ICardPlacementStore* store = tx::windows::GetCardPlacementStore();
    const std::string value = std::to_string(int(kPlacementValue));
    // The placement is saved under the same title and value that OnInitialUpdate restores from;
    // changing one side alone would lose the stored position. It is done before the base class
    // handles the destruction.
    if (CFrameWnd* frame = GetParentFrame(); store != nullptr && frame != nullptr)
        store->SavePlacement(*frame, m_windowTitle, value.c_str());
    CView::OnDestroy();
}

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
    case kGraphTableauBord: {
        const auto& years = Document()->Figures().years;
        // The count is used as an upper bound on the index, so the years must fill the array from
        // 0 without a gap: {2024, 2023, 0, 0} gives 2 and plots series 0 and 1.
        return int(std::count_if(years.begin(), years.end(), [](int32_t y) { return y != 0; }));
    }
    default:
        return 0;
    }
}

// A pie has room for one series, and this picks turnover: index 1 for items and their families,
// where quantity comes first, and 0 elsewhere. On the dashboard index 0 is the newest year.
int CGraphView::PieSeries() const {
    const uint32_t source = Document() != nullptr ? Document()->GetKind() : kGraphNone;
    return source == kGraphArticle || source == kGraphFamilleArticle ? 1 : 0;
}

void CGraphView::SetSeriesNames() {
    const uint32_t source = Document() != nullptr ? Document()->GetKind() : kGraphNone;
    struct Names {
        uint32_t source, title;
        std::array<uint32_t, 3> series;
    };
    // A zero text id marks a position without a series; its name stays empty.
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
    // Names are reset first so that none survives from an earlier call. The window title is not
    // reset and keeps its value when no source matches.
    m_seriesNames = {};
    if (source == kGraphTableauBord) {
        const GraphFigures& figures = Document()->Figures();
        m_windowTitle = ResourceText(ids::kGraphiqueTableauBord);
        const Chaine heading = DashboardHeading(figures, true);
        for (size_t s = 0; s < m_seriesNames.size(); ++s)
            if (figures.years[s] != 0)
                m_seriesNames[s] = DashboardYearName(heading, figures.years[s]);
        return;
    }
    for (const Names& names : kNames)
        if (names.source == source) {
            m_windowTitle = ResourceText(names.title);
            for (size_t s = 0; s < names.series.size(); ++s)
                if (names.series[s] != 0)
                    m_seriesNames[s] = ResourceText(names.series[s]);
        }
}

void CGraphView::FillChart() {
    CTarlenGraphDoc* doc = Document();
    if (m_view == nullptr || doc == nullptr)
        return;
    // The chart is rebuilt from nothing at each call, so no series, axis or title of the former
    // kind has to be removed.
    auto* chart = new QChart;
    const GraphFigures& figures = doc->Figures();
    if (doc->GetKind() == kGraphTableauBord)
        chart->setTitle(tx::ui::FromCp1252(DashboardTitle().c_str()));
    else if (doc->GetKind() != kGraphNone)
        chart->setTitle(tx::ui::FromCp1252(figures.code) + " - " +
                        tx::ui::FromCp1252(figures.name));
    // AddPie and AddSeries read the names set here, so this must run before them.
    SetSeriesNames();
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
    // `previous` was taken before this call and is destroyed at the end of the function, when the
    // widget already shows the new chart.
    m_view->setChart(chart);
}

Chaine CGraphView::DashboardTitle() const {
    const GraphFigures& figures = Document()->Figures();
    // A pie shows a single year, so its title has to name it; the other kinds name the years in
    // the legend.
    if (!IsPieKind(m_kindCode))
        return ResourceText(ids::kTitreTableauBord);
    return ResourceText(ids::kTitreTableauBordTiret) +
           DashboardYearName(DashboardHeading(figures, false), figures.years[0]);
}

// Callers must make sure that a document exists and that the indexes are in range. A dashboard
// figure of -250 is plotted as 0 here, while DataTip still shows -250.
double CGraphView::PlottedValue(int series, int point) const {
    const CTarlenGraphDoc* doc = Document();
    const double value = doc->Figures().series[size_t(series)][size_t(point)];
    // The dashboard plots no loss below its axis.
    return doc->GetKind() == kGraphTableauBord ? std::max(value, 0.0) : value;
}

void CGraphView::AddPie(QChart& chart) {
    const GraphFigures& figures = Document()->Figures();
    auto* pie = new QPieSeries;
    pie->setName(tx::ui::FromCp1252(m_seriesNames[size_t(PieSeries())].c_str()));
    // Slices are added in month order, so a slice's position is also its index in the figures; the
    // hover handler below relies on this.
    for (size_t i = 0; i < 12; ++i)
        pie->append(GraphMonthLabel(figures.source, figures.months[i]),
                    PlottedValue(PieSeries(), int(i)));
    if (m_kindCode == 13)
        pie->setHoleSize(0); // no depth in this chart library: a plain pie
    chart.addSeries(pie);
    for (QPieSlice* slice : pie->slices())
        QObject::connect(slice, &QPieSlice::hovered, m_view, [this, slice](bool on) {
            const int point = int(slice->series()->slices().indexOf(slice));
            m_view->setToolTip(on ? tx::ui::FromCp1252(DataTip(point, PieSeries()).c_str())
                                  : QString());
        });
}

void CGraphView::AddSeries(QChart& chart) {
    const GraphFigures& figures = Document()->Figures();
    const int count = SeriesCount();
    QStringList months;
    for (const EDate& month : figures.months)
        months << GraphMonthLabel(figures.source, month);
    // Starting both bounds at 0 keeps the zero line in the chart: values from 120 to 500 give an
    // axis from 0 to 500, values from -50 to 300 one from -50 to 300.
    double low = 0, high = 0;
    for (int s = 0; s < count; ++s)
        for (int i = 0; i < 12; ++i) {
            low = std::min(low, PlottedValue(s, i));
            high = std::max(high, PlottedValue(s, i));
        }
    auto* categories = new QBarCategoryAxis;
    categories->append(months);
    categories->setLabelsAngle(-45);
    auto* values = new QValueAxis;
    values->setRange(low, high);
    values->setLabelFormat("%6.0f");
    // For these kinds the bars lie flat, so the months move to the left axis and the values to the
    // bottom one.
    const bool horizontal = m_kindCode == 2 || m_kindCode == 12 || m_kindCode == 16;
    chart.addAxis(categories, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    chart.addAxis(values, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    // A record without any figure draws no axes.
    categories->setVisible(low != 0 || high != 0);
    values->setVisible(low != 0 || high != 0);

    const auto tipOn = [this](int point, int series) {
        m_view->setToolTip(tx::ui::FromCp1252(DataTip(point, series).c_str()));
    };
    const auto attach = [&](QAbstractSeries* series) {
        // The series must be in the chart before its axes are attached, as Qt only links a series
        // and an axis of the same chart.
        chart.addSeries(series);
        series->attachAxis(categories);
        series->attachAxis(values);
    };
    // Stays null for the line, point and area kinds; the loop below uses that to choose between
    // the two ways of building a series.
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
        // For bar kinds all series share one Qt bar series, with a set of twelve values for each.
        // The other kinds add a separate Qt series each time round.
        if (bars != nullptr) {
            auto* set = new QBarSet(name);
            for (int i = 0; i < 12; ++i)
                set->append(PlottedValue(s, i));
            set->setBrush(SeriesShade(s));
            // Qt passes the index of the bar within its set, which is the month's index.
            QObject::connect(set, &QBarSet::hovered, m_view, [tipOn, s, this](bool on, int i) {
                if (on)
                    tipOn(i, s);
                else
                    m_view->setToolTip(QString());
            });
            bars->append(set);
            continue;
        }
        // The two classes have no common pointer type of their own in a conditional expression,
        // hence the casts to their shared base.
        QXYSeries* line = m_kindCode == 7 ? static_cast<QXYSeries*>(new QScatterSeries)
                                          : static_cast<QXYSeries*>(new QLineSeries);
        // The x values 0 to 11 match the positions of the month labels on the category axis.
        for (int i = 0; i < 12; ++i)
            line->append(double(i), PlottedValue(s, i));
        line->setName(name);
        line->setColor(GraphColour(kGraphSeriesColours[s][1]));
        line->setPointsVisible(m_kindCode == 1 || m_kindCode == 7);
        QObject::connect(line, &QXYSeries::hovered, m_view,
                         [tipOn, s, this](const QPointF& at, bool on) {
                             // The pointer may be between two months; rounding takes the nearer
                             // one, so 3.4 shows month 3 and 3.6 month 4.
                             if (on)
                                 tipOn(int(std::lround(at.x())), s);
                             else
                                 m_view->setToolTip(QString());
                         });
        if (m_kindCode == 6 || m_kindCode == 10) {
            // The cast holds because only kind 7 creates a scatter series, and that kind never
            // enters this branch.
            auto* area = new QAreaSeries(static_cast<QLineSeries*>(line));
            area->setName(name);
            area->setBrush(SeriesShade(s));
            attach(area);
        } else {
            attach(line);
        }
    }
    // Attached once, after the loop has put all the sets in.
    if (bars != nullptr)
        attach(bars);
}

Chaine CGraphView::DataTip(int point, int series) const {
    const CTarlenGraphDoc* doc = Document();
    // Positions outside the twelve months and four series give an empty text, so the hover
    // handlers need no check of their own.
    if (doc == nullptr || point < 0 || point >= 12 || series < 0 || series >= 4)
        return Chaine();
    const GraphFigures& figures = doc->Figures();
    uint32_t prefix = 0;
    switch (MeaningOf(figures, series)) {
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
    // The value goes into the resource's format text, and the month's label is added after it.
    text.FormatRes(prefix, figures.series[size_t(series)][size_t(point)]);
    return text + GraphMonthText(figures.source, figures.months[size_t(point)]);
}

// Only stores the colours; the chart keeps its old ones until FillChart runs again.
void CGraphView::SetColours(COLORREF background1, COLORREF background2, COLORREF title) {
    m_background1 = background1;
    m_background2 = background2;
    m_titleColour = title;
}

QImage CGraphView::Picture() const {
    // Gives a null image when there is no widget; OnPrint tests for that.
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
    // Saving a null image or to a path that cannot be written returns false, and both end in the
    // same message.
    if (!Picture().save(QString::fromStdString(chooser.GetNativePath()), "JPG"))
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
    const double width = page.width - 20;
    // The margin is 10 units on each side and the height follows the picture's proportions. On a
    // page 210 wide, an 800 by 600 picture is drawn 190 by 142.5.
    op.rect = QRectF(10, 10, width, width * picture->height() / std::max(1, picture->width()));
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

void CGraphView::OnProperties() {
    CGraphProp properties(*this, this);
    // The dialog has already stored the new kind and colours in this view; the redraw makes them
    // visible. After a cancel nothing has changed and nothing is redrawn.
    if (properties.DoModal() == IDOK)
        FillChart();
}

void CGraphView::OnUpdateChecked(CCmdUI* ui) {
    // The command bound to this handler is shown checked whatever the state of the view.
    ui->SetCheck(1);
}
