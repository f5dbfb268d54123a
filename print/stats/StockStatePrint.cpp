/*
 * Builds the stock state dialog, turns its pages into the job's selections and runs the report on
 * them. The dialog opens on a monthly period page; a click on its advanced mode button posts a
 * message, on which the dialog removes its pages and rebuilds them around a periodic page.
 * ValidateOptions reads the period page in force and the selection pages the user opened. The
 * report later asks the job, through InCollections and FromSuppliers, whether an item belongs.
 */
#include "print/stats/StockStatePrint.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/EtatdeStock.h"
#include "dictionary/rec/Fourn.h"
#include "print/framework/PrintServices.h"
#include "print/options/RangeFilters.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/items/CGamme.h"

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;

// The message can come from other controls as well; these three are the ones that can alter the
// dates.
bool StockStatePeriodSender(WPARAM sender) {
    return sender == COptionPeriode::IDC_START || sender == COptionPeriode::IDC_END ||
           sender == COptionPeriode::IDC_PERIOD;
}

} // namespace

// Collection codes are matched without regard to case, as kNoCase asks; the supplier key names no
// such comparison.
SPrintInventaire::SPrintInventaire()
    : SPrintStat("EtatdeStock", tx::rec::Article::kTable, tx::rec::EtatdeStock::kBufferLength),
      Suppliers(tx::rec::Fourn::kTable, {"sFrnCode"}, {"sFrnRaisonSoc"}, nullptr),
      Collections(tx::rec::Collection::kTable, {"CodeCollection", RangeCompare::kNoCase},
                  {"LibelleCollection"}, nullptr) {}

bool SPrintInventaire::InCollections(const tx::rec::Article& item) {
    // Without the filter the item passes and no collection is read. With it, an item whose
    // collection has no record is left out.
    return !CollectionFilter || RecordWithin(Collections, item.CodeCollection(),
                                             tx::rec::Collection::kCodeCollectionWidth);
}

bool SPrintInventaire::FromSuppliers(const tx::rec::Article& item) {
    if (!SupplierFilter)
        return true;
    constexpr size_t width = tx::rec::Fourn::ksFrnCodeWidth;
    // The main supplier is tried first because it is in the item's record already, which spares
    // the walk through the links.
    if (RecordWithin(Suppliers, item.CodeFourn(), width))
        return true;
    // Any other supplier of the item will do.
    EDataTable links{int(tx::rec::ArtFourn::kTable)};
    const std::string key = FixedKey(item.Code(), tx::rec::Article::kCodeWidth);
    // The item's code bounds the walk on key 2 of the links. The walk ends at the first supplier
    // within the bounds, as one is enough.
    links.SetKeyRange(2, key.data(), int(key.size()), nullptr, 0);
    for (int32_t pos = links.GetFirst(); pos >= 0; pos = links.GetNext())
        if (RecordWithin(Suppliers, tx::rec::ArtFourn(links.GetBuffer()).CodeFournisseur(), width))
            return true;
    return false;
}

void COptionPeriodeEtatStockMensuelle::DoDataExchange(CDataExchange* pDX) {
    COptionPeriodeMensuelle::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_ZERO_STOCK, ZeroStock);
}

BOOL COptionPeriodeEtatStockMensuelle::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Other commands, and other notifications of this button, belong to the base page.
    if (LOWORD(wParam) != IDC_ADVANCED_MODE || HIWORD(wParam) != BN_CLICKED)
        return COptionPeriodeMensuelle::OnCommand(wParam, lParam);
    // The host may supply no such function; the question is then asked straight away. When there
    // is one and it refuses, the click ends here and the mode stays monthly.
    const auto& exclusive = GetPrintHost().exclusiveDossier;
    if (exclusive && !exclusive(true))
        return TRUE;
    const int answer = TaskMessageBox(nullptr, tx::core::ResourceText(ids::kModeAvanceEtatStock),
                                      kTaskOk | kTaskCancel, nullptr, TaskIcon::Information, 0);
    // The hold on the dossier is given back whatever the answer, before the dialog is told to
    // switch.
    if (exclusive)
        exclusive(false);
    // The dialog swaps its pages once this page's click is over: the page goes with them.
    if (answer == kResultOk)
        if (CPrintDlg* dialog = GetPrintDlg())
            dialog->PostMessage(CDlgPrintInventaire::kMsgAdvancedMode);
    return TRUE;
}

