/*
 * Shows the monthly figures of the dashboard years in a grid, for the open dossier, another chosen
 * one or all of them together. The combo decides which table is read: m_own for the open dossier,
 * m_temp for merged ones. Refresh loads that table into the document's years, then redraws the
 * grid, whose cells ask the view for each figure, and refills the charts. The flags for thousands,
 * margin and tax live in the document, so the grid and the charts follow the same settings.
 */
#include "print/dashboards/company/TableauBordView.h"

#include "core/LanguageInfos.h"
#include "core/ResourceText.h"
#include "platform/os/RegKey.h"
#include "platform/report/ReportData.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/Frame.h"
#include "print/dashboards/charts/GraphView.h"
#include "print/dashboards/company/SelectionDossier.h"
#include "print/dashboards/company/TableauBordDoc.h"
#include "print/framework/PrintServices.h"
#include "print/stats/PrintTableauBord.h"
#include "resources/StringIds.h"
#include "windows/InPlaceControl.h"

#include <algorithm>
#include <string>
#include <utility>

IMPLEMENT_DYNCREATE(CTableauBordView, CFormView)

BEGIN_MESSAGE_MAP(CTableauBordView, CFormView)
ON_WM_DESTROY()
ON_BN_CLICKED(CTableauBordView::kThousands, OnChiffresEnK)
ON_BN_CLICKED(CTableauBordView::kMarge, OnMarge)
ON_CBN_SELCHANGE(CTableauBordView::kDossiers, OnDossierChange)
ON_COMMAND(CTableauBordView::kDefineDossiers, OnDefineDossiers)
ON_COMMAND(CTableauBordView::kPrint, OnPrint)
ON_UPDATE_COMMAND_UI(CTableauBordView::kSave, OnUpdateSave)
END_MESSAGE_MAP()

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::print::dashboards::TableauBordColumn;
using tx::print::dashboards::TableauBordDossier;
using tx::print::dashboards::TableauBordYears;

constexpr COLORREF kBoardBlue = RGB(99, 154, 216), kBoardOrange = RGB(233, 184, 82),
                   kBoardWhite = RGB(255, 255, 255), kBoardBlack = RGB(0, 0, 0);
// The last row is the total; the rows before it are months.
constexpr long kBoardTotalRow = TableauBordYears::kRows - 1;
// Negative, so it can never be an index into m_entries.
constexpr int kBoardEntryAll = -1; // the combo's item data of the all-dossiers entry

// The same registry key in which the frame keeps its pane heights, so value names must not clash
// with "Row1" and "Row2".
ERegKey TableauBordViewKey() {
    return ERegKey(kRegAppUser, "Tableau Bord");
}

ERegKey TableauBordColumnsKey() {
    return ERegKey(kRegAppUser, "Grilles/Tableau de bord");
}

void PaintBoardCell(CUGCell& cell, COLORREF text, COLORREF back) {
    cell.SetTextColor(text);
    cell.SetBackColor(back);
}

} // namespace

// ----- the grid's cells -----

int CGridTableauBordData::GetNumCols() const {
    return int(m_view.Columns().size());
}

Chaine CGridTableauBordData::GetColName(int col) const {
    if (col < 0 || col >= GetNumCols())
        return Chaine();
    const TableauBordColumn& column = m_view.Columns()[size_t(col)];
    const CTableauBordDoc* doc = m_view.Document();
    Chaine name;
    // The year is padded to four digits and comes from the slot, so it follows the loaded years
    // without a rebuild of the columns.
    name.Format("%s %04ld", m_view.BaseHeading(column).c_str(),
                long(doc != nullptr ? doc->Years().Slot(column.slot).year : 0));
    return name;
}

Chaine CGridTableauBordData::RowHeading(long row) {
    if (row == kBoardTotalRow)
        return ResourceText(ids::kTotalStock);
    EDate month;
    month.Today();
    // Row 11 is the current month and row 0 eleven months back: in March, row 0 is headed April.
    month.SetNbMonths(int(row) - 11);
    return ELanguageInfos().MonthNames(false)[size_t(month.month - 1)];
}

