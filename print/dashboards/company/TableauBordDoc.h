// The company dashboard's window: the grid of the years above, their chart below, over one
// document that holds the years shown and which figure they show. Opened by command 20088; one
// window per opening.
#pragma once

#include "platform/ui/Frame.h"
#include "print/dashboards/charts/GraphDoc.h"
#include "print/dashboards/company/TableauBordYears.h"

class CGraphView;
class CTableauBordView;
class QSplitter;

class CTableauBordDoc : public CTarlenGraphDoc {
    DECLARE_DYNCREATE(CTableauBordDoc)
public:
    // A dashboard reads no list record: its years come from its grid.
    BOOL OnNewDocument() override;
    void SetTitle(const char* title) override;

    tx::print::dashboards::TableauBordYears& Years() { return m_years; }
    const tx::print::dashboards::TableauBordYears& Years() const { return m_years; }
    bool thousands = false, margin = false, inclTax = false;

    // The chart's figures taken again from the years: the figure shown of each year, newest
    // first.
    void UpdateChartFigures();

private:
    tx::print::dashboards::TableauBordYears m_years;
};

// Two panes one above the other, their heights kept under "Tableau Bord" ("Row1", "Row2").
class CTableauBordMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNCREATE(CTableauBordMDIChildWnd)
public:
    CTableauBordView* GridView() const { return m_grid; }
    CGraphView* ChartView() const { return m_chart; }

protected:
    BOOL OnCreateClient(CCreateContext* pContext) override;
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    QSplitter* m_splitter = nullptr;
    CTableauBordView* m_grid = nullptr;
    CGraphView* m_chart = nullptr;
};

namespace tx::print::dashboards {

// The company dashboard's template (4623).
CDocTemplate* NewTableauBordTemplate();

} // namespace tx::print::dashboards
