/*
 * Holds the dashboard document and builds its frame of two panes, a grid above a chart, both
 * attached to that one document. The grid view loads the years into the document and sets its
 * flags, then UpdateChartFigures turns them into the figures the chart draws. It must therefore
 * run again after each change of years or flags. The frame restores the pane heights when it
 * creates its client area and stores them when it is destroyed.
 */
#include "print/dashboards/company/TableauBordDoc.h"

#include "core/ResourceText.h"
#include "platform/os/RegKey.h"
#include "platform/ui/DocTemplate.h"
#include "print/dashboards/charts/GraphView.h"
#include "print/dashboards/company/TableauBordView.h"
#include "resources/StringIds.h"

#include <QSplitter>

IMPLEMENT_DYNCREATE(CTableauBordDoc, CTarlenGraphDoc)
IMPLEMENT_DYNCREATE(CTableauBordMDIChildWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CTableauBordMDIChildWnd, CMDIChildWnd)
ON_WM_DESTROY()
END_MESSAGE_MAP()

using tx::print::dashboards::TableauBordYears;

BOOL CTableauBordDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return FALSE;
    // Cleared first, so that a reused document keeps no old figures; the source is set after, as
    // the clearing would wipe it.
    MutableFigures() = {};
    MutableFigures().source = tx::print::charts::kGraphTableauBord;
    // The chart may draw before the grid has read any year.
    UpdateChartFigures();
    return TRUE;
}

// The title passed in is ignored: the window bears the resource text.
void CTableauBordDoc::SetTitle(const char*) {
    CDocument::SetTitle(tx::core::ResourceText(tx::res::ids::kTableauDeBordCle).c_str());
}

void CTableauBordDoc::UpdateChartFigures() {
    tx::print::charts::GraphFigures& figures = MutableFigures();
    figures.marginShown = margin;
    figures.inclTaxShown = inclTax;
    EDate first;
    first.Today();
    // Starting from day 1 keeps the month shift away from days such as the 31st, which the target
    // month may lack.
    first = EDate(1, first.month, first.year);
    for (int i = 0; i < 12; ++i) {
        figures.months[size_t(i)] = first;
        // Oldest month first: i = 0 is eleven months back and i = 11 the current month.
        figures.months[size_t(i)].SetNbMonths(i - 11);
    }
    for (int k = 0; k < TableauBordYears::kSlots; ++k) {
        const tx::print::dashboards::TableauBordSlot& slot = m_years.Slot(k);
        figures.years[size_t(k)] = slot.year;
        // Margin wins over turnover including tax when both flags are set. The view's headings and
        // cells choose in the same order, and the three must agree.
        figures.series[size_t(k)] = margin    ? slot.margin
                                    : inclTax ? slot.turnoverInclTax
                                              : slot.turnover;
    }
}

namespace {

ERegKey TableauBordFrameKey() {
    return ERegKey(kRegAppUser, "Tableau Bord");
}

} // namespace

BOOL CTableauBordMDIChildWnd::OnCreateClient(CCreateContext* pContext) {
    if (pContext == nullptr || pContext->m_pCurrentDoc == nullptr)
        return FALSE;
    auto* grid = new CTableauBordView;
    // A view that fails to create has already destroyed (and deleted) itself.
    if (!grid->Create(this, pContext))
        return FALSE;
    auto* chart = new CGraphView;
    if (!chart->Create(this, pContext))
        return FALSE;
    m_grid = grid;
    m_chart = chart;
    // Made after both views, since it takes the widgets they created.
    m_splitter = new QSplitter(Qt::Vertical);
    m_splitter->addWidget(grid->GetWidget());
    m_splitter->addWidget(chart->GetWidget());
    const ERegKey key = TableauBordFrameKey();
    const int creation = 200;
    // Each height defaults to 200 until one has been stored, which gives two equal panes.
    m_splitter->setSizes(
        {ERegValue(key, "Row1").Get(creation), ERegValue(key, "Row2").Get(creation)});
    SetPane(m_splitter);
    SetActiveView(grid, FALSE);
    return TRUE;
}

void CTableauBordMDIChildWnd::OnDestroy() {
    // The splitter is null if OnCreateClient stopped early; the stored heights are then left as
    // they are.
    if (m_splitter != nullptr && m_splitter->sizes().size() == 2) {
        ERegKey key = TableauBordFrameKey();
        key.Create();
        ERegValue(key, "Row1").Set(int32_t(m_splitter->sizes()[0]));
        ERegValue(key, "Row2").Set(int32_t(m_splitter->sizes()[1]));
    }
    CMDIChildWnd::OnDestroy();
}

namespace tx::print::dashboards {

CDocTemplate* NewTableauBordTemplate() {
    // The view class is named for the template, but OnCreateClient creates the grid and the chart
    // itself.
    return new CMultiDocTemplate(4623, RUNTIME_CLASS(CTableauBordDoc),
                                 RUNTIME_CLASS(CTableauBordMDIChildWnd),
                                 RUNTIME_CLASS(CTableauBordView));
}

} // namespace tx::print::dashboards