void CGridTableauBordData::GetCell(int col, long row, CUGCell& cell) {
    const bool total = row == kBoardTotalRow;
    // Negative indexes stand for headings: column below 0 is the side heading, row below 0 the top
    // one.
    if (col < 0) {
        cell.text = RowHeading(row);
        PaintBoardCell(cell, total ? kBoardWhite : kBoardBlue, total ? kBoardBlue : kBoardWhite);
        return;
    }
    if (col >= GetNumCols())
        return;
    const bool evolution = m_view.Columns()[size_t(col)].evolution;
    if (row < 0) {
        cell.text = GetColName(col);
        PaintBoardCell(cell, kBoardWhite, evolution ? kBoardOrange : kBoardBlue);
        return;
    }
    const double value = m_view.Figure(col, row);
    cell.dataType = CUGCell::kNumber;
    cell.number = value;
    cell.alignment = CUGCell::kRight;
    // Percentages take two decimals, amounts none; cell.number keeps the full value.
    cell.text = tx::report::FormatNumber(value, evolution ? 2 : 0, true).c_str();
    // The total row swaps text and background colours. In evolution columns a negative value turns
    // the text black, while zero counts as positive.
    if (!evolution)
        PaintBoardCell(cell, total ? kBoardWhite : kBoardBlack, total ? kBoardBlue : kBoardWhite);
    else if (total)
        PaintBoardCell(cell, value >= 0 ? kBoardWhite : kBoardBlack, kBoardOrange);
    else
        PaintBoardCell(cell, value >= 0 ? kBoardOrange : kBoardBlack, kBoardWhite);
}

// ----- the view -----

CTableauBordView::CTableauBordView() : CFormView(kForm) {}

CTableauBordView::~CTableauBordView() {
    // The grid goes before the source it reads.
    if (m_grid.IsWindow())
        m_grid.DestroyWindow();
}

CTableauBordDoc* CTableauBordView::Document() const {
    return dynamic_cast<CTableauBordDoc*>(GetDocument());
}

void CTableauBordView::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, int(kDossiers), m_dossiers);
}

// The order matters: the flags are read first because loading and headings use them, and the
// source is attached before LoadYears sets up the columns. The years come from m_own here, which
// matches the open dossier that FillDossierCombo then selects.
void CTableauBordView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    CTableauBordDoc* doc = Document();
    const ERegKey key = TableauBordViewKey();
    doc->thousands = ERegValue(key, "KF").GetBool(false);
    doc->margin = ERegValue(key, "Marge").GetBool(false);
    doc->inclTax = ERegValue(key, "CATTC").GetBool(false);
    // BM_SETCHECK sends no click notification, so the handlers that flip these flags do not run.
    for (const auto& [box, on] : {std::pair{kThousands, doc->thousands}, {kMarge, doc->margin}})
        if (CWnd* control = GetDlgItem(int(box)))
            control->SendMessage(BM_SETCHECK, WPARAM(on ? 1 : 0));
    // The grid holds a bare pointer to this object, which must outlive it; the destructor closes
    // the grid for that reason.
    m_source = std::make_unique<CGridTableauBordData>(*this);
    tx::windows::CreateInPlaceOf(m_grid, *this, kGridPlace);
    m_grid.SetDataSource(m_source.get());
    m_grid.onRightClick = [this](CPoint point) {
        m_grid.ClientToScreen(&point);
        ShowContextMenu(point.x + m_grid.GetSideHeadingWidth(),
                        point.y + m_grid.GetTopHeadingHeight());
    };
    LoadYears(m_own);
    m_grid.SetNumberRows(m_source->GetRowsLoaded());
    FillDossierCombo();
    RefreshCharts();
}

Chaine CTableauBordView::BaseHeading(const TableauBordColumn& column) const {
    const CTableauBordDoc* doc = Document();
    if (column.evolution)
        return ResourceText(ids::kEvolutionPourcent);
    // Margin comes before tax, as in Figure; a different order would put a heading over the wrong
    // figures.
    return ResourceText(doc->margin    ? ids::kColonneMarge
                        : doc->inclTax ? ids::kBaseChiffreAffairesTTC
                                       : ids::kBaseChiffreAffaires);
}

// Gives 0 without a document or for a column out of range, so a cell can be asked for at any time.
double CTableauBordView::Figure(int col, long row) const {
    const CTableauBordDoc* doc = Document();
    if (doc == nullptr || col < 0 || col >= int(m_columns.size()))
        return 0;
    const TableauBordColumn& column = m_columns[size_t(col)];
    // One row holds a block of values per kind of figure, each indexed by slot: the margin of slot
    // 2 is at kMarginAt + 2.
    const TableauBordYears::Row values = doc->Years().RowValues(int(row), doc->margin);
    if (column.evolution)
        return values[size_t(TableauBordYears::kEvolutionAt + column.slot)];
    const int at = doc->margin    ? TableauBordYears::kMarginAt
                   : doc->inclTax ? TableauBordYears::kInclTaxAt
                                  : TableauBordYears::kTurnoverAt;
    return values[size_t(at + column.slot)];
}