BEGIN_MESSAGE_MAP(COptionPeriodeEtatStock, COptionPeriode)
ON_MESSAGE(COptionPeriodeMensuelle::kMsgPeriodChanged, OnDateChanged)
END_MESSAGE_MAP()

void COptionPeriodeEtatStock::DoDataExchange(CDataExchange* pDX) {
    COptionPeriode::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_ZERO_STOCK, ZeroStock);
}

BOOL COptionPeriodeEtatStock::OnInitDialog() {
    COptionPeriode::OnInitDialog();
    // Both period pages use the same template, so the button exists here too, though this page
    // already is the advanced mode.
    if (CWnd* advanced = GetDlgItem(IDC_ADVANCED_MODE))
        advanced->ShowWindow(SW_HIDE);
    return TRUE;
}

LRESULT COptionPeriodeEtatStock::OnDateChanged(WPARAM wParam, LPARAM lParam) {
    // The sender in wParam is passed on unchanged, since the dialog's OnPeriodChanged sorts the
    // messages by it.
    if (CPrintDlg* dialog = GetPrintDlg())
        dialog->SendMessage(COptionPeriodeMensuelle::kMsgPeriodChanged, wParam, lParam);
    return 0;
}

BEGIN_MESSAGE_MAP(CDlgPrintInventaire, CPrintDlg)
ON_MESSAGE(COptionPeriodeMensuelle::kMsgPeriodChanged, OnPeriodChanged)
ON_MESSAGE(kMsgAdvancedMode, OnAdvancedMode)
END_MESSAGE_MAP()

CDlgPrintInventaire::CDlgPrintInventaire(SPrintInventaire* job)
    : CPrintDlg(tx::rec::Article::kTable, job), m_inventaire(job) {
    // The dialog starts from an empty period; the period page restores the dates kept for it.
    job->Start = EDate();
    job->End = EDate();
    job->FollowPeriod();
    AddPage(&m_monthlyPage);
    AddOptionPages();
    SetReportTitle(tx::core::ResourceText(ids::kImpressionPrefix) +
                   tx::core::ResourceText(ids::kEtatDeStock));
}

// Runs once from the constructor and again after the switch to the advanced mode. The optional
// pages are created the first time and reused the second, hence the tests for null.
void CDlgPrintInventaire::AddOptionPages() {
    AddPage(&m_items);
    if (NbNiveauxGammes() >= 1) {
        if (!m_generics)
            m_generics = GenericItemsPage();
        AddPage(m_generics.get());
        if (!m_collections)
            m_collections = std::make_unique<COptionCollection>(false);
        AddPage(m_collections.get());
    }
    AddPage(&m_suppliers);
    if (AppTables::Get().PlusieursDepots()) {
        if (!m_depots)
            m_depots = std::make_unique<COptionPrintDepots>();
        AddPage(m_depots.get());
    }
}

CPrintDefaultPage& CDlgPrintInventaire::PeriodPage() {
    if (m_monthly)
        return m_monthlyPage;
    return m_periodicPage;
}

BOOL CDlgPrintInventaire::OnInitDialog() {
    CPrintDlg::OnInitDialog();
    SetPeriodDates();
    if (m_depots)
        m_depots->SetRegKey(GetReportTitle());
    return TRUE;
}

// Both pages are given the same Start and End of the job, so the code that reads the dates need
// not know which page is shown.
void CDlgPrintInventaire::SetPeriodDates() {
    SPrintInventaire& job = *m_inventaire;
    if (m_monthly)
        m_monthlyPage.SetDates(&job.Start, &job.End, GetReportTitle());
    else
        m_periodicPage.SetDates(&job.Start, &job.End, GetReportTitle(), false);
}

