/*
 * Collects the choices for the replenishment print in a dialog and starts the report with them.
 * PrintReappro creates the job and shows the dialog, whose ValidateOptions copies the pages'
 * settings into the job. The job is then handed to ReportReappro, which calls back its filter
 * methods for each item it considers. The pages and the report share no other state, so a new
 * option needs a field in the job, a line in ValidateOptions and a reader in the report.
 */
#include "print/stats/ReplenishmentPrint.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/Fourn.h"
#include "documents/QteReappro.h"
#include "print/options/RangeFilters.h"
#include "print/stats/StatPrint.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/items/CArtFourn.h"

#include <array>

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;

// The position here is the value Orders() returns and ModeReappro receives, so reordering the
// entries changes how stock is projected: the supplier orders button, at index 2, yields 2.
constexpr std::array<UINT, 4> kReapproOrderRadios{
    COptionReappro::IDC_VIRTUAL_STOCK, COptionReappro::IDC_CUSTOMER_ORDERS,
    COptionReappro::IDC_SUPPLIER_ORDERS, COptionReappro::IDC_CURRENT_STOCK};

} // namespace

SPrintReappro::SPrintReappro()
    : Suppliers(tx::rec::Fourn::kTable, {"sFrnCode"}, {"sFrnRaisonSoc"}, nullptr),
      Collections(tx::rec::Collection::kTable, {"CodeCollection", RangeCompare::kNoCase},
                  {"LibelleCollection"}, nullptr) {
    TableNumber = int32_t(tx::rec::Article::kTable);
    ReportName = Chaine("Articles!R\xE9"
                        "appro");
}

bool SPrintReappro::FromSuppliers(const char* itemCode) {
    if (!SupplierFilter)
        return true;
    // The item's first supplier link names the supplier that must lie within the page's bounds.
    CArtFourn links;
    links.SetReadLinks(false);
    links.SetRangeArticle(itemCode);
    // The link is read only when GetFirst found one; with the filter on, an item without any
    // supplier link is left out.
    return links.GetFirst() >= 0 &&
           RecordWithin(Suppliers, links.Rec().CodeFournisseur(), tx::rec::Fourn::ksFrnCodeWidth);
}

bool SPrintReappro::InCollections(const char* collectionCode) {
    return !CollectionFilter ||
           RecordWithin(Collections, collectionCode, tx::rec::Collection::kCodeCollectionWidth);
}

bool SPrintReappro::TakesState(int16_t state) const {
    // State 1 passes whatever the options; state 2 passes only with Sleeping set, and a state
    // outside 0 to 2 is refused.
    return state == 1 || (state == 0 && NonBillable) || (state == 2 && Sleeping);
}

BEGIN_MESSAGE_MAP(COptionReappro, COptionPeriode)
ON_BN_CLICKED(COptionReappro::IDC_SALES_PERIOD, OnSalesPeriod)
END_MESSAGE_MAP()

void COptionReappro::DoDataExchange(CDataExchange* pDX) {
    COptionPeriode::DoDataExchange(pDX);
    for (size_t i = 0; i < kReapproOrderRadios.size(); ++i)
        DDX_Control(pDX, int(kReapproOrderRadios[i]), m_orders[i]);
    DDX_Control(pDX, IDC_SALES_PERIOD, m_salesPeriod);
    DDX_Control(pDX, IDC_SLEEPING, m_sleeping);
    DDX_Control(pDX, IDC_NON_BILLABLE, m_nonBillable);
}

BOOL COptionReappro::OnInitDialog() {
    COptionPeriode::OnInitDialog();
    // The base call must come first: it runs the data exchange that attaches these buttons to
    // their controls.
    m_orders[0].SetCheck(1);
    EnablePeriod();
    return TRUE;
}

int COptionReappro::Orders() const {
    for (size_t i = 0; i < m_orders.size(); ++i)
        if (m_orders[i].GetCheck() != 0)
            return int(i);
    // With no button checked the result is the same as for the first one.
    return 0;
}