void CTableauBordView::LoadYears(CTableauBord& table) {
    CTableauBordDoc* doc = Document();
    EDate today;
    today.Today();
    const int years = doc->Years().Load(table, doc->thousands, today.month);
    // The columns depend on the number of years, so they are rebuilt only when it changes; going
    // from 3 years to 2 does so, while another dossier with as many years keeps the current
    // widths.
    if (years != m_yearsShown) {
        m_yearsShown = years;
        SetupColumns(true);
    }
}

void CTableauBordView::SetupColumns(bool rebuild) {
    m_columns = TableauBordYears::Columns(m_yearsShown);
    if (!rebuild)
        return;
    m_grid.ResetColumns();
    const ERegKey widths = TableauBordColumnsKey();
    for (size_t c = 0; c < m_columns.size(); ++c) {
        // Widths are stored by position, counted from 1: column 0 is "Column1". A missing width
        // reads as 0 and leaves the width set by ResetColumns.
        const std::string name = "Column" + std::to_string(c + 1);
        if (const int32_t width = ERegValue(widths, name.c_str()).Get(0); width > 0)
            m_grid.SetColWidth(int(c), width);
    }
    m_grid.RedrawAll();
}

// Rebuilds the combo and m_entries together, since the item data of each dossier line is an index
// into m_entries.
void CTableauBordView::FillDossierCombo() {
    CComboBox* combo = DossierCombo();
    if (combo == nullptr)
        return;
    namespace db = tx::print::dashboards;
    combo->ResetContent();
    m_entries.clear();
    m_openKey = db::OpenDossierKey();
    const std::vector<uint64_t> chosen =
        db::ReadChosenDossiers(db::TableauBordIniPath(), m_openKey);
    // With no dossier open or none chosen there is nothing to switch between: the combo is
    // disabled and the view keeps to the open dossier.
    m_comboEnabled = m_openKey != 0 && !chosen.empty();
    if (m_comboEnabled) {
        combo->SetItemData(combo->AddString(ResourceText(ids::kTousLesDossiers).c_str()),
                           DWORD_PTR(kBoardEntryAll));
    }
    // Stays -1, meaning no selection, if the open dossier is not among the known ones.
    int open = -1;
    for (const TableauBordDossier& dossier : db::KnownDossiers()) {
        const bool shown = dossier.key == m_openKey ||
                           std::find(chosen.begin(), chosen.end(), dossier.key) != chosen.end();
        // With a dossier open, only it and the chosen ones are listed; with none open, all known
        // dossiers are.
        if (m_openKey != 0 && !shown)
            continue;
        const int at = combo->AddString(dossier.companyName.c_str());
        combo->SetItemData(at, DWORD_PTR(m_entries.size()));
        if (dossier.key == m_openKey)
            open = at;
        m_entries.push_back(dossier);
    }
    // Selecting from code sends no CBN_SELCHANGE, so this does not start a Refresh.
    combo->SetCurSel(open);
    combo->EnableWindow(m_comboEnabled ? TRUE : FALSE);
    // Writing an empty choice deletes the file.
    if (m_openKey != 0 && chosen.empty())
        db::WriteChosenDossiers(db::TableauBordIniPath(), m_openKey, {});
}

const TableauBordDossier* CTableauBordView::EntryDossier(int index) const {
    const CComboBox* combo = DossierCombo();
    if (combo == nullptr || index < 0 || index >= combo->GetCount())
        return nullptr;
    // The cast to int brings the all-dossiers mark back to -1 from its unsigned storage, so that
    // line gives null like an index out of range.
    const auto entry = int(combo->GetItemData(index));
    return entry >= 0 && entry < int(m_entries.size()) ? &m_entries[size_t(entry)] : nullptr;
}

bool CTableauBordView::IsAllDossiersSelected() const {
    const CComboBox* combo = DossierCombo();
    // EntryDossier gives null for no selection too, so the test on GetCurSel is what tells the two
    // cases apart.
    return m_comboEnabled && combo != nullptr && combo->GetCurSel() >= 0 &&
           EntryDossier(combo->GetCurSel()) == nullptr;
}

bool CTableauBordView::IsOpenDossierSelected() const {
    // A disabled combo counts as the open dossier, whatever line it shows.
    if (!m_comboEnabled)
        return true;
    const CComboBox* combo = DossierCombo();
    const TableauBordDossier* selected =
        combo != nullptr ? EntryDossier(combo->GetCurSel()) : nullptr;
    return selected != nullptr && selected->key == m_openKey;
}