LRESULT CDlgPrintInventaire::OnPeriodChanged(WPARAM sender, LPARAM) {
    // Stops before the family is worked out again for a control that does not touch the period.
    if (!StockStatePeriodSender(sender))
        return 0;
    const Chaine before = m_inventaire->ReportName;
    m_inventaire->FollowPeriod();
    if (m_inventaire->ReportName != before && PeriodPage().HasModelCombo())
        PeriodPage().FillModelCombo();
    return 0;
}

LRESULT CDlgPrintInventaire::OnAdvancedMode(WPARAM, LPARAM) {
    // The switch goes one way; a second message finds the periodic page in place and does nothing.
    if (!m_monthly)
        return 0;
    m_pages.clear();
    // From the last page down, because removing a page shifts the index of those after it: four
    // pages go as 3, 2, 1, 0.
    for (int i = m_sheet.GetPageCount() - 1; i >= 0; --i)
        m_sheet.RemovePage(i);
    // Set before SetPeriodDates, which chooses the page by this flag.
    m_monthly = false;
    AddPage(&m_periodicPage);
    AddOptionPages();
    m_sheet.SetActivePage(0);
    SetPeriodDates();
    m_inventaire->FollowPeriod();
    if (m_periodicPage.HasModelCombo())
        m_periodicPage.FillModelCombo();
    return 0;
}

bool CDlgPrintInventaire::ValidateOptions() {
    SPrintInventaire& job = *m_inventaire;
    // The family first: the model chosen is kept under it.
    job.FollowPeriod();
    CPrintDlg::ValidateOptions();
    // Each period page has its own check box value, so the one in force has to be asked.
    job.ZeroStock = m_monthly ? m_monthlyPage.ZeroStock : m_periodicPage.ZeroStock;
    job.FollowPeriod();
    // Also answers false for a page that was not created, such as the collections when there are
    // no ranges.
    const auto opened = [](const CRangeOptionPage* page) {
        return page != nullptr && page->IsActivated() && page->IsWindow();
    };
    if (opened(&m_items))
        job.Items.SetRange(m_items.TakeRange());
    TakeGenericBounds(m_generics.get(), job.Items);
    // The flag as well as the range goes to the job: when it is false, FromSuppliers lets every
    // item through.
    job.SupplierFilter = opened(&m_suppliers);
    if (job.SupplierFilter)
        job.Suppliers.SetRange(m_suppliers.TakeRange());
    job.CollectionFilter = opened(m_collections.get());
    if (job.CollectionFilter)
        job.Collections.SetRange(m_collections->TakeRange());
    job.DepotMode = m_depots && m_depots->GetDepotRange(job.DepotFrom, job.DepotTo);
    job.KeyRange.key = GetSortKeyNumber();
    const CTriVariableComboPrint* orders = PeriodPage().GetSortVariableCombo();
    job.SortVariable = orders != nullptr ? int32_t(orders->GetSortVariable()) : 0;
    job.FillOptions();
    // Written through a view over the same options buffer that FillOptions has just filled, for
    // the one field that is particular to this print.
    tx::rec::EtatdeStock(job.Options.data()).SetStockNul(job.ZeroStock != 0 ? 1 : 0);
    return true;
}

bool PrintEtatDeStock() {
    auto job = std::make_unique<SPrintInventaire>();
    CDlgPrintInventaire dialog(job.get());
    const Chaine title = tx::core::ResourceText(ids::kApercuEtatDeStock);
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title))
        return false;
    // The job is released because Run is called on it past the reach of this pointer, while the
    // dialog, still alive here, supplies the sort index.
    job.release()->Run(&ReportEtatStock, title, nullptr, dialog.GetSortIndex());
    return true;
}

} // namespace tx::print::stats
