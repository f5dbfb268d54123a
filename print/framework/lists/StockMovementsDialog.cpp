// The dialog of the stock movements print: its page of document kinds, period and sort order.
#include "core/ResourceText.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/os/RegKey.h"
#include "print/framework/lists/HistoryLines.h"
#include "print/framework/lists/StockMovements.h"
#include "print/options/OptionPrintDepots.h"
#include "print/options/RangeFilters.h"
#include "print/options/RangeValuesPages.h"
#include "print/options/SelectionPages.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::ArticlesMouvements;

constexpr uint16_t kMvtSegmentLength = 40;

} // namespace

// Puts the line type segment in front of the order the user picks. Without a table there is no
// rubric to build the segment from, and the index is left as it was.
void CTriVariableComboPrintMvt::BuildSortPrefix() {
    const DRubricTable* table = GetTable();
    if (table == nullptr)
        return;
    SortKey prefix;
    prefix.Add(SortSegment::Build(*table, kMvtLineType, 0, kMvtSegmentLength));
    SetIndex(prefix);
}

void COptionMvtStk::DoDataExchange(CDataExchange* pDX) {
    COptionPeriode::DoDataExchange(pDX);
    for (size_t i = 0; i < std::size(kStockMovementKinds); ++i)
        DDX_Control(pDX, int(kStockMovementKinds[i].control), m_kindBoxes[i]);
    DDX_Control(pDX, IDC_NOT_STOCKED, m_notStocked);
    DDX_Control(pDX, IDC_BREAK_PER_ITEM, m_breakPerItem);
}

BOOL COptionMvtStk::OnInitDialog() {
    // The combo of this print replaces the standard one before the base class initialises the
    // page, and only where the template has the control.
    if (GetDlgItem(IDC_SORT_VARIABLE) != nullptr)
        SetSortVariableCombo(std::make_unique<CTriVariableComboPrintMvt>());
    return COptionPeriode::OnInitDialog();
}

// The job's values are put in the boxes at most once: m_preset is set with them, so a later call
// does not undo what the user has ticked since. When saved choices exist the flag stays false and
// the boxes are left to the base class, which runs in either case.
void COptionMvtStk::RestoreParams(bool force) {
    CPrintDlg* dialog = GetPrintDlg();
    if (!m_preset && dialog != nullptr && IsWindow()) {
        // Until the user's own choices were saved, the boxes show the job's.
        if (!HasSavedParams(Chaine(dialog->GetWindowText().c_str()))) {
            m_preset = true;
            for (size_t i = 0; i < std::size(kStockMovementKinds); ++i)
                m_kindBoxes[i].SetCheck(m_mvtJob.Options[kStockMovementKinds[i].offset] != 0 ? 1
                                                                                             : 0);
            m_notStocked.SetCheck(m_mvtJob.Rec().HorsStock() != 0 ? 1 : 0);
        }
    }
    CPrintDefaultPage::RestoreParams(force);
}

void COptionMvtStk::TakeKinds() {
    // A page whose window was never created has no boxes to read, so the job keeps the kinds, the
    // out-of-stock switch and BreakPerItem it already had.
    if (!IsWindow())
        return;
    // Each kind is one byte of the options record, found by its offset, and is stored as 1 or 0
    // whatever non-zero state the box reports.
    for (size_t i = 0; i < std::size(kStockMovementKinds); ++i)
        m_mvtJob.Options[kStockMovementKinds[i].offset] = m_kindBoxes[i].GetCheck() != 0 ? 1 : 0;
    m_mvtJob.Rec().SetHorsStock(m_notStocked.GetCheck() != 0 ? 1 : 0);
    m_mvtJob.BreakPerItem = m_breakPerItem.GetCheck() != 0;
}

CDlgPrintMouvements::CDlgPrintMouvements(SPrintMouvements* job)
    : CPrintDlg(tx::rec::Ligne::kTable, job), m_mvt(job),
      m_general(std::make_unique<COptionMvtStk>(*job)), m_items(std::make_unique<COptionArticle>()),
      m_generics(GenericItemsPage()) {
    AddPage(m_general.get());
    AddPage(m_items.get());
    // Both the generics page and the warehouse page may be null, so later code tests them before
    // use.
    if (m_generics)
        AddPage(m_generics.get());
    if (AppTables::Get().PlusieursDepots()) {
        m_depots = std::make_unique<COptionPrintDepots>();
        AddPage(m_depots.get());
    }
    SetReportTitle(tx::core::ResourceText(ids::kImpressionPrefix) +
                   tx::core::ResourceText(ids::kMouvementsDeStock));
}

CDlgPrintMouvements::~CDlgPrintMouvements() = default;

BOOL CDlgPrintMouvements::OnInitDialog() {
    CPrintDlg::OnInitDialog();
    // Without several warehouses the transfer box, entry 8 and last of the nine, is hidden. It
    // still exists, so TakeKinds goes on reading its state.
    if (!AppTables::Get().PlusieursDepots())
        if (CWnd* transfers = m_general->GetDlgItem(int(kStockMovementKinds[8].control)))
            transfers->ShowWindow(SW_HIDE);
    // The page is given the addresses of the job's own dates, the same ones ValidateOptions copies
    // into the options record.
    m_general->SetDates(&m_mvt->Start, &m_mvt->End, GetReportTitle(), false);
    if (m_depots)
        m_depots->SetRegKey(GetReportTitle());
    return TRUE;
}

bool CDlgPrintMouvements::ValidateOptions() {
    CPrintDlg::ValidateOptions();
    SPrintMouvements& job = *m_mvt;
    ArticlesMouvements options = job.Rec();
    // The choice is kept twice, in the job for the code and in the options record, and the two
    // must stay equal.
    job.InEuro = HistoryInLocalCurrency(GetReportTitle()) ? 1 : 0;
    options.SetMonnaieLocale(job.InEuro);
    sFiltreArticle& filter = job.ItemFilter();
    filter.Statut = -1;
    TakeItemBounds(m_items.get(), m_generics.get(), filter);
    // The condition is taken only from an item page that was opened; otherwise Items keeps the one
    // it had.
    if (m_items->IsActivated() && m_items->IsWindow())
        job.Items.SetCondition(m_items->GetCondition());
    m_general->TakeKinds();
    options.SetDateDeb(job.Start);
    options.SetDateFin(job.End);
    const CTriVariableComboPrint* orders = m_general->GetSortVariableCombo();
    // With no combo or no variable chosen, group is 0 and the rows are grouped by item code. The
    // builder must receive the rubric before the description is looked up, since GroupRubric reads
    // it back from there.
    const uint32_t group = orders != nullptr ? orders->GetSortVariable() : 0;
    job.Builder->SetFirstKeyVariable(group != 0 ? group : uint32_t(kMvtItemCode));
    // A group of document prefixes is titled by the document number's description.
    job.SortDescription =
        RubricDescription(job.GroupRubric() == kMvtPrefix ? kMvtNumber : job.GroupRubric());
    // Without a warehouse page the test stops at the null pointer: DepotFilter becomes false and
    // the two bounds are left untouched.
    job.DepotFilter = m_depots && m_depots->GetDepotRange(job.DepotFrom, job.DepotTo);
    return true;
}

} // namespace tx::print
