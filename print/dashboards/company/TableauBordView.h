// The company dashboard's grid pane: the dossier shown (the open one, another chosen one, or
// all chosen ones added up), the margin and thousands boxes, and the grid of the months of up
// to four years with the evolutions between them. Its context menu chooses the dossiers and
// prints the years shown.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/FormView.h"
#include "platform/ui/grid/UGCtrl.h"
#include "platform/ui/grid/UGDataSource.h"
#include "print/dashboards/company/TableauBordDossiers.h"
#include "print/dashboards/company/TableauBordYears.h"
#include "tables/reference/CTableauBord.h"

#include <functional>
#include <memory>
#include <vector>

class CTableauBordDoc;
class CTableauBordView;

// The grid of the years: a right click asks its owner for the context menu.
class CTableauBordGrid : public CUGCtrl {
public:
    std::function<void(CPoint)> onRightClick; // the point in the grid's coordinates
    void OnRClicked(int, long, CPoint point) override {
        if (onRightClick)
            onRightClick(point);
    }
};

// The grid's cells: a row per month and the totals, a column per year and per evolution.
class CGridTableauBordData : public CUGDataSource {
public:
    explicit CGridTableauBordData(CTableauBordView& view) : m_view(view) {}

    int GetNumCols() const override;
    Chaine GetColName(int col) const override;
    void GetCell(int col, long row, CUGCell& cell) override;
    long OnHitBottom() override { return 0; }
    bool CanHitBottom() const override { return false; }
    long GetRowsLoaded() const override { return tx::print::dashboards::TableauBordYears::kRows; }

    // The row heading: the month's name, or "Total".
    static Chaine RowHeading(long row);

private:
    CTableauBordView& m_view;
};

class CTableauBordView : public CFormView {
    DECLARE_DYNCREATE(CTableauBordView)
public:
    enum : UINT {
        kForm = 4049,
        kDossiers = 26106,
        kMarge = 26069,
        kThousands = 25828,
        kGridPlace = 27207,
        kMenu = 4436,
        kDefineDossiers = 20140,
        kPrint = 57607,
        kSave = 57603,
        kPrintedDashboard = 20138,
    };

    CTableauBordView();
    ~CTableauBordView() override;

    void OnInitialUpdate() override;
    // The years read again from the dossier or dossiers chosen in the combo, then the chart.
    void Refresh();
    void RefreshCharts();
    // The combo filled again with the open dossier and the dossiers chosen for it; the open
    // dossier selected.
    void FillDossierCombo();
    bool IsOpenDossierSelected() const;
    bool IsAllDossiersSelected() const;

    CTableauBordDoc* Document() const;
    const std::vector<tx::print::dashboards::TableauBordColumn>& Columns() const {
        return m_columns;
    }
    // The column's heading text without its year: "Marge", "C.A. TTC", "C.A." or the evolution.
    Chaine BaseHeading(const tx::print::dashboards::TableauBordColumn& column) const;
    // The figure shown at column `col`, row `row`.
    double Figure(int col, long row) const;
    CTableauBordGrid& Grid() { return m_grid; }
    CComboBox* DossierCombo() { return m_dossiers.IsWindow() ? &m_dossiers : nullptr; }
    const CComboBox* DossierCombo() const { return m_dossiers.IsWindow() ? &m_dossiers : nullptr; }
    // The context menu at a point of the screen, as a right click on the grid shows it.
    void ShowContextMenu(int x, int y);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDestroy();
    void OnChiffresEnK();
    void OnMarge();
    void OnDossierChange();
    void OnDefineDossiers();
    void OnPrint();
    void OnUpdateSave(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()

private:
    // Reads the customer years of `table` into the document; the columns are rebuilt when the
    // number of years changes.
    void LoadYears(CTableauBord& table);
    void SetupColumns(bool rebuild);
    // The dossier of the combo's entry `index`; null for the all-dossiers entry.
    const tx::print::dashboards::TableauBordDossier* EntryDossier(int index) const;

    CComboBox m_dossiers;
    CTableauBordGrid m_grid;
    std::unique_ptr<CGridTableauBordData> m_source;
    std::vector<tx::print::dashboards::TableauBordColumn> m_columns;
    std::vector<tx::print::dashboards::TableauBordDossier> m_entries; // the combo's dossiers
    CTableauBord m_own;
    CTableauBordTemp m_temp;
    int m_yearsShown = 0;
    uint64_t m_openKey = 0;
    bool m_comboEnabled = false;
};