void COptionReappro::OnSalesPeriod() {
    EnablePeriod();
}

void COptionReappro::EnablePeriod() {
    // The period only counts while its box is checked.
    const BOOL on = SalesPeriod() ? TRUE : FALSE;
    for (UINT id : {UINT(IDC_PERIOD), UINT(IDC_START), UINT(IDC_END)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(on);
}

// The dialog keeps a plain pointer to the job and does not own it, so the job must outlive the
// dialog.
CDlgPrintReappro::CDlgPrintReappro(SPrintReappro* job)
    : CPrintDlg(tx::rec::Article::kTable, job), m_reappro(job) {
    job->Start = EDate();
    job->End = EDate();
    AddPage(&m_general);
    AddPage(&m_items);
    if ((m_generics = GenericItemsPage()))
        AddPage(m_generics.get());
    AddPage(&m_suppliers);
    m_collections = std::make_unique<COptionCollection>();
    AddPage(m_collections.get());
    if (AppTables::Get().PlusieursDepots()) {
        m_depots = std::make_unique<COptionPrintDepots>();
        AddPage(m_depots.get());
    }
    SetReportTitle(tx::core::ResourceText(ids::kImpressionPrefix) +
                   tx::core::ResourceText(ids::kEtatReappro));
}

BOOL CDlgPrintReappro::OnInitDialog() {
    CPrintDlg::OnInitDialog();
    // The page receives the addresses of the job's own dates, which is why ValidateOptions copies
    // none.
    m_general.SetDates(&m_reappro->Start, &m_reappro->End, GetReportTitle(), false);
    if (m_depots)
        m_depots->SetRegKey(GetReportTitle());
    return TRUE;
}

bool CDlgPrintReappro::ValidateOptions() {
    SPrintReappro& job = *m_reappro;
    CPrintDlg::ValidateOptions();
    const auto opened = [](const CPrintDefaultPage* page) {
        // A page's controls exist only once its window does; settings of a general page never
        // opened keep the job's defaults, such as Mode 0.
        return page != nullptr && page->IsActivated() && page->IsWindow();
    };
    if (opened(&m_general)) {
        job.SalesPeriod = m_general.SalesPeriod();
        job.NonBillable = m_general.NonBillable();
        job.Sleeping = m_general.Sleeping();
        job.Mode = tx::documents::ModeReappro(m_general.Orders());
    }
    if (opened(&m_items))
        job.Items.SetRange(m_items.TakeRange());
    TakeGenericBounds(m_generics.get(), job.Items);
    // Assigned on each validation, so an unopened page turns its filter off and FromSuppliers
    // accepts every item.
    job.SupplierFilter = opened(&m_suppliers);
    if (job.SupplierFilter)
        job.Suppliers.SetRange(m_suppliers.TakeRange());
    job.CollectionFilter = opened(m_collections.get());
    if (job.CollectionFilter)
        job.Collections.SetRange(m_collections->TakeRange());
    // Without the warehouse page this is false and the bounds stay untouched, giving one pass for
    // the whole firm.
    job.DepotMode = m_depots && m_depots->GetDepotRange(job.DepotFrom, job.DepotTo);
    job.KeyRange.key = GetSortKeyNumber();
    const CTriVariableComboPrint* orders = m_general.GetSortVariableCombo();
    // The report compares this number with its grouping fields to decide which footer to play.
    job.SortVariable = orders != nullptr ? int32_t(orders->GetSortVariable()) : 0;
    return true;
}

bool PrintReappro() {
    auto job = std::make_unique<SPrintReappro>();
    CDlgPrintReappro dialog(job.get());
    const Chaine title = tx::core::ResourceText(ids::kApercuReappro);
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title))
        return false;
    // Ownership is given up here; on the earlier return the unique_ptr still deletes the job.
    job.release()->Run(&ReportReappro, title, nullptr, dialog.GetSortIndex());
    return true;
}

} // namespace tx::print::stats