// Run after any change of dossier or flag. The years are loaded before the row count is taken, and
// the charts come last because they copy the loaded years.
void CTableauBordView::Refresh() {
    CTableauBordDoc* doc = Document();
    doc->Years().Clear();
    if (IsOpenDossierSelected()) {
        LoadYears(m_own);
    } else {
        // Dossiers are added onto what the table holds, so without this the previous selection
        // would be counted again.
        m_temp.Empty();
        CComboBox* combo = DossierCombo();
        const bool all = IsAllDossiersSelected();
        for (int i = 0; combo != nullptr && i < combo->GetCount(); ++i) {
            // For a single dossier only the selected line passes. For all of them every line does,
            // and the all-dossiers line itself drops out because it has no entry.
            if (!all && i != combo->GetCurSel())
                continue;
            if (const TableauBordDossier* dossier = EntryDossier(i))
                tx::print::dashboards::AddDossierDashboard(m_temp, *dossier);
        }
        // Drops the years that fewer dossiers have, which would otherwise stand beside sums over
        // more dossiers. A single dossier needs no such step.
        if (all)
            tx::print::dashboards::KeepWidestYears(m_temp);
        LoadYears(m_temp);
    }
    m_grid.SetNumberRows(m_source->GetRowsLoaded());
    m_grid.RedrawAll();
    RefreshCharts();
}

void CTableauBordView::RefreshCharts() {
    CTableauBordDoc* doc = Document();
    // The document's figures must be current before FillChart, which loads the points from them.
    doc->UpdateChartFigures();
    for (CView* view : doc->GetViews())
        if (auto* chart = dynamic_cast<CGraphView*>(view))
            chart->FillChart();
}

void CTableauBordView::OnChiffresEnK() {
    // The years are loaded again and not just redrawn, since Load takes this flag.
    Document()->thousands = !Document()->thousands;
    Refresh();
}

void CTableauBordView::OnMarge() {
    Document()->margin = !Document()->margin;
    // Asked for explicitly, because LoadYears rebuilds the columns only when the number of years
    // changes.
    SetupColumns(true);
    Refresh();
}

void CTableauBordView::OnDossierChange() {
    Refresh();
}

void CTableauBordView::OnDefineDossiers() {
    CSelectionDossier choice(this);
    // The dialog has written the new choice before DoModal returns IDOK, so the refill reads it
    // from the file; after a cancel nothing changes.
    if (choice.DoModal() == IDOK)
        FillDossierCombo();
}

void CTableauBordView::ShowContextMenu(int x, int y) {
    tx::print::ShowContextMenu(kMenu, x, y, *this);
}

void CTableauBordView::OnPrint() {
    CTableauBordDoc* doc = Document();
    ERegKey key = TableauBordViewKey();
    key.Create();
    // Stored now and not just on closing, so the registry holds the current setting when the
    // command runs.
    ERegValue(key, "KF").SetBool(doc->thousands);
    // Refresh fills m_temp only for other dossiers, so the open one's years are copied into it
    // here; otherwise it still holds the last merge.
    if (IsOpenDossierSelected()) {
        m_temp.Empty();
        const tx::print::PrintHost& host = tx::print::GetPrintHost();
        const Chaine company = host.companyName ? host.companyName() : Chaine();
        m_temp.CopyYears(m_own, CTableauBord::kTypeClients, company.c_str());
    }
    // Not passed to the command, but it must be in scope before the command starts and until it
    // returns.
    const tx::print::stats::DashboardPrintSource source(m_temp);
    if (const auto& host = tx::print::dashboards::GetTableauBordHost(); host.runCommand)
        host.runCommand(kPrintedDashboard);
}

// Keeps the save command greyed in this view.
void CTableauBordView::OnUpdateSave(CCmdUI* ui) {
    ui->Enable(FALSE);
}

void CTableauBordView::OnDestroy() {
    // Written before the base OnDestroy, while the grid can still be asked for its widths; the
    // names must match those SetupColumns reads.
    ERegKey widths = TableauBordColumnsKey();
    widths.Create();
    for (int c = 0; c < int(m_columns.size()); ++c) {
        const std::string name = "Column" + std::to_string(c + 1);
        ERegValue(widths, name.c_str()).Set(int32_t(m_grid.GetColWidth(c)));
    }
    ERegKey key = TableauBordViewKey();
    key.Create();
    ERegValue(key, "KF").SetBool(Document()->thousands);
    ERegValue(key, "Marge").SetBool(Document()->margin);
    CFormView::OnDestroy();
}
